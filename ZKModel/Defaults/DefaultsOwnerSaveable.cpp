// The lists of saveable sets of the defaults owner: adding, replacing, deleting and choosing the current set.
#include "ZKModel/Defaults/DefaultsOwner.h"

#include <algorithm>

namespace defaults_owner_saveable_detail {

template <class List>
auto* findById(List& sets, const boost::uuids::uuid& id)
{
    const auto found = std::find_if(sets.begin(), sets.end(), [&id](const SaveableDefaultObject& set) {
        return set.getId() == id;
    });
    return found == sets.end() ? nullptr : &*found;
}

template <class List>
auto* findCurrentIn(List& sets)
{
    if (sets.empty())
        return static_cast<decltype(&sets.front())>(nullptr);
    const auto flagged =
        std::find_if(sets.begin(), sets.end(), [](const SaveableDefaultObject& set) { return set.isCurrent(); });
    return flagged == sets.end() ? &sets.front() : &*flagged;
}

template <class Set>
Set& requireCurrent(Set* current)
{
    if (current == nullptr)
        ::StdRaiser<std::runtime_error>::Throw("!objs.empty()", __FILE__, __LINE__);
    return *current;
}

void clearFlags(SaveableDefaultObjectList& sets)
{
    for (SaveableDefaultObject& set : sets)
        set.setCurrent(false);
}

} // namespace defaults_owner_saveable_detail

SaveableDefaultObjectList& DefaultsOwner::listOf(SaveableDefaultObjectType kind)
{
    return mSaveableDefaultObjects[kind];
}

SaveableDefaultObjectList& DefaultsOwner::getSaveableDefaultObjects(SaveableDefaultObjectType kind)
{
    SaveableDefaultObjectList& sets = listOf(kind);
    if (sets.empty())
        createSaveableDefaultObject(kind);
    return sets;
}

const SaveableDefaultObjectList& DefaultsOwner::getSaveableDefaultObjects(SaveableDefaultObjectType kind) const
{
    const auto found = mSaveableDefaultObjects.find(kind);
    if (found == mSaveableDefaultObjects.end())
        ::StdRaiser<std::runtime_error>::Throw("mSaveableDefaultObjects.find(type) != mSaveableDefaultObjects.end()",
                                               __FILE__, __LINE__);
    return found->second;
}

SaveableDefaultObject* DefaultsOwner::getLastSaveableDefaultObject(SaveableDefaultObjectType kind)
{
    const auto found = mSaveableDefaultObjects.find(kind);
    if (found == mSaveableDefaultObjects.end() || found->second.empty())
        return nullptr;
    return &found->second.back();
}

const SaveableDefaultObject* DefaultsOwner::getLastSaveableDefaultObject(SaveableDefaultObjectType kind) const
{
    return const_cast<DefaultsOwner*>(this)->getLastSaveableDefaultObject(kind);
}

void DefaultsOwner::addSaveableDefaultObject(SaveableDefaultObjectType kind,
                                             std::unique_ptr<SaveableDefaultObject> set, bool makeCurrent)
{
    if (set == nullptr)
        return;
    const auto found = mSaveableDefaultObjects.find(kind);
    if (found == mSaveableDefaultObjects.end()) {
        set->setCurrent(true);
        mSaveableDefaultObjects[kind].push_back(set.release());
        return;
    }
    SaveableDefaultObjectList& sets = found->second;
    const bool nameTaken = !SaveableDefaultObject::isNameUnique(sets, set->getName());
    if (sets.empty()) {
        set->setCurrent(true);
    } else {
        set->setCurrent(makeCurrent);
        if (makeCurrent)
            defaults_owner_saveable_detail::clearFlags(sets);
    }
    // A set whose name is taken is destroyed here, when `set` goes out of scope.
    if (!nameTaken)
        sets.push_back(set.release());
}

void DefaultsOwner::setSaveableDefaultObjects(SaveableDefaultObjectType kind, const SaveableDefaultObjectList& sets)
{
    if (sets.empty())
        return;
    SaveableDefaultObjectList clones;
    for (const SaveableDefaultObject& set : sets)
        clones.push_back(set.clone());
    defaults_owner_saveable_detail::clearFlags(clones);
    clones.front().setCurrent(true);
    listOf(kind).swap(clones);
}

void DefaultsOwner::setCurrentSaveableDefaultObject(SaveableDefaultObjectType kind, const boost::uuids::uuid& id)
{
    SaveableDefaultObjectList& sets = getSaveableDefaultObjects(kind);
    if (sets.empty())
        ::StdRaiser<std::runtime_error>::Throw("!objs.empty()", __FILE__, __LINE__);
    for (SaveableDefaultObject& set : sets)
        set.setCurrent(set.getId() == id);
}

SaveableDefaultObject* DefaultsOwner::findCurrent(SaveableDefaultObjectList& sets)
{
    return defaults_owner_saveable_detail::findCurrentIn(sets);
}

SaveableDefaultObject& DefaultsOwner::getCurrentSaveableDefaultObject(SaveableDefaultObjectType kind)
{
    return defaults_owner_saveable_detail::requireCurrent(findCurrent(getSaveableDefaultObjects(kind)));
}

const SaveableDefaultObject& DefaultsOwner::getCurrentSaveableDefaultObject(SaveableDefaultObjectType kind) const
{
    return defaults_owner_saveable_detail::requireCurrent(
        defaults_owner_saveable_detail::findCurrentIn(getSaveableDefaultObjects(kind)));
}

SaveableDefaultObject* DefaultsOwner::getSaveableDefaultObject(SaveableDefaultObjectType kind,
                                                               const boost::uuids::uuid& id)
{
    return defaults_owner_saveable_detail::findById(getSaveableDefaultObjects(kind), id);
}

const SaveableDefaultObject* DefaultsOwner::getSaveableDefaultObject(SaveableDefaultObjectType kind,
                                                                     const boost::uuids::uuid& id) const
{
    return defaults_owner_saveable_detail::findById(getSaveableDefaultObjects(kind), id);
}

void DefaultsOwner::deleteCurrentSaveableDefaultObject(SaveableDefaultObjectType kind)
{
    SaveableDefaultObjectList& sets = getSaveableDefaultObjects(kind);
    if (sets.size() < 2)
        return;
    const auto flagged =
        std::find_if(sets.begin(), sets.end(), [](const SaveableDefaultObject& set) { return set.isCurrent(); });
    if (flagged != sets.end())
        sets.erase(flagged);
    sets.front().setCurrent(true);
}
