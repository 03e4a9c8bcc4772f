#include "ZKCommon/Layer/layerGroup.h"

#include <algorithm>
#include <set>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

namespace layer_group_detail {

constexpr const char* kSourceName = "LayerGroup";
constexpr int kNullSetLine = 126;
constexpr unsigned kLayoutSetNameString = 8517;
// A read set holds default layers up to, not including, this number.
constexpr std::int32_t kReadSetLayerLimit = 200;

} // namespace layer_group_detail

layerGroup::layerGroup(LayerOwner* owner) : mOwner(owner)
{
}

layerGroup::layerGroup(LayerOwner* owner, const layerGroup& other)
    : Streamable(other), PictIOStreamable(other), LayerOwner(other), mOwner(owner),
      mActiveSetName(other.mActiveSetName)
{
}

layerGroup& layerGroup::operator=(const layerGroup& other)
{
    mHasReadLayerSet = false;
    changeActiveName(other.mActiveSetName);
    return *this;
}

layerGroup::~layerGroup() = default;

MainLayerGroup& layerGroup::getDefaultLayerGroup()
{
    static MainLayerGroup defaultGroup(nullptr, true);
    return defaultGroup;
}

layerSet& layerGroup::getReadLayerSet()
{
    if (mReadLayerSets.empty()) {
        auto readSet = std::make_shared<layerSet>();
        const std::int32_t firstUserLayer = readSet->getLayerCount();
        readSet->addDefaultLayersBelow(layer_group_detail::kReadSetLayerLimit);
        for (std::int32_t number = firstUserLayer; number < layer_group_detail::kReadSetLayerLimit; ++number)
            readSet->getLayer(number).setEmptyNameRead(true);
        mReadLayerSets[readSet->getName()] = readSet;
        changeActiveName(readSet->getName());
    }
    const auto found = mReadLayerSets.find(mActiveSetName);
    if (found != mReadLayerSets.end() && found->second)
        return *found->second;
    return getDefaultLayerGroup().getLayerSet();
}

void layerGroup::clear()
{
    changeActiveName(std::string());
    mReadLayerSets.clear();
}

layerGroup::LayerSetMap& layerGroup::storageLayerSets()
{
    return mReadLayerSets;
}

const MainLayerGroup& layerGroup::getMainLayerGroup() const
{
    return mOwner ? std::as_const(*mOwner).getMainLayerGroup() : getDefaultLayerGroup();
}

MainLayerGroup& layerGroup::getMainLayerGroup()
{
    return mOwner ? mOwner->getMainLayerGroup() : getDefaultLayerGroup();
}

const layerSet& layerGroup::getLayerSet() const
{
    if (!mActiveSetCache)
        mActiveSetCache = resolveSet(mActiveSetName);
    return *mActiveSetCache;
}

layerSet& layerGroup::getLayerSet()
{
    if (!mActiveSetCache)
        mActiveSetCache = resolveSet(mActiveSetName);
    return *mActiveSetCache;
}

std::shared_ptr<layerSet> layerGroup::getSharedLayerSetPtr(const std::string& name)
{
    return resolveSet(name);
}

std::shared_ptr<const layerSet> layerGroup::getSharedLayerSetPtr(const std::string& name) const
{
    return resolveSet(name);
}

std::shared_ptr<layerSet> layerGroup::getActiveSharedLayerSetPtr()
{
    return resolveSet(mActiveSetName);
}

bool layerGroup::hasLayerSet(const std::string& name) const
{
    return !name.empty() && getMainLayerGroup().layerSets().count(name) != 0;
}

void layerGroup::setActiveLayerSetName(const std::string& name)
{
    if (hasLayerSet(name))
        changeActiveName(name);
}

void layerGroup::clearCache() const
{
    mActiveSetCache.reset();
}

bool layerGroup::needToFixActiveSet() const
{
    return mOwner && mOwner->isLinked() && !hasLayerSet(mActiveSetName);
}

bool layerGroup::fixActiveSet()
{
    if (!needToFixActiveSet())
        return false;
    changeActiveName(layerSet::getDefaultName());
    const LayerSetMap& sets = getMainLayerGroup().layerSets();
    if (sets.count(mActiveSetName) == 0 && !sets.empty())
        changeActiveName(sets.begin()->first);
    return true;
}

void layerGroup::addLayerSet(const std::shared_ptr<layerSet>& set)
{
    if (!set) {
        error::assertionFailed(layer_group_detail::kSourceName, layer_group_detail::kNullSetLine,
                               "_set.get() != NULL");
        return;
    }
    getMainLayerGroup().layerSets()[set->getName()] = set;
    // A set that replaces the active set under its name is the active set from now on.
    if (mActiveSetName.empty() || mActiveSetName == set->getName())
        changeActiveName(set->getName());
}

