// The stream form of a block: the body written at the newest version, the reader with the guards of every
// older version, and the old record files that kept a block's objects in the records after its own.

#include <array>
#include <cstring>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockApplication.h"
#include "ZKModel/Block/cadBlockScopes.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cad_block_stream_detail {

constexpr const char* kSource = "ZKModel/Block/CADBlock";
constexpr std::int16_t kWrittenVersion = 1829;
constexpr int kNotCadObjectLine = 1603;
constexpr int kSkipFailedLine = 1577;

// Stream versions at which the body changed.
constexpr int kFirstVersionWithOwnVersion = 400;
constexpr int kFirstVersionWithIdentity = 1062;
constexpr int kFirstVersionWithoutIdentity = 1229;
constexpr int kFirstVersionWithLibraryPart = 1638;
constexpr int kFirstVersionWithStreamablePart = 300;
constexpr int kLastVersionWithName = 534;
constexpr int kLastVersionWithFixedName = 386;
constexpr int kFirstVersionWithInsertionPoint = 1697;
constexpr int kFirstVersionWithSkippedBytes = 210;
constexpr int kLastVersionWithoutImperialFlag = 374;
constexpr int kLastVersionWithRecordLists = 484;
constexpr int kFirstVersionWithManufacturer = 1222;

constexpr unsigned kOldHeaderSkip = 28;
constexpr unsigned kOldTrailerSkip = 14;
constexpr std::size_t kFixedNameLength = 32;
constexpr std::size_t kSmallestObjectRecord = 4;

// Record types of old record files.
constexpr std::int16_t kVersionedBlockRecordType = 81;
constexpr std::size_t kRecordVersionOffset = 92;
constexpr std::int16_t kAngularDimensionRecordType = 65;
constexpr std::int16_t kDimensionRecordType = 24;

bool programWorksInInches() { return sm_index == 0; }

template <class Source>
void enterBlockContext(Source& source, cadBlock* block)
{
    ReadingContext context = source.getReadingContext();
    context.currentPlan = nullptr;
    context.currentBasePlan = nullptr;
    if (block != nullptr)
        context.currentCadBlock = block;
    source.setReadingContext(context);
}

template <class List>
void writeObjects(baseIOStream& stream, const List& list)
{
    std::int32_t count = 0;
    for (auto* object : list)
        if (object != nullptr)
            ++count;
    stream << count;
    for (auto* object : list)
        if (object != nullptr)
            object->writeObject(stream, true);
}

std::int32_t readCount(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, kSmallestObjectRecord);
    return count;
}

// The next model object of a list; null for a null record, the null object and objects of other classes.
std::unique_ptr<lobject> readModelObject(baseIOStream& stream)
{
    return std::unique_ptr<lobject>(StreamableFactory::readObjectAs<lobject>(stream, true));
}

void skipOldTrailer(baseIOStream& stream)
{
    try {
        stream.skip(kOldTrailerSkip);
    } catch (baseIOStream::exception fault) {
        if (fault == baseIOStream::aborted)
            throw;
        error::MessagingSystem::control().notifyAssert(kSource, kSkipFailedLine, cadBlock::kSkipFailedMessage);
    }
}

// The version stored at a fixed place of a versioned block record; the record must reach it.
int versionOfRecord(pictIO& io)
{
    const char* const buffer = io.getBuffer();
    std::int16_t length = 0;
    std::memcpy(&length, buffer, sizeof(length));
    if (length < 0 || static_cast<std::size_t>(length) < kRecordVersionOffset + sizeof(std::int16_t))
        throw pictIO::badRecord;
    std::int16_t version = 0;
    std::memcpy(&version, buffer + kRecordVersionOffset, sizeof(version));
    return version;
}

// The identifier marks of a write, ended on every way out.
class WriteMarks
{
public:
    explicit WriteMarks(IDManager& ids) : mIDs(ids) { mIDs.beginWrite(); }
    ~WriteMarks() { mIDs.endWrite(); }
    WriteMarks(const WriteMarks&) = delete;
    WriteMarks& operator=(const WriteMarks&) = delete;

private:
    IDManager& mIDs;
};

} // namespace cad_block_stream_detail

// ---- Writing

