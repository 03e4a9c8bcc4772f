// Finding polylines: the nearest edge, clicks inside filled outlines, holes, quick rejection, rectangle
// selection, the side face of a 3-D pick, and the corner snapping points.

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace polyline_find_test {

using polyline_test_support::outline;
using polyline_test_support::square;
using snap_test_support::PlainView;

constexpr double kTolerance = 1.0;

FindInfoParameters searchAt(const location& at, std::int32_t mode = 0)
{
    FindInfoParameters search(kTolerance);
    search.mLocation = at;
    search.mMode = mode;
    return search;
}

// The one hit of the search on the polyline, or a null object.
FindInfoResult hitOf(polyLine& polyline, FindInfoParameters search)
{
    search(polyline);
    FindInfoResult result;
    search.nextObject(result);
    return result;
}

TEST(polyLineFind, TheNearestEdgeGivesTheDistance)
{
    const auto box = square(0.0, 0.0, 10.0);
    const FindInfoResult hit = hitOf(*box, searchAt(location(10.4, 3.0)));
    EXPECT_EQ(hit.mObject, box.get());
    EXPECT_NEAR(std::fabs(hit.mDistance), 0.4, 1e-12);
    EXPECT_EQ(hit.mEdge, box->getEdgePtr(2));
    EXPECT_EQ(box->findLine(location(3.0, -20.0)), box->getEdgePtr(3));

    FindInfoParameters skipping = searchAt(location(10.4, 3.0));
    skipping.mExcludedEdge = box->getEdgePtr(2);
    EXPECT_EQ(hitOf(*box, skipping).mObject, nullptr);
}

TEST(polyLineFind, AClickInsideAFilledOutlinePicksItInModesTwoAndFive)
{
    struct Case
    {
        std::string name;
        std::uint16_t fill;
        std::int32_t mode;
        bool found;
    };
    const Case cases[] = {
        {"filled, mode 2", 1, 2, true},   {"filled, mode 5", 1, 5, true},   {"filled, mode 0", 1, 0, false},
        {"unfilled, mode 2", 0, 2, false},
    };
    for (const Case& c : cases) {
        auto box = square(0.0, 0.0, 10.0);
        box->setFillType(c.fill);
        const FindInfoParameters search = searchAt(location(5.0, 5.0), c.mode);
        const FindInfoResult hit = hitOf(*box, search);
        EXPECT_EQ(hit.mObject != nullptr, c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(hit.mDistance, search.getPriorityCloseDistance(3)) << c.name;
        }
    }
    auto unfilled = square(0.0, 0.0, 10.0);
    EXPECT_EQ(hitOf(*unfilled, searchAt(location(9.5, 5.0), 2)).mObject, unfilled.get()) << "near an edge";
}

TEST(polyLineFind, AClickNearerAHoleEdgeReportsTheHole)
{
    auto container = square(0.0, 0.0, 20.0);
    polyLine* hole = outline({{5, 5}, {15, 5}, {15, 15}, {5, 15}}).release();
    ASSERT_EQ(container->connectPoly(hole, 1), 1);
    const FindInfoResult nearHole = hitOf(*container, searchAt(location(5.3, 10.0)));
    EXPECT_EQ(nearHole.mObject, hole);
    EXPECT_TRUE(hole->hasLine(nearHole.mEdge));
    const FindInfoResult nearOutline = hitOf(*container, searchAt(location(0.3, 10.0)));
    EXPECT_EQ(nearOutline.mObject, container.get());
}

TEST(polyLineFind, TrivialRejectionUsesTheBoxGrownByTheMargin)
{
    auto box = square(0.0, 0.0, 10.0);
    struct Case
    {
        std::string name;
        bool reject;
        location at;
        bool rejected;
    };
    const Case cases[] = {
        {"off", false, location(13.0, 5.0), false},
        {"outside the margin", true, location(12.5, 5.0), true},
        {"inside the margin", true, location(11.5, 5.0), false},
    };
    for (const Case& c : cases) {
        FindInfoParameters search = searchAt(c.at);
        search.mTrivialReject = c.reject;
        search.mRejectMargin = 2.0;
        FindInfoResult result(box.get());
        EXPECT_EQ(box->findObjectTrivialReject(search, result), c.rejected) << c.name;
    }
}

TEST(polyLineFind, ARectangleInsideAFilledOutlineSelectsIt)
{
    PlainView view;
    BoundingBox inside;
    inside.include(location(4.0, 4.0));
    inside.include(location(6.0, 6.0));
    BoundingBox acrossEdge;
    acrossEdge.include(location(8.0, 4.0));
    acrossEdge.include(location(12.0, 6.0));
    struct Case
    {
        std::string name;
        std::uint16_t fill;
        BoundingBox* box;
        bool found;
    };
    const Case cases[] = {
        {"filled, inside", 1, &inside, true},
        {"unfilled, inside", 0, &inside, false},
        {"unfilled, across an edge", 0, &acrossEdge, true},
    };
    for (const Case& c : cases) {
        auto box = square(0.0, 0.0, 10.0);
        box->setFillType(c.fill);
        EXPECT_EQ(box->findObjectRect(view, *c.box, 0), c.found) << c.name;
    }
}

TEST(polyLineFind, APickOnTheSideOfASlabNamesTheNearestEdge)
{
    PlainView view;
    const auto box = square(0.0, 0.0, 10.0);
    const auto down = box->getEditSurfaceIndex(view, PVector3(Location3(5, 5, 10), Vector3(0, 0, -1)));
    EXPECT_EQ(down, EditSurfaceDefault);
    const auto side = box->getEditSurfaceIndex(view, PVector3(Location3(10.2, 4, 0), Vector3(-1, 0, 0)));
    const auto* face = dynamic_cast<PolylineEditSurfaceData*>(side.get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getEdgeIndex(), 2);
}

TEST(polyLineFind, DimensionMarksMeasureFromTheDimensionLine)
{
    const auto box = square(0.0, 0.0, 10.0); // sides: x = 0, y = 10, x = 10, y = 0
    const location centre = box->getCenter();
    model_test_support::TestDimension horizontal;
    horizontal.setPlanLine(pvector(location(-5.0, -3.0), location(20.0, -3.0)));
    const auto mark = [](std::int32_t kind, bool centreFlag) {
        LegacyDimenMarkType type(kind);
        type.setFlag1(centreFlag);
        return type;
    };
    struct Case
    {
        std::string name;
        LegacyDimenMarkType type;
        double extension;
    };
    const Case cases[] = {
        {"centre", mark(1, true), horizontal.distanceToSide(centre)},
        {"side 1 (kind 5)", mark(5, false), horizontal.distanceToSide(location(0.0, 10.0))},
        {"side 3 (kind 7)", mark(7, false), horizontal.distanceToSide(location(0.0, 0.0))},
        {"middles of sides 0 and 1", mark(2, false),
         horizontal.distanceToSide(location(0.0, 5.0))},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(box->dimenExtLoc(horizontal, c.type), c.extension, 1e-12) << c.name;
    EXPECT_EQ(box->getMarkedLocation(horizontal, mark(1, true)), centre);
    EXPECT_EQ(box->getMarkedLocation(horizontal, mark(5, false)), location(0.0, 0.0));
}

using snap_test_support::FloorSurfaceFactory;

class polyLineSnapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        set(prefObjectSnappingEnabled, true);
        set(prefCadSnapToEndPoints, true);
    }
    static void set(prefs id, bool on)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(id, "Snap " + std::to_string(id), std::any(on)));
    }
    static std::unique_ptr<polyLine> zigzag(int edges)
    {
        std::vector<location> points;
        for (int i = 0; i <= edges; ++i)
            points.emplace_back(i, i % 2);
        return outline(points, false);
    }

    FloorSurfaceFactory factory;
    PlainView view;
};

