#include "ZKModel/Defaults/DefaultsOwner.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace defaults_owner_test {

using defaults_test_support::LegacyObject;
using defaults_test_support::StandInSet;
using defaults_test_support::TagDefault;
using defaults_test_support::TestDefaultsOwner;
using defaults_test_support::throwsMissingObject;

DefaultObjectType kind(int number)
{
    return static_cast<DefaultObjectType>(number);
}

class DefaultsOwnerTest : public ::testing::Test
{
protected:
    stream_test_support::ReportRecorder reports;
    managedDocument document;
    TestDefaultsOwner owner{document};
};

TEST_F(DefaultsOwnerTest, NewOwnerHoldsOnlyTheEightSchedules)
{
    std::vector<int> set;
    for (int number = 0; number < static_cast<int>(DefaultNumDefaults); ++number)
        if (owner.isDefaultSet(kind(number)))
            set.push_back(number);
    EXPECT_EQ(set, (std::vector<int>{17, 18, 19, 20, 21, 22, 30, 31}));
    EXPECT_EQ(owner.madeKinds, (std::vector<int>{17, 18, 19, 20, 21, 22, 30, 31}));
}

TEST_F(DefaultsOwnerTest, MutableAccessorMakesTheDefaultOnceWhileTheConstOneThrows)
{
    const DefaultsOwner& readOnly = owner;
    EXPECT_TRUE(throwsMissingObject([&] { readOnly.getDefaultExteriorDoor<TagDefault>(); }));

    TagDefault& door = owner.getDefaultExteriorDoor<TagDefault>();
    EXPECT_EQ(door.tag, 1001);
    EXPECT_EQ(&owner.getDefaultExteriorDoor<TagDefault>(), &door);
    EXPECT_EQ(&readOnly.getDefaultExteriorDoor<TagDefault>(), &door);
    EXPECT_EQ(std::count(owner.madeKinds.begin(), owner.madeKinds.end(), 1), 1);

    EXPECT_TRUE(throwsMissingObject([&] { owner.getDefaultExteriorDoor<LegacyObject>(); }));
    EXPECT_TRUE(throwsMissingObject([&] { readOnly.getDefaultExteriorDoor<LegacyObject>(); }));
}

TEST_F(DefaultsOwnerTest, MutableAccessorThrowsWhenTheProgramMakesNothing)
{
    owner.refusedKinds = {3};
    EXPECT_TRUE(throwsMissingObject([&] { owner.getDefaultWindow<TagDefault>(); }));
    EXPECT_EQ(owner.getDefaultObject(kind(3)), nullptr);
}

TEST_F(DefaultsOwnerTest, SetDefaultObjectKeepsTheSameObjectAndReplacesAnother)
{
    TagDefault* const first = new TagDefault(1);
    owner.setDefaultObject(kind(5), first);
    owner.setDefaultObject(kind(5), first);
    EXPECT_EQ(owner.getDefaultObject(kind(5)), first);
    owner.setDefaultObject(kind(5), nullptr);
    EXPECT_EQ(owner.getDefaultObject(kind(5)), first);
    TagDefault* const second = new TagDefault(2);
    owner.setDefaultObject(kind(5), second);
    EXPECT_EQ(owner.getDefaultObject(kind(5)), second);
}

TEST_F(DefaultsOwnerTest, KindsOutsideTheTableAssertAndAnswerNothing)
{
    for (int number : {-1, 47, 1000}) {
        EXPECT_EQ(owner.getDefaultObject(kind(number)), nullptr);
        EXPECT_EQ(std::as_const(owner).getDefaultObject(kind(number)), nullptr);
        EXPECT_FALSE(owner.isDefaultSet(kind(number)));
        owner.setDefaultObject(kind(number), new TagDefault(number));
    }
    EXPECT_EQ(reports.assertionTexts().size(), 12u);
}

TEST_F(DefaultsOwnerTest, MakeDefaultObjectsMakesEveryKindInOrderAndPreparesEachForItsSlot)
{
    owner.madeKinds.clear();
    owner.makeDefaultObjects(false);
    const std::vector<int> expectedOrder = {1,  2,  3,  4,  42, 15, 23, 41, 36, 5,  6,  7,  33, 8,  9,  10,
                                            11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 30, 31, 24, 25, 26,
                                            27, 28, 29, 32, 34, 35, 37, 38, 40, 39, 43, 44, 45, 46};
    EXPECT_EQ(owner.madeKinds, expectedOrder);
    for (int number = 1; number <= 46; ++number) {
        const auto* tagged = dynamic_cast<const TagDefault*>(owner.getDefaultObject(kind(number)));
        ASSERT_NE(tagged, nullptr) << number;
        EXPECT_EQ(tagged->preparedAs, number);
    }
    EXPECT_EQ(owner.getDefaultNormalRoom<TagDefault>().preparedAs, 43);
    EXPECT_EQ(owner.getDefaultConcreteRoom<TagDefault>().preparedAs, 46);
    for (int saveable = 1; saveable <= kLastSaveableDefaultKind; ++saveable)
        EXPECT_NE(owner.getLastSaveableDefaultObject(static_cast<SaveableDefaultObjectType>(saveable)), nullptr);
}

