// Snapping to the layer lines of walls: the restricting wrapper around algorithms, the temporary layer
// objects it puts in place of walls, and the naming of the wall in what comes back.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Snapping/LimitedWallLayerSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingExtension.h"
#include "ZKModel/Snapping/WallLayerSnapObject.h"
#include "ZKModel/Wall/WallDefinitionInterface.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"

namespace wall_layer_snap_test {

using snap_test_support::FakeSnapObject;
using snap_test_support::PlainView;
using snap_test_support::SnapEnvironment;
using snap_test_support::makeGenericList;
using snap_test_support::setUpCursorRequest;

using snap_test_support::DrawingPlan;

// A horizontal wall's layer lines: the wall line at 0, the surfaces at ∓3, the main layer's faces at ∓1.
class LayerDefinition : public WallDefinitionInterface
{
public:
    std::unique_ptr<Line> makeLayerLine(WallDLLInterface const& wall, WallLayerSnap layer) const override
    {
        ++made;
        const double y = offsets.at(layer);
        const location start = wall.getLoc(0);
        const location end = wall.getLoc(1);
        return std::make_unique<Line>(pvector(location(start.pGetx(), start.pGety() + y),
                                              location(end.pGetx(), end.pGety() + y)));
    }

    std::map<WallLayerSnap, double> offsets{{kWallLineSnap, 0.0},
                                            {kFirstSurfaceSnap, -3.0},
                                            {kMainLayerFirstFaceSnap, -1.0},
                                            {kMainLayerSecondFaceSnap, 1.0},
                                            {kSecondSurfaceSnap, 3.0}};
    mutable int made = 0;
};

// A wall that is also a snap object, as the program's walls are.
class SnapWall : public wall_test_support::FakeWall, public SnapObject, public std::enable_shared_from_this<SnapWall>
{
public:
    SnapWall(location const& from, location const& to, basePlan* owner) : FakeWall(from, to), plan(owner) {}

    basePlan* getBasePlanPtr() const override { return plan; }
    std::weak_ptr<SnapObject const> getWeakPtr() const override { return shared_from_this(); }
    void intersectWithObject(SnapObject const&, std::vector<location>&) const override {}
    void intersectWithCADObject(CADObject const&, std::vector<location>&) const override {}
    short getDisplayedDefinitionSelector() const override { return 2; }
    const WallDefinitionInterface* getWallDefinition(short selector) const override
    {
        askedSelector = selector;
        return &definition;
    }

    basePlan* plan;
    LayerDefinition definition;
    mutable short askedSelector = 0;

private:
    Surface makeSnapEditSurfaceIMPL() const override { return Surface(); }
};

// A snap object standing for a drawn line: it crosses what it meets for real.
class LineObject : public SnapObject, public std::enable_shared_from_this<LineObject>
{
public:
    LineObject(location const& from, location const& to) : line(pvector(from, to)) {}

    basePlan* getBasePlanPtr() const override { return nullptr; }
    std::weak_ptr<SnapObject const> getWeakPtr() const override { return shared_from_this(); }
    void intersectWithObject(SnapObject const& other, std::vector<location>& out) const override
    {
        other.intersectWithCADObject(line, out);
    }
    void intersectWithCADObject(CADObject const& other, std::vector<location>& out) const override
    {
        other.intersectCADWithCAD(line, out);
    }

    Line line;

private:
    Surface makeSnapEditSurfaceIMPL() const override { return Surface(); }
};

std::unique_ptr<SnapAlgorithm> limited(SnapAlgorithm* wrapped, WallLayerSnapList const& layers)
{
    return std::make_unique<LimitedWallLayerSnapAlgorithm>(std::unique_ptr<SnapAlgorithm>(wrapped), layers);
}

class WallLayerSnapTest : public ::testing::Test
{
protected:
    WallLayerSnapTest() : info(view)
    {
        info.logicalSnapDistance = 12.0;
    }

    void requestAt(Location3 const& cursor, std::initializer_list<SnapFilter> kinds)
    {
        setUpCursorRequest(info, cursor, makeGenericList(kinds));
    }

