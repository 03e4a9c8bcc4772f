#pragma once
// DefaultsOwner: the store of a plan's defaults, kept in the plan's general information.
//
// It holds one default object for each kind 1 to 46 (the object whose settings a new object of that kind
// copies) in a table of DefaultNumDefaults = 47 slots (slot 0 unused), and, for the saveable kinds 1 to 9, a
// list of named sets of which one is current. It owns all of them. The owner does not know the default
// classes: the program's subclass makes them through createDefaultObject and createSaveableDefaultObject.
// Defaults are kept detached from plans and registered with the document's identifier registry.
//
// The typed accessors name the class each kind must have; they are templates whose class argument defaults
// to that class, so that this header needs only its name (the class must be complete where one is called).
// A missing default throws NullPointerRaiser "obj", one of another class "tobj".
//
// Stream form (write/read): int32 slot count C (47 when written here), C times a presence byte (1/0) and,
// when 1, the default's object record; then the saveable lists: int32 kind count N, and per kind in
// ascending order int32 kind, int32 set count M and M object records. Older streams are converted on reading
// (slots that moved to the saveable lists become sets; see DefaultsOwnerStream.cpp).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/Defaults/SaveableDefaultObject.h"

class DefaultObject;
class baseIOStream;
class managedDocument;

// The classes of the defaults and of the saveable sets; they belong to the program and later subsystems.
class door;
class nwindow;
class Wall;
class cabinet;
class plight;
namespace TerrainSpace {
class Road;
class RoadMarking;
} // namespace TerrainSpace
class ponyWallDefaults;
class schedule;
class ElectricalDefaultInfo;
class defCabData;
class foundation;
class camera;
class dormerBox;
class textObj;
class RevisionCloud;
class wallCorner;
class stairSection;
class AutomaticDimensionDefaults;
class rampSection;
class Room;
class DimensionDefaults;
class QuessaParams;
class CalloutDefaults;
class MarkerDefaults;
class TextBox;
class ArrowDefaults;
class SimpleTextDefaults;
namespace LumberCalc {
class LumberTable;
} // namespace LumberCalc
class AnnotationDefaults;

// The kinds of default objects: the name of the accessor (getDefault<Name>), the number stored in plan
// files, and the class the default must have.
#define DOMIQ_DEFAULT_OBJECT_KINDS(X)                                                                      \
    X(ExteriorDoor, 1, door)                                                                               \
    X(InteriorDoor, 2, door)                                                                               \
    X(Window, 3, nwindow)                                                                                  \
    X(Railing, 4, Wall)                                                                                    \
    X(BaseCabinet, 5, cabinet)                                                                             \
    X(FullCabinet, 6, cabinet)                                                                             \
    X(WallCabinet, 7, cabinet)                                                                             \
    X(Shelf, 8, cabinet)                                                                                   \
    X(Partition, 9, cabinet)                                                                               \
    X(Sunlight, 10, plight)                                                                                \
    X(Road, 11, TerrainSpace::Road)                                                                        \
    X(Sidewalk, 12, TerrainSpace::Road)                                                                    \
    X(Driveway, 13, TerrainSpace::Road)                                                                    \
    X(RoadMarking, 14, TerrainSpace::RoadMarking)                                                          \
    X(Fencing, 15, Wall)                                                                                   \
    X(PonyWall, 16, ponyWallDefaults)                                                                      \
    X(DoorSchedule, 17, schedule)                                                                          \
    X(WindowSchedule, 18, schedule)                                                                        \
    X(CabinetSchedule, 19, schedule)                                                                       \
    X(FixtureSchedule, 20, schedule)                                                                       \
    X(FurnitureSchedule, 21, schedule)                                                                     \
    X(ElectricalSchedule, 22, schedule)                                                                    \
    X(DeckRailing, 23, Wall)                                                                               \
    X(Electrical, 24, ElectricalDefaultInfo)                                                               \
    X(CabinetInfo, 25, defCabData)                                                                         \
    X(Foundation, 26, foundation)                                                                          \
    X(Camera, 27, camera)                                                                                  \
    X(Dormer, 28, dormerBox)                                                                               \
    X(RoomLabel, 29, textObj)                                                                              \
    X(RoomFinishSchedule, 30, schedule)                                                                    \
    X(PlantSchedule, 31, schedule)                                                                         \
    X(RevisionCloud, 32, RevisionCloud)                                                                    \
    X(Soffit, 33, cabinet)                                                                                 \
    X(CornerBoard, 34, wallCorner)                                                                         \
    X(Quoin, 35, wallCorner)                                                                               \
    X(FoundationWall, 36, Wall)                                                                            \
    X(ExteriorStair, 37, stairSection)                                                                     \
    X(InteriorStair, 38, stairSection)                                                                     \
    X(AutomaticDimensions, 39, AutomaticDimensionDefaults)                                                 \
    X(Ramp, 40, rampSection)                                                                               \
    X(InvisibleWall, 41, Wall)                                                                             \
    X(SolidRailing, 42, Wall)                                                                              \
    X(NormalRoom, 43, Room)                                                                                \
    X(KitchenBathRoom, 44, Room)                                                                           \
    X(DeckRoom, 45, Room)                                                                                  \
    X(ConcreteRoom, 46, Room)

