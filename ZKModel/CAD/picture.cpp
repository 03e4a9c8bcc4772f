#include "ZKModel/CAD/picture.h"

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/Containers/StreamReservation.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Printing/pictframe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_set>
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Views/TrelmView.h"

namespace picture_detail {

constexpr const char* kSource = "ZKModel/CAD/Picture";
constexpr int kNullObjectLine = 1179;
constexpr int kVersionLine = 1530;
constexpr int kItemCountLine = 1758;
// The sheet frame's stream type; the old rectangle object's.
constexpr std::int16_t kSheetFrameType = 38;
constexpr short kOldRectangleType = 33;
// Reading reserves this many slots beyond the announced count.
constexpr long kExtraReadSlots = 8;
// No list grows beyond this many slots to place one stored object; an object claiming a slot beyond it is
// parked and placed after the others.
constexpr long kMaxStoredSlot = 1L << 24;
// The smallest stored object: marker and type code.
constexpr std::size_t kMinObjectBytes = 4;

void skip(baseIOStream& stream, unsigned count)
{
    stream.skip(count);
}

// A point closer than this (|dx| + |dy|) to where a point is placed is selected instead of adding one.
constexpr double kSamePointDistance = 0.001;

double manhattanDistance(const location& a, const location& b)
{
    return std::fabs(a.pGetx() - b.pGetx()) + std::fabs(a.pGety() - b.pGety());
}

// Gives a stream that names no document the picture's for the time of a read, so that a stored identity that
// the document already holds is found while the object is read (and replaced), not when it is placed.
class ReadingDocumentScope
{
public:
    ReadingDocumentScope(baseIOStream& stream, const picture& pict) : mStream(stream)
    {
        if (stream.getManagedDocumentPtr() != nullptr || !pict.isManaged())
            return;
        stream.setManagedDocumentPtr(&pict.getManager(), stream.isForUndo());
        mSet = true;
    }
    ~ReadingDocumentScope()
    {
        if (mSet)
            mStream.setManagedDocumentPtr(nullptr, mStream.isForUndo());
    }
    ReadingDocumentScope(const ReadingDocumentScope&) = delete;
    ReadingDocumentScope& operator=(const ReadingDocumentScope&) = delete;

private:
    baseIOStream& mStream;
    bool mSet = false;
};

// Sets the stream's plan being read for the time of a read and restores the previous one.
class ReadingPlanScope
{
public:
    ReadingPlanScope(baseIOStream& stream, basePlan* plan) : mStream(stream), mPrevious(stream.getReadingContext())
    {
        ReadingContext context = mPrevious;
        context.currentBasePlan = plan;
        stream.setReadingContext(context);
    }
    ~ReadingPlanScope() { mStream.setReadingContext(mPrevious); }
    ReadingPlanScope(const ReadingPlanScope&) = delete;
    ReadingPlanScope& operator=(const ReadingPlanScope&) = delete;

private:
    baseIOStream& mStream;
    ReadingContext mPrevious;
};

constexpr long kNoRecordMessage = 272011614;
constexpr long kZeroScaleError = 314003322;
// Record types of old record files: a header record that carries the version, and a picture.
constexpr std::int16_t kVersionedRecordType = 86;
constexpr std::int16_t kPictureRecordType = 98;
// Offset of the version within a record of the versioned kind.
constexpr std::size_t kRecordVersionOffset = 14;
// Files up to this version keep the CAD objects as records after the picture's record.
constexpr int kLastVersionWithRelatedRecords = 484;

// Display orders of the drawing groups, first and last.
struct DisplayOrderRange
{
    int first;
    int last;
};
constexpr std::array<DisplayOrderRange, 3> kGroupOrders{{{1, 3}, {4, 10}, {11, 13}}};

// The kinds whose pick distance is negative when the location lies inside them (closed outlines and areas).
constexpr std::array<std::int16_t, 31> kInsidePickTypes{42,  46,  47,  48,  49,  50,  51,  53,  56,  95,  108,
                                                       109, 119, 196, 197, 202, 203, 205, 209, 254, 255, 260,
                                                       261, 263, 269, 271, 273, 277, 287, 290, 297};
// Distances this close to the snap distance mean the search found nothing closer.
constexpr double kAtSnapTolerance = 0.0001;
// Kinds that stay among the candidates although they keep their place on offsets: lines and arcs.
constexpr std::int16_t kLineType = 31;
constexpr std::int16_t kArcType = 40;

bool picksInside(const lobject& object)
{
    return std::find(kInsidePickTypes.begin(), kInsidePickTypes.end(), object.which()) != kInsidePickTypes.end();
}

bool isAtSnap(const FindInfoResult& candidate, double snap)
{
    return std::fabs(candidate.mDistance - snap) < kAtSnapTolerance;
}

bool keepsPlaceWithoutBeingALine(const FindInfoResult& candidate)
{
    auto* const object = dynamic_cast<const CADObject*>(candidate.mObject);
    return object != nullptr && (object->getFlagsA() & CADObject::kKeepPlaceOnOffset) != 0 &&
           object->which() != kLineType && object->which() != kArcType;
}

genPlanInfo* genPlanInfoOf(basePlan& plan)
{
    if (!plan.isManaged())
        return nullptr;
    DocumentInterface* const program = getDocumentInterface(plan.getManager());
    return program != nullptr ? program->getGenPlanInfo() : nullptr;
}

// The object that stands in the list for the given one: its library symbol, or itself.
CADObject* symbolParentOf(CADObject* object)
{
    auto* const parent = dynamic_cast<CADObject*>(&object->getBaseSymbolParent());
    return parent != nullptr ? parent : object;
}

} // namespace picture_detail

