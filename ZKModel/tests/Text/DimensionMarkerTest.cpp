// Dimension markers: made by the plan from the document's defaults, anchoring the orphaned marks of dimension
// lines, and deleted once no line uses them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Text/CalloutDefaults.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/MarkerDefaults.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"

namespace dimension_marker_test {

using dimension_test_support::markAt;

// Defaults that make only marker sets and the callout set new markers take their fixed diameter from: the
// first marker set holds a marker of radius 3 with a line of 20.
class MarkerSetsOwner : public DefaultsOwner
{
public:
    using DefaultsOwner::DefaultsOwner;

protected:
    void createDefaultObject(DefaultObjectType) override {}
    void createSaveableDefaultObject(SaveableDefaultObjectType kind) override
    {
        if (kind == SaveableDefaultObjectType::Callout)
            addSaveableDefaultObject(kind, std::make_unique<CalloutDefaults>(), true);
        if (kind != SaveableDefaultObjectType::Marker)
            return;
        auto set = std::make_unique<MarkerDefaults>();
        set->getMarkerObj().setRadius(3);
        set->getMarkerObj().setLineLen(20);
        addSaveableDefaultObject(kind, std::move(set), true);
    }
};

// The markers of the plan's picture, in slot order.
std::vector<Marker*> markersIn(const basePlan& plan)
{
    std::vector<Marker*> found;
    const picture::CADList& objects = plan.getPicture()->getCADList();
    for (long slot = 0; slot < objects.getCount(); ++slot)
        if (auto* const marker = dynamic_cast<Marker*>(objects.at(slot)))
            found.push_back(marker);
    return found;
}

class DimensionMarkerTest : public ::testing::Test
{
protected:
    void SetUp() override { info.defaults = &defaults; }
    // The plan does not own its dimension lines.
    void TearDown() override { plan.clearDimList(); }

    std::vector<Marker*> markers() const { return markersIn(plan); }

    // A manual line from (0, 0) to (100, 0), listed in the plan.
    dimenLine* listedLine()
    {
        return new dimenLine(Vector3(0.0, 1.0, 0.0), Location3(0.0, 0.0, 0.0), Location3(100.0, 0.0, 0.0), 12.0,
                             &plan, view, dimenLine::kManual);
    }

    Marker* userMarker()
    {
        auto* const marker = new Marker();
        plan.getPicture()->addA(marker, -1, false);
        return marker;
    }

    material_test_support::FakePlanInfoResolver resolver;
    dimension_test_support::DefaultsTable dimensionDefaults;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    MarkerSetsOwner defaults{document};
    room_test_support::FloorPlan plan{document, 1};
    dimension_test_support::PlainView view;
};

TEST_F(DimensionMarkerTest, PlanMakesACrossMarkerFromTheCurrentDefaults)
{
    Marker* const marker = plan.createDimensionMarker(location(5, 6), LayerID(7));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(markers(), std::vector<Marker*>{marker});
    EXPECT_EQ(marker->getBasePlanPtr(), &plan);
    EXPECT_EQ(marker->getCenter(), location(5, 6));
    EXPECT_DOUBLE_EQ(marker->getCharSize(), 9) << "the dimension defaults' number height";
    EXPECT_DOUBLE_EQ(marker->trueRadius(), 3) << "the marker defaults' radius";
    EXPECT_DOUBLE_EQ(marker->getCrossSectionVector().getVectorLength(), 20) << "the marker defaults' size";
    EXPECT_EQ(marker->getStyle(), CrossMarker);
    EXPECT_EQ(marker->getRawLayerIndex(), LayerID(7));
    EXPECT_TRUE(marker->getMarkerOption());
}

TEST_F(DimensionMarkerTest, PlanWithoutPictureHandsTheMarkerToTheCaller)
{
    model_test_support::TestPlan bare(document);
    const std::unique_ptr<Marker> marker(bare.createDimensionMarker(location(1, 1), LayerID(2)));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPicture(), nullptr);
    EXPECT_TRUE(marker->getMarkerOption());
}

struct MissingCase
{
    const char* what;
    bool planInfo;
    bool dimensionDefault;
    bool defaultsOwner;
};

TEST_F(DimensionMarkerTest, MissingDefaultsMakeNothing)
{
    const MissingCase cases[] = {{"plan information", false, true, true},
                                 {"dimension defaults", true, false, true},
                                 {"defaults owner", true, true, false}};
    for (const MissingCase& c : cases) {
        block_test_support::BlockPlanInfo otherInfo;
        otherInfo.defaults = c.defaultsOwner ? &defaults : nullptr;
        block_test_support::BlockDocument otherDocument(c.planInfo ? &otherInfo : nullptr);
        room_test_support::FloorPlan otherPlan(otherDocument, 1);
        const auto savedCurrent = dimensionDefaults.current;
        if (!c.dimensionDefault)
            dimensionDefaults.current = nullptr;
        EXPECT_THROW(otherPlan.createDimensionMarker(location(), LayerID(0)), ArtException) << c.what;
        dimensionDefaults.current = savedCurrent;
        EXPECT_TRUE(markersIn(otherPlan).empty()) << c.what;
    }
}