TEST_F(DefaultsOwnerTest, MakeDefaultObjectsKeepsAFullOwnerUnlessReset)
{
    owner.makeDefaultObjects(false);
    DefaultObject* const door = owner.getDefaultObject(kind(1));
    SaveableDefaultObject* const dimensions = owner.getLastSaveableDefaultObject(SaveableDefaultObjectType::Dimension);
    owner.makeDefaultObjects(false);
    EXPECT_EQ(owner.getDefaultObject(kind(1)), door);
    EXPECT_EQ(owner.getLastSaveableDefaultObject(SaveableDefaultObjectType::Dimension), dimensions);

    const boost::uuids::uuid oldId = dimensions->getId();
    owner.makeDefaultObjects(true);
    ASSERT_TRUE(owner.isDefaultSet(kind(1)));
    EXPECT_NE(owner.getLastSaveableDefaultObject(SaveableDefaultObjectType::Dimension)->getId(), oldId);
}

TEST_F(DefaultsOwnerTest, MakeDefaultObjectsThrowsWithoutAnAnnotationSet)
{
    owner.refusedSetKinds = {9};
    EXPECT_TRUE(throwsMissingObject([&] { owner.makeDefaultObjects(false); }));
    EXPECT_TRUE(owner.isDefaultSet(kind(46)));
}

// A default that is a managed object with a plan pointer of its own.
class ManagedDefault : public TagDefault, public ManagedObject, public BasePlanPointerInterface
{
public:
    std::int16_t which() const override { return TagDefault::kTypeCode; }
    baseIOStream& read(baseIOStream& stream) override { return TagDefault::read(stream); }
    baseIOStream& write(baseIOStream& stream) override { return TagDefault::write(stream); }
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return plan; }
    void setBasePlanPtr(basePlan* newPlan) override { plan = newPlan; }

    basePlan* plan = nullptr;
};

TEST_F(DefaultsOwnerTest, MakeDefaultObjectsDetachesDefaultsAndRegistersThemWithTheDocument)
{
    model_test_support::TestPlan plan(document);
    auto* const managed = new ManagedDefault;
    managed->plan = &plan;
    owner.setDefaultObject(kind(12), managed);
    owner.makeDefaultObjects(false);
    EXPECT_EQ(managed->plan, nullptr);
    ASSERT_TRUE(managed->isManaged());
    EXPECT_EQ(&managed->getManager(), &document);
    EXPECT_TRUE(document.getIDManager().isIDGood(managed->getID()));
}


std::unique_ptr<SaveableDefaultObject> setNamed(const std::string& name, std::int32_t value = 0)
{
    auto set = std::make_unique<StandInSet>(value);
    set->setName(name);
    return set;
}

std::vector<std::string> namesOf(const SaveableDefaultObjectList& sets)
{
    std::vector<std::string> names;
    for (const SaveableDefaultObject& set : sets)
        names.push_back(set.getName());
    return names;
}

std::vector<bool> flagsOf(const SaveableDefaultObjectList& sets)
{
    std::vector<bool> flags;
    for (const SaveableDefaultObject& set : sets)
        flags.push_back(set.isCurrent());
    return flags;
}

constexpr SaveableDefaultObjectType kMarkers = SaveableDefaultObjectType::Marker;

class SaveableListsTest : public DefaultsOwnerTest
{
protected:
    // The marker kind with the sets A, B, C in this order, the flag as given.
    void addThreeMarkerSets(bool flagB)
    {
        owner.addSaveableDefaultObject(kMarkers, setNamed("A", 1), false);
        owner.addSaveableDefaultObject(kMarkers, setNamed("B", 2), flagB);
        owner.addSaveableDefaultObject(kMarkers, setNamed("C", 3), false);
    }
    const SaveableDefaultObjectList& markers() { return owner.getSaveableDefaultObjects(kMarkers); }
};

TEST_F(SaveableListsTest, AddingFlagsTheFirstSetAndOnMakeCurrentOnlyTheNewOne)
{
    struct Case
    {
        std::vector<std::pair<std::string, bool>> added;
        std::vector<std::string> names;
        std::vector<bool> flags;
        std::string current;
    };
    const std::vector<Case> cases = {
        {{{"A", false}}, {"A"}, {true}, "A"},
        {{{"A", false}, {"B", false}}, {"A", "B"}, {true, false}, "A"},
        {{{"A", false}, {"B", true}}, {"A", "B"}, {false, true}, "B"},
        // A name taken (in another case) destroys the new set; make-current still clears the flags.
        {{{"Plans", false}, {"PLANS", false}}, {"Plans"}, {true}, "Plans"},
        {{{"Plans", false}, {"pLaNs", true}}, {"Plans"}, {false}, "Plans"},
    };
    for (const Case& test : cases) {
        managedDocument fresh;
        TestDefaultsOwner freshOwner(fresh);
        for (const auto& [name, makeCurrent] : test.added)
            freshOwner.addSaveableDefaultObject(kMarkers, setNamed(name), makeCurrent);
        const SaveableDefaultObjectList& sets = std::as_const(freshOwner).getSaveableDefaultObjects(kMarkers);
        EXPECT_EQ(namesOf(sets), test.names);
        EXPECT_EQ(flagsOf(sets), test.flags);
        EXPECT_EQ(freshOwner.getCurrentSaveableDefaultObject(kMarkers).getName(), test.current);
    }
}

