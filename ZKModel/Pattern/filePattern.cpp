#include "ZKModel/Pattern/filePattern.h"

#include <algorithm>
#include <optional>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKModel/Pattern/PlanPatternTable.h"

namespace file_pattern_detail {

std::unique_ptr<pattern> copyDefinition(const pattern* source)
{
    return source ? std::make_unique<pattern>(*source) : nullptr;
}

constexpr const char* kSource = "ZKModel/Pattern/FilePattern";
constexpr const char* kRecordFileSource = "ZKCommon/IO/pictIO";
constexpr long kNoPlanInformation = 314002999;
constexpr long kDamagedRecord = 272030113;
// The fewest bytes one old entry takes: sequence, two unused int16, the definition word and a float32 scale.
constexpr std::size_t kOldEntrySize = 12;

// The entries of an old list record; none when its count is not positive or the record is damaged.
std::optional<FilePatternTable> readOldTable(pictIO& io)
{
    pictIOStreamIn stream(&io, io.getVersion());
    try {
        const std::int32_t count = stored_count::readListRecordCount(stream);
        if (count < 1) {
            error::MessagingSystem::control().notifyAssert(kRecordFileSource, 135, -1, "numItems > 0");
            return std::nullopt;
        }
        stored_count::checkStoredCount(stream, count, kOldEntrySize);
        FilePatternTable table(static_cast<std::size_t>(count));
        for (filePattern& entry : table)
            entry.read(stream);
        return table;
    } catch (baseIOStream::exception fault) {
        if (fault == baseIOStream::aborted)
            throw;
        error::MessagingSystem::control().notifyAssert(kRecordFileSource, 143, kDamagedRecord);
        return std::nullopt;
    }
}

} // namespace file_pattern_detail

filePattern::filePattern(const filePattern& other)
    : Streamable(other), mSequence(other.mSequence), mName(other.mName),
      mDefinition(file_pattern_detail::copyDefinition(other.mDefinition.get())), mScale(other.mScale)
{
}

filePattern& filePattern::operator=(const filePattern& other)
{
    if (this != &other) {
        mSequence = other.mSequence;
        mName = other.mName;
        mDefinition = file_pattern_detail::copyDefinition(other.mDefinition.get());
        mLegacyDefinition = false;
        mScale = other.mScale;
    }
    return *this;
}

filePattern::~filePattern() = default;

void filePattern::clear()
{
    mDefinition.reset();
    mName.clear();
}

bool filePattern::operator==(const filePattern& other) const
{
    return this == &other || (sameExceptSequence(other) && mSequence == other.mSequence);
}

bool filePattern::sameExceptSequence(const filePattern& other) const
{
    return mName == other.mName && mScale == other.mScale;
}

baseIOStream& filePattern::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream << mSequence;
    if (mName.isNULL() || !mDefinition)
        clear();
    mName.write(stream);
    stream << static_cast<std::uint8_t>(mDefinition ? 1 : 0);
    if (mDefinition)
        mDefinition->writeObject(stream, true);
    return stream << mScale;
}

baseIOStream& filePattern::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version >= 300)
        Streamable::read(stream);
    stream >> mSequence;
    if (version < 1213)
        stream.skip(sizeof(std::int16_t));
    if (version < 300)
        stream.skip(sizeof(std::int32_t));
    if (version >= 939) {
        mName.read(stream);
        readDefinition(stream);
    } else {
        std::int32_t followsSeparately = 0;
        stream >> followsSeparately;
        mLegacyDefinition = followsSeparately != 0;
        mName.clear();
    }
    if (version >= 1418)
        return stream >> mScale;
    float scale = 1.0f;
    stream >> scale;
    mScale = scale;
    return stream;
}

void filePattern::readDefinition(baseIOStream& stream)
{
    std::uint8_t present = 0;
    stream >> present;
    mDefinition.reset(present ? StreamableFactory::readObjectAs<pattern>(stream, true) : nullptr);
}

FilePatternTable filePattern::expandList(FilePatternTable& table)
{
    if (table.size() + tableGrowth > maximumTableSize) {
        error::assertionFailed(__FILE__, __LINE__, "table.size() + 10 <= 32767");
        return std::move(table);
    }
    FilePatternTable grown(table.size() + tableGrowth);
    std::move(table.begin(), table.end(), grown.begin());
    table.clear();
    return grown;
}

int filePattern::loadNew(const patternName& name, std::unique_ptr<pattern> definition, FilePatternTable& table)
{
    auto freeSlot = std::find_if(table.begin(), table.end(), [](const filePattern& entry) { return entry.isFree(); });
    std::size_t index = static_cast<std::size_t>(freeSlot - table.begin());
    if (freeSlot == table.end()) {
        table = expandList(table);
        if (index >= table.size())
            return -1;
    }
    filePattern& entry = table[index];
    entry.mName = name;
    entry.mDefinition = std::move(definition);
    entry.mSequence = static_cast<std::int16_t>(index);
    return static_cast<int>(index);
}

void filePattern::legacyReadFilePattern(pictIO& io, genPlanInfo* information)
{
    using namespace file_pattern_detail;
    FilePatternTable* const table = findPlanPatternTable(information);
    if (table == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(kSource, 41, kNoPlanInformation);
        return;
    }
    std::optional<FilePatternTable> read = readOldTable(io);
    if (!read)
        return;
    *table = std::move(*read);
    for (filePattern& entry : *table) {
        if (!entry.mLegacyDefinition)
            continue;
        try {
            patternName name;
            entry.mDefinition = pattern::readPattern(io, name);
            entry.mName = name;
        } catch (...) {
            entry.mDefinition.reset();
            error::MessagingSystem::control().notifyAssert(kSource, 60, kDamagedRecord);
        }
    }
}
