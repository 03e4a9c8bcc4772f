#pragma once
// Layer groups connect a user of layers (a view, a drawing context, a plan, a document) with the document's
// layer sets.
//
// Stream form: the set count (int32; always 0 for a plain group), the sets of a main group in name order
// (layerSet form), then the active set name (int32 length, text, NUL). Streams before version 485 hold no
// group; old record files keep the sets, layer blocks and the active set name in records of their own
// (types 77, 231 and 232), read by readRelatedObjects.
//
// MainLayerGroup: owned by a document; holds all of its layer sets by name.
// layerGroup: held by every other user of layers; names its active set and finds the sets through its
// owner's main group, so each view can show a different set while all share the same set objects.
//
// Operations that change the layers themselves (adding, deleting, duplicating, usage marks, selection) act
// on every set of the main group, so that all sets keep the same layer numbers. The sets of a main group are
// kept in name order; that order is the order in which they are visited.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Layer/LayerOwner.h"
#include "ZKCommon/Layer/LayerSetDefaults.h"
#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Layer/layerSet.h"

class MainLayerGroup;

class layerGroup : public Streamable, public PictIOStreamable, public LayerOwner
{
public:
    // Layer sets by name.
    using LayerSetMap = std::map<std::string, std::shared_ptr<layerSet>>;
    // The line type under which the target document holds a line style of the source document.
    using LineTypeTranslator = std::function<unsigned short(unsigned short)>;

    static constexpr std::int16_t kTypeCode = 256;

    // No active set, nothing read.
    explicit layerGroup(LayerOwner* owner);
    // The same with the active set name of `other`.
    layerGroup(LayerOwner* owner, const layerGroup& other);
    layerGroup(const layerGroup&) = delete;
    // Takes only the active set name; the has-read flag is cleared and the cache dropped.
    layerGroup& operator=(const layerGroup& other);
    ~layerGroup() override;

    // The process-wide group with one "Default Set", made on first use: it answers every owner that has no
    // document.
    static MainLayerGroup& getDefaultLayerGroup();

    std::int16_t which() const override { return kTypeCode; }

    // Writes the set count 0 and the active set name, repaired first when it names no set (a repair is
    // reported as an internal error).
    baseIOStream& write(baseIOStream& stream) override;
    // Forgets everything, then reads the sets into storageLayerSets() and the active set name; a stream
    // that ends before the name leaves it empty (reported). The name then falls back on the first set read
    // when it names none of them. Set counts that cannot fit in the data left throw badFormat.
    baseIOStream& read(baseIOStream& stream) override;
    // Reads the set, layer-block and active-name records of record files before version 485; the first
    // record of another type is pushed back for the caller.
    void readRelatedObjects(pictIO& records) override;
    // Merges the set read with a view into the document's sets: a set read under the name of a document set
    // whose layers look the same is shared with it (unless `asNewSet`); otherwise the read set is added
    // under a unique name, named after the view when it differs from a document set of its name. Layers of
    // the read set that the document lacks are added to every document set.
    void addLayerSetsFromRead(bool asNewSet);

    // A copy of the active set, named `name`, added to the main group and set up as a set of the kind;
    // nothing when the name is empty or already taken. `fromLegacy`: the document comes from an old file
    // whose layers carry the old per-layer display flags.
    void createDefaultLayerSet(defaultLayerSetType kind, const std::string& name, bool fromLegacy);
    // The set that the conversion of layer data from old plan files fills. A plain group first makes one (a
    // new set with default layers up to 199 marked as having read an empty name) when it has read none.
    virtual layerSet& getReadLayerSet();
    // Forgets the active set and the read sets (a main group also its layer sets).
    virtual void clear();
    // The map that reading fills: the read sets of a plain group, the layer sets of a main group.
    virtual LayerSetMap& storageLayerSets();

    // The owner's main group (the default group when there is no owner); a main group answers itself.
    const MainLayerGroup& getMainLayerGroup() const override;
    MainLayerGroup& getMainLayerGroup() override;
    const layerGroup& getLayerGroup() const override { return *this; }
    layerGroup& getLayerGroup() override { return *this; }
    // The active set, resolved by name on first use and cached.
    const layerSet& getLayerSet() const override;
    layerSet& getLayerSet() override;