baseIOStream& cadBlock::write(baseIOStream& stream)
{
    namespace detail = cad_block_stream_detail;
    detail::WriteMarks marks(mBlockManager->getIDManager());
    stream << detail::kWrittenVersion;
    privilegedObject::write(stream);
    BoxInterface::write(stream);
    LibraryObject::write(stream);
    mOriginOffset.write(stream);
    mInsertionPointOffset.write(stream);
    stream << mImperial;
    detail::writeObjects(stream, mAngularDimensions);
    detail::writeObjects(stream, mDimensionLines);
    detail::writeObjects(stream, mBlockList);
    stream << static_cast<bool>(mManufacturerInfo);
    if (mManufacturerInfo)
        mManufacturerInfo->write(stream);
    return stream;
}

// ---- Reading

baseIOStream& cadBlock::read(baseIOStream& stream)
{
    deleteSpacePartition();
    cad_block_scopes::ReadingContextScope<baseIOStream> restore(stream);
    cad_block_stream_detail::enterBlockContext(stream, this);
    readBody(stream);
    return stream;
}

void cadBlock::readBody(baseIOStream& stream)
{
    namespace detail = cad_block_stream_detail;
    int version = stream.getVersion();
    if (version == -1 || version >= detail::kFirstVersionWithOwnVersion) {
        stream >> mBlockVersion;
        stream.setVersion(mBlockVersion);
        version = mBlockVersion;
    }
    privilegedObject::read(stream);
    if (version >= detail::kFirstVersionWithIdentity && version < detail::kFirstVersionWithoutIdentity)
        Manageable<managedDocument, TrelmUUID>::read(stream);
    else if (managedDocument* const document = stream.getManagedDocumentPtr())
        setManager(*document);
    BoxInterface::read(stream);
    if (version >= detail::kFirstVersionWithLibraryPart)
        LibraryObject::read(stream);
    if (version < detail::kFirstVersionWithStreamablePart) {
        stream >> mBlockVersion;
        stream.skip(detail::kOldHeaderSkip);
    }
    if (version <= detail::kLastVersionWithName)
        readOldName(stream, version);
    mOriginOffset.read(stream);
    if (version >= detail::kFirstVersionWithInsertionPoint)
        mInsertionPointOffset.read(stream);
    if (version >= detail::kFirstVersionWithSkippedBytes && version < detail::kFirstVersionWithStreamablePart)
        detail::skipOldTrailer(stream);
    if (version > detail::kLastVersionWithoutImperialFlag)
        stream >> mImperial;
    else
        mImperial = detail::programWorksInInches();

    managedDocument* const outerDocument = stream.getManagedDocumentPtr();
    stream.setManagedDocumentPtr(mBlockManager.get(), stream.isForUndo());
    mBlockManager->getIDManager().recycleIDs();
    if (version > detail::kLastVersionWithRecordLists)
        readObjectLists(stream);
    stream.setManagedDocumentPtr(outerDocument, stream.isForUndo());

    if (version >= detail::kFirstVersionWithManufacturer)
        readManufacturerInfo(stream);
}

void cadBlock::readOldName(baseIOStream& stream, int version)
{
    namespace detail = cad_block_stream_detail;
    if (version > detail::kLastVersionWithFixedName) {
        std::string name;
        stream.readString(name);
        setName(name);
        return;
    }
    std::array<char, detail::kFixedNameLength> field{};
    stream.readByteArray(field.data(), static_cast<unsigned>(field.size()));
    field.back() = '\0';
    setName(field.data());
}

void cadBlock::readObjectLists(baseIOStream& stream)
{
    namespace detail = cad_block_stream_detail;
    std::vector<CADObject*> heldBack;
    for (std::int32_t remaining = detail::readCount(stream); remaining > 0; --remaining) {
        std::unique_ptr<lobject> object = detail::readModelObject(stream);
        if (!object)
            continue;
        if (isTextOrCalloutType(object->which()) && dynamic_cast<CADObject*>(object.get())) {
            auto* const text = static_cast<CADObject*>(object.release());
            text->setSequence(CADObject::kNoSequence);
            heldBack.push_back(text);
        } else {
            mAngularDimensions.setAt(mAngularDimensions.getCount(), object.release());
        }
    }
    for (std::int32_t remaining = detail::readCount(stream); remaining > 0; --remaining) {
        std::unique_ptr<lobject> object = detail::readModelObject(stream);
        if (auto* const dimension = dynamic_cast<dimenLine*>(object.get())) {
            object.release();
            mDimensionLines.setAt(mDimensionLines.getCount(), dimension);
        }
    }
    for (std::int32_t remaining = detail::readCount(stream); remaining > 0; --remaining) {
        std::unique_ptr<lobject> object = detail::readModelObject(stream);
        if (!object)
            continue;
        auto* const item = dynamic_cast<CADObject*>(object.get());
        if (item == nullptr) {
            error::MessagingSystem::control().notifyAssert(detail::kSource, detail::kNotCadObjectLine, -1,
                                                           "comp != NULL");
            continue;
        }
        object.release();
        item->setSequence(CADObject::kNoSequence);
        appendItem(item);
    }
    appendHeldBack(heldBack);
    finishReadItems(stream.getVersion());
}

