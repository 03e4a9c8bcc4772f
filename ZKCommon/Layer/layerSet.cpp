#include "ZKCommon/Layer/layerSet.h"

#include <algorithm>
#include <cstring>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"

namespace layer_set_detail {

constexpr std::int32_t kFirstPlanLayer = -88;
constexpr int kPlanLayerCount = 88;

constexpr unsigned kDefaultSetNameString = 8516;
constexpr unsigned kReferenceWordString = 8007;

// Stream versions of the older set forms.
constexpr int kCountedFormVersion = 971;
constexpr int kInt32CountsVersion = 961;
constexpr int kLayerCountFromFileVersion = 969;
constexpr int kStringNameVersion = 306;
// Files before this version stored user layers up to, not including, this number.
constexpr std::int32_t kOldLayerLimit = 200;
// Names of files before version 306 (set names) or 300 (names in layer blocks) lie in a fixed field.
constexpr unsigned kOldNameFieldSize = 32;
constexpr int kStringLayerNameVersion = 300;

// A layer block of an old record file whose first number is this or more holds the plan layers.
constexpr std::int16_t kPlanLayerBlock = 200;
constexpr std::int32_t kNamedLayerBlockSize = 20;
// Record files that stored fewer plan layers than this predate today's cabinet layers.
constexpr std::int32_t kCabinetLayersPlanLayerCount = 34;
constexpr const char* kSourceName = "LayerSet";
constexpr int kNoDocumentLine = 570;

// Every stored spec from version 306 on takes at least 14 bytes (a flag byte, an empty name of 5 bytes, a
// colour of 3, weight and line type of 2 each and one more byte of flags or padding); an entry of the
// counted form adds its int32 layer number.
constexpr std::uint64_t kMinimumStoredSpecBytes = 14;
constexpr std::uint64_t kMinimumCountedEntryBytes = 4 + kMinimumStoredSpecBytes;

// Every layer of a reference set is drawn red, solid and thin.
LineAttributes referenceLook()
{
    return LineAttributes(RGBColor(255, 0, 0), 1, 0);
}

std::int32_t readOldCount(baseIOStream& stream)
{
    if (stream.getVersion() >= kInt32CountsVersion) {
        std::int32_t count = 0;
        stream >> count;
        return count;
    }
    std::int16_t count = 0;
    stream >> count;
    return count;
}

std::string readFixedNameField(baseIOStream& stream)
{
    char field[kOldNameFieldSize] = {};
    stream.readByteArray(field, sizeof(field));
    return std::string(field, strnlen(field, sizeof(field)));
}

// Refuses a stored count that is negative or whose entries cannot fit in the data left. Buffered streams may
// continue in further records, so only the sign is checked on them.
void checkStoredCount(baseIOStream& stream, std::int64_t count, std::uint64_t bytesPerEntry)
{
    if (count < 0)
        throw baseIOStream::badFormat;
    if (stream.isBuffered())
        return;
    const unsigned total = stream.size();
    const unsigned left = total - std::min(stream.getPosition(), total);
    if (static_cast<std::uint64_t>(count) * bytesPerEntry > left)
        throw baseIOStream::badFormat;
}

} // namespace layer_set_detail

layerSet::layerSet() : mName(getDefaultName()), mOriginalReadName(mName)
{
    for (std::int32_t number = layer_set_detail::kFirstPlanLayer; number <= kLastBuiltInLayer;
         ++number)
        makeLayer(number);
    initLayers();
}

layerSet::layerSet(const layerSet& other)
    : Streamable(other), mName(other.mName), mOriginalReadName(other.mOriginalReadName),
      mLegacyPlanLayerCount(other.mLegacyPlanLayerCount), mDisplayOverride(other.mDisplayOverride)
{
    copySpecsFrom(other);
}

layerSet& layerSet::operator=(const layerSet& other)
{
    if (this == &other)
        return *this;
    mName = other.mName;
    mOriginalReadName = other.mOriginalReadName;
    mLayers.clear();
    copySpecsFrom(other);
    mLegacyPlanLayerCount = other.mLegacyPlanLayerCount;
    mDisplayOverride = other.mDisplayOverride;
    return *this;
}