picture::picture(basePlan& plan) : Manageable(plan.isManaged() ? &plan.getManager() : nullptr), mPlan(&plan)
{
    mCADList.reserve(kReservedSlots);
    mCadDefaults.setDefaults();
    ensureSheetFrame();
}

picture::picture(const picture& other)
    : Manageable(other), LayerOwner(other), Streamable(other), PictIOStreamable(other), mPlan(other.mPlan)
{
    assign(other);
}

picture& picture::operator=(const picture& other)
{
    if (this != &other) {
        Manageable::operator=(other);
        assign(other);
    }
    return *this;
}

picture::~picture()
{
    deleteAllObjects();
    mPoints.clear();
    destroyDeferredObjects();
}

void picture::assign(const picture& other)
{
    deleteAllObjects();
    long next = 0;
    for (CADObject* object : other.mCADList) {
        if (object == nullptr)
            continue;
        auto* const copy = dynamic_cast<CADObject*>(object->makeCopy());
        if (copy == nullptr)
            continue;
        mCADList.setAt(next, copy);
        copy->setSequence(next++);
        copy->setPicture(this, true);
    }
    mPoints.clear();
    mNorthAngle = other.mNorthAngle;
    mSheetFrame = other.mSheetFrame;
    mCadDefaults = other.mCadDefaults;
}

picture* picture::makeCopy() const
{
    return new picture(*this);
}

void picture::clear(bool keepSettings)
{
    deleteAllObjects();
    mPoints.clear();
    if (!keepSettings)
        resetSettings();
}

void picture::setDefaults()
{
    mPoints.setPendingPoint(nullptr);
    resetSettings();
}

void picture::resetSettings()
{
    mNorthAngle = kDefaultNorthAngle;
    mCadDefaults.setDefaults();
    ensureSheetFrame();
}

void picture::deleteAllObjects()
{
    for (long i = mCADList.getCount() - 1; i >= 0; --i) {
        std::unique_ptr<CADObject> object(mCADList.at(i));
        mCADList.removeAt(i);
    }
    mCADList.clear();
}

Document* picture::getDocPtr() const
{
    if (!mPlan->isManaged())
        return nullptr;
    DocumentInterface* const program = getDocumentInterface(mPlan->getManager());
    return program != nullptr ? &program->getDocument() : nullptr;
}

const layerGroup& picture::getLayerGroup() const
{
    return mPlan->getLayerGroup();
}

layerGroup& picture::getLayerGroup()
{
    return mPlan->getLayerGroup();
}

// ---- The CAD list

void picture::addA(CADObject* object, long index, bool manage)
{
    if (object == nullptr) {
        error::MessagingSystem::control().notifyAssert(picture_detail::kSource, picture_detail::kNullObjectLine, -1,
                                                       "obj != NULL");
        return;
    }
    CADObject* const parent = picture_detail::symbolParentOf(object);
    if (index >= 0) {
        mCADList.insertObjectAt(parent, index);
    } else if (parent->getSequence() == CADObject::kNoSequence) {
        long const slot = mCADList.getFirstFree();
        mCADList.setAt(slot, parent);
        parent->setSequence(slot);
    }
    parent->addedToPicture(this, manage);
}

