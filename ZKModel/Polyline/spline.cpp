// spline: construction, copying, destruction, the fixed answers and the stream body.

#include "ZKModel/Polyline/spline.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace spline_core_detail {

constexpr const char* kSourceName = "Polyline/Spline";
constexpr int kSeparateHolesBefore = 1601;
constexpr int kSegmentsStoredFrom = 404;
constexpr int kSequenceCheckedFrom = 232;
constexpr int kPaddedFieldsBefore = 300;
constexpr int kAdvancedStoredFrom = 677;
constexpr unsigned kOldSettingsPadding = 24;
constexpr unsigned kOldEntryPadding = 4;
// One stored pair: two points of two doubles.
constexpr std::size_t kPairBytes = 4 * sizeof(double);

bool advancedSplinesPreference()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return prefs.contains(prefAdvancedSplines) &&
           prefs.getValue<bool>(prefAdvancedSplines);
}

bool readFlag(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value != 0;
}

} // namespace spline_core_detail

spline::spline(polyLine* base) : mBasePolyLine(base), mAdvanced(spline_core_detail::advancedSplinesPreference())
{
    takeBaseAppearance();
}

spline::spline(polyLine* base, const spline& other)
    : polyLine(other, true, true), mSegmentAngle(other.mSegmentAngle), mBasePolyLine(base),
      mAngleLocked(other.mAngleLocked), mAdvanced(other.mAdvanced)
{
    takeBaseAppearance();
    copyCtrlPoints(other);
}

void spline::takeBaseAppearance()
{
    if (mBasePolyLine == nullptr)
        return;
    setPicture(mBasePolyLine->getPicture(), true);
    setLayerIndex(mBasePolyLine->getLayerIndex());
}

spline::~spline()
{
    deleteAllCtrlPoints();
    notifyBaseOfDeletion();
}

void spline::copyCtrlPoints(const spline& other)
{
    const std::vector<CtrlPoints*> source = other.occupiedCtrlPoints();
    const std::vector<Line*> edges = baseEdges();
    for (std::size_t i = 0; i < source.size() && i < edges.size(); ++i) {
        auto* copy = new CtrlPoints(*source[i]);
        copy->mEdge = edges[i];
        addCtrlPoints(copy);
    }
}

void spline::deleteAllCtrlPoints()
{
    mCtrlPoints.deleteAll();
}

void spline::addCtrlPoints(CtrlPoints* entry)
{
    mCtrlPoints.setAt(mCtrlPoints.getFirstFree(), entry);
}

std::vector<CtrlPoints*> spline::occupiedCtrlPoints() const
{
    std::vector<CtrlPoints*> entries;
    for (CtrlPoints* entry : mCtrlPoints)
        if (entry != nullptr)
            entries.push_back(entry);
    return entries;
}

long spline::numCtrlPoints() const
{
    return static_cast<long>(occupiedCtrlPoints().size());
}

std::vector<Line*> spline::baseEdges() const
{
    return getOriginalPolyLine().occupiedEdges();
}

bool spline::accept(BaseVisitor& guest)
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && polyLine::accept(guest);
}

bool spline::accept(BaseVisitor& guest) const
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && polyLine::accept(guest);
}

// ---- The base polyline

polyLine& spline::getOriginalPolyLine()
{
    return const_cast<polyLine&>(static_cast<const spline*>(this)->getOriginalPolyLine());
}

const polyLine& spline::getOriginalPolyLine() const
{
    static polyLine* const emptyBase = new polyLine;
    return mBasePolyLine != nullptr ? *mBasePolyLine : *emptyBase;
}

ParentObject* spline::getTopLevelEditObject()
{
    return mBasePolyLine != nullptr ? mBasePolyLine->getTopLevelEditObject() : polyLine::getTopLevelEditObject();
}

bool spline::isContained() const
{
    return mBasePolyLine != nullptr && mBasePolyLine->isContained();
}

bool spline::canPickCenter() const
{
    return getOriginalPolyLine().canPickCenter();
}

// ---- Settings and caches

void spline::setSegmentAngle(double degrees)
{
    mSegmentAngle = degrees;
    genSplineSegments();
}

bool spline::controlPointsLockAngle(bool locked)
{
    mAngleLocked = locked;
    return locked;
}

void spline::invalidatePolylineCache()
{
    polyLine::invalidatePolylineCache();
    mNeedsRegen = true;
}

// ---- Stream