    LayerOwner* getOwner() const { return mOwner; }
    const std::string& getActiveLayerSetName() const { return mActiveSetName; }
    // True once a layer set was read into the group.
    bool hasReadLayerSet() const { return mHasReadLayerSet; }

    // The main group's set of that name; when there is none, the main group's own copy of the default set,
    // so that a group always resolves to some set without touching another document's sets.
    std::shared_ptr<layerSet> getSharedLayerSetPtr(const std::string& name);
    std::shared_ptr<const layerSet> getSharedLayerSetPtr(const std::string& name) const;
    std::shared_ptr<layerSet> getActiveSharedLayerSetPtr();
    // The name is not empty and the main group has a set of that name.
    bool hasLayerSet(const std::string& name) const;
    // Makes the named set active when the main group has it; otherwise nothing changes.
    void setActiveLayerSetName(const std::string& name);
    void clearCache() const;
    // The owner is linked and the active set name is empty or names no set of the main group.
    bool needToFixActiveSet() const;
    // When the active set needs fixing: "Default Set", or the first set when the main group has no set of
    // that name. True when it changed the name.
    bool fixActiveSet();

    // Stores the set in the main group under its name, replacing a set of that name; it becomes the active
    // set when the group has none. A null set is reported and not added.
    void addLayerSet(const std::shared_ptr<layerSet>& set);
    void deleteLayerSet(const std::string& name);
    // Renames the main group's set `from` (nothing when there is none); an active set stays active.
    void renameLayerSet(const std::string& from, const std::string& to);
    // Makes the main group's sets equal to those of `from`: sets it lacks are removed, sets of the same name
    // take the content of its sets, its other sets are shared; its active set becomes the active set when
    // this group has it.
    void copyLayerSets(MainLayerGroup& from);
    // A name that no set of the main group uses, compared in upper case.
    std::string getUniqueName(const std::string& name) const;
    // "Layout Set 1", or the same words with the first free number.
    std::string getUniqueLayoutName() const;

    // Some set uses the name (upper case).
    bool isLayerNameUsed(const std::string& name) const;
    // A new layer in every set, numbered by the active set's first unused number; answers the number.
    LayerID addLayer(const std::string& name, unsigned short weight);
    // A copy of the layer spec under the number in every set, names then made unique in each set.
    void addLayer(LayerID number, const layerSpec& spec);
    // Brings a layer of another document: `sourceLayer` is that document's layer `number` (none: the number
    // is answered unchanged). When the active set has a layer of that name (upper case) its number is
    // answered; otherwise the layer is added to every set, takes the source's data in the active set, its
    // line type translated by `translateLineType` when one is given, and its new number is answered.
    LayerID addLayerFromDocument(const std::optional<LayerSpecData>& sourceLayer, LayerID number,
                                 const LineTypeTranslator& translateLineType);
    // The active set gets every layer that another set has and it lacks.
    void addMissingLayersToActive();
    // Every other set gets every layer of the active set that it lacks.
    void addMissingLayersFromActive();
    void addMissingLayers();
    void deleteLayers(const std::vector<LayerID>& numbers);
    void deleteLayers(const std::vector<layerSpec*>& specs);
    bool canDeleteLayers(const std::vector<layerSpec*>& specs) const;
    void duplicateLayers(const std::vector<layerSpec*>& specs);
    void selectLayer(LayerID number, bool selected);
    void deselectLayers();
    void resetNames();
    void fixBadLineStyleIndexes(int count);
    // Clears the usage flags of every layer of every set.
    void clearUsage();
    // Marks, in every set, the layers that the main group's owner reports as used by its objects and by its
    // default objects.
    void setUsage();

protected:
    // Writes the active set name, repaired when it names no set.
    void writeActiveSetName(baseIOStream& stream);

private:
    friend class ActiveLayerSetSave;

    void readLayerSets(baseIOStream& stream);
    void readActiveSetName(baseIOStream& stream);
    // The active set name falls back on the first stored set when it names none of them.
    void checkReadActiveSetName();
    // A record of a set in an old record file.
    std::shared_ptr<layerSet> readSetRecord(pictIO& records);
    void storeReadSet(const std::shared_ptr<layerSet>& set);
    // Whether `read` looks like `set`; layers of `read` that `set` lacks are added to every set.
    bool matchReadSet(const layerSet& read, const layerSet& set);