long picture::removeA(CADObject* object, bool manage)
{
    if (object == nullptr)
        return -1;
    CADObject* const parent = picture_detail::symbolParentOf(object);
    long const index = mCADList.removeObject(parent);
    parent->removedFromPicture(this, manage);
    return index;
}

void picture::deleteFromCadList(long index)
{
    std::unique_ptr<CADObject> object(mCADList.at(index));
    if (object)
        mCADList.removeAt(index);
}

// ---- Deferred reading

void picture::addToDeferredReadList(CADObject* object)
{
    if (object == nullptr)
        return;
    if (!mDeferred)
        mDeferred.emplace();
    object->setSequence(CADObject::kNoSequence);
    object->setPicture(this, true);
    mDeferred->push_back(object);
}

void picture::removeFromDeferredReadList(CADObject* object)
{
    if (!mDeferred)
        return;
    for (CADObject*& entry : *mDeferred)
        if (entry == object)
            entry = nullptr;
}

std::vector<CADObject*> picture::getDeferredReadList() const
{
    return mDeferred ? *mDeferred : std::vector<CADObject*>();
}

void picture::processDeferredReadList()
{
    placeDeferredObjects();
    ensureSheetFrame();
}

void picture::placeDeferredObjects()
{
    if (!mDeferred)
        return;
    long next = mCADList.getCount();
    for (CADObject*& entry : *mDeferred) {
        CADObject* const object = entry;
        if (object == nullptr)
            continue;
        if (object->getSequence() != CADObject::kNoSequence) {
            if (mCADList.holds(object))
                continue;
            object->setSequence(CADObject::kNoSequence);
        }
        while (next >= 0 && mCADList.isOccupied(next))
            ++next;
        entry = nullptr;
        addA(object, next, false);
        ++next;
    }
    mDeferred.reset();
}

// The parked objects belong to the picture: the entries are taken out first, so that their destructors find
// nothing to forget.
void picture::destroyDeferredObjects(std::size_t first)
{
    if (!mDeferred)
        return;
    std::size_t const kept = std::min(first, mDeferred->size());
    std::vector<CADObject*> parked(mDeferred->begin() + static_cast<std::ptrdiff_t>(kept), mDeferred->end());
    mDeferred->resize(kept);
    if (mDeferred->empty())
        mDeferred.reset();
    for (CADObject* object : parked) {
        if (object != nullptr && object->getPicture() == this)
            object->setPicture(nullptr, true);
        delete object;
    }
}

// ---- Persistence

baseIOStream& picture::write(baseIOStream& stream)
{
    stream << static_cast<std::int16_t>(currentStreamVersion);
    stream << static_cast<std::int32_t>(mCADList.getCount());
    stream << static_cast<std::int32_t>(-1);
    stream << mSheetFrame << mNorthAngle;
    mCadDefaults.write(stream);
    writeObjects(stream);
    writePoints(stream);
    return stream;
}

void picture::writePoints(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(mPoints.getPoints().size());
    for (point* each : mPoints.getPoints())
        each->writeObject(stream, true);
}

void picture::writeObjects(baseIOStream& stream) const
{
    std::int32_t count = 0;
    for (CADObject* object : mCADList)
        count += object != nullptr ? 1 : 0;
    stream << count;
    for (CADObject* object : mCADList)
        if (object != nullptr)
            object->writeObject(stream, true);
}

void picture::parkObjectsBeforeRead()
{
    for (long i = mCADList.getCount() - 1; i >= 0; --i) {
        CADObject* const object = mCADList.at(i);
        if (object == nullptr)
            continue;
        mCADList.removeAt(i);
        if (object->which() == picture_detail::kSheetFrameType)
            delete object;
        else
            addToDeferredReadList(object);
    }
}

void picture::readVersionField(baseIOStream& stream)
{
    std::int16_t version = 0;
    stream >> version;
    if (stream.getVersion() == -1)
        stream.setVersion(version);
    else if (stream.getVersion() != version)
        error::MessagingSystem::control().notifyAssert(picture_detail::kSource, picture_detail::kVersionLine, -1,
                                                       "s.getVersion() == version");
}

