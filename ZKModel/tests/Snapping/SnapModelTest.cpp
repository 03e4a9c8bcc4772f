// The shared data of snapping: snapping points, the chosen snap and its priority, the base loop over
// objects with its time budget, the projections and the object-snap master switch.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <numbers>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingHelper.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace snap_model_test {
using namespace snap_test_support;

SnapToPoint makeSnap(SnapFilter kind, SnapAlgorithmList const& pointAlgorithms, Location3 const& from,
                     Location3 const& to)
{
    SnapToPoint snap;
    snap.setSnappingPoint(makeSnappingPoint(from, pointAlgorithms));
    snap.setSnapToPoint(to);
    snap.setSnapAlgorithm(GenericSnapAlgorithm(kind));
    return snap;
}

TEST(SnapToPointTest, WithoutAlgorithmHasNoTypeAndTheLowestPriority)
{
    const SnapToPoint none;
    EXPECT_EQ(kNoSnap, none.getSnapType());
    EXPECT_EQ(nullptr, none.getSnapAlgorithm());

    const SnapAlgorithmList three = makeGenericList({kEndPointSnap, kMidPointSnap, kEndPointSnap});
    const SnappingPoint point = makeSnappingPoint(Location3(), three);
    EXPECT_EQ(3u, point.getSnapAlgorithmPriority(none.getSnapType())) << "absent kind: the list length";
    EXPECT_EQ(0u, point.getSnapAlgorithmPriority(kEndPointSnap)) << "a repeated kind answers its first index";
    EXPECT_EQ(1u, point.getSnapAlgorithmPriority(kMidPointSnap));
    EXPECT_EQ(std::numeric_limits<unsigned>::max(), SnappingPoint().getSnapAlgorithmPriority(kNoSnap));
}

TEST(SnapToPointTest, PriorityByKindThenByStrictlySmallerDeviceDistance)
{
    PlainView view;
    const SnapProjectXY projection(view);
    const SnapAlgorithmList list = makeGenericList({kEndPointSnap, kMidPointSnap});
    const Location3 cursor(0.0, 0.0, 0.0);

    const SnapToPoint nearEnd = makeSnap(kEndPointSnap, list, cursor, Location3(3.0, 0.0, 0.0));
    const SnapToPoint farEnd = makeSnap(kEndPointSnap, list, cursor, Location3(0.0, 5.0, 0.0));
    const SnapToPoint sameDistance = makeSnap(kEndPointSnap, list, cursor, Location3(0.0, 3.0, 0.0));
    const SnapToPoint nearMid = makeSnap(kMidPointSnap, list, cursor, Location3(1.0, 0.0, 0.0));
    SnapToPoint untyped;
    untyped.setSnappingPoint(makeSnappingPoint(cursor, list));

    EXPECT_TRUE(nearEnd.isHigherPriorityThan(farEnd, projection));
    EXPECT_FALSE(farEnd.isHigherPriorityThan(nearEnd, projection));
    EXPECT_FALSE(nearEnd.isHigherPriorityThan(sameDistance, projection)) << "equal distances: false both ways";
    EXPECT_FALSE(sameDistance.isHigherPriorityThan(nearEnd, projection));
    EXPECT_TRUE(farEnd.isHigherPriorityThan(nearMid, projection)) << "the kind earlier in the list wins";
    EXPECT_TRUE(nearMid.isHigherPriorityThan(untyped, projection));
    EXPECT_FALSE(untyped.isHigherPriorityThan(nearMid, projection));
}

TEST(SnapToPointTest, CopiesOwnTheirAlgorithmAndShareTheWeakObjects)
{
    auto object = makeObjectWithTarget(kEndPointSnap, location());
    auto second = std::make_shared<FakeSnapObject>();
    SnapToPoint snap;
    snap.setSnapAlgorithm(GenericSnapAlgorithm(kMidPointSnap));
    snap.setSnapToObject(object.get(), 0);
    snap.setSnapToObject(second.get(), 1);

    SnapToPoint copy(snap);
    snap.setSnapAlgorithm(GenericSnapAlgorithm(kCenterSnap));
    EXPECT_EQ(kMidPointSnap, copy.getSnapType());
    EXPECT_NE(snap.getSnapAlgorithm(), copy.getSnapAlgorithm());
    EXPECT_EQ(object.get(), copy.getSnapToObject(0));
    EXPECT_EQ(second.get(), copy.getSnapToObject(1));

    copy.setSnapToObject(nullptr, 1);
    EXPECT_EQ(nullptr, copy.getSnapToObject(1));
    object.reset();
    EXPECT_EQ(nullptr, snap.getSnapToObject(0)) << "a deleted object reads back as null";
}

TEST(SnapToPointTest, SlotsAboveOneThrowWithTheirPlace)
{
    SnapToPoint snap;
    try {
        snap.getSnapToObject(2);
        FAIL() << "slot 2 was accepted";
    } catch (std::runtime_error const& e) {
        EXPECT_STREQ("Expression ii < 2 failed in ZKModel/Snapping/SnapToPoint, line: 129", e.what());
    }
    try {
        snap.setSnapToObject(nullptr, 2);
        FAIL() << "slot 2 was accepted";
    } catch (std::runtime_error const& e) {
        EXPECT_STREQ("Expression ii < 2 failed in ZKModel/Snapping/SnapToPoint, line: 122", e.what());
    }
}

