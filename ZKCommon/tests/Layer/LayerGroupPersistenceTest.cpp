#include "ZKCommon/tests/support/LayerTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include "ZKCommon/Layer/layerGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace layer_group_persistence_test {

using layer_test_support::Bytes;
using layer_test_support::InstalledLayerTypes;
using layer_test_support::readFrom;
using layer_test_support::writtenBytes;
using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

constexpr long kDamagedDataId = 272030113;

class Document : public LayerOwner
{
public:
    Document() : group(this, false) {}

    const MainLayerGroup& getMainLayerGroup() const override { return group; }
    MainLayerGroup& getMainLayerGroup() override { return group; }
    const layerGroup& getLayerGroup() const override { return group; }
    layerGroup& getLayerGroup() override { return group; }
    void setLayerUsage(std::set<LayerID>& used, std::set<LayerID>& usedByDefaults) override
    {
        used.insert(usedLayers.begin(), usedLayers.end());
        usedByDefaults.insert(usedLayers.begin(), usedLayers.end());
    }
    bool isLinked() const override { return true; }

    layerSet& addSet(const std::string& name)
    {
        auto set = std::make_shared<layerSet>();
        set->setName(name);
        group.addLayerSet(set);
        return *set;
    }

    MainLayerGroup group;
    std::set<LayerID> usedLayers;
};

// A view of a document with a title; its group finds the sets through the document.
class View : public LayerOwner
{
public:
    View(Document& document, std::string title) : group(this), mDocument(document), mTitle(std::move(title)) {}

    const MainLayerGroup& getMainLayerGroup() const override { return mDocument.group; }
    MainLayerGroup& getMainLayerGroup() override { return mDocument.group; }
    const layerGroup& getLayerGroup() const override { return group; }
    layerGroup& getLayerGroup() override { return group; }
    const std::string& getTitle() const override { return mTitle; }

    layerGroup group;

private:
    Document& mDocument;
    std::string mTitle;
};

// The stored form of a main group holding the one set.
Bytes storedGroupWith(layerSet& set)
{
    ByteBuilder bytes;
    bytes.i32(1).raw(writtenBytes(set)).str(set.getName());
    return bytes.bytes();
}

class LayerGroupPersistenceTest : public ::testing::Test
{
protected:
    InstalledLayerTypes layerTypes;
    ReportRecorder reports;
    Document document;
};

TEST_F(LayerGroupPersistenceTest, AMainGroupWritesItsSetsInNameOrderAndTheActiveName)
{
    layerSet& defaults = document.addSet("Default Set");
    layerSet& camera = document.addSet("Camera View Set");
    camera.getLayer(5).setColor(RGBColor(1, 2, 3));

    const Bytes expected = ByteBuilder()
                               .i32(2)
                               .raw(writtenBytes(camera))
                               .raw(writtenBytes(defaults))
                               .str("Default Set")
                               .bytes();
    EXPECT_EQ(writtenBytes(document.group), expected);
}

TEST_F(LayerGroupPersistenceTest, AViewGroupWritesOnlyItsSetName)
{
    document.addSet("Default Set");
    document.addSet("Camera View Set");
    View view(document, "Camera 1");
    view.group.setActiveLayerSetName("Camera View Set");
    EXPECT_EQ(writtenBytes(view.group), ByteBuilder().i32(0).str("Camera View Set").bytes());
}

TEST_F(LayerGroupPersistenceTest, AMissingActiveNameIsRepairedBeforeWriting)
{
    document.addSet("Plan");
    document.addSet("Other");
    document.group.deleteLayerSet("Plan");
    ASSERT_EQ(document.group.getActiveLayerSetName(), "");
    const Bytes written = writtenBytes(document.group);
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Other");
    const Bytes name = ByteBuilder().str("Other").bytes();
    ASSERT_GE(written.size(), name.size());
    EXPECT_TRUE(std::equal(name.rbegin(), name.rend(), written.rbegin()));
}

