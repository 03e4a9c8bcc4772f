#include "ZKCommon/tests/support/PreferencesTestSupport.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIO.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace preferences_test {

using preferences_test_support::ReportScene;
using preferences_test_support::storeBytes;
using preferences_test_support::storedBytes;
using preferences_test_support::uniqueKeyPath;
using testsupport::ByteBuilder;
using Bytes = std::vector<std::uint8_t>;

constexpr long unknownPreference = 272032337;
constexpr long typeMismatch = 272032175;

std::shared_ptr<SinglePref> makePref(unsigned id, const std::string& name, const std::any& value)
{
    return std::make_shared<SinglePref>(id, name, value);
}

// An engine with three preferences and the selectors of their types, on a key of its own.
class PreferencesTest : public ::testing::Test
{
protected:
    PreferencesTest() : mPath(uniqueKeyPath("Prefs"))
    {
        mEngine.registerIOSelector(persistPreference<long>);
        mEngine.registerIOSelector(persistPreference<bool>);
        mEngine.registerIOSelector(persistPreference<RGBColor>);
        prefs().insert(makePref(1, "Status Window", true));
        prefs().insert(makePref(5, "Autosave", 5L));
        prefs().insert(makePref(69, "Moving Color", RGBColor(96, 96, 96)));
    }

    PrefSet& prefs() { return mEngine.getAllPreferencesDeprecated(); }

    std::vector<std::string> mPath;
    PreferenceEngine mEngine;
    ReportScene mReports;
};

