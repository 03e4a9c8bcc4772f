#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKCommon/DataTypes/NVPublisher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace named_values_test {

template <typename Publisher>
class FunctionGetter : public NVGetter
{
public:
    explicit FunctionGetter(std::function<std::any(const Publisher&)> get) : mGet(std::move(get)) {}
    std::any operator()(const NVPublisher& publisher) const override
    {
        return mGet(dynamic_cast<const Publisher&>(publisher));
    }

private:
    std::function<std::any(const Publisher&)> mGet;
};

template <typename Publisher, typename T>
class MemberSetter : public NVSetter
{
public:
    explicit MemberSetter(T Publisher::*member) : mMember(member) {}
    bool operator()(NVPublisher& publisher, const std::any& value) const override
    {
        dynamic_cast<Publisher&>(publisher).*mMember = std::any_cast<T>(value);
        return true;
    }

private:
    T Publisher::*mMember;
};

template <typename T>
class TypedEqualTest : public NVEqualTest
{
public:
    bool operator()(const std::any& first, const std::any& second) const override
    {
        return std::any_cast<T>(first) == std::any_cast<T>(second);
    }
};

// A publisher whose values are members of this class; the table is filled by a function the test chooses.
class Door : public NVPublisher
{
public:
    int mWidth = 3;
    double mHeight = 2.5;
    bool mHinged = true;
    float mWeight = 1.5f;
    long mCount = 7;
    short mPanels = 4;
    std::string mLabel = "front";

    static NVPairMap sTable;
    static int sFillCount;
    static std::function<void(NVPairMap&)> sFill;

    template <typename T>
    static void add(NVPairMap& table, const std::string& name, bool exposed, T Door::*member, bool writable)
    {
        auto getter = std::make_shared<FunctionGetter<Door>>([member](const Door& door) { return std::any(door.*member); });
        std::shared_ptr<NVSetter> setter;
        if (writable)
            setter = std::make_shared<MemberSetter<Door, T>>(member);
        table.emplace(name, NVPair(name, exposed, getter, setter, std::make_shared<TypedEqualTest<T>>()));
    }

    static void addAll(NVPairMap& table)
    {
        add(table, "width", true, &Door::mWidth, true);
        add(table, "height", true, &Door::mHeight, false);
        add(table, "hinged", false, &Door::mHinged, true);
        add(table, "weight", true, &Door::mWeight, true);
        add(table, "count", true, &Door::mCount, true);
        add(table, "panels", true, &Door::mPanels, true);
        add(table, "label", false, &Door::mLabel, true);
    }

    using NVPublisher::removeNVP;

protected:
    NVPairMap& getNVPairMapImpl() const override { return sTable; }
    void generateNVPsImpl(NVPairMap& table) const override
    {
        ++sFillCount;
        sFill(table);
    }
};

NVPublisher::NVPairMap Door::sTable;
int Door::sFillCount = 0;
std::function<void(NVPublisher::NVPairMap&)> Door::sFill;

// A second publishing class, with a table of its own.
class Cabinet : public NVPublisher
{
public:
    static NVPairMap sTable;
    static int sFillCount;

protected:
    NVPairMap& getNVPairMapImpl() const override { return sTable; }
    void generateNVPsImpl(NVPairMap& table) const override
    {
        ++sFillCount;
        table.emplace("sill", NVPair("sill", true,
                                     std::make_shared<FunctionGetter<Cabinet>>([](const Cabinet&) { return std::any(1); }),
                                     nullptr, std::make_shared<TypedEqualTest<int>>()));
    }
};

NVPublisher::NVPairMap Cabinet::sTable;
int Cabinet::sFillCount = 0;

class NamedValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Door::sTable.clear();
        Door::sFillCount = 0;
        Door::sFill = &Door::addAll;
        Cabinet::sTable.clear();
        Cabinet::sFillCount = 0;
    }

    std::vector<std::string> sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }

    Door mDoor;
};

TEST_F(NamedValuesTest, ExposedOnlyHidesUnexposedPairs)
{
    EXPECT_FALSE(mDoor.getNVP("hinged", true));
    ASSERT_TRUE(mDoor.getNVP("hinged", false));
    EXPECT_EQ(mDoor.getNVP("hinged", false)->getName(), "hinged");
    EXPECT_TRUE(mDoor.getNVP("width", true));
    EXPECT_FALSE(mDoor.getNVP("missing", false));

    EXPECT_EQ(sorted(mDoor.getNVNames(true)),
              (std::vector<std::string>{"count", "height", "panels", "weight", "width"}));
    EXPECT_EQ(mDoor.getNVNames(false).size(), 7u);
    EXPECT_EQ(Door::sFillCount, 1);
}

TEST_F(NamedValuesTest, ConstPublisherGivesReadableConstHandles)
{
    const Door& door = mDoor;
    const std::optional<const NVPairInst> width = door.getNVP("width", true);
    ASSERT_TRUE(width);
    EXPECT_EQ(std::any_cast<int>(width->getValue()), 3);
    EXPECT_FALSE(door.getNVP("label", true));
}

TEST_F(NamedValuesTest, ClassWithoutPairsIsAskedAgainAtEveryRequest)
{
    Door::sFill = [](NVPublisher::NVPairMap&) {};
    EXPECT_TRUE(mDoor.getNVNames(false).empty());
    EXPECT_TRUE(mDoor.getNVNames(false).empty());
    EXPECT_EQ(Door::sFillCount, 2);
}