TEST_F(polyLineSnapTest, CornersOfShortOutlinesBecomeSnappingPoints)
{
    struct Case
    {
        std::string name;
        std::unique_ptr<polyLine> polyline;
        std::size_t points;
    };
    Case cases[] = {
        {"open, 3 edges", zigzag(3), 4},
        {"closed square", square(0, 0, 2), 4},
        {"open, 10 edges", zigzag(10), 11},
        {"open, 11 edges", zigzag(11), 0},
    };
    for (const Case& c : cases) {
        SnapInfo info(view);
        info.moveOffset = Vector3(0, 0, 1);
        c.polyline->getExtraSnappingPoints(info);
        ASSERT_EQ(info.snappingPoints.size(), c.points) << c.name;
        if (c.points == 0)
            continue;
        const Location3 first = info.snappingPoints.front().getSnappingPoint();
        const location expected = c.polyline->isClosed() ? c.polyline->getEdgePtr(0)->getLoc(1)
                                                         : c.polyline->getEdgePtr(0)->getLoc(0);
        EXPECT_NEAR(first.getX(), expected.pGetx(), 1e-12) << c.name;
        EXPECT_NEAR(first.getY(), expected.pGety(), 1e-12) << c.name;
        EXPECT_NEAR(first.getZ(), 1.0, 1e-12) << c.name;
        ASSERT_EQ(info.snappingPoints.front().getSnapAlgorithms().size(), 1u);
        EXPECT_EQ(info.snappingPoints.front().getSnapAlgorithms().front().getSnapFilter(), kEndPointSnap);
    }
}

