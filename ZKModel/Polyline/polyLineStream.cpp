// polyLine: the stream record. After the CAD object part: the library item, the axis, the frame width, the
// fill, the reserved values, the cached area, the state byte, the edges and the hole chain, each hole nested
// inside the record of the polyline before it. Older stream versions are read field by field as they were.

#include "ZKModel/Polyline/polyLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Containers/StreamReservation.h"
#include "ZKCommon/IO/StoredCount.h"

namespace polyline_stream_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";

// Stream versions at which the record changed.
constexpr int kLibraryItemVersion = 1638;
constexpr int kAxisVersion = 1413;
constexpr int kDroppedWidthFieldVersion = 1602;
constexpr int kDisplayFlagByteVersion = 926;
constexpr int kDroppedFlagByteVersion = 1049;
constexpr int kFillObjectVersion = 929;
constexpr int kWideFieldsVersion = 900;
constexpr int kInlineEdgesVersion = 404;
constexpr int kOldPaddingVersion = 300;
constexpr int kDroppedPaddingVersion = 412;
constexpr int kStoredAreaVersion = 1239;
constexpr int kStateByteVersion = 926;
constexpr int kObjectEdgesVersion = 943;
constexpr int kMarkedEdgesBeforeVersion = 974;
constexpr int kGableLayerVersion = 946;
constexpr int kOldHoleTypeVersion = 484;
constexpr int kHoleFillClearedUpToVersion = 660;
constexpr int kPaletteColourVersion = 332;

constexpr std::int16_t kOldHoleType = 213;
constexpr std::int16_t kOldHoleTypeReplacement = 255;
constexpr std::int16_t kRoofSectionType = 52;
constexpr std::int32_t kGableLayer = 8;

// State byte.
constexpr std::uint8_t kStoredClosed = 0x01;
constexpr std::uint8_t kStoredReserved = 0x02;
constexpr std::uint8_t kStoredAreaValid = 0x08;

// Old flag word (before version 926).
constexpr std::int16_t kOldClosed = 0x0001;
constexpr std::int16_t kOldIsHole = 0x0002;
constexpr std::int16_t kOldFillFlag = 0x0020;
constexpr std::int16_t kOldReserved = 0x0040;
constexpr std::int16_t kOldFirstDisplayFlags = 0x0700;
constexpr std::int16_t kOldSecondDisplayFlag = 0x0800;

// The smallest edge record: its type code.
constexpr std::size_t kSmallestEdgeBytes = 2;
constexpr double kAreaTolerance = 1000.0 * std::numeric_limits<double>::epsilon();

template <class T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

void setFillFlag(FillObject& fill, bool on)
{
    const std::uint8_t flags = fill.getFlags();
    fill.setFlags(on ? flags | FillObject::kPatternOption : flags & ~FillObject::kPatternOption);
}

bool areasDiffer(double stored, double computed)
{
    const double larger = std::max(std::fabs(stored), std::fabs(computed));
    if (larger < kAreaTolerance)
        return stored != computed;
    return std::fabs(stored - computed) > kAreaTolerance * larger;
}

// The largest picture slot a stored hole may claim; one beyond waits on the deferred list instead of
// growing the picture's list to reach it.
constexpr long kLargestStoredSlot = (1L << 24) - 1;

// Puts a hole read with its container into the picture slot it was saved in, or on the picture's deferred
// read list when that slot is taken or implausible; a hole read by a polyline outside the picture list
// gets no slot.
void placeReadHole(const polyLine& reader, polyLine& hole)
{
    const long stored = hole.getSequence();
    hole.setSequence(CADObject::kNoSequence);
    if (reader.getSequence() < 0 || stored < 0)
        return;
    picture* owner = reader.getPicture();
    if (owner == nullptr) {
        error::assertionFailed(kSourcePath, __LINE__, "getPicture() != NULL");
        return;
    }
    if (stored <= kLargestStoredSlot && !owner->getCADList().isOccupied(stored))
        owner->addA(&hole, stored, true);
    else
        owner->addToDeferredReadList(&hole);
}

} // namespace polyline_stream_detail