// The saveable kinds: the word of the typed members, the number stored in plan files, the class of the sets.
#define DOMIQ_SAVEABLE_DEFAULT_KINDS(X)                                                                    \
    X(Dimension, 1, DimensionDefaults)                                                                     \
    X(Raytrace, 2, QuessaParams)                                                                           \
    X(Callout, 3, CalloutDefaults)                                                                         \
    X(Marker, 4, MarkerDefaults)                                                                           \
    X(RichText, 5, TextBox)                                                                                \
    X(Arrow, 6, ArrowDefaults)                                                                             \
    X(Text, 7, SimpleTextDefaults)                                                                         \
    X(LumberTable, 8, LumberCalc::LumberTable)                                                             \
    X(Annotation, 9, AnnotationDefaults)

#define DOMIQ_DEFAULT_KIND_ENUMERATOR(word, number, Class) word = number,

enum class DefaultObjectType : std::int32_t { DOMIQ_DEFAULT_OBJECT_KINDS(DOMIQ_DEFAULT_KIND_ENUMERATOR) };
enum class SaveableDefaultObjectType : std::int32_t {
    DOMIQ_SAVEABLE_DEFAULT_KINDS(DOMIQ_DEFAULT_KIND_ENUMERATOR)
};

#undef DOMIQ_DEFAULT_KIND_ENUMERATOR

// Slots of the default table: one per kind and the unused slot 0.
inline constexpr std::size_t DefaultNumDefaults = 47;
inline constexpr std::int32_t kLastSaveableDefaultKind = 9;

// The old default objects that reading an older plan turns into saveable sets.
enum class LegacyDefaultConversion {
    CalloutSet,  // a callout becomes a callout set (kind 3)
    MarkerSet,   // a marker becomes a marker set (kind 4)
    RichTextSet, // a rich-text box: a copy of its saveable part (kind 5)
    ArrowSet,    // a text object with arrow data gives an arrow set (kind 6)
    TextSet,     // a text object becomes a text set (kind 7)
};

class DefaultsOwner
{
public:
    using SaveableDefaultsMap = std::map<SaveableDefaultObjectType, SaveableDefaultObjectList>;

    // The first stream versions of the layouts this owner reads.
    static constexpr int kFirstVersionWithSaveableLists = 1694;
    static constexpr int kFirstVersionWithSaveableMap = 1725;
    static constexpr int kFirstVersionResolvingAnnotations = 1733;

    // 47 empty slots and no saveable lists.
    explicit DefaultsOwner(managedDocument& document);
    virtual ~DefaultsOwner();
    DefaultsOwner(const DefaultsOwner&) = delete;
    DefaultsOwner& operator=(const DefaultsOwner&) = delete;

    // The default of the kind, made once (createDefaultObject) when the slot is empty; null when the program
    // made nothing, and (after an assertion) for a kind outside the table.
    DefaultObject* getDefaultObject(DefaultObjectType kind);
    // The slot as it is; never makes anything.
    const DefaultObject* getDefaultObject(DefaultObjectType kind) const;
    // Takes ownership. Null changes nothing, nor does the object already in the slot; otherwise the present
    // default is destroyed. A kind outside the table asserts and destroys the given object.
    void setDefaultObject(DefaultObjectType kind, DefaultObject* object);
    bool isDefaultSet(DefaultObjectType kind) const;
    // Calls the function on each default made so far, in the order of the table.
    void forEachDefaultObject(const std::function<void(DefaultObject&)>& function) const;

#define DOMIQ_DEFAULT_ACCESSORS(word, number, Class)                                                        \
    template <class T = Class>                                                                             \
    T& getDefault##word()                                                                                  \
    {                                                                                                      \
        return typedDefault<T>(getDefaultObject(DefaultObjectType::word));                                 \
    }                                                                                                      \
    template <class T = Class>                                                                             \
    const T& getDefault##word() const                                                                      \
    {                                                                                                      \
        return typedDefault<const T>(getDefaultObject(DefaultObjectType::word));                           \
    }
    DOMIQ_DEFAULT_OBJECT_KINDS(DOMIQ_DEFAULT_ACCESSORS)
#undef DOMIQ_DEFAULT_ACCESSORS

