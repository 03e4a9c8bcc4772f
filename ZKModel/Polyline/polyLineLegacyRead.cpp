// polyLine: reading the old record files (before version 404), in which a polyline record is followed by one
// record per edge and every hole is a record of its own that belongs to the polyline read before it.

#include "ZKModel/Polyline/polyLineLegacyRead.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Polyline/polyLine.h"

namespace polyline_legacy_read {

namespace {

struct ReadState
{
    const pictIO* file = nullptr;
    polyLine* last = nullptr;
};

thread_local ReadState state;

} // namespace

polyLine* lastRead(const pictIO& file)
{
    return state.file == &file ? state.last : nullptr;
}

void setLastRead(const pictIO& file, polyLine* poly)
{
    state.file = &file;
    state.last = poly;
}

void forget(const polyLine* poly)
{
    if (state.last == poly)
        state = ReadState{};
}

} // namespace polyline_legacy_read

namespace polyline_legacy_read_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr int kInlineEdgesVersion = 404;
// Records of the edges: straight lines and circular arcs.
constexpr std::int16_t kLineRecord = 31;
constexpr std::int16_t kArcRecord = 40;
// An arc record of any other kind holds a straight line.
constexpr std::uint8_t kLastArcKind = 1;

void warn(long id)
{
    error::MessagingSystem::control().notifySafely(kSourcePath, __LINE__, error::warningTrait, id, "");
}

// Reads the record last returned as a straight line.
std::unique_ptr<Line> readStraightEdge(pictIO& io)
{
    auto edge = std::make_unique<Line>();
    io.readObject(*edge);
    return edge;
}

// Reads the record last returned as an arc; an arc record of another kind is read again as a straight line.
std::unique_ptr<Line> readArcEdge(pictIO& io)
{
    auto arc = std::make_unique<cirArc>();
    io.readObject(*arc);
    if (arc->getArc().marker <= kLastArcKind)
        return arc;
    io.pushBack();
    short length = 0;
    if (io.readnext(length, false) == nullptr)
        return nullptr;
    return readStraightEdge(io);
}

// The next edge record of the file, or null (the record, when there is one, is left for the next reader).
std::unique_ptr<Line> readEdgeRecord(pictIO& io)
{
    short length = 0;
    const objectHeader* header = io.readnext(length, false);
    if (header == nullptr)
        return nullptr;
    if (header->type == kLineRecord)
        return readStraightEdge(io);
    if (header->type == kArcRecord)
        return readArcEdge(io);
    io.pushBack();
    return nullptr;
}

} // namespace polyline_legacy_read_detail

void polyLine::readRelatedObjects(pictIO& io)
{
    using namespace polyline_legacy_read_detail;
    if (io.getVersion() >= kInlineEdgesVersion)
        return;
    bool outOfOrder = false;
    long k = 0;
    for (; k < _legacyEdgeCount; ++k) {
        std::unique_ptr<Line> edge = readEdgeRecord(io);
        if (edge == nullptr)
            break;
        outOfOrder = outOfOrder || edge->getSequence() != k;
        if (getSequence() >= 0)
            edge->setPicture(getPicture(), true);
        edge->setFlagA(CADObject::kJoistSymbolMark, false);
        edge->setSequence(kNoSequence);
        pAddNo(edge.release(), k);
    }
    if (k < _legacyEdgeCount || outOfOrder) {
        warn(kLegacyEdgeOrderWarning);
        // The polyline's slot in the picture can no longer be trusted; the picture places it again after the
        // file has been read.
        if (picture* owner = getPicture(); owner != nullptr && getSequence() >= 0) {
            owner->removeA(this, false);
            owner->addToDeferredReadList(this);
        }
    }
    if (!_readContainedSeparately)
        readRelatedObjects2(io);
}

void polyLine::readRelatedObjects2(const pictIO& file)
{
    if (!_legacyIsContainer) {
        if (polyLine* previous = polyline_legacy_read::lastRead(file)) {
            previous->setContained(this);
            _container = previous->_container;
        } else {
            polyline_legacy_read_detail::warn(kLegacyHoleWithoutContainerWarning);
        }
    }
    polyline_legacy_read::setLastRead(file, this);
}

void polyLine::exchangeLegacyContainerMarks()
{
    std::swap(_legacyIsContainer, _legacyHadContained);
}
