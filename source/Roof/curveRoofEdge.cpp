#include "source/Roof/curveRoofEdge.h"

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "source/Roof/RoofEd.h"

curveRoofEdge::curveRoofEdge(const curveRoofEdge& source, bool copyContained)
    : BaseObject(source), Streamable(source), polyLine(source, copyContained, true), mShape(source.mShape),
      mEndPoints(source.mEndPoints),
      mEndLines(source.mEndLines)
{
}

curveRoofEdge::~curveRoofEdge()
{
    if (mRoofEd != nullptr)
        mRoofEd->releaseCurvedEdge(*this);
}

void curveRoofEdge::move3(const Vector3& offset)
{
    polyLine::move3(offset);
    mShape.move3(offset);
    const vector planOffset(offset.getDX(), offset.getDY());
    for (location& point : mEndPoints)
        point.move(planOffset);
}

void curveRoofEdge::rotate(transform& trans)
{
    polyLine::rotate(trans);
    mShape.rotate3(transform3(trans));
    for (location& point : mEndPoints)
        point.rotate(trans);
}

void curveRoofEdge::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    polyLine::vresize(fixedPoint, xFactor, yFactor);
    mShape.resize3(Location3(fixedPoint, 0.0), Vector3(xFactor, xFactor, xFactor));
    for (location& point : mEndPoints)
        point.vresize(fixedPoint, xFactor, yFactor);
}

void curveRoofEdge::vreflect(const pvector& axis)
{
    polyLine::vreflect(axis);
    mShape.reflect3(PVector3(Location3(axis.start, 0.0), Vector3(axis.vec.unitVectRight(), 0.0)));
    for (location& point : mEndPoints)
        point.vreflect(axis);
}

baseIOStream& curveRoofEdge::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < kFullPolylineVersion)
        simpleread(stream);
    else
        polyLine::read(stream);
    if (version >= kShapeVersion)
        mShape.read(stream);
    for (location& point : mEndPoints)
        point.read(stream);
    for (std::int32_t& line : mEndLines)
        stream >> line;
    return stream;
}

baseIOStream& curveRoofEdge::write(baseIOStream& stream)
{
    polyLine::write(stream);
    mShape.write(stream);
    for (const location& point : mEndPoints)
        point.write(stream);
    for (std::int32_t line : mEndLines)
        stream << line;
    return stream;
}