TEST(SnapToPointTest, AnObjectWithoutSharedOwnershipIsNotKept)
{
    class Unmanaged : public FakeSnapObject
    {
    public:
        std::weak_ptr<SnapObject const> getWeakPtr() const override { return SnapObject::getWeakPtr(); }
    };
    const Unmanaged object;
    SnapToPoint snap;
    snap.setSnapToObject(&object, 0);
    EXPECT_EQ(nullptr, snap.getSnapToObject(0));
}

TEST(SnapToPointTest, AdjustsTheLogicalLocationOntoTheTarget)
{
    PlainView view;
    const Surface floor;
    const SnapAlgorithmList list = makeGenericList({kEndPointSnap});

    SnapToPoint cursorSnap;
    cursorSnap.setSnappingPoint(makeSnappingPoint(Location3(1.0, 1.0, 0.0), list, true));
    cursorSnap.setSnapToPoint(Location3(4.0, 2.0, 0.0));
    location loc(1.0, 1.0);
    cursorSnap.adjustLogicalLocUsingSnap(view.trans, loc, floor);
    EXPECT_EQ(location(4.0, 2.0), loc);

    SnapToPoint extraPointSnap;
    extraPointSnap.setSnappingPoint(makeSnappingPoint(Location3(10.0, 10.0, 0.0), list, false));
    extraPointSnap.setSnapToPoint(Location3(13.0, 10.0, 0.0));
    location cursor(-5.0, 7.0);
    extraPointSnap.adjustLogicalLocUsingSnap(view.trans, cursor, floor);
    EXPECT_EQ(location(-2.0, 7.0), cursor) << "an extra point moves the location by its own offset";
}

class SnapLoopTest : public ::testing::Test
{
protected:
    SnapLoopTest() : info(view) {}

    PlainView view;
    SnapEnvironment environment;
    SnapInfo info;
};

TEST_F(SnapLoopTest, EqualDistancesKeepTheLaterObject)
{
    const SnapAlgorithmList list = makeGenericList({kEndPointSnap});
    setUpCursorRequest(info, Location3(), list);
    auto right = makeObjectWithTarget(kEndPointSnap, location(5.0, 0.0));
    auto up = makeObjectWithTarget(kEndPointSnap, location(0.0, 5.0));
    auto farther = makeObjectWithTarget(kEndPointSnap, location(0.0, 6.0));

    SnapToPoint result;
    ASSERT_TRUE(list[0].execute(info, {right.get(), up.get(), farther.get()}, result));
    EXPECT_EQ(up.get(), result.getSnapToObject(0));
    EXPECT_EQ(Location3(0.0, 5.0, 0.0), result.getSnapToPoint());
    EXPECT_EQ(kEndPointSnap, result.getSnapType());
}

TEST_F(SnapLoopTest, NothingFoundLeavesTheResultUntouched)
{
    const SnapAlgorithmList list = makeGenericList({kEndPointSnap});
    setUpCursorRequest(info, Location3(), list);
    auto tooFar = makeObjectWithTarget(kEndPointSnap, location(20.0, 0.0));
    SnapToPoint result;
    result.setSnapToPoint(Location3(1.0, 2.0, 3.0));
    EXPECT_FALSE(list[0].execute(info, {tooFar.get()}, result));
    EXPECT_EQ(Location3(1.0, 2.0, 3.0), result.getSnapToPoint());
}

TEST_F(SnapLoopTest, OutOfTimeKeepsTheBestSoFarAndSaysSo)
{
    const SnapAlgorithmList list = makeGenericList({kEndPointSnap});
    setUpCursorRequest(info, Location3(), list);
    auto first = makeObjectWithTarget(kEndPointSnap, location(5.0, 0.0));
    auto nearer = makeObjectWithTarget(kEndPointSnap, location(1.0, 0.0));
    first->whenAsked = [] { SnapEnvironment::now() += std::chrono::milliseconds(150); };

    SnapToPoint result;
    ASSERT_TRUE(list[0].execute(info, {first.get(), nearer.get()}, result));
    EXPECT_EQ(first.get(), result.getSnapToObject(0)) << "the nearer object came after the budget ran out";
    EXPECT_EQ("Snapping took too long\n", environment.debugOutput);
}

TEST_F(SnapLoopTest, ProjectionModesAndAnUnknownModeKeepsTheCurrentOne)
{
    EXPECT_NE(nullptr, dynamic_cast<SnapProjectXY const*>(&info.getProjection()));
    info.setProjectionAlgorithm(SnapInfo::kProjectLineOfSight);
    EXPECT_NE(nullptr, dynamic_cast<SnapProjectLineOfSite const*>(&info.getProjection()));
    info.setProjectionAlgorithm(3);
    EXPECT_NE(nullptr, dynamic_cast<SnapProjectLineOfSite const*>(&info.getProjection()));
    info.setProjectionAlgorithm(SnapInfo::kProjectOnSurface);
    auto const* onSurface = dynamic_cast<SnapProjectOnSurface const*>(&info.getProjection());
    ASSERT_NE(nullptr, onSurface);
    EXPECT_EQ(&info.editSurface, &onSurface->getSurface());
}