baseIOStream& picture::read(baseIOStream& stream)
{
    using picture_detail::skip;
    parkObjectsBeforeRead();
    mSheetFrame = -1;
    int const started = stream.getVersion();
    if (started == -1 || started > 234)
        readVersionField(stream);
    int const v = stream.getVersion();
    long slotCount = 0;
    if (v < 300) {
        skip(stream, 4);
        std::int16_t oldCount = 0;
        stream >> oldCount;
        slotCount = oldCount;
        skip(stream, 142);
    }
    if (v < 1654) {
        std::unique_ptr<Streamable> rectangle(
            StreamableFactory::getFactory() != nullptr
                ? StreamableFactory::getFactory()->createObject(picture_detail::kOldRectangleType, nullptr)
                : nullptr);
        if (!rectangle)
            throw baseIOStream::badFormat;
        rectangle->read(stream);
    }
    if (v >= 543) {
        std::int32_t count = 0;
        stream >> count;
        slotCount = count;
    } else if (v >= 300) {
        std::int16_t count = 0;
        stream >> count;
        slotCount = count;
    }
    mCADList.clear();
    mCADList.reserve(static_cast<long>(container_streams::reservationFor(
        stream, std::int64_t(slotCount) + picture_detail::kExtraReadSlots, picture_detail::kMinObjectBytes)));
    if (v < 420)
        skip(stream, 8);
    if (v < 300)
        skip(stream, 50);
    if (v >= 900)
        skip(stream, 4);
    else
        skip(stream, 2);
    stream >> mSheetFrame;
    if (v < 999)
        --mSheetFrame;
    if (v < 300)
        skip(stream, 98);
    stream >> mNorthAngle;
    if (v < 420)
        skip(stream, 2);
    readSettings(stream, v);
    if (v < 1268)
        skip(stream, 2);
    if (v < 420)
        skip(stream, 2);
    if (v < 300)
        skip(stream, 8);
    if (v >= 160 && v < 300)
        skip(stream, 4);
    readObjectsAndPoints(stream, slotCount);
    ensureSheetFrame();
    return stream;
}

// A read that fails leaves nothing of its own behind: the objects it listed or parked are detached and
// destroyed before the error passes on; the objects parked before the read stay parked.
void picture::readObjectsAndPoints(baseIOStream& stream, long slotCount)
{
    int const v = stream.getVersion();
    std::size_t const parkedBefore = mDeferred ? mDeferred->size() : 0;
    picture_detail::ReadingDocumentScope const documentScope(stream, *this);
    try {
        if (v > 484)
            readObjects(stream, slotCount);
        if (v > 1664)
            readPoints(stream);
    } catch (...) {
        deleteAllObjects();
        destroyDeferredObjects(parkedBefore);
        throw;
    }
}

void picture::readSettings(baseIOStream& stream, int v)
{
    if (v >= 1678) {
        mCadDefaults.read(stream);
        return;
    }
    std::int16_t numberSize = 0;
    std::int16_t bits = 0;
    stream >> numberSize >> bits;
    mCadDefaults.setupValues(numberSize, bits);
    if (v >= 1520) {
        numberFormatter format;
        format.read(stream);
        if (v < 1535)
            format.setHyphenate(true);
        mCadDefaults.setLineLengthFormat(format);
    } else {
        mCadDefaults.setupCadLineLengthFormat(v);
    }
}

void picture::readObjects(baseIOStream& stream, long slotCount)
{
    std::int32_t count = 0;
    stream >> count;
    if (count < 0)
        throw baseIOStream::badFormat;
    const std::size_t expected = container_streams::reservationFor(stream, count, picture_detail::kMinObjectBytes);
    mCADList.reserve(static_cast<long>(std::max<std::size_t>(static_cast<std::size_t>(mCADList.getCount()), expected)));
    // The objects join the document under their stored identities: its registry grows once.
    if (managedDocument* const document = stream.getManagedDocumentPtr())
        document->getIDManager().reserveMore(expected);
    StreamableFactory* const factory = StreamableFactory::getFactory();
    if (factory == nullptr && count > 0)
        throw baseIOStream::badFormat;
    for (std::int32_t i = 0; i < count; ++i) {
        Streamable* const header = factory->readObjectHeader(stream, true);
        if (header == nullptr)
            throw baseIOStream::badFormat;
        if (header->which() == Streamable::nullTypeCode)
            continue;
        auto* const object = dynamic_cast<CADObject*>(header);
        if (object == nullptr) {
            // A record this list does not keep: read past it.
            std::unique_ptr<Streamable> other(header);
            factory->readObjectBody(stream, other.get(), true);
            continue;
        }
        if (readObjectBodyOrDrop(stream, *factory, object))
            placeReadObject(object, slotCount);
    }
    finishReadingObjects(stream.getVersion());
}