baseIOStream& spline::write(baseIOStream& stream)
{
    namespace detail = spline_core_detail;
    if (getSequence() >= 0) {
        setSequence(kNoSequence);
        error::MessagingSystem::control().internalErrorDisplay(detail::kSourceName, __LINE__,
                                                               kSequencedSplineError);
    }
    {
        std::lock_guard<std::recursive_mutex> lock(mRegenLock);
        if (mNeedsRegen)
            regenerateUnlocked();
    }
    polyLine::write(stream);
    stream << mSegmentAngle;
    stream << static_cast<std::uint8_t>(mAngleLocked ? 1 : 0);
    stream << static_cast<std::uint8_t>(mAdvanced ? 1 : 0);
    writeCtrlPointPairs(stream);
    return stream;
}

void spline::writeCtrlPointPairs(baseIOStream& stream) const
{
    const std::vector<CtrlPoints*> entries = occupiedCtrlPoints();
    if (static_cast<long>(entries.size()) != getOriginalPolyLine().numEdges())
        error::assertionFailed(spline_core_detail::kSourceName, __LINE__, "count == numeric_cast<long>(pp->size())");
    // The count written is always the number of pairs that follow, so the record stays readable.
    stream << static_cast<std::int32_t>(entries.size());
    for (const CtrlPoints* entry : entries)
        entry->write(stream);
}

baseIOStream& spline::read(baseIOStream& stream)
{
    namespace detail = spline_core_detail;
    const int version = stream.getVersion();
    if (version < detail::kSeparateHolesBefore)
        setReadContainedSeparately(true);
    polyLine::read(stream);
    if (version < detail::kSegmentsStoredFrom)
        clearPoly();
    if (version < detail::kSequenceCheckedFrom) {
        setSequence(kNoSequence);
        error::MessagingSystem::control().internalErrorDisplay(detail::kSourceName, __LINE__,
                                                               kOldSplineStreamError);
    }
    stream >> mSegmentAngle;
    if (version < detail::kPaddedFieldsBefore)
        stream.skip(detail::kOldSettingsPadding);
    mAngleLocked = detail::readFlag(stream);
    mAdvanced = version >= detail::kAdvancedStoredFrom ? detail::readFlag(stream) : true;
    if (version >= detail::kSegmentsStoredFrom)
        readCtrlPointPairs(stream, version);
    mNeedsRegen = true;
    return stream;
}

void spline::readCtrlPointPairs(baseIOStream& stream, int version)
{
    namespace detail = spline_core_detail;
    deleteAllCtrlPoints();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, detail::kPairBytes);
    const polyLine& base = getOriginalPolyLine();
    // Pairs are read one by one and kept only while the base has a slot for them; nothing is reserved from
    // the stored count.
    for (std::int32_t i = 0; i < count; ++i) {
        CtrlPoints pair;
        if (version < detail::kPaddedFieldsBefore)
            stream.skip(detail::kOldEntryPadding);
        pair.read(stream);
        pair.mEdge = base.getEdgePtr(i);
        if (pair.mEdge != nullptr)
            addCtrlPoints(new CtrlPoints(pair));
    }
}

void spline::readRelatedObjects(pictIO& io)
{
    polyLine::readRelatedObjects(io);
    for (;;) {
        short length = 0;
        const objectHeader* header = io.readnext(length, false);
        if (header == nullptr)
            return;
        if (header->type != kCtrlPointRecordType) {
            io.pushBack();
            return;
        }
        readCtrlPoint(io);
    }
}

void spline::readCtrlPoint(pictIO& io)
{
    namespace detail = spline_core_detail;
    pictIOStreamIn stream(&io, io.getVersion());
    if (!io.getEncryptKey().empty())
        stream.decryptBuffer(io.getEncryptKey());
    CtrlPoints pair;
    try {
        if (io.getVersion() < detail::kPaddedFieldsBefore)
            stream.skip(detail::kOldEntryPadding);
        pair.read(stream);
    } catch (baseIOStream::exception fault) {
        if (fault == baseIOStream::aborted)
            throw;
        error::MessagingSystem::control().notifyAssert(detail::kSourceName, __LINE__, kRecordFaultMessage);
        return;
    }
    const polyLine& base = getOriginalPolyLine();
    pair.mEdge = base.getEdgePtr(numCtrlPoints());
    if (pair.mEdge == nullptr)
        return;
    addCtrlPoints(new CtrlPoints(pair));
    if (numCtrlPoints() == base.numEdges())
        genSplineSegments();
}

void spline::notifyBaseOfDeletion()
{
    if (auto* owner = dynamic_cast<polyLineS2*>(mBasePolyLine))
        owner->notifyOnSplineDelete(this);
}
