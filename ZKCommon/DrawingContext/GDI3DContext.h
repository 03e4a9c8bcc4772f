#pragma once
// GDI3DContext: the 3-D drawing context over a 2-D drawing context that draws on a device. Line attributes
// and output queries go to the drawing context; selectSolidPen puts a plain solid pen on its device until
// restoreSolidPen.
//
// Draw::Polygon2D draws a face's outline, x and y of its vertices, on a device.

#include "ZKCommon/DrawingContext/Draw3DContext.h"
#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

class Face;

class GDI3DContext : public Draw3DContext
{
public:
    explicit GDI3DContext(drawingContext& context) : mContext(context) {}
    // A pen still selected is put back and deleted.
    ~GDI3DContext() override;
    GDI3DContext(const GDI3DContext&) = delete;
    GDI3DContext& operator=(const GDI3DContext&) = delete;

    // The document of the context's view; throws through NullPointerRaiser when the context has no view.
    Document& getDocument() override;
    const Document& getDocument() const override;
    unsigned short getLineWeight() const override;
    void setLineWeight(unsigned short weight) override;
    unsigned short getLineStyle() const override;
    void setLineStyle(unsigned short style) override;
    RGBColor getLineColor() const override;
    void setLineColor(const RGBColor& colour) override;
    // The moving-detail flag of the drawing context.
    bool getFirstOutputFlag() const override;
    double getLineWeightScale() const override;
    // Selects a solid pen of the width (device units) and colour; on contexts that restore pens through a
    // saved device state, the state is saved first. Without a device nothing is selected.
    void selectSolidPen(unsigned short width, const RGBColor& colour) override;
    void restoreSolidPen() override;
    // Pattern lines are drawn with a plain solid pen.
    void selectPatternPen(unsigned short width, const RGBColor& colour) override { selectSolidPen(width, colour); }
    void releasePatternPen() override { restoreSolidPen(); }
    bool hasDeviceContext() const override;
    bool testFlag() const override { return false; }
    void firstHook() override {}
    void secondHook() override {}
    drawingContext& getDrawingContext() override { return mContext; }
    const drawingContext& getDrawingContext() const override { return mContext; }
    // The 3-D draw mode of the drawing context.
    unsigned short getValue16() const override;
    // The detail-display flag of the drawing context.
    bool getSecondOutputFlag() const override;
    bool isColorOutput() const override;

private:
    drawingContext& mContext;
    HPEN mCreatedPen = nullptr;
    HGDIOBJ mPreviousPen = nullptr;
};

namespace Draw {

// The face's vertices, x and y rounded to the nearest integer (z ignored), as a device polygon with the
// device's pen and brush. A face without vertices, or a null device, draws nothing.
void Polygon2D(HDC device, const Face& face);

} // namespace Draw
