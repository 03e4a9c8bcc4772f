#include "ZKCommon/Geometry/Box3D.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace box3d_detail {

constexpr double kHalfPi = 1.57079632679489661923;

// The faces that meet a face along its edges 0-3.
struct FaceNeighbours
{
    const EditSurfacePtr* face;
    std::array<const EditSurfacePtr*, 4> neighbours;
};

const std::array<FaceNeighbours, 4>& sideFaceNeighbours()
{
    static const std::array<FaceNeighbours, 4> table{{
        {&EditSurfaceLeft, {&EditSurfaceBack, &EditSurfaceTop, &EditSurfaceFront, &EditSurfaceBottom}},
        {&EditSurfaceRight, {&EditSurfaceFront, &EditSurfaceTop, &EditSurfaceBack, &EditSurfaceBottom}},
        {&EditSurfaceFront, {&EditSurfaceLeft, &EditSurfaceTop, &EditSurfaceRight, &EditSurfaceBottom}},
        {&EditSurfaceBack, {&EditSurfaceRight, &EditSurfaceTop, &EditSurfaceLeft, &EditSurfaceBottom}},
    }};
    return table;
}

// Top, bottom and any other face.
const std::array<const EditSurfacePtr*, 4> kOtherFaceNeighbours{&EditSurfaceLeft, &EditSurfaceBack,
                                                                 &EditSurfaceRight, &EditSurfaceFront};

bool isSeenEndOn(LineDrawer3D& drawer, const Vector3& edge)
{
    return edge.getLength() == 0.0 || drawer.isViewAlongVector(edge);
}

// Grows one edge so that the point's projection on it lies within [0, length]; the origin moves back along
// the edge when the point lies before it.
void expandEdge(Location3& origin, Vector3& edge, const Location3& point)
{
    const Vector3 unit = edge.unitVector();
    const double along = dot(point - origin, unit);
    const double low = std::min(along, 0.0);
    const double high = std::max(along, edge.getLength());
    if (low < 0.0)
        origin += unit * low;
    edge = unit * (high - low);
}

} // namespace box3d_detail

void Box3D::setEdges(const Vector3& a, const Vector3& b, const Vector3& c)
{
    mA = a;
    mB = b;
    mC = c;
}

Location3 Box3D::getCorner(int index) const
{
    const bool alongA = index == 1 || index == 2 || index == 5 || index == 6;
    const bool alongB = index == 2 || index == 3 || index == 6 || index == 7;
    const bool alongC = index >= 4;
    Location3 corner = mOrigin;
    if (alongA)
        corner += mA;
    if (alongB)
        corner += mB;
    if (alongC)
        corner += mC;
    return corner;
}

void Box3D::move3(const Vector3& offset)
{
    mOrigin += offset;
}

void Box3D::rotate3(const transform3& t)
{
    mOrigin.rotate3(t);
    mA.rotate3(t);
    mB.rotate3(t);
    mC.rotate3(t);
}

void Box3D::resize3(const Location3& about, const Vector3& factors)
{
    mOrigin.resize3(about, factors);
    mA.resize3(about, factors);
    mB.resize3(about, factors);
    mC.resize3(about, factors);
}

void Box3D::reflect3(const PVector3& mirror)
{
    mOrigin.reflect3(mirror);
    mA.reflect3(mirror);
    mB.reflect3(mirror);
    mC.reflect3(mirror);
    std::swap(mA, mB);
}

void Box3D::getCenter(Location3& centre) const
{
    centre = mOrigin + (mA + mB + mC) / 2.0;
}

void Box3D::getBoundingBox(BoundingBox& box) const
{
    for (int index = 0; index < 8; ++index)
        box.include(getCorner(index));
}

void Box3D::setBoundingBox(const BoundingBox& box)
{
    if (!box.isGood())
        return;
    mOrigin = box.getMin();
    mA = Vector3(box.getXSize(), 0, 0);
    mB = Vector3(0, box.getYSize(), 0);
    mC = Vector3(0, 0, box.getZSize());
}

void Box3D::expandToInclude(const Location3& point)
{
    box3d_detail::expandEdge(mOrigin, mA, point);
    box3d_detail::expandEdge(mOrigin, mB, point);
    box3d_detail::expandEdge(mOrigin, mC, point);
}

void Box3D::includeInElevationViewBox3D(TrelmView*, Box3D& target, bool recentre) const
{
    if (recentre)
        getCenter(target.mOrigin);
    for (int index : {0, 1, 3, 4, 2, 5, 7, 6})
        target.expandToInclude(getCorner(index));
}

void Box3D::draw(LineDrawer3D& drawer) const
{
    const bool endOnA = box3d_detail::isSeenEndOn(drawer, mA);
    const bool endOnB = box3d_detail::isSeenEndOn(drawer, mB);
    const bool endOnC = box3d_detail::isSeenEndOn(drawer, mC);
    const auto line = [&](int from, int to) { drawer.drawLine3D(getCorner(from), getCorner(to)); };

    line(0, 1);
    if (!endOnA)
        line(1, 2);
    if (!endOnB)
        line(2, 3);
    line(3, 0);

    if (!endOnC) {
        line(4, 5);
        if (!endOnA)
            line(5, 6);
        if (!endOnB)
            line(6, 7);
        line(7, 4);
    }

    line(0, 4);
    if (!endOnA)
        line(1, 5);
    if (endOnB)
        return;
    if (!endOnA)
        line(2, 6);
    line(3, 7);
}