TEST(SnapProjectionTest, VerticalDropMeetsLevelSurfacesOnly)
{
    PlainView view;
    const SnapProjectXY projection(view);
    const Surface level = Surface::makePlane(Location3(0.0, 0.0, 3.0), Vector3(0.0, 0.0, 1.0), Vector3(1.0, 0.0, 0.0));
    const std::optional<location> below = projection.projectToOtherSurface(level, Location3(2.0, 7.0, 50.0));
    ASSERT_TRUE(below);
    EXPECT_NEAR(2.0, below->pGetx(), 1e-9);
    EXPECT_NEAR(7.0, below->pGety(), 1e-9);

    const Surface wall = Surface::makePlane(Location3(), Vector3(1.0, 0.0, 0.0), Vector3(0.0, 1.0, 0.0));
    EXPECT_FALSE(projection.projectToOtherSurface(wall, Location3(2.0, 7.0, 50.0)));
}

TEST(SnapProjectionTest, OnSurfaceRefusesPointsOffTheSurfaceEvenAtZeroPixels)
{
    PlainView view;
    SnapEnvironment environment;
    const Surface floor;
    const SnapProjectOnSurface projection(view, floor);
    const Location3 from(1.0, 1.0, 0.0);
    EXPECT_TRUE(projection.canSnapTo3DPoint(from, Location3(1.0, 1.0, 0.0), 0.0));
    EXPECT_FALSE(projection.canSnapTo3DPoint(from, Location3(1.0, 1.0, 1e-6), 0.0));
    EXPECT_FALSE(projection.projectToOtherSurface(floor, Location3(1.0, 1.0, 1e-6)));
    EXPECT_TRUE(projection.projectToOtherSurface(floor, Location3(1.0, 1.0, 0.0)));
}

TEST(SnapProjectionTest, PixelLimitIncludesItsBound)
{
    PlainView view;
    SnapEnvironment environment(12);
    const SnapProjectXY projection(view);
    EXPECT_DOUBLE_EQ(5.0, projection.getDeviceDistBetween(Location3(), Location3(3.0, 4.0, 9.0)));
    EXPECT_TRUE(projection.canSnapTo3DPoint(Location3(), Location3(12.0, 0.0, 0.0)));
    EXPECT_FALSE(projection.canSnapTo3DPoint(Location3(), Location3(12.001, 0.0, 0.0)));
}

TEST(SnapObjectTest, DefaultEditSurfaceNeedsAModelObject)
{
    class Bare : public SnapObject
    {
    public:
        basePlan* getBasePlanPtr() const override { return nullptr; }
        void intersectWithObject(SnapObject const&, std::vector<location>&) const override {}
        void intersectWithCADObject(CADObject const&, std::vector<location>&) const override {}
    };
    const Bare bare;
    EXPECT_ANY_THROW(bare.makeSnapEditSurface());
    EXPECT_TRUE(bare.getWeakPtr().expired());
    EXPECT_FALSE(bare.canSnapToSelf());
}

class ObjectSnapSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (prefs id : {prefObjectSnappingEnabled, prefCadSnapToEndPoints, prefCadSnapToMidPoints,
                         prefCadSnapToCenter, prefCadSnapToQuadrant, prefCadSnapToObject, prefCadSnapToPoints,
                         prefCadSnapToIntersections, prefCadSnapToTangents, prefCadSnapToPerpendicular,
                         prefCadSnapToOrthogonal})
            set(id, true);
    }
    static void set(prefs id, bool on)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(id, "Snap " + std::to_string(id), std::any(on)));
    }
};

TEST_F(ObjectSnapSwitchTest, MasterSwitchOffWinsAndAnyOneSnapIsEnough)
{
    EXPECT_TRUE(SnappingHelper::isOneOrMoreObjectSnapOn());
    set(prefObjectSnappingEnabled, false);
    EXPECT_FALSE(SnappingHelper::isOneOrMoreObjectSnapOn());

    set(prefObjectSnappingEnabled, true);
    for (prefs id : {prefCadSnapToEndPoints, prefCadSnapToMidPoints, prefCadSnapToCenter, prefCadSnapToQuadrant,
                     prefCadSnapToObject, prefCadSnapToPoints, prefCadSnapToIntersections, prefCadSnapToTangents,
                     prefCadSnapToPerpendicular})
        set(id, false);
    EXPECT_TRUE(SnappingHelper::isOneOrMoreObjectSnapOn()) << "orthogonal alone";
    set(prefCadSnapToOrthogonal, false);
    EXPECT_FALSE(SnappingHelper::isOneOrMoreObjectSnapOn());
}

} // namespace snap_model_test
