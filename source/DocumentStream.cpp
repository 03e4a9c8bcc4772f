#include "source/DocumentStream.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKCommon/IO/BitSetIO.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Plan/cadPlan.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace document_stream_detail {

constexpr const char* kSourcePath = "source/Document";
constexpr const char* kStreamSourcePath = "IO/Stream";
constexpr long kWrongMagicMessage = 272030116;
constexpr long kFloorTableEndedMessage = 272004602;
constexpr long kRecordFaultAssertion = 272030113;
constexpr std::int32_t kPlanKind = 1;
constexpr std::int32_t kLayoutKind = 2;
constexpr int kFirstVersionWithKind = 1099;
constexpr int kFirstVersionWithCurrentFloor = 1778;
constexpr int kFirstVersionWithLegacyCadPlanList = 1465;
constexpr int kFirstVersionWithCadPlanOwner = 1505;
constexpr int kFirstVersionWithRenumbering = 1483;
constexpr int kFirstVersionWithCameraPruning = 1620;
constexpr int kFirstVersionWithoutCameraPruning = 1762;
constexpr int kFirstVersionWithDocumentValue = 1038;
constexpr int kFirstVersionWithDocumentFlags = 1303;
constexpr unsigned kMetricOption = 32;
// The smallest floor entry: its number and its presence byte.
constexpr std::size_t kSmallestFloorEntry = 5;

// Sets the stream up for this document while a read or write runs (its document, its undo flag, no current
// plan) and puts the stream's own values back afterwards, however the call ends.
class StreamContext
{
public:
    StreamContext(baseIOStream& stream, Document& document)
        : mStream(stream), mDocument(stream.getManagedDocumentPtr()), mForUndo(stream.isForUndo()),
          mReading(stream.getReadingContext())
    {
        stream.setManagedDocumentPtr(&document, document.isUndoFileActive());
        stream.setReadingContext(ReadingContext{});
    }
    ~StreamContext()
    {
        mStream.setManagedDocumentPtr(mDocument, mForUndo);
        mStream.setReadingContext(mReading);
    }
    StreamContext(const StreamContext&) = delete;
    StreamContext& operator=(const StreamContext&) = delete;

private:
    baseIOStream& mStream;
    managedDocument* mDocument;
    bool mForUndo;
    ReadingContext mReading;
};

// Ends the identifier manager's write however the write ends.
class IdentifierWrite
{
public:
    explicit IdentifierWrite(Document& document) : mDocument(document) { mDocument.getIDManager().beginWrite(); }
    ~IdentifierWrite() { mDocument.getIDManager().endWrite(); }
    IdentifierWrite(const IdentifierWrite&) = delete;
    IdentifierWrite& operator=(const IdentifierWrite&) = delete;

private:
    Document& mDocument;
};

void checkFloorNumber(std::int32_t number)
{
    if (number < 0 || number > Document::kMaxFloorNumber)
        throw baseIOStream::badFormat;
}

void assertRecordFault()
{
    error::MessagingSystem::control().notifyAssert(kSourcePath, __LINE__, kRecordFaultAssertion);
}

// What a fault inside the floor table leaves behind: a report, and the user's stop passed on.
void reportFloorTableFault(baseIOStream::exception code)
{
    switch (code) {
    case baseIOStream::endOfData:
        error::MessagingSystem::control().notifySafely(kSourcePath, __LINE__, error::warningTrait,
                                                       kFloorTableEndedMessage, "");
        break;
    case baseIOStream::wrongFileKind:
    case baseIOStream::unsupportedVersion:
        break;
    case baseIOStream::aborted:
        throw code;
    default:
        assertRecordFault();
    }
}

bool isValidScale(double value)
{
    return std::isfinite(value);
}

bool hasFiniteExtents(const devTrans& transform)
{
    tRect<double> const extents = transform.getDeviceExtents();
    return std::isfinite(extents.left) && std::isfinite(extents.right) && std::isfinite(extents.top) &&
           std::isfinite(extents.bottom);
}

} // namespace document_stream_detail