    SnapEnvironment environment{12};
    model_test_support::TestDocument document;
    DrawingPlan plan{document};
    std::shared_ptr<SnapWall> wall = std::make_shared<SnapWall>(location(0.0, 0.0), location(100.0, 0.0), &plan);
    PlainView view;
    SnapInfo info;
};

TEST(LimitedWallLayerSnapAlgorithmTest, KindsThatSnapToWallLinesAreWrappedInPlace)
{
    const std::vector<bool> applies = {true,  true,  false, true,  false, true,  false, true,  false, false,
                                       false, false, false, false, false, false, false, true,  false, false};
    for (int kind = 0; kind < 20; ++kind)
        EXPECT_EQ(applies[kind], LimitedWallLayerSnapAlgorithm::filterAppliesToWallLayers(SnapFilter(kind)))
            << kind;

    SnapAlgorithmList list = makeGenericList({kEndPointSnap, kCenterSnap, kGridSnap, kObjectSnap, kAngleSnap});
    list.replace(2, new IntersectionSnapAlgorithm());
    LimitedWallLayerSnapAlgorithm::replaceGenericSnapAlgorithmsWithMainLayerOnly(list);

    const std::vector<SnapFilter> kinds = {kEndPointSnap, kCenterSnap, kIntersectionSnap, kObjectSnap, kAngleSnap};
    const std::vector<bool> wrapped = {true, false, true, true, false};
    ASSERT_EQ(list.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i], list[i].getSnapFilter()) << i;
        auto const* wrapper = dynamic_cast<LimitedWallLayerSnapAlgorithm const*>(&list[i]);
        EXPECT_EQ(wrapped[i], wrapper != nullptr) << i;
        if (wrapper) {
            EXPECT_EQ(mainLayerOnlySnaps(), wrapper->getLayers()) << i;
        }
    }
    EXPECT_NE(nullptr, dynamic_cast<IntersectionSnapAlgorithm const*>(
                           dynamic_cast<LimitedWallLayerSnapAlgorithm const&>(list[2]).getWrappedAlgorithm()));
}

TEST(LimitedWallLayerSnapAlgorithmTest, SurfaceRestrictionAndNestingAndCopies)
{
    SnapAlgorithmList list = makeGenericList({kMidPointSnap});
    LimitedWallLayerSnapAlgorithm::replaceGenericSnapAlgorithmsWithSurfaceLayerOnly(list);
    LimitedWallLayerSnapAlgorithm::replaceGenericSnapAlgorithmsWithMainLayerOnly(list);

    auto const& outer = dynamic_cast<LimitedWallLayerSnapAlgorithm const&>(list[0]);
    EXPECT_EQ(mainLayerOnlySnaps(), outer.getLayers());
    auto const* inner = dynamic_cast<LimitedWallLayerSnapAlgorithm const*>(outer.getWrappedAlgorithm());
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(surfaceLayerOnlySnaps(), inner->getLayers());

    const SnapAlgorithmList copy(list);
    auto const& copied = dynamic_cast<LimitedWallLayerSnapAlgorithm const&>(copy[0]);
    EXPECT_NE(outer.getWrappedAlgorithm(), copied.getWrappedAlgorithm());
    EXPECT_EQ(kMidPointSnap, copied.getSnapFilter());
}

TEST(LimitedWallLayerSnapAlgorithmTest, WithoutAWrappedAlgorithmEveryOperationReportsItsLine)
{
    PlainView view;
    SnapInfo info(view);
    const FakeSnapObject object;
    const LimitedWallLayerSnapAlgorithm bare(nullptr, mainLayerOnlySnaps());
    SnapToPoint result;
    const std::vector<std::pair<std::function<void()>, int>> operations = {
        {[&] { bare.execute(info, object, result); }, 49},
        {[&] { bare.execute(info, SnapAlgorithm::ObjectList{}, result); }, 87},
        {[&] { bare.getSnapFilter(); }, 121},
        {[&] { bare.isExtensionSnappingType(); }, 127},
        {[&] { bare.isExtensionOrEndPointOrQuadrantSnappingType(); }, 133},
        {[&] { bare.canFindExtensions(); }, 104},
    };
    for (auto const& [operation, line] : operations) {
        try {
            operation();
            ADD_FAILURE() << "no error for line " << line;
        } catch (ArtException const& error) {
            EXPECT_EQ(ExceptionNullPointer, error.getExceptionType());
            EXPECT_STREQ("ZKModel/Snapping/LimitedWallLayerSnapAlgorithm", error.getFile());
            EXPECT_EQ(line, error.getLine());
        }
    }
}

TEST_F(WallLayerSnapTest, EndPointsLandOnTheMainLayerAndNameTheWall)
{
    // The surface's end (0, 3) is nearest the cursor, the main layer's (0, 1) next.
    requestAt(Location3(0.2, 2.6, 0.0), {kEndPointSnap});
    struct Case
    {
        WallLayerSnapList layers;
        bool manyObjects;
        Location3 expected;
    };
    const std::vector<Case> cases = {
        {mainLayerOnlySnaps(), true, Location3(0.0, 1.0, 0.0)},
        {mainLayerOnlySnaps(), false, Location3(0.0, 1.0, 0.0)},
        {surfaceLayerOnlySnaps(), true, Location3(0.0, 3.0, 0.0)},
        {wallOwnLayerSnaps(), false, Location3(0.0, 3.0, 0.0)},
    };
    for (Case const& c : cases) {
        const auto algorithm = limited(new GenericSnapAlgorithm(kEndPointSnap), c.layers);
        SnapToPoint result;
        const bool found = c.manyObjects ? algorithm->execute(info, SnapAlgorithm::ObjectList{wall.get()}, result)
                                         : algorithm->execute(info, *wall, result);
        ASSERT_TRUE(found);
        EXPECT_EQ(c.expected, result.getSnapToPoint());
        EXPECT_EQ(wall.get(), result.getSnapToObject(0));
    }
    // The layer lines come from the definition the wall shows.
    EXPECT_EQ(2, wall->askedSelector);
}

