#include "ZKCommon/tests/support/LayerTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include "ZKCommon/Layer/layerGroup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace layer_group_test {

using layer_test_support::InstalledLayerTypes;
using stream_test_support::ReportRecorder;

// A document: it owns the main group and reports the layers its objects use.
class TestDocument : public LayerOwner
{
public:
    explicit TestDocument(bool withDefaultSet = true) : group(this, withDefaultSet) {}

    const MainLayerGroup& getMainLayerGroup() const override { return group; }
    MainLayerGroup& getMainLayerGroup() override { return group; }
    const layerGroup& getLayerGroup() const override { return group; }
    layerGroup& getLayerGroup() override { return group; }
    void setLayerUsage(std::set<LayerID>& used, std::set<LayerID>& usedByDefaults) override
    {
        used.insert(usedLayers.begin(), usedLayers.end());
        usedByDefaults.insert(defaultLayers.begin(), defaultLayers.end());
    }
    const std::string& getTitle() const override { return title; }
    bool isLinked() const override { return linked; }

    // Adds a new set of that name to the document.
    layerSet& addSet(const std::string& name)
    {
        auto set = std::make_shared<layerSet>();
        set->setName(name);
        group.addLayerSet(set);
        return *set;
    }
    layerSet& set(const std::string& name) { return *group.layerSets().at(name); }

    MainLayerGroup group;
    std::set<LayerID> usedLayers;
    std::set<LayerID> defaultLayers;
    std::string title = "Plan 1";
    bool linked = true;
};

// A view of a document: its own group, whose sets are the document's.
class TestView : public LayerOwner
{
public:
    explicit TestView(TestDocument& document) : group(&document) {}

    const layerGroup& getLayerGroup() const override { return group; }
    layerGroup& getLayerGroup() override { return group; }

    layerGroup group;
};

class LayerGroupTest : public ::testing::Test
{
protected:
    InstalledLayerTypes layerTypes;
    TestDocument document;
};

// A group of `document` whose active set name is `name`, whether or not the document has such a set.
layerGroup groupNaming(TestDocument& document, const std::string& name)
{
    TestDocument namer(false);
    namer.addSet(name);
    layerGroup source(&namer);
    source.setActiveLayerSetName(name);
    return layerGroup(&document, source);
}

TEST_F(LayerGroupTest, ANewMainGroupHoldsTheDefaultSetAsItsActiveSet)
{
    EXPECT_EQ(document.group.size(), 1u);
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Default Set");
    EXPECT_EQ(&document.group.getLayerSet(), &document.set("Default Set"));
    EXPECT_EQ(document.group.which(), 256);
    EXPECT_EQ(&document.group.getMainLayerGroup(), &document.group);
    EXPECT_EQ(TestDocument(false).group.size(), 0u);
}

TEST_F(LayerGroupTest, GroupsWithoutAnOwnerUseTheDefaultGroup)
{
    layerGroup loose(nullptr);
    EXPECT_EQ(&loose.getMainLayerGroup(), &layerGroup::getDefaultLayerGroup());
    EXPECT_EQ(layerGroup::getDefaultLayerGroup().getActiveLayerSetName(), "Default Set");
    EXPECT_FALSE(loose.needToFixActiveSet());
    loose.setActiveLayerSetName("Default Set");
    EXPECT_EQ(&loose.getLayerSet(), &layerGroup::getDefaultLayerGroup().getLayerSet());
}

TEST_F(LayerGroupTest, AViewNamingAMissingSetDrawsWithACopyOfTheDefaultSetUntilFixed)
{
    layerGroup view = groupNaming(document, "Camera View Set");
    const layerSet& drawn = view.getLayerSet();
    EXPECT_EQ(&drawn, document.group.getFallbackLayerSet().get());
    EXPECT_NE(&drawn, &document.set("Default Set"));
    EXPECT_TRUE(drawn == layerSet::getDefaultLayerSet());

    EXPECT_TRUE(view.needToFixActiveSet());
    EXPECT_TRUE(view.fixActiveSet());
    EXPECT_EQ(view.getActiveLayerSetName(), "Default Set");
    EXPECT_EQ(&view.getLayerSet(), &document.set("Default Set"));
    EXPECT_FALSE(view.fixActiveSet());
}