TEST_F(LayerGroupPersistenceTest, ReadingBringsBackTheSetsAndTheActiveName)
{
    layerSet& defaults = document.addSet("Default Set");
    document.addSet("Camera View Set").getLayer(7).setLayerSpecDisplayed(false);
    document.group.setActiveLayerSetName("Camera View Set");
    const Bytes stored = writtenBytes(document.group);

    Document copy;
    readFrom(copy.group, stored, currentStreamVersion);
    EXPECT_EQ(copy.group.size(), 2u);
    EXPECT_EQ(copy.group.getActiveLayerSetName(), "Camera View Set");
    EXPECT_FALSE(copy.group.getLayerSet().getLayer(7).getLayerSpecDisplayed());
    EXPECT_EQ(*copy.group.layerSets().at("Default Set"), defaults);
    EXPECT_TRUE(copy.group.hasReadLayerSet());
}

TEST_F(LayerGroupPersistenceTest, StreamsBeforeVersion485HoldNoGroup)
{
    document.addSet("Default Set");
    std::vector<unsigned char> data = {1, 0, 0, 0};
    Dyn_BuffIOStream stream(data, 484, baseIOStream::in);
    document.group.read(stream);
    EXPECT_EQ(document.group.size(), 0u);
    EXPECT_EQ(document.group.getActiveLayerSetName(), "");
    EXPECT_EQ(stream.getPosition(), 0u);
}

TEST_F(LayerGroupPersistenceTest, AStreamEndingAfterTheSetsFallsBackOnTheFirstSet)
{
    layerSet set;
    set.setName("Working");
    const Bytes stored = ByteBuilder().i32(1).raw(writtenBytes(set)).bytes();
    readFrom(document.group, stored, currentStreamVersion);
    EXPECT_EQ(reports.ids(), std::vector<long>{kDamagedDataId});
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Working");
}

TEST_F(LayerGroupPersistenceTest, AnActiveNameOfNoReadSetFallsBackOnTheFirstSet)
{
    layerSet set;
    set.setName("Working");
    const Bytes stored = ByteBuilder().i32(1).raw(writtenBytes(set)).str("Gone").bytes();
    readFrom(document.group, stored, currentStreamVersion);
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Working");
    EXPECT_TRUE(reports.ids().empty());
}

TEST_F(LayerGroupPersistenceTest, SetCountsThatCannotFitAreRefused)
{
    for (const std::int32_t count : {-1, 2, 1000000}) {
        SCOPED_TRACE(count);
        const Bytes stored = ByteBuilder().i32(count).str("").bytes();
        EXPECT_THROW(readFrom(document.group, stored, currentStreamVersion), baseIOStream::exception);
    }
}

TEST_F(LayerGroupPersistenceTest, OldActiveLayerRecordsHoldTheNameByVersion)
{
    std::string name;
    OldActiveLayer record(name);
    char field[32] = "Plan Set";
    readFrom(record, ByteBuilder().raw(Bytes(field, field + sizeof(field))).bytes(), 299);
    EXPECT_EQ(name, "Plan Set");
    readFrom(record, ByteBuilder().str("Camera Set").bytes(), 300);
    EXPECT_EQ(name, "Camera Set");

    EXPECT_TRUE(writtenBytes(record).empty());
    EXPECT_EQ(reports.assertionTexts().size(), 1u);
}

// Old files stored a copy of its set with every view.
class ReadViewsTest : public LayerGroupPersistenceTest
{
protected:
    // A view whose group read a copy of a new "Default Set" changed by `change`.
    std::unique_ptr<View> readView(const std::string& title, const std::function<void(layerSet&)>& change)
    {
        layerSet set;
        change(set);
        auto view = std::make_unique<View>(document, title);
        readFrom(view->group, storedGroupWith(set), currentStreamVersion);
        return view;
    }
};