void cadBlock::appendHeldBack(const std::vector<CADObject*>& heldBack)
{
    for (CADObject* object : heldBack)
        if (object != nullptr && object->getSequence() == CADObject::kNoSequence)
            appendItem(object);
}

void cadBlock::finishReadItems(int version)
{
    BlockApplicationServices::get().convertLegacyItems(mBlockList, version);
    polyLine::makeSureAllContainedPolyLinesAreSameType(mBlockList);
    polyLine::convertLegacyFilletsChamfers(mBlockList, version);
    for (CADObject* item : mBlockList)
        if (item != nullptr)
            item->setManager(*mBlockManager);
    hookupAngularDimensions(version);
    hookupDimensions(version);
}

void cadBlock::readManufacturerInfo(baseIOStream& stream)
{
    bool present = false;
    stream >> present;
    std::unique_ptr<ManufacturerObjectInfo> info;
    if (present) {
        info = std::make_unique<ManufacturerObjectInfo>();
        info->read(stream);
    }
    mManufacturerInfo = std::move(info);
}

// ---- Old record files

cadBlock::cadBlock(pictIO& io, short recordType) : cadBlock(static_cast<Document*>(nullptr))
{
    namespace detail = cad_block_stream_detail;
    mBlockVersion = 0;
    if (managedDocument* const document = io.getManagedDocumentPtr())
        setManager(*document);
    cad_block_scopes::ReadingContextScope<pictIO> restore(io);
    detail::enterBlockContext(io, nullptr);
    mImperial = detail::programWorksInInches();
    io.setVersion(recordType == detail::kVersionedBlockRecordType ? detail::versionOfRecord(io) : -1);
    io.readObject(*this);
}

void cadBlock::readRelatedObjects(pictIO& io)
{
    namespace detail = cad_block_stream_detail;
    deleteSpacePartition();
    if (io.getVersion() > detail::kLastVersionWithRecordLists)
        return;
    cad_block_scopes::ReadingContextScope<pictIO> restore(io);
    detail::enterBlockContext(io, this);
    io.setManagedDocumentPtr(mBlockManager.get());
    std::vector<CADObject*> heldBack;
    readLegacyAngularRecords(io, heldBack);
    readLegacyDimensionRecords(io);
    readLegacyItemRecords(io);
    appendHeldBack(heldBack);
    finishReadItems(io.getVersion());
}

void cadBlock::readLegacyAngularRecords(pictIO& io, std::vector<CADObject*>& heldBack)
{
    short length = 0;
    while (const objectHeader* const header = io.readnext(length, false)) {
        const std::int16_t type = header->type;
        if (isTextOrCalloutType(type)) {
            std::unique_ptr<lobject> object(textObj::readTextAndCallouts(io, type));
            if (auto* const text = dynamic_cast<CADObject*>(object.get())) {
                object.release();
                text->setSequence(CADObject::kNoSequence);
                heldBack.push_back(text);
            }
        } else if (type == cad_block_stream_detail::kAngularDimensionRecordType) {
            auto dimension = std::make_unique<dimenArc>();
            io.readObject(*dimension);
            mAngularDimensions.setAt(mAngularDimensions.getCount(), dimension.release());
        } else {
            io.pushBack();
            return;
        }
    }
}

void cadBlock::readLegacyDimensionRecords(pictIO& io)
{
    short length = 0;
    while (const objectHeader* const header = io.readnext(length, false)) {
        if (header->type != cad_block_stream_detail::kDimensionRecordType) {
            io.pushBack();
            return;
        }
        if (dimenLine* const dimension = dimenLine::readDimen(io, nullptr))
            mDimensionLines.setAt(mDimensionLines.getCount(), dimension);
    }
}

void cadBlock::readLegacyItemRecords(pictIO& io)
{
    CADObject* object = nullptr;
    while (BlockApplicationServices::get().readLegacyObject(io, object)) {
        if (object == nullptr)
            continue;
        object->setSequence(CADObject::kNoSequence);
        const auto* const outline = dynamic_cast<const polyLine*>(object);
        if (outline == nullptr || outline->getContainer() == outline)
            appendItem(object);
        object = nullptr;
    }
}