TEST_F(polyLineSnapTest, NoSnappingPointsWithoutEndPointSnapping)
{
    set(prefCadSnapToEndPoints, false);
    SnapInfo info(view);
    zigzag(3)->getExtraSnappingPoints(info);
    EXPECT_TRUE(info.snappingPoints.empty());
}

TEST_F(polyLineSnapTest, TheEdgesAnswerForTheOutline)
{
    const auto box = square(0.0, 0.0, 10.0);
    const auto corner = box->getSnapToPoint2D(kEndPointSnap, location(9.9, 10.05), 0.5);
    ASSERT_TRUE(corner.has_value());
    EXPECT_EQ(*corner, location(10.0, 10.0));
    EXPECT_FALSE(box->getSnapToPoint2D(kEndPointSnap, location(5.0, 5.0), 0.5).has_value());

    box->setFlagA(CADObject::kArrow, true);
    SnapAlgorithmList algorithms = snap_test_support::makeGenericList({kEndPointSnap, kObjectSnap, kMidPointSnap});
    box->adjustSnapAlgorithms(algorithms);
    std::vector<SnapFilter> order;
    for (const SnapAlgorithm& algorithm : algorithms)
        order.push_back(algorithm.getSnapFilter());
    EXPECT_EQ(order, (std::vector<SnapFilter>{kMidPointSnap, kEndPointSnap, kObjectSnap}));
}

// A view that edits a CAD plan, or a plain plan view when no plan is given.
class CadEditingView : public PlainView, public TrelmViewDLLInterface
{
public:
    explicit CadEditingView(basePlan* edited) : edited(edited) {}
    bool isCadPlanView() const override { return true; }
    basePlan* getCurrentEditPlan() const override { return edited; }

    basePlan* edited;
};

TEST(polyLineFind, BooleanEditsNeedAClosedOutlineOnAPlanSurfaceOrInTheEditedCadPlan)
{
    model_test_support::TestDocument document;
    model_test_support::EmptyCadPlan cad(document);
    CadEditingView cadView(&cad);
    CadEditingView viewWithoutCadPlan(nullptr);
    const auto closed = square(0, 0, 10);
    const auto open = outline({{0, 0}, {10, 0}, {10, 10}}, false);
    const auto hole = square(2, 2, 2);
    hole->setIsHole(true);
    struct Case
    {
        const char* name;
        const polyLine* poly;
        TrelmView* view;
        EditSurfacePtr surface;
        bool expected;
    };
    const EditSurfacePtr side = std::make_shared<PolylineEditSurfaceData>(0);
    const Case cases[] = {
        {"closed, plan surface", closed.get(), nullptr, EditSurfaceDefault, true},
        {"closed, top", closed.get(), nullptr, EditSurfaceTop, true},
        {"closed, bottom", closed.get(), nullptr, EditSurfaceBottom, true},
        {"closed, a side face", closed.get(), nullptr, side, false},
        {"open", open.get(), nullptr, EditSurfaceDefault, false},
        {"a hole", hole.get(), nullptr, EditSurfaceDefault, false},
        {"CAD view editing another plan", closed.get(), &cadView, EditSurfaceDefault, false},
        {"CAD view with no CAD plan: surface rule", closed.get(), &viewWithoutCadPlan, EditSurfaceDefault, true},
        {"CAD view with no CAD plan, side face", closed.get(), &viewWithoutCadPlan, side, false},
    };
    for (const Case& c : cases) {
        edit_test_support::FakeEdit edit;
        edit.view = c.view;
        edit.setEditSurface(c.surface);
        EXPECT_EQ(c.poly->canDoBooleanOperation(edit), c.expected) << c.name;
    }
}

} // namespace polyline_find_test