layerSet::~layerSet() = default;

void layerSet::copyFrom(const layerSet& other)
{
    *this = other;
}

std::shared_ptr<layerSet> layerSet::makeCopy() const
{
    return std::make_shared<layerSet>(*this);
}

const layerSet& layerSet::getDefaultLayerSet()
{
    static const layerSet defaultSet;
    return defaultSet;
}

std::string layerSet::getDefaultName()
{
    return StringUtils::loadString(layer_set_detail::kDefaultSetNameString);
}

int layerSet::getLayerCount() const
{
    return static_cast<int>(mLayers.size()) - layer_set_detail::kPlanLayerCount;
}

const layerSpec& layerSet::getLayer(LayerID id) const
{
    const auto found = mLayers.find(id);
    if (found != mLayers.end())
        return *found->second;
    return *getDefaultLayerSet().mLayers.at(LayerID(0));
}

layerSpec& layerSet::getLayer(LayerID id)
{
    const auto found = mLayers.find(id);
    if (found != mLayers.end())
        return *found->second;
    const layerSet& defaults = getDefaultLayerSet();
    const layerSpec& defaultLook = *defaults.mLayers.at(LayerID(0));
    if (mScratchLayer)
        *mScratchLayer = defaultLook;
    else
        mScratchLayer = std::make_unique<layerSpec>(defaults, defaultLook.getLayerNumber(), defaultLook);
    return *mScratchLayer;
}

LayerID layerSet::findLayer(const std::string& name) const
{
    for (const auto& [number, spec] : mLayers)
        if (spec->getName() == name)
            return number;
    return kDefaultLayer;
}

std::optional<LayerID> layerSet::findLayerNoCase(const std::string& name) const
{
    const std::string upperName = toUpper(name);
    for (const auto& [number, spec] : mLayers)
        if (toUpper(spec->getName()) == upperName)
            return number;
    return std::nullopt;
}

bool layerSet::isLayerNameUsed(const std::string& name, const layerSpec* except) const
{
    const std::string upperName = toUpper(name);
    return std::any_of(mLayers.begin(), mLayers.end(), [&](const LayerMap::value_type& entry) {
        return entry.second.get() != except && toUpper(entry.second->getName()) == upperName;
    });
}

LayerID layerSet::getUnusedLayerID() const
{
    std::int32_t candidate = kFirstUserLayer;
    for (auto entry = mLayers.lower_bound(LayerID(candidate)); entry != mLayers.end(); ++entry) {
        if (entry->first.getValue() != candidate)
            break;
        ++candidate;
    }
    return candidate;
}

bool layerSet::canDeleteLayers(const std::vector<layerSpec*>& specs) const
{
    return std::none_of(specs.begin(), specs.end(), [](const layerSpec* spec) {
        return spec && (spec->getLayerNumber().getValue() < kFirstUserLayer || spec->getHasItems() ||
                        spec->getHasDefaultItems());
    });
}

bool layerSet::operator==(const layerSet& other) const
{
    const auto sameSpec = [](const LayerMap::value_type& a, const LayerMap::value_type& b) {
        return *a.second == *b.second;
    };
    return mName == other.mName && mLayers.size() == other.mLayers.size() &&
           std::equal(mLayers.begin(), mLayers.end(), other.mLayers.begin(), sameSpec) &&
           mLegacyPlanLayerCount == other.mLegacyPlanLayerCount && mDisplayOverride == other.mDisplayOverride;
}

void layerSet::calculateChangedLayers(const layerSet& a, const layerSet& b, std::set<LayerID>& changed)
{
    changed.clear();
    for (const auto& [number, spec] : a.mLayers) {
        const bool used = spec->getHasItems() || spec->getHasDefaultItems();
        if (used && !spec->isDisplayEqual(b.getLayer(number)))
            changed.insert(number);
    }
}

void layerSet::addLayer(LayerID number, const std::string& name, unsigned short weight)
{
    layerSpec& spec = makeLayer(number);
    spec.setName(name);
    spec.setLineWeight(weight);
    spec.setLayerSpecDisplayed(false);
    spec.setLayerSpec3DLegacy(false);
    spec.setIncludeInMaterialList(false);
    if (!isReferenceSet())
        return;
    spec.setLineAttributes(layer_set_detail::referenceLook());
    spec.setLayerSpecLocked(true);
}