TEST_F(DimensionMarkerTest, OrphanedMarksAreAnchoredOnNewDimensionMarkers)
{
    dimension_test_support::MarkedObject object;
    dimenLine* const line = listedLine();
    line->dMark = {markAt(0.0, 0.0, &object), markAt(30.0, 5.0), markAt(60.0, 0.0, &object)};
    line->anchorOrphanedMarks();
    ASSERT_EQ(line->dMark.size(), 3u);
    ASSERT_EQ(markers().size(), 1u);
    Marker* const marker = markers()[0];
    EXPECT_EQ(line->dMark[1].getMarkedObject(), marker);
    EXPECT_EQ(marker->getCenter(), location(30.0, -5.0)) << "beside the line, to its right";
    EXPECT_EQ(marker->getRawLayerIndex(), line->getLayerIndex());

    line->dMark.push_back(markAt(90.0));
    line->setType(dimenLine::kTemporary);
    line->anchorOrphanedMarks();
    EXPECT_EQ(line->dMark.size(), 3u) << "a temporary line drops its orphans";
    EXPECT_EQ(markers().size(), 1u);
    EXPECT_THROW(line->createMarker(nullptr, location()), ArtException);
}

TEST_F(DimensionMarkerTest, MarkerThatNoPictureTookIsNotKept)
{
    model_test_support::TestPlan bare(document);
    dimension_test_support::MarkedObject object;
    dimenLine line(Vector3(0.0, 1.0, 0.0), Location3(0.0, 0.0, 0.0), Location3(100.0, 0.0, 0.0), 12.0, &bare, view,
                   dimenLine::kManual);
    line.dMark = {markAt(0.0, 0.0, &object), markAt(30.0, 5.0), markAt(60.0, 0.0, &object)};
    line.anchorOrphanedMarks();
    EXPECT_EQ(line.dMark.size(), 2u) << "the orphan is dropped, not anchored on an unplaced marker";
}

TEST_F(DimensionMarkerTest, CleanUpDeletesOnlyUnusedDimensionMarkers)
{
    dimenLine* const line = listedLine();
    Marker* const used = plan.createDimensionMarker(location(0, 0), LayerID(0));
    plan.createDimensionMarker(location(50, 0), LayerID(0)); // no line marks it
    Marker* const own = userMarker();
    line->dMark = {markAt(0.0, 0.0, used), markAt(100.0, 0.0, used)};
    document.updates.clear();

    dimenLine::cleanUpOrphanedMarkers(plan, false);
    EXPECT_EQ(markers(), (std::vector<Marker*>{used, own}));
    ASSERT_EQ(document.updates.size(), 1u);
    EXPECT_EQ(document.updates[0].state, kUpdateObjectArea);
    EXPECT_TRUE(document.updates[0].invalidate);

    document.updates.clear();
    dimenLine::cleanUpOrphanedMarkers(plan, true);
    ASSERT_EQ(document.updates.size(), 1u) << "nothing deleted, the plan redrawn";
    EXPECT_EQ(document.updates[0].state, kUpdateFull);

    plan.clearDimList();
    EXPECT_EQ(markers(), std::vector<Marker*>{own}) << "the line's marker goes with the dimension list";
}

TEST_F(DimensionMarkerTest, CleanUpWithRedrawUpdatesTheWholePlan)
{
    plan.createDimensionMarker(location(0, 0), LayerID(0));
    document.updates.clear();
    dimenLine::cleanUpOrphanedMarkers(plan, true);
    EXPECT_TRUE(markers().empty());
    ASSERT_EQ(document.updates.size(), 2u);
    EXPECT_EQ(document.updates[1].object, nullptr);
    EXPECT_EQ(document.updates[1].state, kUpdateFull);
}

TEST_F(DimensionMarkerTest, DeletingALineTakesItsMarkersAlong)
{
    dimenLine* const kept = listedLine();
    dimenLine* const deleted = listedLine();
    Marker* const shared = plan.createDimensionMarker(location(0, 0), LayerID(0));
    Marker* const own = plan.createDimensionMarker(location(9, 0), LayerID(0));
    kept->dMark = {markAt(0.0, 0.0, shared), markAt(100.0, 0.0, shared)};
    deleted->dMark = {markAt(0.0, 0.0, shared), markAt(100.0, 0.0, own)};
    deleted->doEditDelete();
    EXPECT_EQ(plan.getDimList().size(), 1u);
    EXPECT_EQ(markers(), std::vector<Marker*>{shared}) << "a marker another line uses stays";
}

} // namespace dimension_marker_test
