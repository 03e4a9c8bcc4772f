#pragma once
// ImageBox: the base of the picture boxes, a box that shows a picture filling it. Its picture's height runs
// along the axis and its width across it. A picture box starts without its outline shown; it knows its
// picture's size in pixels and the axis it starts from.

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/Box/BoxInterface.h"

class ImageBox : public BoxInterface
{
public:
    ImageBox();
    ImageBox(const ImageBox& source) = default;
    ImageBox& operator=(const ImageBox& source) = default;
    ~ImageBox() override;

    // The width and height of the picture in pixels.
    virtual tPoint<int> getPictureSizeInPixels() const = 0;
    // The axis a new box starts from; its direction is the way the picture's y axis points.
    virtual pvector getDefaultAxis() const = 0;

    bool canPickCenter() const override { return true; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
};