// Contained polylines come last into the list; then objects of old files are brought to their current form.
void picture::finishReadingObjects(int version)
{
    makeSureAllContainedPolyLinesAreInList();
    if (ApplicationManagerDLLInterface* application = getApplicationManager())
        application->convertLegacyCADItems(mCADList, version);
    polyLine::makeSureAllContainedPolyLinesAreSameType(mCADList);
    polyLine::convertLegacyFilletsChamfers(mCADList, version);
}

void picture::makeSureAllContainedPolyLinesAreInList()
{
    std::vector<polyLine*> outlines;
    for (CADObject* object : mCADList)
        if (auto* const outline = dynamic_cast<polyLine*>(object))
            outlines.push_back(outline);
    for (polyLine* outline : outlines) {
        // A damaged chain that runs round in a circle is followed once.
        std::unordered_set<const polyLine*> seen{outline};
        for (polyLine* hole = outline->getContained(); hole != nullptr && seen.insert(hole).second;
             hole = hole->getContained()) {
            if (hole->getSequence() >= 0)
                continue;
            removeFromDeferredReadList(hole);
            addA(hole, -1, true);
        }
    }
}

bool picture::read(pictIO& io)
{
    short length = 0;
    const objectHeader* const header = io.readnext(length, false);
    if (header == nullptr) {
        error::MessagingSystem::control().notifySafely(picture_detail::kSource, __LINE__, error::warningTrait,
                                                       picture_detail::kNoRecordMessage, "");
        return false;
    }
    if (header->type == picture_detail::kVersionedRecordType) {
        std::int16_t version = 0;
        if (length < static_cast<short>(picture_detail::kRecordVersionOffset + sizeof version))
            return false;
        std::memcpy(&version, io.getBuffer() + picture_detail::kRecordVersionOffset, sizeof version);
        io.setVersion(version);
    } else if (header->type == picture_detail::kPictureRecordType) {
        io.setVersion(-1);
    } else {
        return false;
    }
    io.readObject(*this);
    return true;
}

void picture::readRelatedObjects(pictIO& io)
{
    int const version = io.getVersion();
    if (version > picture_detail::kLastVersionWithRelatedRecords)
        return;
    parkObjectsBeforeRead();
    mCADList.clear();
    ApplicationManagerDLLInterface* const application = getApplicationManager();
    CADObject* object = nullptr;
    while (application != nullptr && application->readLegacyCADObject(io, *this, object)) {
        if (object == nullptr)
            continue;
        object->setPicture(this, true);
        placeReadObject(object, picture_detail::kMaxStoredSlot);
    }
    finishReadingObjects(version);
}

// False when the body failed: the object is then detached and destroyed. An aborted read passes on, and so
// does any other failure, after the object went.
bool picture::readObjectBodyOrDrop(baseIOStream& stream, StreamableFactory& factory, CADObject* object)
{
    // A record that stores the object's identity joins the document under it while it is read: the object is
    // attached without joining before, so that no identity is made for it only to be replaced.
    object->setPicture(this, stream.getVersion() < ModelObject::kFirstVersionWithIdentifier);
    try {
        factory.readObjectBody(stream, object, true);
        return true;
    } catch (baseIOStream::exception code) {
        dropReadObject(object);
        if (code == baseIOStream::aborted)
            throw;
        return false;
    } catch (...) {
        dropReadObject(object);
        throw;
    }
}

void picture::dropReadObject(CADObject* object)
{
    object->setSequence(CADObject::kNoSequence);
    object->setPicture(nullptr, true);
    delete object;
}

// Each point record is read as a point of this picture's plan and adopted. A null or unreadable record
// yields no point; one at the end of the data ends the reading.
void picture::readPoints(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, picture_detail::kMinObjectBytes);
    picture_detail::ReadingPlanScope planScope(stream, mPlan);
    for (std::int32_t i = 0; i < count; ++i) {
        point* const read = StreamableFactory::readObjectAs<point>(stream, true);
        if (read == nullptr)
            stored_count::checkDataLeft(stream);
        mPoints.adopt(read);
    }
}