TEST_F(ReadViewsTest, EqualCopiesShareOneSetAndADifferentCopyIsNamedAfterItsView)
{
    const auto unchanged = [](layerSet&) {};
    const auto first = readView("Plan 1", unchanged);
    first->group.addLayerSetsFromRead(false);
    const auto second = readView("Plan 2", unchanged);
    second->group.addLayerSetsFromRead(false);
    const auto third = readView("Plan 3", [](layerSet& set) { set.getLayer(5).setLayerSpecDisplayed(false); });
    third->group.addLayerSetsFromRead(false);

    EXPECT_EQ(document.group.size(), 2u);
    EXPECT_EQ(&first->group.getLayerSet(), &second->group.getLayerSet());
    EXPECT_EQ(third->group.getActiveLayerSetName(), "Default Set - Plan 3");
    EXPECT_FALSE(third->group.getLayerSet().getLayer(5).getLayerSpecDisplayed());
}

TEST_F(ReadViewsTest, AsANewSetTheCopyGetsAUniqueNameAndMissingLayersReachEverySet)
{
    readView("Plan 1", [](layerSet&) {})->group.addLayerSetsFromRead(false);
    const auto view = readView("Plan 2", [](layerSet& set) { set.addLayer(40, "Notes", 1); });
    view->group.addLayerSetsFromRead(true);

    EXPECT_EQ(view->group.getActiveLayerSetName(), "Default Set 2");
    for (const auto& [name, set] : document.group.layerSets()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(set->isValidLayerID(40));
    }
}

// A document with layers 33 to 36 in two sets; only 35 is used, 33 to 35 were unnamed in the old file except
// 34 in one set.
class PurgeDocument
{
public:
    PurgeDocument()
    {
        document.addSet("Default Set");
        document.addSet("Camera View Set");
        for (const char* name : {"a", "b", "c", "d"})
            document.group.addLayer(name, 1);
        for (const auto& entry : document.group.layerSets())
            for (const std::int32_t number : {33, 34, 35})
                entry.second->getLayer(number).setEmptyNameRead(true);
        document.group.layerSets().at("Camera View Set")->getLayer(34).setEmptyNameRead(false);
        document.usedLayers = {35};
    }

    bool purged() const { return !document.group.layerSets().at("Default Set")->isValidLayerID(33); }

    Document document;
};

class PurgeTest : public ::testing::Test
{
protected:
    ~PurgeTest() override { setPurgePreference(false); }

    static void setPurgePreference(bool on)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefLegacyPurgeUnusedLayers, "Legacy Purge Unused Layers", std::any(on ? 1L : 0L)));
    }

    InstalledLayerTypes layerTypes;
};

TEST_F(PurgeTest, OnlyUnusedLayersUnnamedInEverySetArePurged)
{
    PurgeDocument purge;
    purge.document.group.purgeUnusedLayers();
    for (const auto& [name, set] : purge.document.group.layerSets()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(set->isValidLayerID(33));
        EXPECT_TRUE(set->isValidLayerID(34));
        EXPECT_TRUE(set->isValidLayerID(35));
        EXPECT_TRUE(set->isValidLayerID(36));
    }
}

TEST_F(PurgeTest, PurgingDependsOnVersionKindAndPreference)
{
    struct Case
    {
        int version;
        bool isLayout;
        bool preference;
        bool purges;
    };
    for (const Case& c : std::vector<Case>{{1000, true, false, true},
                                           {1031, true, true, false},
                                           {974, false, false, false},
                                           {974, false, true, true},
                                           {975, false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.version) + (c.isLayout ? " layout" : " plan") +
                     (c.preference ? " on" : " off"));
        PurgeDocument purge;
        setPurgePreference(c.preference);
        purge.document.group.purgeUnusedLayersCheck(c.version, c.isLayout);
        EXPECT_EQ(purge.purged(), c.purges);
    }
}

} // namespace layer_group_persistence_test
