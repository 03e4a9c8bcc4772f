#pragma once
// PatternDrawTarget: what drawing a fill pattern needs of its output: the pen of pattern lines, whether
// 2-D coordinates are to be whole numbers, whether the output takes 3-D points itself (then every piece goes
// to drawLine3D or drawPoints3D in model space), and otherwise the 2-D drawing context the pieces go to.

#include <cstdint>
#include <functional>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"

class Location3;
class drawingContext;

class PatternDrawTarget
{
public:
    virtual ~PatternDrawTarget() = default;
    virtual unsigned short getPatternLineWeight() const = 0;
    virtual RGBColor getCurrentColor() const = 0;
    virtual bool wantsWholeNumbers() const = 0;
    virtual drawingContext& getDrawingContext() = 0;
    virtual bool drawsPointsIn3D() const { return false; }
    virtual void drawLine3D(const Location3& /*from*/, const Location3& /*to*/) {}
    virtual void drawPoints3D(const std::vector<Location3>& /*points*/) {}
};

// Calls paint(x, y) for every pixel of the line from (x1, y1) to (x2, y2), both ends included.
void forEachLinePixel(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      const std::function<void(std::int32_t, std::int32_t)>& paint);