void picture::placeReadObject(CADObject* object, long slotCount)
{
    long const index = object->getSequence();
    object->setSequence(CADObject::kNoSequence);
    if (index < 0) {
        // Every stored object has a slot: one without is damage and goes.
        dropReadObject(object);
        return;
    }
    bool const plausible = index < slotCount && index < picture_detail::kMaxStoredSlot;
    if (plausible && !mCADList.isOccupied(index))
        addA(object, index, true);
    else
        addToDeferredReadList(object);
}

// ---- Points

point* picture::findPoint(const location& loc) const
{
    point* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (point* each : mPoints.getPoints()) {
        double const distance = picture_detail::manhattanDistance(each->getPosition(), loc);
        if (distance < best) {
            best = distance;
            nearest = each;
        }
    }
    return best < ApplicationStates::getSnapDistance() ? nearest : nullptr;
}

point* picture::placePoint(TrelmView* view, const location& loc)
{
    if (point* previous = getCurrentPoint())
        previous->invalidateWindow(view);
    point* placed = findPoint(loc);
    if (placed == nullptr || picture_detail::manhattanDistance(placed->getPosition(), loc) >=
                                 picture_detail::kSamePointDistance) {
        placed = new point(loc);
        mPoints.adopt(placed);
    }
    mPoints.select(placed);
    placed->invalidateWindow(view);
    return placed;
}

void picture::selectPoint(TrelmView& view, point& current)
{
    if (point* previous = getCurrentPoint())
        previous->invalidateWindow(&view);
    mPoints.select(&current);
    current.invalidateWindow(&view);
}

point* picture::getCurrentPoint() const
{
    for (point* each : mPoints.getPoints())
        if (each->isSelected())
            return each;
    return nullptr;
}

void picture::deleteCurrentPoint(TrelmView* view)
{
    point* const current = getCurrentPoint();
    if (current == nullptr)
        return;
    if (view != nullptr)
        point::deletePoint(current, view);
    else
        delete current;
    if (point* next = getCurrentPoint())
        next->invalidateWindow(view);
    mPlan->markDocumentChanged();
}

void picture::deleteAllPoints(coreWindow* window)
{
    std::vector<point*> const doomed = mPoints.getPoints();
    for (point* each : doomed) {
        if (window != nullptr)
            mPlan->updateAllViews(each, kUpdateFull, true);
        mPoints.release(each);
        delete each;
    }
    mPlan->markDocumentChanged();
}

// ---- Page, lock and edit tests

bool picture::isOnCurrentPage(const lobject& object) const
{
    return mPlan->isObjectOnEditablePage(object);
}

bool picture::isVisibleOnCurrentPage(const lobject& object) const
{
    return mPlan->isObjectOnDisplayedPage(object);
}

bool picture::isObjectLocked(const lobject& object) const
{
    return isLayerLocked(object.getLayerIndex()) || !isOnCurrentPage(object);
}

bool picture::isObjectDisplayed(const lobject& object) const
{
    return isObjectDisplayedInContext(*this, object);
}

bool picture::isObjectDisplayedInContext(const LayerOwner& owner, const lobject& object) const
{
    return object.isDisplayed(owner) && isVisibleOnCurrentPage(object);
}

bool picture::isObjectEditable(const lobject& object) const
{
    return object.canEdit() && isObjectDisplayed(object) && !isLayerLocked(object.getLayerIndex()) &&
           isOnCurrentPage(object);
}

// ---- Drawing and extent

void picture::reserveDrawObjects(std::vector<lobject*>& objects) const
{
    objects.reserve(mPoints.getPoints().size() + static_cast<std::size_t>(mCADList.getCount()) +
                    mPlan->getDimList().size() + mPlan->getAngularDimensionList().size());
}

void picture::appendGroup(const LayerOwner& owner, int firstOrder, int lastOrder,
                          std::vector<lobject*>& objects) const
{
    for (int order = firstOrder; order <= lastOrder; ++order)
        for (CADObject* object : mCADList)
            if (object != nullptr && static_cast<int>(object->getDisplayOrder()) == order &&
                isObjectDisplayedInContext(owner, *object))
                objects.push_back(object);
}

