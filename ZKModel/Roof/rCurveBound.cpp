#include "ZKModel/Roof/rCurveBound.h"

#include <cstdint>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Geometry/vector3f.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Polyline/polyLine.h"

namespace curve_bound_detail {

// The vertical plane through the plan segment's start, with the segment's right-hand side as normal.
PVector3 mirrorPlaneOf(const pvector& mirror)
{
    return PVector3(Location3(mirror.start, 0.0), Vector3(mirror.vec.vGety(), -mirror.vec.vGetx(), 0.0));
}

} // namespace curve_bound_detail

rCurveBound::rCurveBound(const rCurveBound& source) { assign(source); }

rCurveBound& rCurveBound::operator=(const rCurveBound& source)
{
    if (this != &source)
        assign(source);
    return *this;
}

rCurveBound::~rCurveBound() { deletePieces(); }

void rCurveBound::deletePieces()
{
    for (polyLine* piece : pieces)
        delete piece;
    pieces.clear();
}

void rCurveBound::assign(const rCurveBound& source)
{
    dist = source.dist;
    height = source.height;
    range[0] = source.range[0];
    range[1] = source.range[1];
    sectionLine = source.sectionLine;
    normal = source.normal;
    segmentD = source.segmentD;
    deletePieces();
    for (const polyLine* piece : source.pieces)
        if (piece != nullptr)
            pieces.push_back(piece->makeCopy());
}

void rCurveBound::calcSegmentD()
{
    segmentD = normal.diffAlong(Location3(0.0, 0.0, 0.0), sectionLine.getLocation3());
}

void rCurveBound::vreflect(const pvector& mirror)
{
    const PVector3 plane = curve_bound_detail::mirrorPlaneOf(mirror);
    sectionLine.reflect3(plane);
    sectionLine = -sectionLine;
    normal.reflect3(plane);
    calcSegmentD();
    for (polyLine* piece : pieces)
        if (piece != nullptr)
            piece->vreflect(mirror);
}

void rCurveBound::unManage()
{
    for (polyLine* piece : pieces)
        if (piece != nullptr)
            piece->unManage();
}

void rCurveBound::setManager(managedDocument& document)
{
    for (polyLine* piece : pieces)
        if (piece != nullptr)
            piece->setManager(document);
}

void rCurveBound::write(baseIOStream& stream) const
{
    stream << dist << height << range[0] << range[1];
    sectionLine.write(stream);
    normal.write(stream);
    stream << segmentD << static_cast<std::int32_t>(pieces.size());
    for (polyLine* piece : pieces) {
        stream << static_cast<std::uint8_t>(piece != nullptr ? 1 : 0);
        if (piece != nullptr)
            piece->writeObject(stream, true);
    }
}

void rCurveBound::read(baseIOStream& stream)
{
    stream >> dist >> height >> range[0] >> range[1];
    if (stream.getVersion() < kNoSpareIntVersion) {
        std::int32_t unused = 0;
        stream >> unused;
    }
    readRibAndNormal(stream);
    stream >> segmentD;
    readPieces(stream);
}

void rCurveBound::readRibAndNormal(baseIOStream& stream)
{
    if (stream.getVersion() >= kDoubleRibVersion) {
        sectionLine.read(stream);
        normal.read(stream);
        return;
    }
    pvector3f rib;
    rib.read(stream);
    sectionLine = PVector3(rib);
    vector3f facetNormal;
    facetNormal.read(stream);
    normal = Vector3(facetNormal);
}

void rCurveBound::readPieces(baseIOStream& stream)
{
    deletePieces();
    std::int32_t count = 0;
    stream >> count;
    // Each entry holds at least its presence byte.
    stored_count::checkStoredCount(stream, count, 1);
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t present = 0;
        stream >> present;
        pieces.push_back(present != 0 ? StreamableFactory::readObjectAs<polyLine>(stream, true) : nullptr);
    }
    while (!pieces.empty() && pieces.back() == nullptr)
        pieces.pop_back();
    for (polyLine* piece : pieces)
        if (piece != nullptr)
            piece->setPicture(nullptr, false);
}

void rCurveHolder::write(baseIOStream& stream) const
{
    for (const rCurveBound& bound : bounds)
        bound.write(stream);
}

void rCurveHolder::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    const std::size_t first = version >= kAllFourVersion ? 0 : 1;
    for (std::size_t i = first; i < bounds.size(); ++i)
        bounds[i].read(stream);
    if (first != 0)
        bounds[0] = bounds[1];
    if (version >= kFirstExtraBoundVersion && version < kNoExtraBoundVersion) {
        rCurveBound skipped;
        skipped.read(stream);
    }
}