void layerGroup::deleteLayerSet(const std::string& name)
{
    if (name == mActiveSetName)
        changeActiveName(std::string());
    getMainLayerGroup().layerSets().erase(name);
}

void layerGroup::renameLayerSet(const std::string& from, const std::string& to)
{
    const LayerSetMap& sets = getMainLayerGroup().layerSets();
    const auto found = sets.find(from);
    if (found == sets.end())
        return;
    const std::shared_ptr<layerSet> set = found->second;
    deleteLayerSet(from);
    if (!set)
        return;
    set->setName(to);
    addLayerSet(set);
}

void layerGroup::copyLayerSets(MainLayerGroup& from)
{
    LayerSetMap& sets = getMainLayerGroup().layerSets();
    const LayerSetMap& fromSets = from.layerSets();
    for (auto entry = sets.begin(); entry != sets.end();) {
        if (entry->first.empty() || fromSets.count(entry->first) == 0)
            entry = sets.erase(entry);
        else
            ++entry;
    }
    for (const auto& [name, fromSet] : fromSets) {
        if (!fromSet)
            continue;
        const auto here = sets.find(name);
        if (here != sets.end() && here->second)
            *here->second = *fromSet;
        else
            addLayerSet(fromSet);
    }
    const std::string& fromActive = from.getActiveLayerSetName();
    if (!fromActive.empty() && sets.count(fromActive) != 0)
        changeActiveName(fromActive);
}

std::string layerGroup::getUniqueName(const std::string& name) const
{
    std::set<std::string> takenUpper;
    for (const auto& [key, set] : getMainLayerGroup().layerSets()) {
        takenUpper.insert(toUpper(key));
        if (set)
            takenUpper.insert(toUpper(set->getName()));
    }
    return ::getUniqueName(name, takenUpper, false);
}

std::string layerGroup::getUniqueLayoutName() const
{
    return getUniqueName(StringUtils::loadString(layer_group_detail::kLayoutSetNameString));
}

bool layerGroup::isLayerNameUsed(const std::string& name) const
{
    bool used = false;
    forEachLayerSet([&](layerSet& set) { used = used || set.isLayerNameUsed(name, nullptr); });
    return used;
}

LayerID layerGroup::addLayer(const std::string& name, unsigned short weight)
{
    const LayerID number = getLayerSet().getUnusedLayerID();
    forEachLayerSet([&](layerSet& set) { set.addLayer(number, name, weight); });
    return number;
}

void layerGroup::addLayer(LayerID number, const layerSpec& spec)
{
    // The spec may belong to one of the sets, where the first copy under its own number replaces it.
    const layerSpec source(layerSet::getDefaultLayerSet(), number, spec);
    forEachLayerSet([&](layerSet& set) {
        set.addLayer(number, source);
        set.forceUniqueLayerNames();
    });
}

LayerID layerGroup::addLayerFromDocument(const std::optional<LayerSpecData>& sourceLayer, LayerID number,
                                         const LineTypeTranslator& translateLineType)
{
    if (!sourceLayer)
        return number;
    if (const std::optional<LayerID> sameName = getLayerSet().findLayerNoCase(sourceLayer->getName()))
        return *sameName;
    const LayerID added = addLayer(sourceLayer->getName(), sourceLayer->getLineWeight());
    layerSpec& spec = getLayerSet().getLayer(added);
    spec.setSpecData(*sourceLayer);
    if (translateLineType)
        spec.setLineType(translateLineType(sourceLayer->getLineType()));
    return added;
}

void layerGroup::addMissingLayersToActive()
{
    layerSet& active = getLayerSet();
    forEachLayerSet([&](layerSet& set) {
        if (&set != &active)
            active.addMissingLayers(set);
    });
}

void layerGroup::addMissingLayersFromActive()
{
    const layerSet& active = getLayerSet();
    forEachLayerSet([&](layerSet& set) {
        if (&set != &active)
            set.addMissingLayers(active);
    });
}

void layerGroup::addMissingLayers()
{
    addMissingLayersToActive();
    addMissingLayersFromActive();
}

void layerGroup::deleteLayers(const std::vector<LayerID>& numbers)
{
    forEachLayerSet([&](layerSet& set) { set.deleteLayers(numbers); });
}

void layerGroup::deleteLayers(const std::vector<layerSpec*>& specs)
{
    deleteLayers(numbersOf(specs));
}