baseIOStream& polyLine::write(baseIOStream& stream)
{
    using namespace polyline_stream_detail;
    CADObject::write(stream);
    LibraryObject::write(stream);
    _objectPVector.write(stream);
    stream << _frameWidth;
    _fill.write(stream);
    stream << _reservedA << _reservedB << _reservedInteger;
    std::uint8_t state = 0;
    {
        std::lock_guard<std::mutex> guard(_areaLock);
        stream << _area;
        if (_areaValid)
            state |= kStoredAreaValid;
    }
    if (isClosed())
        state |= kStoredClosed;
    if (getReservedFlag())
        state |= kStoredReserved;
    stream << state;
    const std::vector<Line*> edges = occupiedEdges();
    stream << static_cast<std::int32_t>(edges.size());
    for (Line* edge : edges)
        edge->writeObject(stream, false);
    stream << static_cast<std::uint8_t>(_isHole ? 1 : 0);
    writeContained(stream);
    return stream;
}

polyLine* polyLine::firstSavedHoleAfterThis() const
{
    polyLine* hole = _contained;
    while (hole != nullptr && hole->isExcludedHole())
        hole = hole->_contained;
    return hole;
}

void polyLine::writeContained(baseIOStream& stream)
{
    using namespace polyline_stream_detail;
    polyLine* hole = firstSavedHoleAfterThis();
    stream << static_cast<std::uint8_t>(hole != nullptr ? 1 : 0);
    if (hole == nullptr)
        return;
    if (getSequence() >= 0 && getPicture() != nullptr && which() != kRoofSectionType && hole->getSequence() < 0)
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__, kHoleNotInPictureError);
    if (typeid(*hole) != typeid(*this))
        error::assertionFailed(kSourcePath, __LINE__, "typeid(*contained) == typeid(*this)");
    stream << hole->which();
    hole->write(stream);
}

baseIOStream& polyLine::read(baseIOStream& stream)
{
    simpleread(stream);
    // The chain is read one element after the other, so a long chain cannot exhaust the stack.
    std::vector<polyLine*> holesRead;
    polyLine* element = this;
    while (element != nullptr && !element->_readContainedSeparately) {
        element = element->readNextHole(stream);
        if (element != nullptr)
            holesRead.push_back(element);
    }
    // Each hole record is nested inside the one before it, so the fields that derived classes write after
    // the polyline part follow in the reverse order.
    for (auto hole = holesRead.rbegin(); hole != holesRead.rend(); ++hole)
        (*hole)->readAfterContained(stream);
    // Each hole is placed by the polyline that read it while that one still has its stored slot: the
    // innermost record first, as the nesting of the records has it.
    for (std::size_t i = holesRead.size(); i-- > 0;)
        polyline_stream_detail::placeReadHole(i == 0 ? *this : *holesRead[i - 1], *holesRead[i]);
    return stream;
}

baseIOStream& polyLine::simpleread(baseIOStream& stream)
{
    using namespace polyline_stream_detail;
    const int version = stream.getVersion();
    invalidatePolylineCache();
    CADObject::read(stream);
    if (version >= kLibraryItemVersion)
        LibraryObject::read(stream);
    if (version >= kAxisVersion)
        _objectPVector.read(stream);
    stream >> _frameWidth;
    readOldFields(stream, version);
    if (version >= kFillObjectVersion)
        _fill.read(stream);
    if (version < kInlineEdgesVersion)
        readRecordFileEdgeCount(stream, version);
    stream >> _reservedA >> _reservedB;
    if (version < kWideFieldsVersion)
        _reservedInteger = readValue<std::int16_t>(stream);
    else
        stream >> _reservedInteger;
    if (version < kDroppedPaddingVersion)
        stream.skip(6);
    const StoredArea area = readAreaAndState(stream, version);
    if (version >= kInlineEdgesVersion)
        readEdges(stream);
    if (version < kGableLayerVersion && getRawLayerIndex() == LayerID(kGableLayer))
        setFlagA(kGableRoofLine, true);
    setLayoutPage(getLayoutPage(), true);
    // Adding the edges dropped the cache; the stored area stands until postReadObject checks it.
    std::lock_guard<std::mutex> guard(_areaLock);
    _area = area.value;
    _areaValid = area.valid;
    return stream;
}