TEST_F(LayerGroupTest, FixingWithoutADefaultSetTakesTheFirstSet)
{
    TestDocument other(false);
    other.addSet("Plan Set");
    other.addSet("Alpha");
    layerGroup view = groupNaming(other, "Camera View Set");
    EXPECT_TRUE(view.fixActiveSet());
    EXPECT_EQ(view.getActiveLayerSetName(), "Alpha");
}

TEST_F(LayerGroupTest, OnlyGroupsOfLinkedOwnersAreFixed)
{
    layerGroup view = groupNaming(document, "Camera View Set");
    document.linked = false;
    EXPECT_FALSE(view.needToFixActiveSet());
    EXPECT_FALSE(view.fixActiveSet());
    EXPECT_EQ(view.getActiveLayerSetName(), "Camera View Set");
}

TEST_F(LayerGroupTest, FallbackCopiesBelongToTheirDocument)
{
    TestDocument other;
    layerGroup view = groupNaming(document, "Missing");
    layerGroup otherView = groupNaming(other, "Missing");
    view.getLayerSet().addLayer(40, "Mine", 1);
    view.getLayerSet().getLayer(5).setName("Changed");
    EXPECT_FALSE(otherView.getLayerSet().isValidLayerID(40));
    EXPECT_EQ(otherView.getLayerSet().getLayer(5).getName(), "Framing, Roof Trusses");
    EXPECT_EQ(layerSet::getDefaultLayerSet().getLayer(5).getName(), "Framing, Roof Trusses");
    EXPECT_EQ(std::as_const(view).getSharedLayerSetPtr("Missing").get(), document.group.getFallbackLayerSet().get());
}

TEST_F(LayerGroupTest, AnUnknownActiveNameIsRefused)
{
    document.addSet("Plan Set");
    TestView view(document);
    view.group.setActiveLayerSetName("Plan Set");
    view.group.setActiveLayerSetName("Nothing");
    EXPECT_EQ(view.group.getActiveLayerSetName(), "Plan Set");
    view.group.setActiveLayerSetName("");
    EXPECT_EQ(view.group.getActiveLayerSetName(), "Plan Set");
    EXPECT_TRUE(view.group.hasLayerSet("Plan Set"));
    EXPECT_FALSE(view.group.hasLayerSet(""));
}

TEST_F(LayerGroupTest, RenamingKeepsTheActiveSetDeletingClearsIt)
{
    layerSet& set = document.group.getLayerSet();
    document.group.renameLayerSet("Default Set", "Plan Set");
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Plan Set");
    EXPECT_EQ(&document.group.getLayerSet(), &set);
    EXPECT_EQ(set.getName(), "Plan Set");
    EXPECT_FALSE(document.group.hasLayerSet("Default Set"));

    document.group.renameLayerSet("Nothing", "Else");
    EXPECT_EQ(document.group.size(), 1u);

    document.group.deleteLayerSet("Plan Set");
    EXPECT_EQ(document.group.getActiveLayerSetName(), "");
    EXPECT_EQ(document.group.size(), 0u);
}

TEST_F(LayerGroupTest, AddingSets)
{
    ReportRecorder reports;
    document.group.addLayerSet(nullptr);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("_set.get() != NULL"), std::string::npos);
    EXPECT_EQ(document.group.size(), 1u);

    layerSet& second = document.addSet("Second");
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Default Set") << "an active set stays active";
    EXPECT_EQ(document.set("Second").getName(), "Second");

    document.group.deleteLayerSet("Default Set");
    document.addSet("Third");
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Third") << "a group without an active set takes the new one";
    EXPECT_NE(&document.group.getLayerSet(), &second);
}

TEST_F(LayerGroupTest, ASetReplacingTheActiveSetUnderItsNameIsUsedFromThen)
{
    layerSet& old = document.group.getLayerSet();
    layerSet& replacement = document.addSet("Default Set");
    EXPECT_NE(&old, &replacement);
    EXPECT_EQ(&document.group.getLayerSet(), &replacement);
}