// ---- Stream functions

std::unique_ptr<genPlanInfo> readGenPlanInfoObject(baseIOStream& stream, bool marker)
{
    return std::unique_ptr<genPlanInfo>(StreamableFactory::readObjectAs<genPlanInfo>(stream, marker));
}

std::unique_ptr<genPlanInfo> readOptionalObject(baseIOStream& stream)
{
    std::uint8_t present = 0;
    stream >> present;
    return present != 0 ? readGenPlanInfoObject(stream, true) : nullptr;
}

void readFloorMap(baseIOStream& stream, Document::FloorMap& floors)
{
    namespace d = document_stream_detail;
    floors.clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, d::kSmallestFloorEntry);
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t number = 0;
        std::uint8_t present = 0;
        stream >> number >> present;
        d::checkFloorNumber(number);
        std::shared_ptr<plan> floor(present != 0 ? StreamableFactory::readObjectAs<plan>(stream, true) : nullptr);
        if (floors.count(number) != 0) {
            error::MessagingSystem::control().notifyAssert(d::kStreamSourcePath, __LINE__, -1, std::string("false"));
            continue;
        }
        floors.emplace(number, std::move(floor));
    }
}

void writeFloorMap(baseIOStream& stream, const Document::FloorMap& floors)
{
    stream << static_cast<std::int32_t>(floors.size());
    for (const auto& [number, floor] : floors) {
        stream << number << static_cast<std::uint8_t>(floor ? 1 : 0);
        if (floor)
            floor->writeObject(stream, true);
    }
}

void readBitSet32(baseIOStream& stream, std::bitset<32>& flags)
{
    bit_set_io::readBitSet(stream, flags);
}

void writeBitSet32(baseIOStream& stream, const std::bitset<32>& flags)
{
    bit_set_io::writeBitSet(stream, flags);
}

std::int32_t renumberDuplicateCadPlans(const std::vector<cadPlan*>& plans)
{
    std::int32_t next = 1;
    for (const cadPlan* item : plans)
        next = std::max(next, item->getCadPlanID());
    std::set<std::int32_t> seen;
    for (cadPlan* item : plans) {
        if (seen.count(item->getCadPlanID()) != 0)
            item->setCadPlanID(++next);
        seen.insert(item->getCadPlanID());
    }
    return next;
}

// ---- The document record

baseIOStream& Document::write(baseIOStream& stream)
{
    namespace d = document_stream_detail;
    d::IdentifierWrite const identifiers(*this);
    SelfLoggingDebugTimer const timer("Document::write");
    d::StreamContext const context(stream, *this);
    stream << kFileMagic << kCurrentFileVersion << (mIsLayout ? d::kLayoutKind : d::kPlanKind);
    if (mIsLayout)
        stream << static_cast<std::int16_t>(ApplicationStates::getCurrentLayoutPage());
    else
        stream << mCurrentFloor;
    stream << static_cast<std::uint8_t>(mGenInfo ? 1 : 0);
    if (mGenInfo)
        mGenInfo->writeObject(stream, true);
    mViewTransform.write(stream);
    writeFloorMap(stream, collectFloors());
    CadPlanOwner::write(stream);
    stream << mDocumentValue;
    writeBitSet32(stream, mDocumentFlags);
    return stream;
}

Document::FloorMap Document::collectFloors() const
{
    FloorMap floors;
    auto const count = static_cast<std::int16_t>(mFloors.size());
    for (std::int32_t number = 0; number < count; ++number)
        if (mFloors[static_cast<std::size_t>(number)])
            floors.emplace(number, mFloors[static_cast<std::size_t>(number)]);
    return floors;
}

