#pragma once
// curveRoofEdge: the 3-D curve along one edge of a curved roof plane for one of its surface kinds, where two
// curved planes meet. The polyline part follows the curve as a chain of straight edges; the exact curve is
// kept as a shape, with the points where the curve was trimmed at its two ends and the numbers of the edges
// those points lie on. The roof edge record (roofEd) of the plane edge holds it by shared pointer; the curve
// names that record back, without owning it.
//
// Stream form after the object header: the polyline body (before version 1601 the plain polyline part only);
// the shape (from version 1784); end point 0 and 1 (location form); end line 0 and 1 (int32 each).

#include <array>
#include <cstdint>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Shape.h"

class roofEd;

class curveRoofEdge : public polyLine
{
public:
    static constexpr std::int16_t kTypeCode = 273;
    static constexpr int kFullPolylineVersion = 1601;
    static constexpr int kShapeVersion = 1784;
    // An end that is not trimmed.
    static constexpr std::int32_t kNoEndLine = -1;

    curveRoofEdge() = default;
    // Copies the curve, its shape and its trimmed ends; the copy is held by no roof edge record.
    curveRoofEdge(const curveRoofEdge& source, bool copyContained = true);
    curveRoofEdge& operator=(const curveRoofEdge&) = delete;
    // Empties every slot of the holding record that still holds this curve.
    ~curveRoofEdge() override;

    std::int16_t which() const override { return kTypeCode; }
    curveRoofEdge* makeCopy() const override { return new curveRoofEdge(*this, true); }

    roofEd* getRoofEd() const { return mRoofEd; }
    void setRoofEd(roofEd* record) { mRoofEd = record; }
    const Shape& getCurveShape() const { return mShape; }
    Shape& getCurveShape() { return mShape; }
    const location& getEndPoint(short end) const { return mEndPoints.at(end); }
    void setEndPoint(short end, const location& point) { mEndPoints.at(end) = point; }
    std::int32_t getEndLine(short end) const { return mEndLines.at(end); }
    void setEndLine(short end, std::int32_t line) { mEndLines.at(end) = line; }

    void move3(const Vector3& offset) override;
    void rotate(transform& trans) override;
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    void vreflect(const pvector& axis) override;

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    Shape mShape;
    std::array<location, 2> mEndPoints{};
    std::array<std::int32_t, 2> mEndLines{kNoEndLine, kNoEndLine};
    roofEd* mRoofEd = nullptr;
};