Box3D::FaceFrame Box3D::getFaceFrame(const EditSurfacePtr& surface) const
{
    if (surface == EditSurfaceLeft)
        return {mOrigin + mB, -mB, mC};
    if (surface == EditSurfaceRight)
        return {mOrigin + mA, mB, mC};
    if (surface == EditSurfaceFront)
        return {mOrigin, mA, mC};
    if (surface == EditSurfaceBack)
        return {mOrigin + mA + mB, -mA, mC};
    if (surface == EditSurfaceTop)
        return {mOrigin + mC, mA, mB};
    if (surface == EditSurfaceBottom)
        return {mOrigin + mA, -mA, mB};
    return {};
}

void Box3D::editDraw(drawingContext& context, LineDrawer3D& drawer, const EditSurfacePtr& surface, Edit& edit) const
{
    draw(drawer);
    if (surface == EditSurfaceDefault)
        return;
    const FaceFrame frame = getFaceFrame(surface);
    context.drawDimen3D(edit, frame.corner, frame.first, frame.second, true);
}

void Box3D::calculateAngles(double& azimuth, double& tilt, double& roll) const
{
    const Vector3 unit = mA.unitVector();
    azimuth = std::atan2(unit.getDY(), unit.getDX());
    tilt = box3d_detail::kHalfPi - std::acos(std::clamp(unit.getDZ(), -1.0, 1.0));
    const Vector3 across = Vector3(-unit.getDY(), unit.getDX(), 0).unitVector();
    roll = std::acos(std::clamp(dot(mB.unitVector(), across), -1.0, 1.0));
    if (mB.getDZ() < 0.0)
        roll = -roll;
}

short Box3D::getSide(const Vector3& direction) const
{
    static const double k = 1.0 / std::sqrt(3.0);
    const double alongA = dot(direction, mA.unitVector());
    const double alongB = dot(direction, mB.unitVector());
    const double alongC = dot(direction, mC.unitVector());
    if (alongA > k)
        return 1;
    if (alongA < -k)
        return 0;
    if (alongB > k)
        return 2;
    if (alongB < -k)
        return 3;
    if (alongC > k)
        return 7;
    if (alongC < -k)
        return 8;
    return 4;
}

EditSurfacePtr Box3D::getEditSurfaceIndex(const Vector3& direction) const
{
    switch (getSide(direction)) {
    case 0:
        return EditSurfaceLeft;
    case 1:
        return EditSurfaceRight;
    case 2:
        return EditSurfaceBack;
    case 3:
        return EditSurfaceFront;
    case 7:
        return EditSurfaceTop;
    case 8:
        return EditSurfaceBottom;
    default:
        return EditSurfaceDefault;
    }
}

pvector Box3D::getMoveEdge(const EditSurfacePtr& surface, unsigned edge) const
{
    double width = 1.0;
    double height = 1.0;
    if (surface == EditSurfaceLeft || surface == EditSurfaceRight) {
        width = mB.getLength();
        height = mC.getLength();
    } else if (surface == EditSurfaceFront || surface == EditSurfaceBack) {
        width = mA.getLength();
        height = mC.getLength();
    } else if (surface == EditSurfaceTop || surface == EditSurfaceBottom) {
        width = mA.getLength();
        height = mB.getLength();
    }
    switch (edge) {
    case 0:
        return pvector(location(0, 0), vector(0, height));
    case 1:
        return pvector(location(0, height), vector(width, 0));
    case 2:
        return pvector(location(width, height), vector(0, -height));
    default:
        return pvector(location(width, 0), vector(-width, 0));
    }
}

EditSurfacePtr Box3D::getMoveSurface(const EditSurfacePtr& surface, unsigned edge)
{
    if (edge > 3)
        return EditSurfaceLeft;
    for (const auto& row : box3d_detail::sideFaceNeighbours()) {
        if (*row.face == surface)
            return *row.neighbours[edge];
    }
    return *box3d_detail::kOtherFaceNeighbours[edge];
}

bool Box3D::isBasisOrthogonal() const
{
    const double limit = 10000.0 * DBL_EPSILON;
    const Vector3 a = mA.unitVector();
    const Vector3 b = mB.unitVector();
    const Vector3 c = mC.unitVector();
    return std::fabs(dot(a, b)) < limit && std::fabs(dot(b, c)) < limit && std::fabs(dot(a, c)) < limit;
}

baseIOStream& Box3D::read(baseIOStream& stream)
{
    mOrigin.read(stream);
    mA.read(stream);
    mB.read(stream);
    return mC.read(stream);
}

baseIOStream& Box3D::write(baseIOStream& stream) const
{
    mOrigin.write(stream);
    mA.write(stream);
    mB.write(stream);
    return mC.write(stream);
}
