// Reading and writing layer groups, the old record forms, the merge of sets read with views into the
// document's sets and the purge of unused layers from old files.
#include <cstring>
#include <set>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace layer_group_io_detail {

constexpr const char* kSourceName = "LayerGroup";
constexpr int kRepairedNameLine = 233;
constexpr long kRepairedNameId = 314010046;
constexpr int kMissingNameLine = 192;
constexpr long kDamagedDataId = 272030113;
constexpr int kWriteOldActiveLayerLine = 286;
constexpr int kSetRecordLine = 99;
// The record of a block of layers for the set read last.
constexpr std::int16_t kLayerBlockRecordType = 231;

// Streams before this version hold no group; record files up to it keep sets in records of their own.
constexpr int kFirstGroupVersion = 485;
constexpr int kStringNameVersion = 300;
constexpr unsigned kOldNameFieldSize = 32;

// Layouts from files before this version, plans from files before the other, may carry unused layers.
constexpr int kLayoutPurgeVersion = 1031;
constexpr int kPlanPurgeVersion = 975;

// The smallest stored set: an empty name (5 bytes) and a layer count (4 bytes).
constexpr std::uint64_t kMinimumStoredSetBytes = 9;

// Refuses a set count that is negative or cannot fit in the data left (buffered streams, which may go on in
// further records, only by its sign).
void checkSetCount(baseIOStream& stream, std::int32_t count)
{
    if (count < 0)
        throw baseIOStream::badFormat;
    if (stream.isBuffered())
        return;
    const unsigned total = stream.size();
    const unsigned left = total - std::min(stream.getPosition(), total);
    if (static_cast<std::uint64_t>(count) * kMinimumStoredSetBytes > left)
        throw baseIOStream::badFormat;
}

bool isPurgePreferenceOn()
{
    PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return preferences.contains(prefLegacyPurgeUnusedLayers) &&
           preferences.getValue<long>(prefLegacyPurgeUnusedLayers) != 0;
}

} // namespace layer_group_io_detail

baseIOStream& layerGroup::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream << std::int32_t{0};
    writeActiveSetName(stream);
    return stream;
}

baseIOStream& MainLayerGroup::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream << static_cast<std::int32_t>(size());
    for (const auto& entry : layerSets())
        entry.second->write(stream);
    writeActiveSetName(stream);
    return stream;
}

void layerGroup::writeActiveSetName(baseIOStream& stream)
{
    using namespace layer_group_io_detail;
    if (fixActiveSet())
        error::MessagingSystem::control().internalErrorDisplay(kSourceName, kRepairedNameLine, kRepairedNameId);
    stream.writeString(mActiveSetName);
}

baseIOStream& layerGroup::read(baseIOStream& stream)
{
    clear();
    if (stream.getVersion() < layer_group_io_detail::kFirstGroupVersion)
        return stream;
    Streamable::read(stream);
    readLayerSets(stream);
    readActiveSetName(stream);
    checkReadActiveSetName();
    return stream;
}

void layerGroup::readLayerSets(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    layer_group_io_detail::checkSetCount(stream, count);
    for (std::int32_t index = 0; index < count; ++index) {
        auto set = std::make_shared<layerSet>();
        set->read(stream);
        storeReadSet(set);
    }
}

void layerGroup::readActiveSetName(baseIOStream& stream)
{
    using namespace layer_group_io_detail;
    try {
        std::string name;
        stream.readString(name);
        changeActiveName(name);
    } catch (baseIOStream::exception fault) {
        if (fault != baseIOStream::endOfData)
            throw;
        changeActiveName(std::string());
        error::MessagingSystem::control().notifyAssert(kSourceName, kMissingNameLine, kDamagedDataId);
    }
}

void layerGroup::checkReadActiveSetName()
{
    const LayerSetMap& stored = storageLayerSets();
    if (stored.empty() || (!mActiveSetName.empty() && stored.count(mActiveSetName) != 0))
        return;
    changeActiveName(stored.begin()->first);
}

void layerGroup::storeReadSet(const std::shared_ptr<layerSet>& set)
{
    storageLayerSets()[set->getName()] = set;
    mHasReadLayerSet = true;
}

void layerGroup::readRelatedObjects(pictIO& records)
{
    if (records.getVersion() >= layer_group_io_detail::kFirstGroupVersion)
        return;
    std::shared_ptr<layerSet> lastSet;
    short length = 0;
    while (const objectHeader* header = records.readnext(length, false)) {
        if (header->type == layerSet::kRecordType) {
            lastSet = readSetRecord(records);
        } else if (header->type == layer_group_io_detail::kLayerBlockRecordType) {
            if (lastSet)
                lastSet->loadLayers(records);
        } else if (header->type == OldActiveLayer::kRecordType) {
            OldActiveLayer nameRecord(mActiveSetName);
            pictIOStreamIn stream(&records, records.getVersion());
            nameRecord.read(stream);
            clearCache();
        } else {
            records.pushBack();
            break;
        }
    }
    checkReadActiveSetName();
}

