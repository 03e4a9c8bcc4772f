#include "ZKCommon/DrawingContext/BracketSelectors.h"

drawingContext::exportLayerOverride::exportLayerOverride(drawingContext& context, const LayerID& layer)
    : mContext(&context)
{
    context.pushExportOverrideLayer(layer);
}

drawingContext::exportLayerOverride::~exportLayerOverride()
{
    mContext->popExportOverrideLayer();
}

drawingContext::polylineWrapper::polylineWrapper(drawingContext& context, bool flag) : mContext(&context)
{
    context.beginPolyline(flag);
}

drawingContext::polylineWrapper::~polylineWrapper()
{
    mContext->endPolyline();
}

drawingContext::polylineWrapperMask::polylineWrapperMask(drawingContext& context)
    : mContext(&context), mSavedMask(context.getPolylineMask())
{
}

drawingContext::polylineWrapperMask::~polylineWrapperMask()
{
    mContext->setPolylineMask(mSavedMask);
}

drawingContext::textBoxWrapper::textBoxWrapper(drawingContext& context) : mContext(&context)
{
    context.beginTextBox();
}

drawingContext::textBoxWrapper::~textBoxWrapper()
{
    mContext->endTextBox();
}