TEST_F(PreferencesTest, IdsBelowShortMaxRegisterAndASecondInsertReplaces)
{
    prefs().insert(makePref(32766, "Last", 1L));
    EXPECT_EQ(prefs().getPref(32766).getDescription(), "Last");
    try {
        prefs().insert(makePref(32767, "Too Far", 1L));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& thrown) {
        EXPECT_EQ(std::string(thrown.what()).rfind("Expression index < SHRT_MAX failed", 0), 0u) << thrown.what();
    }
    prefs().insert(makePref(5, "Autosave Again", 9L));
    prefs().insert(nullptr);
    EXPECT_EQ(prefs().getPref(5).getDescription(), "Autosave Again");
    EXPECT_EQ(prefs().getValue<long>(5), 9L);
    EXPECT_EQ(std::distance(prefs().begin(), prefs().end()), 32767); // empty slots included
    EXPECT_EQ(*prefs().begin(), nullptr);
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(PreferencesTest, UnknownIdIsAnsweredByTheDummyAfterAReport)
{
    const SinglePref& dummy = prefs().getPref(4000);
    EXPECT_EQ(dummy.getID(), 0u);
    EXPECT_EQ(dummy.getDescription(), "dummy");
    ASSERT_EQ(mReports.ids(), std::vector<long>{unknownPreference});
    EXPECT_NE(mReports.messagesOf(unknownPreference)[0].find("4000"), std::string::npos);

    prefs().getValue<bool>(4000) = false; // a caller writing through the reference changes no later answer
    prefs().setValue<bool>(4001, false);
    EXPECT_TRUE(prefs().getValue<bool>(4002));
    EXPECT_EQ(prefs().getValue<long>(4003), 0L); // the dummy is a bool
    EXPECT_EQ(mReports.messagesOf(typeMismatch).size(), 1u);
}

TEST_F(PreferencesTest, WrongTypeIsReportedAndAnswersADefaultValue)
{
    RGBColor& colour = prefs().getValue<RGBColor>(1);
    EXPECT_EQ(colour, RGBColor());
    colour = RGBColor(1, 2, 3);
    EXPECT_EQ(prefs().getValue<RGBColor>(1), RGBColor()); // the default is made again each time
    EXPECT_EQ(prefs().getValue<int>(5), 0);               // long and int are different types

    prefs().setValue<int>(5, 7);
    EXPECT_EQ(prefs().getValue<long>(5), 5L);
    prefs().setValue<long>(5, 7L);
    EXPECT_EQ(prefs().getValue<long>(5), 7L);

    const std::vector<std::string> reports = mReports.messagesOf(typeMismatch);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_NE(reports[0].find("Get pref isA failure: Status Window"), std::string::npos) << reports[0];
    EXPECT_NE(reports[2].find("Get pref isA failure: Autosave"), std::string::npos) << reports[2];
    EXPECT_NE(reports[3].find("Set pref isA failure: Autosave"), std::string::npos) << reports[3];
}

TEST_F(PreferencesTest, LoadReadsStoredValuesAndMarksTheRestAsDefault)
{
    storeBytes(mPath, "Autosave", ByteBuilder().i32(1829).i32(12).bytes());
    storeBytes(mPath, "Moving Color", ByteBuilder().i32(1830).u8(1).u8(2).u8(3).bytes()); // newer: ignored
    mEngine.load(mPath);
    EXPECT_EQ(prefs().getValue<long>(5), 12L);
    EXPECT_FALSE(mEngine.wasDefault(5));
    EXPECT_TRUE(mEngine.wasDefault(1));
    EXPECT_TRUE(mEngine.wasDefault(69));
    EXPECT_EQ(prefs().getValue<RGBColor>(69), RGBColor(96, 96, 96));
    try {
        mEngine.wasDefault(2);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& thrown) {
        EXPECT_EQ(std::string(thrown.what()).rfind("Expression mPrefSet.contains(key) failed", 0), 0u);
    }
}

TEST_F(PreferencesTest, FailureReadingOnePreferenceDoesNotStopTheOthers)
{
    storeBytes(mPath, "Status Window", ByteBuilder().i32(1829).bytes()); // too short for its bool
    storeBytes(mPath, "Autosave", Bytes{0x25, 0x07});                     // too short for the version
    storeBytes(mPath, "Moving Color", ByteBuilder().i32(1829).u8(1).u8(2).u8(3).bytes());
    mEngine.load(mPath);
    EXPECT_TRUE(prefs().getValue<bool>(1));
    EXPECT_EQ(prefs().getValue<long>(5), 5L);
    EXPECT_EQ(prefs().getValue<RGBColor>(69), RGBColor(1, 2, 3));
    EXPECT_FALSE(mEngine.wasDefault(69));
}

TEST_F(PreferencesTest, SelectorsRunInOrderUntilOneHandlesThePreference)
{
    PreferenceEngine engine;
    std::vector<std::string> calls;
    engine.registerIOSelector([&calls](SinglePref& pref, PersistentRepository&, SinglePref::ioType direction) {
        calls.push_back("first " + pref.getDescription() + (direction == SinglePref::read ? " read" : " write"));
        if (pref.getID() == 3)
            throw std::logic_error("broken");
        return pref.getID() == 1;
    });
    engine.registerIOSelector([&calls](SinglePref& pref, PersistentRepository&, SinglePref::ioType) {
        calls.push_back("second " + pref.getDescription());
        return false;
    });
    engine.getAllPreferencesDeprecated().insert(makePref(3, "C", 1L));
    engine.getAllPreferencesDeprecated().insert(makePref(1, "A", 1L));
    engine.getAllPreferencesDeprecated().insert(makePref(2, "B", 1L));
    engine.load(mPath);
    EXPECT_EQ(calls, (std::vector<std::string>{"first A read", "first B read", "second B", "first C read"}));
    calls.clear();
    engine.store();
    EXPECT_EQ(calls.front(), "first A write");
    EXPECT_EQ(engine.getAllPreferencesDeprecated().getValue<long>(2), 1L); // handled by none: unchanged
}

TEST_F(PreferencesTest, StoreWritesEachValueInItsStoredForm)
{
    prefs().setValue<long>(5, -2L);
    prefs().setValue<RGBColor>(69, RGBColor(10, 20, 30));
    mEngine.load(mPath);
    mEngine.store();
    EXPECT_EQ(storedBytes(mPath, "Autosave"), ByteBuilder().i32(1829).i32(-2).bytes()); // long: 4 bytes
    EXPECT_EQ(storedBytes(mPath, "Status Window"), ByteBuilder().i32(1829).u8(1).bytes());
    EXPECT_EQ(storedBytes(mPath, "Moving Color"), ByteBuilder().i32(1829).u8(10).u8(20).u8(30).bytes());

    PreferenceEngine again;
    again.registerIOSelector(persistPreference<long>);
    again.getAllPreferencesDeprecated().insert(makePref(5, "Autosave", 5L));
    again.load(mPath);
    EXPECT_EQ(again.getAllPreferencesDeprecated().getValue<long>(5), -2L);
}

TEST_F(PreferencesTest, DeletePrefRemovesOnlyTheStoredValue)
{
    mEngine.load(mPath);
    mEngine.store();
    mEngine.deletePref(5);
    EXPECT_FALSE(storedBytes(mPath, "Autosave").has_value());
    EXPECT_TRUE(storedBytes(mPath, "Status Window").has_value());
    EXPECT_EQ(prefs().getValue<long>(5), 5L);
    mEngine.store();
    EXPECT_TRUE(storedBytes(mPath, "Autosave").has_value());

    storeBytes(mPath, "dummy", ByteBuilder().i32(1829).bytes());
    mEngine.deletePref(77); // unknown: reported, and no stored value is touched
    EXPECT_TRUE(storedBytes(mPath, "dummy").has_value());
    EXPECT_EQ(mReports.ids(), std::vector<long>{unknownPreference});
}

TEST_F(PreferencesTest, ValueThatCannotBeWrittenLeavesNoPartialValue)
{
    mEngine.load(mPath);
    prefs().setValue<long>(5, static_cast<long>(std::int64_t{INT32_MAX} + 1)); // no 32-bit stored form
    mEngine.store();
    EXPECT_FALSE(storedBytes(mPath, "Autosave").has_value());
    EXPECT_TRUE(storedBytes(mPath, "Status Window").has_value());
    EXPECT_EQ(mReports.internalErrors(314002874), 1);
}

TEST(PreferencesEngineTest, WithoutAKeyEveryPreferenceKeepsItsDefault)
{
    PreferenceEngine engine;
    engine.registerIOSelector(persistPreference<long>);
    engine.getAllPreferencesDeprecated().insert(makePref(0, "Version", 3L));
    engine.load({});
    engine.store();
    EXPECT_EQ(engine.getAllPreferencesDeprecated().getValue<long>(0), 3L);
    EXPECT_TRUE(engine.wasDefault(0));
    EXPECT_EQ(&PreferenceEngine::getThePrefs(), &PreferenceEngine::getThePrefs());
}

} // namespace preferences_test