TEST_F(LayerGroupTest, AddingALayerGivesEverySetTheSameNewHiddenLayer)
{
    document.addSet("Camera View Set");
    document.addSet("Plan Set");
    document.group.getLayerSet().addLayer(33, "Taken", 1);
    const LayerID added = document.group.addLayer("Deck", 2);
    EXPECT_EQ(added, LayerID(34));
    for (const std::string name : {"Default Set", "Camera View Set", "Plan Set"}) {
        const layerSpec& deck = document.set(name).getLayer(34);
        EXPECT_EQ(deck.getName(), "Deck") << name;
        EXPECT_EQ(deck.getLineWeight(), 2) << name;
        EXPECT_FALSE(deck.getLayerSpecDisplayed()) << name;
    }
    EXPECT_TRUE(document.group.isLayerNameUsed("DECK"));
    EXPECT_FALSE(document.group.isLayerNameUsed("Porch"));
}

TEST_F(LayerGroupTest, BringingALayerOfTheSameNameAnswersTheExistingNumber)
{
    document.addSet("Plan Set");
    const LayerID walls = document.group.addLayer("Walls", 1);
    LayerSpecData incoming;
    incoming.setName("walls");
    const LayerID answered = document.group.addLayerFromDocument(incoming, 77, nullptr);
    EXPECT_EQ(answered, walls);
    EXPECT_FALSE(document.set("Plan Set").isValidLayerID(walls.getValue() + 1));
    EXPECT_EQ(document.group.addLayerFromDocument(std::nullopt, 77, nullptr), LayerID(77));
}