// The fields that versions before 1602 kept between the frame width and the fill.
void polyLine::readOldFields(baseIOStream& stream, int version)
{
    using namespace polyline_stream_detail;
    if (version < kDroppedWidthFieldVersion)
        stream.skip(version < kWideFieldsVersion ? 4 : 8);
    if (version >= kDisplayFlagByteVersion && version < kDroppedFlagByteVersion) {
        const auto flags = readValue<std::uint8_t>(stream);
        setFlagB(kModelFlag1, (flags & 0x08) != 0);
        setFlagB(kModelFlag2, (flags & 0x10) != 0);
    } else if (version >= kDroppedFlagByteVersion && version < kDroppedWidthFieldVersion) {
        stream.skip(1);
    }
    if (version < kFillObjectVersion) {
        _fill.setAngle(readValue<std::int16_t>(stream));
        _fill.setSpacing(readValue<std::int16_t>(stream));
    }
    if (version < kDisplayFlagByteVersion)
        applyOldFlagWord(readValue<std::int16_t>(stream));
    if (version < kFillObjectVersion)
        readOldFill(stream, version);
}

void polyLine::applyOldFlagWord(std::int16_t word)
{
    using namespace polyline_stream_detail;
    setFillFlag(_fill, (word & kOldFillFlag) != 0);
    setFlagB(kModelFlag1, (word & kOldFirstDisplayFlags) != 0);
    setFlagB(kModelFlag2, (word & kOldSecondDisplayFlag) != 0);
    closePoly((word & kOldClosed) != 0);
    setReservedFlag((word & kOldReserved) != 0);
    _isHole = (word & kOldIsHole) != 0;
}

void polyLine::readOldFill(baseIOStream& stream, int version)
{
    using namespace polyline_stream_detail;
    if (version < kWideFieldsVersion)
        _fill.setStyle(readValue<std::uint8_t>(stream));
    else
        _fill.setStyle(static_cast<std::uint16_t>(readValue<std::int16_t>(stream)));
    ColorInfo colour;
    if (version < kPaletteColourVersion)
        colour.setColorByIndex(readValue<std::uint8_t>(stream), false);
    else
        colour.read(stream);
    _fill.setColor(colour);
    if (version >= kDisplayFlagByteVersion)
        setFillFlag(_fill, (readValue<std::uint8_t>(stream) & 0x01) != 0);
}

// Record files before version 404 kept the edges as records of their own; only their count is here.
void polyLine::readRecordFileEdgeCount(baseIOStream& stream, int version)
{
    using namespace polyline_stream_detail;
    if (version < kOldPaddingVersion)
        stream.skip(6);
    _legacyEdgeCount = readValue<std::int16_t>(stream);
    stream.skip(2);
    if (version < kOldPaddingVersion)
        stream.skip(6);
    _lines.clear();
}

polyLine::StoredArea polyLine::readAreaAndState(baseIOStream& stream, int version)
{
    using namespace polyline_stream_detail;
    double area = _area;
    bool valid = isAreaValid();
    if (version >= kStoredAreaVersion)
        stream >> area;
    if (version >= kStateByteVersion) {
        const auto state = readValue<std::uint8_t>(stream);
        closePoly((state & kStoredClosed) != 0);
        setReservedFlag((state & kStoredReserved) != 0);
        valid = (state & kStoredAreaValid) != 0;
    }
    if (version < kStoredAreaVersion)
        valid = false;
    return StoredArea{area, valid};
}

// A negative count, or one larger than the bytes left can hold, is bad data; an edge that could not be read
// at the end of the data ends the reading.
void polyLine::readEdges(baseIOStream& stream)
{
    using namespace polyline_stream_detail;
    const auto count = readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, kSmallestEdgeBytes);
    _lines.reserve(static_cast<long>(container_streams::reservationFor(stream, count, kSmallestEdgeBytes)));
    const int version = stream.getVersion();
    for (std::int32_t k = 0; k < count; ++k) {
        Line* edge = version < kObjectEdgesVersion ? readLine(stream)
                                                   : StreamableFactory::readObjectAs<Line>(stream, version < kMarkedEdgesBeforeVersion);
        if (edge == nullptr) {
            stored_count::checkDataLeft(stream);
            continue;
        }
        edge->setSequence(kNoSequence);
        pAdd(edge);
    }
}