    // Makes every missing default and saveable set and brings them into order: the table holds exactly 47
    // slots, no default points at a plan, every manageable default is managed by the document, the current
    // annotation set is resolved and every default has been prepared for its kind. With reset, everything is
    // destroyed and made anew first.
    void makeDefaultObjects(bool reset);
    // Destroys every default and every saveable set.
    void clearDefaults();

    // ---- saveable sets ----
    // The kind's list; the first set is made (createSaveableDefaultObject) when the list is empty.
    SaveableDefaultObjectList& getSaveableDefaultObjects(SaveableDefaultObjectType kind);
    // Throws std::runtime_error (map lookup) when nothing has asked for the kind yet.
    const SaveableDefaultObjectList& getSaveableDefaultObjects(SaveableDefaultObjectType kind) const;
    // The last set of the kind; null when there is none.
    SaveableDefaultObject* getLastSaveableDefaultObject(SaveableDefaultObjectType kind);
    const SaveableDefaultObject* getLastSaveableDefaultObject(SaveableDefaultObjectType kind) const;
    // Adds the set unless its name is taken (case-insensitive), in which case it is destroyed. The first set of
    // a kind is always current; make-current clears the other flags even when the set is then dropped, which
    // leaves the kind without a flagged set (its first set then acts as current).
    void addSaveableDefaultObject(SaveableDefaultObjectType kind, std::unique_ptr<SaveableDefaultObject> set,
                                  bool makeCurrent);
    // Replaces the kind's list by clones of the given sets, the first current; an empty list changes nothing.
    void setSaveableDefaultObjects(SaveableDefaultObjectType kind, const SaveableDefaultObjectList& sets);
    // Flags the sets bearing the identifier and clears the others.
    void setCurrentSaveableDefaultObject(SaveableDefaultObjectType kind, const boost::uuids::uuid& id);
    // The first flagged set, else the first set (made when the list is empty); std::runtime_error when the
    // list stays empty.
    SaveableDefaultObject& getCurrentSaveableDefaultObject(SaveableDefaultObjectType kind);
    const SaveableDefaultObject& getCurrentSaveableDefaultObject(SaveableDefaultObjectType kind) const;
    // The set bearing the identifier, or null.
    SaveableDefaultObject* getSaveableDefaultObject(SaveableDefaultObjectType kind, const boost::uuids::uuid& id);
    const SaveableDefaultObject* getSaveableDefaultObject(SaveableDefaultObjectType kind,
                                                          const boost::uuids::uuid& id) const;
    // Removes the first flagged set unless it is the kind's only set, then flags the first set.
    void deleteCurrentSaveableDefaultObject(SaveableDefaultObjectType kind);

#define DOMIQ_SAVEABLE_ACCESSORS(word, number, Class)                                                       \
    template <class T = Class>                                                                             \
    T* getSaveable##word##Default(const boost::uuids::uuid& id)                                            \
    {                                                                                                      \
        return typedSet<T>(getSaveableDefaultObject(SaveableDefaultObjectType::word, id));                 \
    }                                                                                                      \
    template <class T = Class>                                                                             \
    const T* getSaveable##word##Default(const boost::uuids::uuid& id) const                                \
    {                                                                                                      \
        return typedSet<const T>(getSaveableDefaultObject(SaveableDefaultObjectType::word, id));           \
    }                                                                                                      \
    template <class T = Class>                                                                             \
    T* getCurrentSaveable##word##Default()                                                                 \
    {                                                                                                      \
        return typedSet<T>(&getCurrentSaveableDefaultObject(SaveableDefaultObjectType::word));             \
    }                                                                                                      \
    template <class T = Class>                                                                             \
    const T* getCurrentSaveable##word##Default() const                                                     \
    {                                                                                                      \
        return typedSet<const T>(&getCurrentSaveableDefaultObject(SaveableDefaultObjectType::word));       \
    }                                                                                                      \
    void setAllSaveable##word##Default(const SaveableDefaultObjectList& sets)                              \
    {                                                                                                      \
        setSaveableDefaultObjects(SaveableDefaultObjectType::word, sets);                                  \
    }                                                                                                      \
    void deleteCurrentSaveable##word##Default()                                                            \
    {                                                                                                      \
        deleteCurrentSaveableDefaultObject(SaveableDefaultObjectType::word);                               \
    }                                                                                                      \
    template <class T = Class>                                                                             \
    void addSaveable##word##Default(const T& set, bool makeCurrent)                                        \
    {                                                                                                      \
        addSaveableDefaultObject(SaveableDefaultObjectType::word,                                          \
                                 std::unique_ptr<SaveableDefaultObject>(                                   \
                                     static_cast<const SaveableDefaultObject&>(set).clone()),              \
                                 makeCurrent);                                                             \
    }                                                                                                      \
    void setCurrentSaveable##word##Default(const boost::uuids::uuid& id)                                   \
    {                                                                                                      \
        setCurrentSaveableDefaultObject(SaveableDefaultObjectType::word, id);                              \
    }
    DOMIQ_SAVEABLE_DEFAULT_KINDS(DOMIQ_SAVEABLE_ACCESSORS)
#undef DOMIQ_SAVEABLE_ACCESSORS