void layerSet::addLayer(LayerID number, const layerSpec& spec)
{
    makeLayer(number, spec);
}

void layerSet::addDefaultLayersBelow(std::int32_t limit)
{
    for (std::int32_t number = getLayerCount(); number < limit; ++number)
        layerOrNew(number);
}

void layerSet::addMissingLayers(const layerSet& from)
{
    for (const auto& [number, spec] : from.mLayers)
        if (!isValidLayerID(number))
            makeLayer(number, *spec);
}

void layerSet::deleteLayers(const std::vector<LayerID>& numbers)
{
    for (const LayerID& number : numbers)
        mLayers.erase(number);
}

void layerSet::duplicateLayers(const std::vector<LayerID>& numbers)
{
    std::set<std::string> taken = takenNamesUpper();
    for (const LayerID& number : numbers) {
        const auto found = mLayers.find(number);
        if (found == mLayers.end())
            continue;
        const std::shared_ptr<layerSpec> source = found->second;
        layerSpec& copy = makeLayer(getUnusedLayerID(), *source);
        copy.setHasItems(false);
        copy.setHasDefaultItems(false);
        copy.setName(getUniqueName(copy.getName(), taken, false));
        taken.insert(toUpper(copy.getName()));
    }
}

void layerSet::forceUniqueLayerNames()
{
    std::set<std::string> taken;
    for (const auto& [number, spec] : mLayers) {
        if (taken.count(toUpper(spec->getName())) != 0)
            spec->setName(getUniqueName(spec->getName(), taken, false));
        taken.insert(toUpper(spec->getName()));
    }
}

void layerSet::resetNames()
{
    for (const auto& [number, spec] : mLayers)
        if (number.getValue() <= kLastBuiltInLayer)
            spec->defaultName();
    forceUniqueLayerNames();
}

void layerSet::copyStyle(const layerSet& from)
{
    std::vector<std::shared_ptr<const layerSpec>> sources;
    for (const auto& entry : from.mLayers)
        sources.push_back(entry.second);
    for (const std::shared_ptr<const layerSpec>& source : sources) {
        if (const std::optional<LayerID> sameName = findLayerNoCase(source->getName()))
            mLayers.at(*sameName)->copyStyle(*source);
        else
            makeLayer(getUnusedLayerID(), *source);
    }
}

void layerSet::fixBadLineStyleIndexes(int count)
{
    const unsigned styleCount = static_cast<unsigned>(count);
    for (const auto& entry : mLayers)
        if (entry.second->getLineType() >= styleCount)
            entry.second->setLineType(0);
}

void layerSet::convert3DLegacyDisplay()
{
    for (const auto& entry : mLayers)
        entry.second->setLayerSpecDisplayed(entry.second->getLayerSpec3DLegacy());
}

baseIOStream& layerSet::write(baseIOStream& stream)
{
    stream.writeString(mName);
    stream << static_cast<std::int32_t>(mLayers.size());
    for (const auto& [number, spec] : mLayers) {
        number.write(stream);
        spec->write(stream);
    }
    return stream;
}

baseIOStream& layerSet::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    readName(stream);
    if (version >= layer_set_detail::kCountedFormVersion) {
        readCountedSpecs(stream);
    } else {
        readOldSpecs(stream);
        if (version < layer_set_detail::kStringNameVersion)
            return stream;
    }
    initNewLayers(version);
    return stream;
}

void layerSet::readName(baseIOStream& stream)
{
    if (stream.getVersion() >= layer_set_detail::kStringNameVersion)
        stream.readString(mName);
    else
        mName = layer_set_detail::readFixedNameField(stream);
    mOriginalReadName = mName;
}

void layerSet::readCountedSpecs(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    layer_set_detail::checkStoredCount(stream, count, layer_set_detail::kMinimumCountedEntryBytes);
    for (std::int32_t index = 0; index < count; ++index) {
        LayerID number;
        number.read(stream);
        layerOrNew(number).read(stream);
    }
}