void picture::getDrawObjects(const LayerOwner& owner, bool hidePoints, bool refDisplay, drawCadItems which,
                             std::vector<lobject*>& objects) const
{
    using picture_detail::kGroupOrders;
    bool const all = which != kDrawBack && which != kDrawNormal && which != kDrawFront;
    if (all || which == kDrawBack)
        appendGroup(owner, kGroupOrders[0].first, kGroupOrders[0].last, objects);
    if (all || which == kDrawNormal)
        appendGroup(owner, kGroupOrders[1].first, kGroupOrders[1].last, objects);
    if (all || which == kDrawFront) {
        mPlan->getDrawDimen(owner, refDisplay, objects);
        mPlan->getDrawAngularDimensions(objects);
        appendGroup(owner, kGroupOrders[2].first, kGroupOrders[2].last, objects);
        getDrawPoints(hidePoints, objects);
    }
}

void picture::getDrawPoints(bool hide, std::vector<lobject*>& objects) const
{
    if (hide)
        return;
    const std::vector<point*>& points = mPoints.getPoints();
    objects.insert(objects.begin(), points.begin(), points.end());
}

void picture::drawPict(drawingContext& dc, drawCadItems which)
{
    std::vector<lobject*> objects;
    reserveDrawObjects(objects);
    getDrawObjects(dc, dc.arePointsHidden(), dc.isRefDisplay(), which, objects);
    drawPict(dc, objects);
}

void picture::drawPict(drawingContext& dc, const std::vector<lobject*>& objects)
{
    for (lobject* object : objects)
        object->adraw(dc);
}

void picture::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    for (CADObject* object : mCADList)
        if (object != nullptr && isObjectDisplayed(*object) && object->isIncludedInPlanBoundingBox(*mPlan))
            object->includeInBoundingBox(view, box);
}

// ---- Picking

void picture::findCADObject(FindInfoParameters& params, FindInfoResult& result)
{
    if (picture_detail::genPlanInfoOf(*mPlan) == nullptr)
        NullPointerRaiser::Throw("getBasePlan().getDoc().getGenInfo()", picture_detail::kSource, __LINE__);
    result = FindInfoResult();
    result.mDistance = ApplicationStates::getSnapDistance();
    result.mPart = 3;
    params.mLayerSet = &getLayerSet();
    mPlan->findPlanObject(params);
    FindInfoParameters::ResultList& candidates = *params.mResults;
    if (!params.mKeepPlaceKeepers)
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        picture_detail::keepsPlaceWithoutBeingALine),
                         candidates.end());
    reorderCandidates(params);
    if (candidates.empty())
        return;
    result = candidates.front();
    candidates.pop_front();
}

bool picture::isOnCurrentLayer(const lobject& object) const
{
    GenPlanInfoDLLInterface* const info = GenPlanInfoDLLInterface::of(picture_detail::genPlanInfoOf(*mPlan));
    return info != nullptr && object.getLayerIndex() == info->getCurrentLayer();
}

// Candidates off the current layer, or picked inside an outline, give way to later ones on the current
// layer or picked on an outline's edge; a candidate that only matched at the snap distance gives way to a
// later one with a real distance.
void picture::reorderCandidates(FindInfoParameters& params) const
{
    using picture_detail::isAtSnap;
    using picture_detail::picksInside;
    FindInfoParameters::ResultList& queue = *params.mResults;
    double const snap = ApplicationStates::getSnapDistance();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        bool const atSnap = isAtSnap(queue[i], snap);
        bool const inside = picksInside(*queue[i].mObject) && queue[i].mDistance < 0.0;
        bool const offLayer = !isOnCurrentLayer(*queue[i].mObject);
        if (!offLayer && !inside)
            continue;
        bool swapped = false;
        for (std::size_t j = i + 1; j < queue.size() && !swapped; ++j) {
            bool const laterAtSnap = isAtSnap(queue[j], snap);
            if (atSnap && !laterAtSnap) {
                std::swap(queue[i], queue[j]);
                continue;
            }
            if (!atSnap && laterAtSnap)
                continue;
            const lobject& later = *queue[j].mObject;
            bool const laterOnLayer = isOnCurrentLayer(later);
            bool const laterOnEdge = picksInside(later) && queue[j].mDistance > 0.0;
            if ((offLayer && laterOnLayer) || (inside && laterOnEdge && (laterOnLayer || offLayer))) {
                std::swap(queue[i], queue[j]);
                swapped = true;
            }
        }
        if (!swapped)
            return;
    }
}

