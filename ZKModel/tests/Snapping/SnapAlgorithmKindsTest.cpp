// The concrete snap algorithms: generic targets, closest points, pairwise intersections with their
// cut-off and strict limit, crossings with the angle lines, and the extensions handed out.

#include <gtest/gtest.h>

#include "ZKModel/Snapping/ClosestPointSnapAlgorithm.h"
#include "ZKModel/Snapping/OnAngleIntersectionAlgorithm.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace snap_algorithm_kinds_test {
using namespace snap_test_support;

struct FlagCase
{
    const char* name;
    std::shared_ptr<SnapAlgorithm> algorithm;
    SnapFilter kind;
    bool extension;
    bool extensionOrEndOrQuadrant;
    bool findsExtensions;
};

TEST(SnapAlgorithmKindsTest, KindsAndFlags)
{
    const FlagCase cases[] = {
        {"end point", std::make_shared<GenericSnapAlgorithm>(kEndPointSnap), kEndPointSnap, false, true, true},
        {"mid point", std::make_shared<GenericSnapAlgorithm>(kMidPointSnap), kMidPointSnap, false, false, true},
        {"quadrant", std::make_shared<GenericSnapAlgorithm>(kQuadrantSnap), kQuadrantSnap, false, true, true},
        {"first extension kind", std::make_shared<GenericSnapAlgorithm>(kEndPointTangentSnap),
         kEndPointTangentSnap, true, true, false},
        {"last extension kind", std::make_shared<GenericSnapAlgorithm>(kMidPointOrthogonalSnap),
         kMidPointOrthogonalSnap, true, true, false},
        {"closest point kind as generic", std::make_shared<GenericSnapAlgorithm>(kClosestPointSnap),
         kClosestPointSnap, false, false, true},
        {"angle", std::make_shared<GenericSnapAlgorithm>(kAngleSnap), kAngleSnap, false, false, false},
        {"closest point", std::make_shared<ClosestPointSnapAlgorithm>(Location3(), Surface()), kClosestPointSnap,
         false, false, false},
        {"intersection", std::make_shared<IntersectionSnapAlgorithm>(), kIntersectionSnap, false, false, false},
        {"angle lines", std::make_shared<OnAngleIntersectionAlgorithm>(nullptr, nullptr), kOnAngleIntersectionSnap,
         false, false, false},
    };
    for (FlagCase const& c : cases) {
        const std::unique_ptr<SnapAlgorithm> copy = c.algorithm->makeCopy();
        for (SnapAlgorithm const* a : {c.algorithm.get(), copy.get()}) {
            EXPECT_EQ(c.kind, a->getSnapFilter()) << c.name;
            EXPECT_EQ(c.extension, a->isExtensionSnappingType()) << c.name;
            EXPECT_EQ(c.extensionOrEndOrQuadrant, a->isExtensionOrEndPointOrQuadrantSnappingType()) << c.name;
            EXPECT_EQ(c.findsExtensions, a->canFindExtensions()) << c.name;
        }
    }
}

class SnapAlgorithmRunTest : public ::testing::Test
{
protected:
    SnapAlgorithmRunTest() : info(view) {}

    void cursorAt(Location3 const& cursor, std::initializer_list<SnapFilter> kinds)
    {
        SnapAlgorithmList list = makeGenericList(kinds);
        setUpCursorRequest(info, cursor, list);
    }

    PlainView view;
    SnapEnvironment environment{12};
    SnapInfo info;
};

TEST_F(SnapAlgorithmRunTest, GenericLimitDependsOnTheKind)
{
    struct Case
    {
        SnapFilter kind;
        double distance;
        bool found;
    } const cases[] = {
        {kEndPointSnap, 12.0, true},
        {kEndPointSnap, 12.5, false},
        {kAngleSnap, 500.0, true},
    };
    for (Case const& c : cases) {
        cursorAt(Location3(), {c.kind});
        auto object = makeObjectWithTarget(c.kind, location(c.distance, 0.0));
        SnapToPoint result;
        EXPECT_EQ(c.found, GenericSnapAlgorithm(c.kind).execute(info, *object, result))
            << c.kind << " at " << c.distance;
    }
}

TEST_F(SnapAlgorithmRunTest, GenericAsksOnlySnappingPointsOfItsKindAndPrefersTheNearest)
{
    cursorAt(Location3(0.0, 0.0, 0.0), {kEndPointSnap});
    info.snappingPoints.push_back(makeSnappingPoint(Location3(9.0, 0.0, 0.0), makeGenericList({kEndPointSnap}), false));
    info.snappingPoints.push_back(makeSnappingPoint(Location3(10.0, 0.0, 0.0), makeGenericList({kMidPointSnap}), false));
    auto object = makeObjectWithTarget(kEndPointSnap, location(10.0, 0.0));

    SnapToPoint result;
    ASSERT_TRUE(GenericSnapAlgorithm(kEndPointSnap).execute(info, *object, result));
    EXPECT_EQ(Location3(9.0, 0.0, 0.0), result.getSnappingPoint().getSnappingPoint());
    EXPECT_FALSE(result.isCursor());
    EXPECT_EQ(object.get(), result.getSnapToObject(0));
    EXPECT_EQ(nullptr, result.getSnapToObject(1));
}

TEST_F(SnapAlgorithmRunTest, IntersectionsAreNotSearchedAmongFortyObjects)
{
    cursorAt(Location3(), {kIntersectionSnap});
    for (std::size_t count : {39u, 40u}) {
        std::vector<std::shared_ptr<FakeSnapObject>> owners;
        SnapAlgorithm::ObjectList objects;
        for (std::size_t i = 0; i < count; ++i) {
            owners.push_back(std::make_shared<FakeSnapObject>());
            objects.push_back(owners.back().get());
        }
        owners[0]->crossings[owners[1].get()] = {location(1.0, 0.0)};
        SnapToPoint result;
        EXPECT_EQ(count < 40, IntersectionSnapAlgorithm().execute(info, objects, result)) << count;
    }
}

