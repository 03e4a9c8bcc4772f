#pragma once
// GDIPatternTarget: paints fill patterns onto the device of a 3-D drawing context's 2-D context. Pattern
// pieces are whole device pixels in the colour of the pen selected on the device, so that a pattern drawn
// after a pen selection takes that pen's colour; without a device (or with the null pen selected) the
// context's line colour. A context that takes model-space points gets the pieces in 3-D instead.

#include "ZKCommon/Pattern/PatternDrawTarget.h"

class Draw3DContext;

class GDIPatternTarget : public PatternDrawTarget
{
public:
    explicit GDIPatternTarget(Draw3DContext& context) : mContext(context) {}

    unsigned short getPatternLineWeight() const override;
    RGBColor getCurrentColor() const override;
    bool wantsWholeNumbers() const override { return true; }
    drawingContext& getDrawingContext() override;
    bool drawsPointsIn3D() const override;
    void drawLine3D(const Location3& from, const Location3& to) override;
    void drawPoints3D(const std::vector<Location3>& points) override;

private:
    Draw3DContext& mContext;
};