    // Sets the active set name and drops the cache.
    void changeActiveName(const std::string& name);
    // The main group's set of that name when there is one, otherwise its fallback copy of the default set.
    std::shared_ptr<layerSet> resolveSet(const std::string& name) const;
    // Calls `action` with every set of the main group, in name order.
    void forEachLayerSet(const std::function<void(layerSet&)>& action) const;
    static std::vector<LayerID> numbersOf(const std::vector<layerSpec*>& specs);

    LayerOwner* mOwner;
    std::string mActiveSetName;
    mutable std::shared_ptr<layerSet> mActiveSetCache;
    bool mHasReadLayerSet = false;
    LayerSetMap mReadLayerSets;
};

class MainLayerGroup : public layerGroup
{
public:
    // No sets; with `withDefaultSet` a new "Default Set", which becomes the active set.
    MainLayerGroup(LayerOwner* owner, bool withDefaultSet);
    // The active set name of `other` and a deep copy of each of its sets.
    MainLayerGroup(LayerOwner* owner, const MainLayerGroup& other);
    MainLayerGroup& operator=(const MainLayerGroup& other);
    ~MainLayerGroup() override;

    // The active set.
    layerSet& getReadLayerSet() override;
    void clear() override;
    LayerSetMap& storageLayerSets() override;
    const MainLayerGroup& getMainLayerGroup() const override { return *this; }
    MainLayerGroup& getMainLayerGroup() override { return *this; }

    // The set count, every set and the active set name.
    baseIOStream& write(baseIOStream& stream) override;

    // Deletes, from every set, the user layers that no object uses and whose names came from no file (their
    // empty-name-read flag is set in every set). Needs an owner.
    void purgeUnusedLayers();
    // Purges for layouts from files before version 1031, and for plans from files before version 975 when
    // the preference "Legacy Purge Unused Layers" is on.
    void purgeUnusedLayersCheck(int version, bool isLayout);

    // The number of layer sets.
    std::size_t size() const { return mLayerSets.size(); }
    const LayerSetMap& layerSets() const { return mLayerSets; }
    LayerSetMap& layerSets() { return mLayerSets; }
    // The copy of the default set that the group's users fall back on for names it has no set of; made on
    // first use.
    const std::shared_ptr<layerSet>& getFallbackLayerSet() const;

private:
    void copySetsFrom(const MainLayerGroup& other);

    LayerSetMap mLayerSets;
    mutable std::shared_ptr<layerSet> mFallbackSet;
};

// Walks the sets of a group's main group in name order: next() moves to the next set (the first call to the
// first) and answers false at the end; getSet() is the current set.
template <class Group, class Set>
class LayerGroupWalker
{
public:
    explicit LayerGroupWalker(Group& group)
        : mSets(group.getMainLayerGroup().layerSets()), mCurrent(mSets.begin())
    {
    }

    bool next()
    {
        if (mStarted && mCurrent != mSets.end())
            ++mCurrent;
        mStarted = true;
        return mCurrent != mSets.end();
    }
    Set& getSet() const { return *mCurrent->second; }

private:
    const layerGroup::LayerSetMap& mSets;
    layerGroup::LayerSetMap::const_iterator mCurrent;
    bool mStarted = false;
};

using layerGroupIterator = LayerGroupWalker<layerGroup, layerSet>;
using constLayerGroupIterator = LayerGroupWalker<const layerGroup, const layerSet>;

// The record of the active set name in old record files (type 232). It reads into the name it refers to:
// from version 300 a string, before that a NUL-terminated text in a field of 32 bytes. It is never written.
class OldActiveLayer : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t kRecordType = 232;

    explicit OldActiveLayer(std::string& activeSetName) : mActiveSetName(activeSetName) {}

    std::int16_t which() const override { return kRecordType; }
    baseIOStream& read(baseIOStream& stream) override;
    // Reports an assertion and writes nothing.
    baseIOStream& write(baseIOStream& stream) override;

private:
    std::string& mActiveSetName;
};

// Remembers a group's active set name and puts it back when it goes (without checking that the set still
// exists), so that code can switch a group to another set for a while.
class ActiveLayerSetSave
{
public:
    explicit ActiveLayerSetSave(layerGroup& group);
    ~ActiveLayerSetSave();
    ActiveLayerSetSave(const ActiveLayerSetSave&) = delete;
    ActiveLayerSetSave& operator=(const ActiveLayerSetSave&) = delete;

private:
    layerGroup& mGroup;
    std::string mSavedName;
};