TEST_F(SnapAlgorithmRunTest, IntersectionNeedsStrictlyLessThanTheSnapDistance)
{
    auto a = std::make_shared<FakeSnapObject>();
    auto b = std::make_shared<FakeSnapObject>();
    SnapToPoint result;

    cursorAt(Location3(), {kIntersectionSnap});
    a->crossings[b.get()] = {location(12.0, 0.0)};
    EXPECT_FALSE(IntersectionSnapAlgorithm().execute(info, {a.get(), b.get()}, result));

    a->crossings[b.get()] = {location(11.0, 0.0), location(0.0, 4.0), location(4.0, 0.0)};
    ASSERT_TRUE(IntersectionSnapAlgorithm().execute(info, {a.get(), b.get()}, result));
    EXPECT_EQ(Location3(0.0, 4.0, 0.0), result.getSnapToPoint()) << "the first of equal crossings is kept";
    EXPECT_EQ(a.get(), result.getSnapToObject(0));
    EXPECT_EQ(b.get(), result.getSnapToObject(1));
    EXPECT_EQ(kIntersectionSnap, result.getSnapType());

    cursorAt(Location3(), {kEndPointSnap});
    EXPECT_FALSE(IntersectionSnapAlgorithm().execute(info, {a.get(), b.get()}, result))
        << "snapping points without the intersection kind find nothing";
}

TEST_F(SnapAlgorithmRunTest, LaterFirstObjectReplacesAnEqualCrossing)
{
    cursorAt(Location3(), {kIntersectionSnap});
    auto a = std::make_shared<FakeSnapObject>();
    auto b = std::make_shared<FakeSnapObject>();
    auto c = std::make_shared<FakeSnapObject>();
    a->crossings[c.get()] = {location(3.0, 0.0)};
    b->crossings[c.get()] = {location(0.0, 3.0)};
    SnapToPoint result;
    ASSERT_TRUE(IntersectionSnapAlgorithm().execute(info, {a.get(), b.get(), c.get()}, result));
    EXPECT_EQ(b.get(), result.getSnapToObject(0));
}

TEST_F(SnapAlgorithmRunTest, AngleLinesCrossTheObjects)
{
    cursorAt(Location3(), {kIntersectionSnap});
    auto object = std::make_shared<FakeSnapObject>();
    object->cadCrossings = {location(2.0, 0.0)};
    auto angleLine = std::make_shared<SnappingExtensionLine>();
    angleLine->getAnchor().setSurface(Surface());
    angleLine->getAnchor().setParametric(location());
    angleLine->addAngle(0.0, kAngleSnap);

    SnapToPoint result;
    EXPECT_FALSE(OnAngleIntersectionAlgorithm(nullptr, nullptr).execute(info, {object.get()}, result));
    ASSERT_TRUE(OnAngleIntersectionAlgorithm(nullptr, angleLine).execute(info, {object.get()}, result));
    EXPECT_EQ(kOnAngleIntersectionSnap, result.getSnapType());
    EXPECT_EQ(Location3(2.0, 0.0, 0.0), result.getSnapToPoint());
    EXPECT_EQ(angleLine.get(), result.getSnapToObject(0));
    EXPECT_EQ(object.get(), result.getSnapToObject(1));
}

TEST_F(SnapAlgorithmRunTest, ClosestPointNeedsItsKindOnTheMainPoint)
{
    auto object = makeObjectWithTarget(kObjectSnap, location(5.0, 0.0));
    const ClosestPointSnapAlgorithm closest(Location3(5.0, 20.0, 0.0), Surface());
    SnapToPoint result;

    cursorAt(Location3(6.0, 0.0, 0.0), {kObjectSnap});
    EXPECT_FALSE(closest.execute(info, *object, result));

    SnapAlgorithmList withClosest = makeGenericList({kObjectSnap});
    withClosest.push_back(closest.makeCopy().release());
    setUpCursorRequest(info, Location3(6.0, 0.0, 0.0), withClosest);
    ASSERT_TRUE(closest.execute(info, *object, result));
    EXPECT_EQ(Location3(5.0, 0.0, 0.0), result.getSnapToPoint());
    EXPECT_EQ(kClosestPointSnap, result.getSnapType());
}

TEST_F(SnapAlgorithmRunTest, ExtensionsAreOwnedAndAnchoredOnTheObjectsSurface)
{
    cursorAt(Location3(), {kEndPointSnap});
    auto object = std::make_shared<FakeSnapObject>();
    auto offered = std::make_shared<SnappingExtensionLine>();
    offered->getAnchor().setParametric(location(4.0, 5.0));
    object->extensions = {offered};
    auto silent = std::make_shared<FakeSnapObject>();

    const SnapAlgorithm::ExtensionList found =
        GenericSnapAlgorithm(kEndPointSnap).findExtensions(info, {silent.get(), nullptr, object.get()}, Location3());
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(object.get(), found.front()->getOwner());
    EXPECT_EQ(Location3(4.0, 5.0, 0.0), found.front()->getAnchorPoint3D());

    EXPECT_TRUE(GenericSnapAlgorithm(kAngleSnap).findExtensions(info, {object.get()}, Location3()).empty());
    EXPECT_TRUE(IntersectionSnapAlgorithm().findExtensions(info, {object.get()}, Location3()).empty());
}

} // namespace snap_algorithm_kinds_test
