#pragma once
// layerSet: a named, complete table of layer specs, one per layer number, in ascending number. A document
// keeps several sets in its main layer group (a plan set, sets for camera views, sections, printing ...);
// every view uses one of them, so the same object may look different, or be hidden, in different views.
// All sets of a document carry the same layer numbers: layers are added and deleted on every set through the
// layer group. A set can also override the display of whole ranges of layers (see displayOverride).
//
// A new set holds the 121 built-in layers -88 to 32 and is named "Default Set".
//
// Stream form (record type 77 in old record files): the name (int32 length, text, NUL), an int32 count, then
// for each layer spec its layer number (int32) and the layer spec (layerSpec::write), in ascending number. The display
// override, the original read name and the legacy count are not written.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Layer/LayerSetDefaults.h"
#include "ZKCommon/Layer/layerSpec.h"

class pictIO;

class layerSet : public Streamable
{
public:
    using LayerMap = std::map<LayerID, std::shared_ptr<layerSpec>>;
    using const_iterator = LayerMap::const_iterator;

    // The record type of a layer set in old record files.
    static constexpr std::int16_t kRecordType = 77;

    // The display overrides: which layers show whatever their own display flag says.
    enum DisplayOverride : unsigned char {
        kNoOverride = 0,
        kPlanLayersShown = 1,
        kPlanLayersHidden = 2,
        kDrawingLayersHidden = 3,
        kDrawingLayersShown = 4,
        kAllShown = 5,
        kAllHidden = 6,
    };

    // The built-in layers with their look, named getDefaultName().
    layerSet();
    // Names, legacy count and override copied; every spec copied into the new set.
    layerSet(const layerSet& other);
    layerSet& operator=(const layerSet& other);
    ~layerSet() override;
    // The same as the assignment.
    void copyFrom(const layerSet& other);
    std::shared_ptr<layerSet> makeCopy() const;

    // A process-wide new set, made on first use: the look that unknown layer numbers fall back on.
    static const layerSet& getDefaultLayerSet();
    // "Default Set" from the program's strings.
    static std::string getDefaultName();

    std::int16_t which() const override { return kRecordType; }

    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    // The name the set had when it was read from a file (a new set: the default name).
    const std::string& getOriginalReadName() const { return mOriginalReadName; }
    // The number of plan layers an old file stored for the set; 0 for a new set.
    std::int32_t legacyPlanLayerCount() const { return mLegacyPlanLayerCount; }
    unsigned char getDisplayOverride() const { return mDisplayOverride; }
    void displayOverride(unsigned char value) { mDisplayOverride = value; }

    // The number of specs minus the 88 plan layers.
    int getLayerCount() const;
    const_iterator begin() const { return mLayers.begin(); }
    const_iterator end() const { return mLayers.end(); }
    const_iterator find(LayerID id) const { return mLayers.find(id); }
    bool isValidLayerID(LayerID id) const { return mLayers.count(id) != 0; }

    // The spec of the number. For a number the set lacks, the const form answers layer 0 of the default set;
    // the non-const form answers a scratch spec of this set with that look, so that writes through it change
    // no other set (every such call starts the scratch spec again from the default look).
    const layerSpec& getLayer(LayerID id) const;
    layerSpec& getLayer(LayerID id);
    // The number of the first spec, in ascending number, with exactly this name; kDefaultLayer when none.
    LayerID findLayer(const std::string& name) const;
    // The number of the first spec, in ascending number, whose name equals `name` in upper case.
    std::optional<LayerID> findLayerNoCase(const std::string& name) const;
    // Some spec other than `except` has the name, compared in upper case.
    bool isLayerNameUsed(const std::string& name, const layerSpec* except) const;
    // The smallest number from 33 up without a spec.
    LayerID getUnusedLayerID() const;
    // False when one of the specs is a built-in layer or is used by objects or default objects.
    bool canDeleteLayers(const std::vector<layerSpec*>& specs) const;
    // Equal names, equal specs in ascending number, equal legacy counts and display overrides (the original
    // read name is not compared).
    bool operator==(const layerSet& other) const;
    bool operator!=(const layerSet& other) const { return !(*this == other); }
    // Empties `changed`, then adds every layer of `a` that objects or default objects use and that does not
    // look the same in `b`.
    static void calculateChangedLayers(const layerSet& a, const layerSet& b, std::set<LayerID>& changed);