bool layerGroup::canDeleteLayers(const std::vector<layerSpec*>& specs) const
{
    bool deletable = true;
    forEachLayerSet([&](layerSet& set) { deletable = deletable && set.canDeleteLayers(specs); });
    return deletable;
}

void layerGroup::duplicateLayers(const std::vector<layerSpec*>& specs)
{
    const std::vector<LayerID> numbers = numbersOf(specs);
    forEachLayerSet([&](layerSet& set) { set.duplicateLayers(numbers); });
}

void layerGroup::selectLayer(LayerID number, bool selected)
{
    forEachLayerSet([&](layerSet& set) {
        if (set.isValidLayerID(number))
            set.getLayer(number).setSelected(selected);
    });
}

void layerGroup::deselectLayers()
{
    forEachLayerSet([](layerSet& set) {
        for (const auto& entry : set)
            entry.second->setSelected(false);
    });
}

void layerGroup::resetNames()
{
    forEachLayerSet([](layerSet& set) { set.resetNames(); });
}

void layerGroup::fixBadLineStyleIndexes(int count)
{
    forEachLayerSet([count](layerSet& set) { set.fixBadLineStyleIndexes(count); });
}

void layerGroup::clearUsage()
{
    forEachLayerSet([](layerSet& set) {
        for (const auto& entry : set) {
            entry.second->setHasItems(false);
            entry.second->setHasDefaultItems(false);
        }
    });
}

void layerGroup::setUsage()
{
    LayerOwner* documentOwner = getMainLayerGroup().getOwner();
    if (!documentOwner)
        return;
    clearUsage();
    std::set<LayerID> used;
    std::set<LayerID> usedByDefaults;
    documentOwner->setLayerUsage(used, usedByDefaults);
    forEachLayerSet([&](layerSet& set) {
        for (const LayerID& number : used)
            if (set.isValidLayerID(number))
                set.getLayer(number).setHasItems(true);
        for (const LayerID& number : usedByDefaults)
            if (set.isValidLayerID(number))
                set.getLayer(number).setHasDefaultItems(true);
    });
}

void layerGroup::changeActiveName(const std::string& name)
{
    mActiveSetName = name;
    clearCache();
}

std::shared_ptr<layerSet> layerGroup::resolveSet(const std::string& name) const
{
    const MainLayerGroup& main = getMainLayerGroup();
    const auto found = main.layerSets().find(name);
    if (found != main.layerSets().end() && found->second)
        return found->second;
    return main.getFallbackLayerSet();
}

void layerGroup::forEachLayerSet(const std::function<void(layerSet&)>& action) const
{
    for (const auto& entry : getMainLayerGroup().layerSets())
        if (entry.second)
            action(*entry.second);
}

std::vector<LayerID> layerGroup::numbersOf(const std::vector<layerSpec*>& specs)
{
    std::vector<LayerID> numbers;
    for (const layerSpec* spec : specs)
        if (spec)
            numbers.push_back(spec->getLayerNumber());
    return numbers;
}

MainLayerGroup::MainLayerGroup(LayerOwner* owner, bool withDefaultSet) : layerGroup(owner)
{
    if (withDefaultSet)
        addLayerSet(std::make_shared<layerSet>());
}

MainLayerGroup::MainLayerGroup(LayerOwner* owner, const MainLayerGroup& other) : layerGroup(owner, other)
{
    copySetsFrom(other);
}

MainLayerGroup& MainLayerGroup::operator=(const MainLayerGroup& other)
{
    if (this == &other)
        return *this;
    clear();
    layerGroup::operator=(other);
    copySetsFrom(other);
    return *this;
}

MainLayerGroup::~MainLayerGroup() = default;

layerSet& MainLayerGroup::getReadLayerSet()
{
    return getLayerSet();
}

void MainLayerGroup::clear()
{
    layerGroup::clear();
    mLayerSets.clear();
}

layerGroup::LayerSetMap& MainLayerGroup::storageLayerSets()
{
    return mLayerSets;
}

const std::shared_ptr<layerSet>& MainLayerGroup::getFallbackLayerSet() const
{
    if (!mFallbackSet)
        mFallbackSet = layerSet::getDefaultLayerSet().makeCopy();
    return mFallbackSet;
}

void MainLayerGroup::copySetsFrom(const MainLayerGroup& other)
{
    for (const auto& [name, set] : other.mLayerSets)
        mLayerSets[name] = set ? set->makeCopy() : nullptr;
}

ActiveLayerSetSave::ActiveLayerSetSave(layerGroup& group) : mGroup(group), mSavedName(group.getActiveLayerSetName())
{
}

ActiveLayerSetSave::~ActiveLayerSetSave()
{
    mGroup.changeActiveName(mSavedName);
}