std::shared_ptr<layerSet> layerGroup::readSetRecord(pictIO& records)
{
    auto set = std::make_shared<layerSet>();
    pictIOStreamIn stream(&records, records.getVersion());
    if (!records.getEncryptKey().empty())
        stream.decryptBuffer(records.getEncryptKey());
    try {
        set->read(stream);
    } catch (baseIOStream::exception fault) {
        if (fault == baseIOStream::aborted)
            throw;
        error::MessagingSystem::control().notifyAssert("pictIO", layer_group_io_detail::kSetRecordLine,
                                                       layer_group_io_detail::kDamagedDataId);
    }
    storeReadSet(set);
    return set;
}

void layerGroup::addLayerSetsFromRead(bool asNewSet)
{
    const auto found = mReadLayerSets.find(mActiveSetName);
    const std::shared_ptr<layerSet> readSet = found != mReadLayerSets.end() ? found->second : nullptr;
    mReadLayerSets.clear();
    if (!readSet)
        return;
    MainLayerGroup& main = getMainLayerGroup();
    bool matched = false;
    // The map is only read here: matching adds layers to the sets, never sets to the map.
    for (const auto& entry : main.layerSets()) {
        const std::shared_ptr<layerSet>& set = entry.second;
        if (!set || set->getOriginalReadName() != readSet->getName())
            continue;
        matched = true;
        if (matchReadSet(*readSet, *set) && !asNewSet) {
            if (main.layerSets().count(set->getName()) != 0)
                changeActiveName(set->getName());
            return;
        }
    }
    if (matched && mOwner && !asNewSet && !mOwner->getTitle().empty())
        readSet->setName(readSet->getName() + " - " + mOwner->getTitle());
    if (!readSet->getName().empty() && main.layerSets().count(readSet->getName()) != 0)
        readSet->setName(getUniqueName(readSet->getName()));
    changeActiveName(readSet->getName());
    addLayerSet(readSet);
}

bool layerGroup::matchReadSet(const layerSet& read, const layerSet& set)
{
    bool same = true;
    for (const auto& [number, spec] : read) {
        if (!set.isValidLayerID(number))
            addLayer(number, *spec);
        else if (same)
            same = *spec == set.getLayer(number);
    }
    return same;
}

void layerGroup::createDefaultLayerSet(defaultLayerSetType kind, const std::string& name, bool fromLegacy)
{
    if (name.empty() || hasLayerSet(name))
        return;
    const std::shared_ptr<layerSet> set = getLayerSet().makeCopy();
    set->setName(name);
    addLayerSet(set);
    set->setUpAsKind(kind, fromLegacy);
}

void MainLayerGroup::purgeUnusedLayers()
{
    LayerOwner* owner = getOwner();
    if (!owner)
        return;
    clearUsage();
    std::set<LayerID> used;
    owner->setLayerUsage(used, used);
    std::set<LayerID> candidates;
    for (const auto& entry : layerSets())
        for (const auto& [number, spec] : *entry.second)
            if (number.getValue() >= kFirstUserLayer && used.count(number) == 0)
                candidates.insert(number);
    for (const auto& entry : layerSets())
        for (const auto& [number, spec] : *entry.second)
            if (!spec->getEmptyNameRead())
                candidates.erase(number);
    deleteLayers(std::vector<LayerID>(candidates.begin(), candidates.end()));
}

void MainLayerGroup::purgeUnusedLayersCheck(int version, bool isLayout)
{
    using namespace layer_group_io_detail;
    const bool purge =
        isLayout ? version < kLayoutPurgeVersion : version < kPlanPurgeVersion && isPurgePreferenceOn();
    if (purge)
        purgeUnusedLayers();
}

baseIOStream& OldActiveLayer::read(baseIOStream& stream)
{
    if (stream.getVersion() >= layer_group_io_detail::kStringNameVersion) {
        stream.readString(mActiveSetName);
        return stream;
    }
    char field[layer_group_io_detail::kOldNameFieldSize] = {};
    stream.readByteArray(field, sizeof(field));
    mActiveSetName.assign(field, strnlen(field, sizeof(field)));
    return stream;
}

baseIOStream& OldActiveLayer::write(baseIOStream& stream)
{
    error::assertionFailed(layer_group_io_detail::kSourceName, layer_group_io_detail::kWriteOldActiveLayerLine,
                           "false");
    return stream;
}