baseIOStream& Document::read(baseIOStream& stream)
{
    namespace d = document_stream_detail;
    d::StreamContext const context(stream, *this);
    mGenInfo.reset();
    getIDManager().recycleIDs();

    std::int16_t magic = 0;
    stream >> magic;
    if (magic != kFileMagic) {
        error::MessagingSystem::control().notifySafely(d::kSourcePath, __LINE__, error::warningTrait,
                                                       d::kWrongMagicMessage, "");
        throw baseIOStream::wrongFileKind;
    }
    std::int32_t version = 0;
    stream >> version;
    stream.setVersion(version);
    if (!acceptFileVersion(version))
        throw baseIOStream::unsupportedVersion;

    if (version >= d::kFirstVersionWithKind) {
        std::int32_t kind = 0;
        stream >> kind;
        mIsLayout = mIsLayout ? kind == d::kLayoutKind : kind != d::kPlanKind;
        if (mIsLayout)
            stream.skip(sizeof(std::int16_t));
    }
    // Files before the current floor was kept open their first floor.
    mCurrentFloor = 1;
    if (!mIsLayout && version >= d::kFirstVersionWithCurrentFloor)
        stream >> mCurrentFloor;
    if (mIsLayout)
        picture::setCurrentLayoutPage(nullptr, 1, false);

    mGenInfo = readOptionalObject(stream);
    if (mGenInfo)
        Units::changeUnits(mGenInfo->getOptions().test(d::kMetricOption));
    mViewTransform.read(stream);
    checkViewTransform();

    FloorMap floors;
    readFloorTable(stream, floors);
    readCadPlans(stream);
    mDocumentValue = 0;
    if (version >= d::kFirstVersionWithDocumentValue)
        stream >> mDocumentValue;
    if (version >= d::kFirstVersionWithDocumentFlags)
        readBitSet32(stream, mDocumentFlags);
    for (auto& [number, floor] : floors)
        setFloor(number, std::move(floor));
    return stream;
}

void Document::readFloorTable(baseIOStream& stream, FloorMap& floors)
{
    try {
        readFloorMap(stream, floors);
    } catch (baseIOStream::exception code) {
        document_stream_detail::reportFloorTableFault(code);
    } catch (...) {
        document_stream_detail::assertRecordFault();
    }
}

void Document::readCadPlans(baseIOStream& stream)
{
    namespace d = document_stream_detail;
    int const version = stream.getVersion();
    if (version >= d::kFirstVersionWithCadPlanOwner)
        CadPlanOwner::read(stream);
    else if (version >= d::kFirstVersionWithLegacyCadPlanList)
        readCadPlanList(stream, CadPlanInserter(*this));
    if (version >= d::kFirstVersionWithCameraPruning && version < d::kFirstVersionWithoutCameraPruning)
        pruneOwnedPointers(mCadPlans, [this](cadPlan* item) { return hasNoCamera(*item); });
    if (version >= d::kFirstVersionWithCadPlanOwner)
        return;
    if (version >= d::kFirstVersionWithRenumbering) {
        setAvailableCadPlanID(renumberDuplicateCadPlans(mCadPlans) + 1);
        return;
    }
    std::int32_t largest = 0;
    for (const cadPlan* item : mCadPlans)
        largest = std::max(largest, item->getCadPlanID());
    setAvailableCadPlanID(largest + 1);
}

baseIOStream& Document::readCadPlanList(baseIOStream& stream, const CadPlanInserter& inserter)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, 1);
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t present = 0;
        stream >> present;
        if (present != 0)
            inserter(StreamableFactory::readObjectAs<cadPlan>(stream, true));
    }
    return stream;
}

void Document::checkViewTransform()
{
    namespace d = document_stream_detail;
    if (mViewTransform.getScaleX() < 0)
        resetViewTransform();
    if (mViewTransform.getScaleY() > 0)
        resetViewTransform();
    if (!d::isValidScale(mViewTransform.getScaleX()) || !d::isValidScale(mViewTransform.getScaleY()))
        resetViewTransform();
    if (!d::hasFiniteExtents(mViewTransform))
        resetViewTransform();
}