TEST_F(SaveableListsTest, ReplacingTheListClonesItAndFlagsTheFirstSet)
{
    addThreeMarkerSets(false);
    SaveableDefaultObjectList given;
    for (const char* name : {"X", "Y", "Z"})
        given.push_back(setNamed(name).release());
    given[1].setCurrent(true);

    owner.setAllSaveableMarkerDefault(given);
    EXPECT_EQ(namesOf(markers()), (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_EQ(flagsOf(markers()), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(markers()[1].getId(), given[1].getId());
    EXPECT_NE(&markers()[1], &given[1]);

    owner.setAllSaveableMarkerDefault(SaveableDefaultObjectList());
    EXPECT_EQ(namesOf(markers()), (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST_F(SaveableListsTest, DeletingTheCurrentSetKeepsTheLastOneAndFlagsTheFirst)
{
    owner.addSaveableDefaultObject(kMarkers, setNamed("Only"), false);
    owner.deleteCurrentSaveableMarkerDefault();
    EXPECT_EQ(namesOf(markers()), (std::vector<std::string>{"Only"}));

    managedDocument fresh;
    TestDefaultsOwner second(fresh);
    second.addSaveableDefaultObject(kMarkers, setNamed("A"), false);
    second.addSaveableDefaultObject(kMarkers, setNamed("B"), true);
    second.deleteCurrentSaveableMarkerDefault();
    EXPECT_EQ(namesOf(second.getSaveableDefaultObjects(kMarkers)), (std::vector<std::string>{"A"}));
    EXPECT_EQ(flagsOf(second.getSaveableDefaultObjects(kMarkers)), (std::vector<bool>{true}));
}

TEST_F(SaveableListsTest, MakingAnIdentifierCurrentFlagsOnlyItsSets)
{
    addThreeMarkerSets(true);
    owner.setCurrentSaveableMarkerDefault(markers()[2].getId());
    EXPECT_EQ(flagsOf(markers()), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(owner.getCurrentSaveableMarkerDefault<StandInSet>()->value, 3);

    owner.setCurrentSaveableMarkerDefault(boost::uuids::uuid{});
    EXPECT_EQ(flagsOf(markers()), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(owner.getCurrentSaveableMarkerDefault<StandInSet>()->value, 1);
}

TEST_F(SaveableListsTest, ConstAccessOfAnUnaskedKindThrowsTheMapLookupWhileMutableAccessMakesTheFirstSet)
{
    try {
        std::as_const(owner).getCurrentSaveableDimensionDefault<StandInSet>();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(
                      "Expression mSaveableDefaultObjects.find(type) != mSaveableDefaultObjects.end() failed"),
                  std::string::npos);
    }
    EXPECT_EQ(owner.getCurrentSaveableDimensionDefault<StandInSet>()->value, 100);
    EXPECT_EQ(std::as_const(owner).getCurrentSaveableDimensionDefault<StandInSet>()->value, 100);
}

TEST_F(SaveableListsTest, EmptyKindsThrowWhenACurrentSetIsNeeded)
{
    owner.refusedSetKinds = {4};
    for (auto call : std::vector<std::function<void()>>{
             [&] { owner.getCurrentSaveableDefaultObject(kMarkers); },
             [&] { owner.setCurrentSaveableMarkerDefault(boost::uuids::uuid{}); }}) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("Expression !objs.empty() failed"), std::string::npos);
        }
    }
    EXPECT_EQ(owner.getLastSaveableDefaultObject(kMarkers), nullptr);
}

TEST_F(SaveableListsTest, TypedAccessFindsSetsByIdentifierAndRefusesAnotherClass)
{
    addThreeMarkerSets(false);
    EXPECT_EQ(owner.getSaveableMarkerDefault<StandInSet>(markers()[1].getId())->value, 2);
    EXPECT_EQ(std::as_const(owner).getSaveableMarkerDefault<StandInSet>(boost::uuids::uuid{}), nullptr);
    EXPECT_TRUE(throwsMissingObject([&] { owner.getCurrentSaveableMarkerDefault<AnnotationDefaults>(); }));

    StandInSet copied(9);
    copied.setName("D");
    owner.addSaveableMarkerDefault(copied, true);
    EXPECT_EQ(owner.getCurrentSaveableMarkerDefault<StandInSet>()->getId(), copied.getId());
    EXPECT_NE(owner.getCurrentSaveableMarkerDefault<StandInSet>(), &copied);
}

} // namespace defaults_owner_test