    // A new hidden layer under `number` (replacing a spec of that number) with the name and weight, out of
    // 3-D views and the materials list. In a reference set (its name contains "Reference" in any case) the
    // layer is red, locked, solid and of weight 1, as every layer of such a set.
    void addLayer(LayerID number, const std::string& name, unsigned short weight);
    // A copy of the layer spec under the number.
    void addLayer(LayerID number, const layerSpec& spec);
    // Specs with default data for the numbers from getLayerCount() up to, not including, `limit` that the
    // set lacks.
    void addDefaultLayersBelow(std::int32_t limit);
    // A copy of every spec of `from` whose number this set lacks.
    void addMissingLayers(const layerSet& from);
    void deleteLayers(const std::vector<LayerID>& numbers);
    // A copy of each listed layer under a new number, unused and renamed to a name the set does not use.
    void duplicateLayers(const std::vector<LayerID>& numbers);
    // Renames every spec whose name (in upper case) a spec of a lower number already has.
    void forceUniqueLayerNames();
    // The default names for every built-in layer, then unique names.
    void resetNames();
    // Every spec of `from` gives its style to the layer spec here of the same name (upper case); a spec whose
    // name the set does not use is added under a new number.
    void copyStyle(const layerSet& from);
    // Line types of `count` or more (there are `count` line styles) become 0.
    void fixBadLineStyleIndexes(int count);
    // Every layer's own display flag := its 3-D legacy flag.
    void convert3DLegacyDisplay();

    // The look of the built-in layers of a new set (initLayers) and the steps that bring a set read from a
    // file of an older version up to date (initNewLayers; version 0 applies every step to a new set).
    void initLayers();
    void initNewLayers(long version);
    // The further upgrade steps of sets read from files older than the given version.
    void convertLayers(int version);

    // The set-ups of the default layer-set kinds (LayerSetDefaults.h). Each walks every layer of the set.
    // Every layer out of the materials list and locked; the annotation and detail layers hidden, the normal
    // walls shown.
    void initAerialViewLayers();
    // Black, solid, thin layers; with `fromLegacy` each layer's display from its 3-D flag. A section view
    // made from old display flags leaves the annotation layers as they are.
    void initCameraLayers(bool fromLegacy, bool sectionView);
    // Only the outline layers shown, every layer out of the materials list.
    void initFootprintLayers();
    // Black, solid, thin layers; the framing layers shown, the other built-in layers hidden except a few
    // that keep their display.
    void initFramingLayers();
    // Red, solid, thin, locked layers out of the materials list; the display from the reference flag
    // (`fromLegacy`) or only the outline layers shown.
    void initReferenceLayers(bool fromLegacy);
    void initWallDetailLayers();
    void initTrussDetailLayers();
    void initModelDetailLayers();
    void initAllOnLayers();
    void initAllOffLayers();
    // The set-up of the kind (nothing for the CAD detail kind and unknown kinds).
    void setUpAsKind(defaultLayerSetType kind, bool fromLegacy);
    // The layers of notes, labels and markers that section views keep as they look in the plan.
    static bool isAnnotationLayer(LayerID number);

    baseIOStream& write(baseIOStream& stream) override;
    // Reads into a set that already holds its layers (normally a new set) by the stream's version. Counts
    // that cannot fit in the data left, and an old plan-layer count above 88, throw badFormat.
    baseIOStream& read(baseIOStream& stream) override;
    // Reads the type-231 record that the record file returned last: the plan layers (then the cabinet
    // repair when the file stored fewer than 34 of them), or a block of twenty layers with their names. The
    // record file's document must be a document interface.
    void loadLayers(pictIO& records);
    // Brings the cabinet layers of old record files up to date.
    void fixCabinetLayers();

private:
    // A spec of the number with default data, or a copy of `from`, replacing one of that number.
    layerSpec& makeLayer(LayerID number);
    layerSpec& makeLayer(LayerID number, const layerSpec& from);
    // The spec of the number, made with default data when the set has none.
    layerSpec& layerOrNew(LayerID number);
    void copySpecsFrom(const layerSet& other);
    // The upper-case names of all specs.
    std::set<std::string> takenNamesUpper() const;
    bool isReferenceSet() const;

    void readName(baseIOStream& stream);
    void readCountedSpecs(baseIOStream& stream);
    void readOldSpecs(baseIOStream& stream);
    void readPlanLayers(baseIOStream& stream, std::int32_t count);
    void readLayerBlock(baseIOStream& stream);
    void readNamedLayerBlock(baseIOStream& stream, std::int32_t firstNumber);

    std::string mName;
    std::string mOriginalReadName;
    LayerMap mLayers;
    std::int32_t mLegacyPlanLayerCount = 0;
    unsigned char mDisplayOverride = kNoOverride;
    // What the non-const getLayer hands out for numbers the set lacks.
    std::unique_ptr<layerSpec> mScratchLayer;
};

// Walks the specs of a set in ascending number: next() moves to the next spec (the first call to the
// first) and answers false at the end; getLayer() is the current spec.
template <class Set, class Spec>
class LayerSetWalker
{
public:
    explicit LayerSetWalker(Set& set) : mSet(set), mCurrent(set.begin()) {}

    bool next()
    {
        if (mStarted && mCurrent != mSet.end())
            ++mCurrent;
        mStarted = true;
        return mCurrent != mSet.end();
    }
    Spec& getLayer() const { return *mCurrent->second; }

private:
    Set& mSet;
    layerSet::const_iterator mCurrent;
    bool mStarted = false;
};

using layerSetIterator = LayerSetWalker<layerSet, layerSpec>;
using layerSetIteratorConst = LayerSetWalker<const layerSet, const layerSpec>;