// ---- Settings shared by every picture

void picture::setMin(const devTrans& trans)
{
    double const scale = trans.devOvrLog();
    if (scale == 0.0) {
        error::MessagingSystem::control().internalErrorDisplay(picture_detail::kSource, __LINE__,
                                                               picture_detail::kZeroScaleError);
        return;
    }
    ApplicationStates::setSnapDistance(editingData::getEditData().snapDistance / scale);
}

void picture::setCurrentLayoutPage(TrelmView* view, short page, bool redraw)
{
    if (page == ApplicationStates::getCurrentLayoutPage())
        return;
    ApplicationStates::setCurrentLayoutPage(page);
    if (view == nullptr)
        return;
    if (const TrelmViewDLLInterface* services = TrelmViewDLLInterface::viewServices(*view))
        services->layoutPageChanged(redraw);
}

namespace picture_rect_detail {

// Moves the lesser of the two sides down and the greater up by the margin.
void growApart(double& a, double& b, double margin)
{
    double& lesser = a <= b ? a : b;
    double& greater = a <= b ? b : a;
    lesser -= margin;
    greater += margin;
}

} // namespace picture_rect_detail

void picture::adjustPictRect(TrelmView& view, tRect<double>& rect, const twoThreeTrans& trans) const
{
    const TrelmViewDLLInterface* const services = TrelmViewDLLInterface::viewServices(view);
    basePlan* const viewPlan = view.getBasePlanPtr();
    double thickness = 0.0;
    for (CADObject* object : mCADList) {
        if (object == nullptr || !isLayerDisplayed(object->getLayerIndex()) ||
            !object->isIncludedInPlanBoundingBox(*mPlan))
            continue;
        genPlanInfo* const information = services != nullptr ? services->getGenInfo() : nullptr;
        if (information == nullptr)
            NullPointerRaiser::Throw("_view.getGenInfo()", "ZKModel/CAD/Picture", __LINE__);
        if (viewPlan == nullptr)
            continue;
        const LayerID layer = object->getLayerIndex();
        const lineStyle style = object->getLineStyle(layer, *information);
        thickness = std::max(thickness, object->getAdjustRectThickness(view.getLayerSet(), style,
                                                                       viewPlan->getSheetSetupInfo(), trans, layer));
    }
    picture_rect_detail::growApart(rect.left, rect.right, thickness);
    picture_rect_detail::growApart(rect.top, rect.bottom, thickness);
}

// ---- The sheet frame

pictframe* picture::findSheetFrame() const
{
    if (mSheetFrame >= 0 && mSheetFrame < mCADList.getCount())
        if (auto* const frame = dynamic_cast<pictframe*>(mCADList.at(mSheetFrame)))
            return frame;
    for (long slot = 0; slot < mCADList.getCount(); ++slot) {
        auto* const frame = dynamic_cast<pictframe*>(mCADList.at(slot));
        if (frame == nullptr)
            continue;
        if (frame->getSequence() != slot)
            error::MessagingSystem::control().notifyAssert(picture_detail::kSource, __LINE__, -1,
                                                           "pf == getCADList().at(pf->getSequence())");
        mSheetFrame = static_cast<std::int32_t>(slot);
        return frame;
    }
    return nullptr;
}

pictframe& picture::ensureSheetFrame()
{
    if (pictframe* const found = findSheetFrame())
        return *found;
    auto* const made = new pictframe(pvector(location(0.0, 0.0), vector(0.0, -1.0)), 0.0, *this);
    mSheetFrame = made->getSequence();
    if (mSheetFrame < 0)
        error::MessagingSystem::control().notifyAssert(picture_detail::kSource, __LINE__, -1, "pSheetFrameID >= 0");
    return *made;
}

const pictframe& picture::getSheetFrame() const
{
    if (const pictframe* const found = findSheetFrame())
        return *found;
    throw ArtException(picture_detail::kSource, __LINE__, ExceptionNoManagingDocument, std::string());
}

void picture::setSheetFrame(const pictframe& frame)
{
    ensureSheetFrame() = frame;
}