TEST_F(WallLayerSnapTest, OnEqualDistancesTheEarlierLayerWins)
{
    requestAt(Location3(0.5, 0.0, 0.0), {kEndPointSnap});
    const std::vector<std::pair<WallLayerSnapList, double>> cases = {
        {{kMainLayerFirstFaceSnap, kMainLayerSecondFaceSnap}, -1.0},
        {{kMainLayerSecondFaceSnap, kMainLayerFirstFaceSnap}, 1.0},
    };
    for (auto const& [layers, y] : cases) {
        SnapToPoint result;
        ASSERT_TRUE(limited(new GenericSnapAlgorithm(kEndPointSnap), layers)->execute(info, *wall, result));
        EXPECT_EQ(Location3(0.0, y, 0.0), result.getSnapToPoint());
    }
}

TEST_F(WallLayerSnapTest, OtherObjectsSnapAsWithoutTheWrapper)
{
    requestAt(Location3(5.0, 5.0, 0.0), {kMidPointSnap});
    const auto object = snap_test_support::makeObjectWithTarget(kMidPointSnap, location(6.0, 5.0));
    const GenericSnapAlgorithm plain(kMidPointSnap);
    SnapToPoint expected;
    ASSERT_TRUE(plain.execute(info, *object, expected));
    SnapToPoint wrapped;
    ASSERT_TRUE(limited(new GenericSnapAlgorithm(kMidPointSnap), mainLayerOnlySnaps())
                    ->execute(info, SnapAlgorithm::ObjectList{object.get()}, wrapped));
    EXPECT_EQ(expected.getSnapToPoint(), wrapped.getSnapToPoint());
    EXPECT_EQ(object.get(), wrapped.getSnapToObject(0));
}

TEST_F(WallLayerSnapTest, CrossingsAreThoseOfTheChosenLayersAndNameTheWall)
{
    const auto crossing = std::make_shared<LineObject>(location(50.0, -10.0), location(50.0, 10.0));
    requestAt(Location3(50.2, 2.2, 0.0), {kIntersectionSnap});
    const std::vector<std::pair<WallLayerSnapList, double>> cases = {{mainLayerOnlySnaps(), 1.0},
                                                                     {surfaceLayerOnlySnaps(), 3.0}};
    for (auto const& [layers, y] : cases) {
        SnapToPoint result;
        ASSERT_TRUE(limited(new IntersectionSnapAlgorithm(), layers)
                        ->execute(info, SnapAlgorithm::ObjectList{wall.get(), crossing.get()}, result));
        EXPECT_EQ(Location3(50.0, y, 0.0), result.getSnapToPoint());
        EXPECT_EQ(wall.get(), result.getSnapToObject(0));
        EXPECT_EQ(crossing.get(), result.getSnapToObject(1));
    }
}

TEST_F(WallLayerSnapTest, ExtensionsComeFromTheFirstLayerOfferingThemAndBelongToTheWall)
{
    requestAt(Location3(0.0, 1.0, 0.0), {kEndPointSnap});
    const auto algorithm = limited(new GenericSnapAlgorithm(kEndPointSnap), mainLayerOnlySnaps());
    const SnapAlgorithm::ExtensionList extensions =
        algorithm->findExtensions(info, SnapAlgorithm::ObjectList{wall.get()}, Location3(0.0, 1.0, 0.0));
    ASSERT_EQ(1u, extensions.size());
    EXPECT_EQ(wall.get(), extensions.front()->getOwner());
    EXPECT_EQ(location(0.0, 1.0), extensions.front()->getAnchorParametric());
}

TEST_F(WallLayerSnapTest, AWallWithoutAPlanAnswersNothing)
{
    wall->plan = nullptr;
    const auto layers = std::make_shared<WallLayerSnapObject>(*wall, wallOwnLayerSnaps());
    EXPECT_EQ(std::nullopt, layers->getSnapToPoint3D(info.getProjection(), 12.0, kEndPointSnap, Location3()));
    EXPECT_TRUE(layers->getSnapExtensions3D(info.getProjection(), kEndPointSnap, Location3(0.0, 1.0, 0.0)).empty());
    const LineObject crossing(location(50.0, -10.0), location(50.0, 10.0));
    std::vector<location> out;
    layers->intersectWithObject(crossing, out);
    layers->intersectWithCADObject(crossing.line, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(0, wall->definition.made);
}

TEST_F(WallLayerSnapTest, CrossingsFollowTheLayerOrder)
{
    const auto layers = std::make_shared<WallLayerSnapObject>(*wall, wallOwnLayerSnaps());
    const LineObject crossing(location(50.0, -10.0), location(50.0, 10.0));
    std::vector<location> out;
    layers->intersectWithCADObject(crossing.line, out);
    EXPECT_EQ((std::vector<location>{location(50.0, -1.0), location(50.0, 1.0), location(50.0, -3.0),
                                     location(50.0, 3.0)}),
              out);
}

} // namespace wall_layer_snap_test
