#pragma once
// The selectors that open a group of output on construction and close it on destruction: an export
// override layer, a polyline, a suspended polyline and a text box. Contexts that do not group their output
// do nothing in these operations.

#include "ZKCommon/DrawingContext/drawingContext.h"

// Export drawing goes to the given layer while it lives.
class drawingContext::exportLayerOverride
{
public:
    exportLayerOverride(drawingContext& context, const LayerID& layer);
    ~exportLayerOverride();
    exportLayerOverride(const exportLayerOverride&) = delete;
    exportLayerOverride& operator=(const exportLayerOverride&) = delete;

private:
    drawingContext* mContext;
};

class drawingContext::polylineWrapper
{
public:
    polylineWrapper(drawingContext& context, bool flag);
    ~polylineWrapper();
    polylineWrapper(const polylineWrapper&) = delete;
    polylineWrapper& operator=(const polylineWrapper&) = delete;

private:
    drawingContext* mContext;
};

// Keeps the context's polyline mask and sets it back on destruction.
class drawingContext::polylineWrapperMask
{
public:
    explicit polylineWrapperMask(drawingContext& context);
    ~polylineWrapperMask();
    polylineWrapperMask(const polylineWrapperMask&) = delete;
    polylineWrapperMask& operator=(const polylineWrapperMask&) = delete;

private:
    drawingContext* mContext;
    std::int32_t mSavedMask;
};

class drawingContext::textBoxWrapper
{
public:
    explicit textBoxWrapper(drawingContext& context);
    ~textBoxWrapper();
    textBoxWrapper(const textBoxWrapper&) = delete;
    textBoxWrapper& operator=(const textBoxWrapper&) = delete;

private:
    drawingContext* mContext;
};