// The object header first: a record of any other class than an edge stops the reading as bad data, before
// its body is read as if it were an edge.
Line* polyLine::readLine(baseIOStream& stream) const
{
    StreamableFactory* factory = StreamableFactory::getFactory();
    Streamable* object = factory != nullptr ? factory->readObjectHeader(stream, true) : nullptr;
    if (object != nullptr && object->which() == Streamable::nullTypeCode)
        return nullptr;
    auto* edge = dynamic_cast<Line*>(object);
    if (edge == nullptr) {
        delete object;
        error::MessagingSystem::control().notifySafely(polyline_stream_detail::kSourcePath, __LINE__,
                                                       error::warningTrait, kBadOldEdgeWarning, "");
        throw baseIOStream::badFormat;
    }
    try {
        factory->readObjectBody(stream, edge, true);
    } catch (...) {
        delete edge;
        throw;
    }
    return edge;
}

// Steps of one element of the hole chain after its own fields; the hole read next, or null at the end.
polyLine* polyLine::readNextHole(baseIOStream& stream)
{
    using namespace polyline_stream_detail;
    const int version = stream.getVersion();
    bool oldContainer = true;
    if (version < kInlineEdgesVersion) {
        _legacyHadContained = readValue<std::int32_t>(stream) != 0;
        oldContainer = readValue<std::int32_t>(stream) != 0;
        _legacyIsContainer = oldContainer;
    }
    if (version < kStoredAreaVersion)
        stream.skip(version < kWideFieldsVersion ? 4 : 8);
    if (version >= kStateByteVersion)
        _isHole = (readValue<std::uint8_t>(stream) & 0x01) != 0;
    polyLine* hole = nullptr;
    if (version >= kInlineEdgesVersion && readValue<std::uint8_t>(stream) != 0)
        hole = createReadHole(stream, version);
    const bool readAsHole = version < kInlineEdgesVersion ? !oldContainer : isContained();
    if (version <= kHoleFillClearedUpToVersion && readAsHole)
        _fill.setStyle(0);
    return hole;
}

polyLine* polyLine::createReadHole(baseIOStream& stream, int version)
{
    using namespace polyline_stream_detail;
    auto type = readValue<std::int16_t>(stream);
    if (version <= kOldHoleTypeVersion && type == kOldHoleType)
        type = kOldHoleTypeReplacement;
    polyLine* hole = makeNewPolyLineS(type);
    setContained(hole, true);
    if (hole == nullptr)
        return nullptr;
    hole->setPicture(getPicture(), true);
    hole->_container = _container;
    hole->invalidatePolylineCache();
    hole->simpleread(stream);
    return hole;
}

polyLine* polyLine::makeNewPolyLineS(std::int16_t type) const
{
    StreamableFactory* factory = StreamableFactory::getFactory();
    Streamable* object = factory != nullptr ? factory->createObject(type, nullptr) : nullptr;
    if (auto* created = dynamic_cast<polyLine*>(object))
        return created;
    if (object != nullptr && object->which() != Streamable::nullTypeCode)
        delete object;
    error::MessagingSystem::control().internalErrorDisplay(polyline_stream_detail::kSourcePath, __LINE__,
                                                           kBadContainedTypeError);
    return nullptr;
}

void polyLine::readCADObjectpvector(baseIOStream& stream)
{
    _objectPVector.read(stream);
}

void polyLine::postWriteObject()
{
    _closedValidationSuspended = false;
}

void polyLine::postReadObject()
{
    if (!isClosed() && !canBreakPoly())
        closePoly(true);
    checkAreaAfterRead();
}

// A stored area that is off by more than a rounding error is replaced by the computed one.
void polyLine::checkAreaAfterRead()
{
    if (!isAreaValid())
        return;
    const double computed = calcArea();
    std::lock_guard<std::mutex> guard(_areaLock);
    if (polyline_stream_detail::areasDiffer(_area, computed))
        _area = computed;
}