void layerSet::readOldSpecs(baseIOStream& stream)
{
    using namespace layer_set_detail;
    const int version = stream.getVersion();
    const std::int32_t planLayerCount = readOldCount(stream);
    if (static_cast<std::uint32_t>(planLayerCount) > static_cast<std::uint32_t>(kPlanLayerCount))
        throw baseIOStream::badFormat;
    mLegacyPlanLayerCount = planLayerCount;
    const std::int32_t drawingLayerCount = std::max(readOldCount(stream), std::int32_t{0});
    if (version >= kStringNameVersion)
        checkStoredCount(stream, std::int64_t{planLayerCount} + drawingLayerCount, kMinimumStoredSpecBytes);

    const std::int32_t limit =
        version < kLayerCountFromFileVersion ? kOldLayerLimit : std::max(drawingLayerCount, getLayerCount());
    addDefaultLayersBelow(limit);
    initLayers();
    if (version < kStringNameVersion)
        return;
    readPlanLayers(stream, planLayerCount);
    for (std::int32_t number = 0; number < drawingLayerCount; ++number)
        layerOrNew(number).read(stream);
}

void layerSet::readPlanLayers(baseIOStream& stream, std::int32_t count)
{
    for (std::int32_t position = 1; position <= count; ++position)
        layerOrNew(-position).read(stream);
}

void layerSet::loadLayers(pictIO& records)
{
    pictIOStreamIn stream(&records, records.getVersion());
    if (!records.getEncryptKey().empty())
        stream.decryptBuffer(records.getEncryptKey());
    readLayerBlock(stream);
}

void layerSet::readLayerBlock(baseIOStream& stream)
{
    using namespace layer_set_detail;
    std::int16_t firstNumber = 0;
    stream >> firstNumber;
    if (firstNumber < kPlanLayerBlock) {
        readNamedLayerBlock(stream, firstNumber);
        return;
    }
    readPlanLayers(stream, mLegacyPlanLayerCount);
    if (mLegacyPlanLayerCount < kCabinetLayersPlanLayerCount)
        fixCabinetLayers();
}

void layerSet::readNamedLayerBlock(baseIOStream& stream, std::int32_t firstNumber)
{
    using namespace layer_set_detail;
    auto* document = dynamic_cast<CommonDocumentInterface*>(stream.getManagedDocumentPtr());
    if (document)
        document->setLegacyFile(false);
    else
        error::assertionFailed(kSourceName, kNoDocumentLine, "doc != NULL");
    const int version = stream.getVersion();
    for (std::int32_t number = firstNumber; number < firstNumber + kNamedLayerBlockSize; ++number) {
        layerSpec& spec = layerOrNew(number);
        spec.read(stream);
        std::string name;
        if (version < kStringLayerNameVersion)
            name = readFixedNameField(stream);
        else
            stream.readString(name);
        spec.setLegacyLayerName(name, version);
    }
}

layerSpec& layerSet::makeLayer(LayerID number)
{
    auto spec = std::make_shared<layerSpec>(*this, number);
    layerSpec& made = *spec;
    mLayers[number] = std::move(spec);
    return made;
}

layerSpec& layerSet::makeLayer(LayerID number, const layerSpec& from)
{
    auto spec = std::make_shared<layerSpec>(*this, number, from);
    layerSpec& made = *spec;
    mLayers[number] = std::move(spec);
    return made;
}

layerSpec& layerSet::layerOrNew(LayerID number)
{
    const auto found = mLayers.find(number);
    return found != mLayers.end() ? *found->second : makeLayer(number);
}

void layerSet::copySpecsFrom(const layerSet& other)
{
    for (const auto& [number, spec] : other.mLayers)
        makeLayer(number, *spec);
}

std::set<std::string> layerSet::takenNamesUpper() const
{
    std::set<std::string> taken;
    for (const auto& entry : mLayers)
        taken.insert(toUpper(entry.second->getName()));
    return taken;
}

bool layerSet::isReferenceSet() const
{
    const std::string referenceWord = toUpper(StringUtils::loadString(layer_set_detail::kReferenceWordString));
    return !referenceWord.empty() && toUpper(mName).find(referenceWord) != std::string::npos;
}