TEST_F(NamedValuesTest, WhileOneClassFillsItsTableOtherTablesAreReturnedAsTheyAre)
{
    Cabinet cabinet;
    std::vector<std::string> seenWhileFilling;
    Door::sFill = [&](NVPublisher::NVPairMap& table) {
        seenWhileFilling = cabinet.getNVNames(false);
        Door::addAll(table);
    };
    mDoor.getNVNames(false);
    EXPECT_TRUE(seenWhileFilling.empty());
    EXPECT_EQ(Cabinet::sFillCount, 0);
    EXPECT_EQ(cabinet.getNVNames(false), std::vector<std::string>{"sill"});
}

TEST_F(NamedValuesTest, FillingFlagIsClearedWhenFillingThrows)
{
    Door::sFill = [](NVPublisher::NVPairMap&) { throw std::runtime_error("broken table"); };
    EXPECT_THROW(mDoor.getNVNames(false), std::runtime_error);
    Cabinet cabinet;
    EXPECT_EQ(cabinet.getNVNames(false), std::vector<std::string>{"sill"});
}

TEST_F(NamedValuesTest, RemoveNVPDropsAPairFromATable)
{
    Door::sFill = [](NVPublisher::NVPairMap& table) {
        Door::addAll(table);
        Door::removeNVP(table, "width");
        Door::removeNVP(table, "not there");
    };
    EXPECT_FALSE(mDoor.getNVP("width", false));
    EXPECT_EQ(mDoor.getNVNames(false).size(), 6u);
}

TEST_F(NamedValuesTest, ValueAsStringByType)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hinged", "True"}, {"height", "2.5"}, {"width", "3"},       {"count", "7"},
        {"panels", "4"},    {"label", "front"}, {"weight", ""}};
    for (const auto& [name, text] : cases)
        EXPECT_EQ(mDoor.getNVP(name, false)->getValueAsString(), text) << name;

    mDoor.mHinged = false;
    mDoor.mHeight = 1.0 / 3.0;
    EXPECT_EQ(mDoor.getNVP("hinged", false)->getValueAsString(), "False");
    EXPECT_EQ(mDoor.getNVP("height", false)->getValueAsString(), "0.333333");
}

TEST_F(NamedValuesTest, EqualityNeedsTheSameTypeThenUsesTheFirstPairsTest)
{
    Door other;
    other.mHeight = 3.0;
    const NVPairInst width(std::string("width"), mDoor);
    const NVPairInst height(std::string("height"), other);
    EXPECT_FALSE(NVPairInst::isValueSameType(width, height));
    EXPECT_FALSE(NVPairInst::isValueEqual(width, height));

    const NVPairInst otherWidth(std::string("width"), other);
    EXPECT_TRUE(NVPairInst::isValueSameType(width, otherWidth));
    EXPECT_TRUE(NVPairInst::isValueEqual(width, otherWidth));
    other.mWidth = 4;
    EXPECT_FALSE(NVPairInst::isValueEqual(width, otherWidth));
}

TEST_F(NamedValuesTest, SettingWritesWritablePairsAndRefusesReadOnlyOnes)
{
    NVPairInst width = *mDoor.getNVP("width", true);
    EXPECT_TRUE(width.isSettable());
    width.setValue(std::any(9));
    EXPECT_EQ(mDoor.mWidth, 9);

    NVPairInst height = *mDoor.getNVP("height", true);
    EXPECT_FALSE(height.isSettable());
    try {
        height.setValue(std::any(7.0));
        FAIL() << "a read-only pair was set";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "Can't obtain setter for 'height'. This value is not writable.");
    }
    EXPECT_EQ(mDoor.mHeight, 2.5);
}

TEST_F(NamedValuesTest, UnknownNameThrowsFromEveryOperationThatNeedsThePair)
{
    NVPairInst unknown(std::string("x"), mDoor);
    const std::string message = "A name-value pair named 'x' doesn't exist for this NVPublisher.";
    const std::vector<std::function<void()>> operations = {
        [&] { unknown.getValue(); },
        [&] { unknown.setValue(std::any(1)); },
        [&] { unknown.isSettable(); },
        [&] { unknown.getValueAsString(); },
        [&] { NVPairInst::isValueEqual(unknown, unknown); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const std::domain_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    EXPECT_EQ(unknown.getName(), "x");
}

TEST_F(NamedValuesTest, ForEachVisitsEveryPairAndAnEmptyFunctionThrows)
{
    std::vector<std::string> visited;
    mDoor.forEachNVP([&](NVPairInst& pair) { visited.push_back(pair.getName()); });
    EXPECT_EQ(sorted(visited), sorted(mDoor.getNVNames(false)));
    EXPECT_THROW(mDoor.forEachNVP(std::function<void(NVPairInst&)>()), std::bad_function_call);
}

TEST(NVPublisherDialogName, UnderscoresBecomeSpacesAndWordsStartUpperCase)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"door_type", "Door Type"}, {"swing_side", "Swing Side"}, {"a__b", "A  B"}, {"_lead", " Lead"},
        {"mixedCase_x", "MixedCase X"}, {"two words", "Two words"}, {"", ""}, {"trailing_", "Trailing "}};
    for (const auto& [name, dialogName] : cases)
        EXPECT_EQ(NVPublisher::getDialogName(name), dialogName) << name;
}

} // namespace named_values_test