TEST_F(LayerGroupTest, BringingANewLayerAddsItEverywhereWithItsDataInTheActiveSet)
{
    document.addSet("Plan Set");
    LayerSpecData incoming;
    incoming.setName("Porch");
    incoming.setLineAttributes(LineAttributes(RGBColor(1, 2, 3), 5, 2));
    incoming.setLocked(true);
    const LayerID added =
        document.group.addLayerFromDocument(incoming, 77, [](unsigned short lineType) -> unsigned short {
            return static_cast<unsigned short>(lineType + 10);
        });
    EXPECT_EQ(added, LayerID(33));
    const layerSpec& active = document.set("Default Set").getLayer(added);
    EXPECT_EQ(active.getColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(active.getLineType(), 12);
    EXPECT_TRUE(active.getLayerSpecLocked());
    EXPECT_TRUE(active.getLayerSpecDisplayed());
    const layerSpec& other = document.set("Plan Set").getLayer(added);
    EXPECT_EQ(other.getName(), "Porch");
    EXPECT_EQ(other.getLineWeight(), 5);
    EXPECT_FALSE(other.getLayerSpecDisplayed());
}

TEST_F(LayerGroupTest, CopyingSetsBackFromAnEditedCopy)
{
    document.addSet("Keep");
    document.addSet("Drop");
    layerSet& kept = document.set("Keep");
    MainLayerGroup edited(nullptr, document.group);
    edited.deleteLayerSet("Drop");
    auto added = std::make_shared<layerSet>();
    added->setName("New");
    edited.addLayerSet(added);
    edited.layerSets().at("Keep")->addLayer(40, "Deck", 1);
    edited.setActiveLayerSetName("New");

    document.group.copyLayerSets(edited);
    EXPECT_FALSE(document.group.hasLayerSet("Drop"));
    EXPECT_EQ(document.group.layerSets().at("New"), added) << "new sets are shared with the copy";
    EXPECT_EQ(&document.set("Keep"), &kept) << "existing sets take the copy's content";
    EXPECT_EQ(kept.getLayer(40).getName(), "Deck");
    EXPECT_EQ(document.group.getActiveLayerSetName(), "New");
    EXPECT_EQ(document.group.size(), 3u);
}

TEST_F(LayerGroupTest, UniqueSetNames)
{
    EXPECT_EQ(document.group.getUniqueLayoutName(), "Layout Set 1");
    document.addSet("Layout Set 1");
    document.addSet("Layout Set 2");
    EXPECT_EQ(document.group.getUniqueLayoutName(), "Layout Set 3");
    EXPECT_EQ(document.group.getUniqueName("default set"), "default set 2");
    EXPECT_EQ(document.group.getUniqueName("Plan Set"), "Plan Set");
}

TEST_F(LayerGroupTest, ASavedActiveNameComesBack)
{
    document.addSet("Plan Set");
    layerSet& defaults = document.group.getLayerSet();
    {
        ActiveLayerSetSave save(document.group);
        document.group.setActiveLayerSetName("Plan Set");
        EXPECT_EQ(&document.group.getLayerSet(), &document.set("Plan Set"));
    }
    EXPECT_EQ(document.group.getActiveLayerSetName(), "Default Set");
    EXPECT_EQ(&document.group.getLayerSet(), &defaults);
}

TEST_F(LayerGroupTest, OwnersResolveLayersThroughTheirGroupsActiveSet)
{
    document.addSet("Plan Set").getLayer(-5).setLayerSpecLocked(true);
    TestView view(document);
    view.group.setActiveLayerSetName("Plan Set");
    EXPECT_EQ(&view.getLayer(-5), &document.set("Plan Set").getLayer(-5));
    EXPECT_TRUE(view.isLayerLocked(-5));
    EXPECT_FALSE(document.isLayerLocked(-5));
    EXPECT_EQ(&view.getMainLayerGroup(), &layerGroup::getDefaultLayerGroup())
        << "a view that does not answer its document's group gets the default group";
    EXPECT_EQ(&view.group.getMainLayerGroup(), &document.group);

    document.set("Plan Set").displayOverride(layerSet::kPlanLayersHidden);
    EXPECT_FALSE(view.isLayerDisplayed(-4));
    EXPECT_FALSE(view.setLayerDisplayed(-4, false));
    document.set("Plan Set").displayOverride(layerSet::kNoOverride);
    EXPECT_FALSE(view.isLayerDisplayed(-4));
    EXPECT_TRUE(document.isLayerDisplayed(-4));
}

TEST_F(LayerGroupTest, APlainGroupMakesItsReadSetOnFirstUse)
{
    TestView view(document);
    layerSet& read = view.group.getReadLayerSet();
    EXPECT_EQ(view.group.getActiveLayerSetName(), "Default Set");
    EXPECT_EQ(read.getLayerCount(), 200);
    EXPECT_TRUE(read.getLayer(33).getEmptyNameRead());
    EXPECT_TRUE(read.getLayer(199).getEmptyNameRead());
    EXPECT_FALSE(read.getLayer(32).getEmptyNameRead());
    EXPECT_EQ(&view.group.getReadLayerSet(), &read);
    EXPECT_EQ(view.group.storageLayerSets().size(), 1u);
    EXPECT_NE(&read, &document.set("Default Set"));

    EXPECT_EQ(&document.group.getReadLayerSet(), &document.group.getLayerSet());
    view.group.clear();
    EXPECT_TRUE(view.group.storageLayerSets().empty());
    EXPECT_EQ(view.group.getActiveLayerSetName(), "");
}

TEST_F(LayerGroupTest, UsageMarksComeFromTheDocument)
{
    document.addSet("Plan Set");
    document.usedLayers = {LayerID(-5), LayerID(400)};
    document.defaultLayers = {LayerID(3)};
    document.set("Plan Set").getLayer(7).setHasItems(true);
    TestView view(document);
    view.group.setUsage();
    for (const std::string name : {"Default Set", "Plan Set"}) {
        layerSet& set = document.set(name);
        EXPECT_TRUE(set.getLayer(-5).getHasItems()) << name;
        EXPECT_TRUE(set.getLayer(3).getHasDefaultItems()) << name;
        EXPECT_FALSE(set.getLayer(3).getHasItems()) << name;
        EXPECT_FALSE(set.getLayer(7).getHasItems()) << name;
        EXPECT_FALSE(set.isValidLayerID(400)) << name;
    }
    document.group.clearUsage();
    EXPECT_FALSE(document.set("Plan Set").getLayer(-5).getHasItems());
}

TEST_F(LayerGroupTest, LayerChangesReachEverySet)
{
    document.addSet("Plan Set");
    const LayerID deck = document.group.addLayer("Deck", 1);
    document.group.selectLayer(deck, true);
    document.group.selectLayer(999, true);
    EXPECT_TRUE(document.set("Plan Set").getLayer(deck).getSelected());
    EXPECT_FALSE(document.set("Plan Set").isValidLayerID(999));
    document.group.deselectLayers();
    EXPECT_FALSE(document.set("Default Set").getLayer(deck).getSelected());
    EXPECT_FALSE(document.set("Default Set").getLayer(0).getSelected());

    layerSpec* deckSpec = &document.group.getLayerSet().getLayer(deck);
    EXPECT_TRUE(document.group.canDeleteLayers({deckSpec}));
    document.group.duplicateLayers({deckSpec});
    EXPECT_EQ(document.set("Plan Set").getLayer(deck.getValue() + 1).getName(), "Deck 2");
    document.group.deleteLayers(std::vector<layerSpec*>{deckSpec});
    EXPECT_FALSE(document.set("Plan Set").isValidLayerID(deck));

    document.set("Plan Set").getLayer(2).setLineType(9);
    document.group.fixBadLineStyleIndexes(3);
    EXPECT_EQ(document.set("Plan Set").getLayer(2).getLineType(), 0);

    document.set("Plan Set").getLayer(-5).setName("Openings");
    document.group.resetNames();
    EXPECT_EQ(document.set("Plan Set").getLayer(-5).getName(), "Doors");
}

TEST_F(LayerGroupTest, ASpecOfOneSetIsCopiedIntoAllUnderItsNumber)
{
    document.addSet("Plan Set");
    layerSpec& source = document.set("Default Set").getLayer(-5);
    source.setColor(RGBColor(7, 8, 9));
    source.setName("Walls,  Normal");
    document.group.addLayer(-5, source);
    for (const std::string name : {"Default Set", "Plan Set"}) {
        const layerSet& set = document.set(name);
        EXPECT_EQ(set.getLayer(-5).getColor(), RGBColor(7, 8, 9)) << name;
        EXPECT_NE(set.getLayer(-5).getName(), set.getLayer(-23).getName()) << name << ": names made unique";
    }
}

TEST_F(LayerGroupTest, MissingLayersAreSharedWithAndFromTheActiveSet)
{
    document.addSet("Plan Set").addLayer(50, "Only in plan", 1);
    document.group.getLayerSet().addLayer(60, "Only in default", 1);
    document.group.addMissingLayersToActive();
    EXPECT_TRUE(document.set("Default Set").isValidLayerID(50));
    EXPECT_FALSE(document.set("Plan Set").isValidLayerID(60));
    document.group.addMissingLayers();
    EXPECT_TRUE(document.set("Plan Set").isValidLayerID(60));
}

TEST_F(LayerGroupTest, MainGroupCopiesAreDeep)
{
    document.addSet("Plan Set");
    MainLayerGroup copy(nullptr, document.group);
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.getActiveLayerSetName(), "Default Set");
    EXPECT_NE(copy.layerSets().at("Plan Set").get(), &document.set("Plan Set"));
    EXPECT_TRUE(*copy.layerSets().at("Plan Set") == document.set("Plan Set"));

    TestDocument target;
    target.addSet("Gone");
    target.group = copy;
    EXPECT_FALSE(target.group.hasLayerSet("Gone"));
    EXPECT_EQ(target.group.size(), 2u);
    EXPECT_NE(target.group.layerSets().at("Plan Set").get(), copy.layerSets().at("Plan Set").get());
    EXPECT_FALSE(target.group.hasReadLayerSet());
}

TEST_F(LayerGroupTest, IteratorsVisitTheMainGroupsSetsInNameOrder)
{
    document.addSet("Plan Set");
    document.addSet("Camera View Set");
    TestView view(document);
    std::vector<std::string> names;
    for (layerGroupIterator walk(view.group); walk.next();)
        names.push_back(walk.getSet().getName());
    EXPECT_EQ(names, (std::vector<std::string>{"Camera View Set", "Default Set", "Plan Set"}));

    constLayerGroupIterator constWalk(std::as_const(view.group));
    ASSERT_TRUE(constWalk.next());
    EXPECT_EQ(constWalk.getSet().getName(), "Camera View Set");
}

} // namespace layer_group_test