    // ---- stream ----
    // The caller has run makeDefaultObjects(false) just before.
    baseIOStream& write(baseIOStream& stream);
    // Replaces every default and every set by what the stream holds, converting older layouts.
    baseIOStream& read(baseIOStream& stream);
    // The saveable lists as written from version 1725 on; appends each set to its kind's list.
    static baseIOStream& readSavedDefaultsMap(baseIOStream& stream, SaveableDefaultsMap& sets);
    // The saveable lists of versions 1694 to 1724 (callouts and markers were stored as such).
    baseIOStream& readSavedDefaultsLegacy(baseIOStream& stream);

protected:
    // Makes the default of the kind when its slot is empty (by setDefaultObject); leaves a filled slot alone.
    virtual void createDefaultObject(DefaultObjectType kind) = 0;
    // Adds the first set of the kind (addSaveableDefaultObject, make-current) when the kind has none.
    virtual void createSaveableDefaultObject(SaveableDefaultObjectType kind) = 0;
    // The set an old default object becomes when an older plan is read; null when the object is not of the
    // class the conversion takes. Here an old marker becomes a marker set holding a copy of it; null for the
    // other conversions.
    virtual std::unique_ptr<SaveableDefaultObject> convertLegacyDefault(LegacyDefaultConversion conversion,
                                                                        const DefaultObject& old) const;
    // The eight default schedules (kinds 17 to 22, 30, 31), in this order.
    void makeDefaultSchedules();

private:
    template <class T>
    static T& typedDefault(std::conditional_t<std::is_const_v<T>, const DefaultObject*, DefaultObject*> object)
    {
        if (object == nullptr)
            NullPointerRaiser::Throw("obj", __FILE__, __LINE__);
        T* const tobj = dynamic_cast<T*>(object);
        if (tobj == nullptr)
            NullPointerRaiser::Throw("tobj", __FILE__, __LINE__);
        return *tobj;
    }

    template <class T>
    static T* typedSet(
        std::conditional_t<std::is_const_v<T>, const SaveableDefaultObject*, SaveableDefaultObject*> set)
    {
        if (set == nullptr)
            return nullptr;
        T* const tobj = dynamic_cast<T*>(set);
        if (tobj == nullptr)
            NullPointerRaiser::Throw("tobj", __FILE__, __LINE__);
        return tobj;
    }

    // Whether the kind addresses a slot of the table; asserts when it does not.
    bool isSlotInTable(DefaultObjectType kind) const;
    void checkTableSize() const;
    void destroySlot(std::size_t slot);
    void removeSlot(std::size_t slot);
    void makeAllDefaultObjects();
    void bringDefaultIntoOrder(DefaultObject& object);
    void resolveCurrentAnnotationSet();

    SaveableDefaultObjectList& listOf(SaveableDefaultObjectType kind);
    static SaveableDefaultObject* findCurrent(SaveableDefaultObjectList& sets);
    // Appends a set read from a stream, keeping rich-text sets out of the document's registry.
    static void appendReadSet(SaveableDefaultsMap& sets, SaveableDefaultObjectType kind,
                              std::unique_ptr<SaveableDefaultObject> set);

    void writeTable(baseIOStream& stream);
    void writeSaveableLists(baseIOStream& stream);
    void readTable(baseIOStream& stream);
    void readLegacyCalloutsOrMarkers(baseIOStream& stream, SaveableDefaultObjectType kind, std::int32_t count);
    void convertTable(int version);
    void convertDroppedSlot(int version);
    void convertCalloutAndMarkerSlots(int version);
    void convertRichTextSlot(int version);
    void convertArrowSlot(int version);
    void convertTextSlot(int version);
    // Adds, as the current set of its kind, what the old default in the slot becomes (if anything).
    void convertSlotToSet(std::size_t slot, LegacyDefaultConversion conversion, SaveableDefaultObjectType kind);
    void requireTableSlots(std::size_t count) const;
    void resolveAllAnnotationSets();

    managedDocument& mDoc;
    std::vector<DefaultObject*> gpiDefaultObjects;
    SaveableDefaultsMap mSaveableDefaultObjects;
};

#include "ZKModel/Defaults/AnnotationDefaults.h"
