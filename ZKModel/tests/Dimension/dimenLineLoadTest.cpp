// Locating the candidate marks of a line: the objects of its plan, the locate bits of one locate, the cap on
// candidates and the time limit, the elevation branch and the confirmation of hidden marks.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Dimension/HiddenMarksVisitor.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/OpeningDLLInterface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_load_test {

using dimension_test_support::MarkedObject;

// An object near the line that offers `count` candidates at its distance along, the n-th one n + 1 beside
// the line, and notes the locate bits it saw.
class OfferingObject : public MarkedObject
{
public:
    explicit OfferingObject(double along, int count = 1) : count(count) { this->along = along; }
    void getBoundingBox(const TrelmView*, BoundingBox& box) const override
    {
        box.includeRectAround(location(along, 0.0), 1.0);
    }
    void loadPoints(dimenLine& line, const TrelmView&) override
    {
        ++asked;
        const DimensionDefaultValues* defaults = line.getReferencedDimensionDefault();
        seenBits = defaults != nullptr ? defaults->locateSettings : 0;
        if (throws)
            throw std::runtime_error("the object failed");
        for (int n = 0; n < count; ++n) {
            beside = n + 1.0;
            line.setDimenMarkInfo(0.0, this, LegacyDimenMarkType(1));
        }
    }

    int count;
    int asked = 0;
    std::uint32_t seenBits = 0;
    bool throws = false;
};

// A 3-D view of a scene of the kind, with an optional reference line.
class SceneView : public dimension_test_support::PlainView, public TrelmViewDLLInterface
{
public:
    bool is3DView() const override { return true; }
    int getViewSceneKind() const override { return sceneKind; }
    std::optional<pvector> getSceneReferenceLine() const override { return reference; }

    int sceneKind = 5;
    std::optional<pvector> reference;
};

class FakeOpening : public MarkedObject, public OpeningDLLInterface
{
public:
    double getDepth() const override { return 6.0; }
    bool cutsHole() const override { return true; }
    WallDLLInterface* getOpeningWall() const override { return wall; }
    std::int16_t getOpeningKind() const override { return 0; }

    WallDLLInterface* wall = nullptr;
};

// A manual line from (0, 0) to (100, 0) in a plan whose objects are offered; fDimenLimit 100.
class dimenLineLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedLimit = dimenLine::fDimenLimit;
        dimenLine::setDimenLimit(100.0);
        defaults.current->locateSettings = 0x36223;
        line = new dimenLine(Vector3(0, 1, 0), Location3(0, 0, 0), Location3(100, 0, 0), 12.0, &plan, view,
                             dimenLine::kManual);
    }
    void TearDown() override
    {
        plan.clearDimList();
        dimenLine::setDimenLimit(savedLimit);
        dimenLine::installLocateClock({});
    }
    OfferingObject& object(double along, int count = 1)
    {
        objects.push_back(std::make_unique<OfferingObject>(along, count));
        plan.objects.push_back(objects.back().get());
        return *objects.back();
    }

    double savedLimit = 0.0;
    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_test_support::PlainView view;
    std::vector<std::unique_ptr<OfferingObject>> objects;
    dimenLine* line = nullptr;
};

// Walls are always located; these objects stand in for walls.
class LocatedObject : public OfferingObject, public wall_test_support::FakeWall
{
public:
    explicit LocatedObject(double along, int count = 1)
        : OfferingObject(along, count), FakeWall(location(along, -5), location(along, 5))
    {
    }
};

TEST_F(dimenLineLoadTest, TheObjectsOfThePlanOfferTheirCandidatesWithTheLocateBitsOfTheCall)
{
    auto wall = std::make_unique<LocatedObject>(40.0);
    plan.objects.push_back(wall.get());
    line->dMark.push_back(dimension_test_support::markAt(3));
    line->loadDimension(view, std::bitset<32>(0x1200), dimenLine::kManual);
    EXPECT_TRUE(line->dMark.empty());
    EXPECT_EQ(wall->asked, 1);
    EXPECT_EQ(wall->seenBits, 0x1200u);
    EXPECT_EQ(line->getMarkTempSize(), 1u);
    EXPECT_EQ(defaults.current->locateSettings, 0x36223u) << "the defaults' own bits come back";
}

TEST_F(dimenLineLoadTest, AnUnlistedLineKeepsOnlyTheWallOptionBits)
{
    auto wall = std::make_unique<LocatedObject>(40.0);
    plan.objects.push_back(wall.get());
    line->loadDimension(view, std::bitset<32>(0xFFFFFFFF), dimenLine::kUnlisted);
    EXPECT_EQ(wall->seenBits, 0xE00u);
}

TEST_F(dimenLineLoadTest, TheDefaultsKeepTheirBitsWhenAnObjectFails)
{
    auto wall = std::make_unique<LocatedObject>(40.0);
    wall->throws = true;
    plan.objects.push_back(wall.get());
    EXPECT_THROW(line->loadDimension(view, std::bitset<32>(1), dimenLine::kManual), std::runtime_error);
    EXPECT_EQ(defaults.current->locateSettings, 0x36223u);
}

TEST_F(dimenLineLoadTest, TooManyCandidatesAreHalvedAndTheSideLimitShrinks)
{
    std::vector<std::unique_ptr<LocatedObject>> walls;
    walls.push_back(std::make_unique<LocatedObject>(10.0, 10001));
    plan.objects.push_back(walls.back().get());
    line->loadDimension(view, std::bitset<32>(0), dimenLine::kManual);
    EXPECT_EQ(line->getMarkTempSize(), 5000u);
    EXPECT_DOUBLE_EQ(dimenLine::fDimenLimit, 5000.0);
}

TEST_F(dimenLineLoadTest, AfterPruningLocatingStopsOnceTheTimeIsUp)
{
    for (double elapsed : {0.05, 0.2}) {
        dimenLine::setDimenLimit(1e9);
        dimenLine::installLocateClock([elapsed] { return [elapsed] { return elapsed; }; });
        std::vector<std::unique_ptr<LocatedObject>> walls;
        for (int count : {10001, 1, 1}) {
            walls.push_back(std::make_unique<LocatedObject>(10.0, count));
            plan.objects.push_back(walls.back().get());
        }
        line->loadDimension(view, std::bitset<32>(0), dimenLine::kManual);
        EXPECT_EQ(walls[1]->asked, 1);
        EXPECT_EQ(walls[2]->asked, elapsed < dimenLine::kLocateSeconds ? 1 : 0) << elapsed;
        plan.objects.clear();
    }
}

TEST_F(dimenLineLoadTest, InAnElevationTheLineComesOntoTheSceneLineAndRunsAlongPlusX)
{
    SceneView scene;
    scene.reference = pvector(location(30, 50), vector(1.0, 0.0));
    line->setDimenLine(Location3(100, 0, 0), Location3(0, 0, 0));
    line->loadDimension(scene, std::bitset<32>(0), dimenLine::kManual);
    EXPECT_EQ(line->getType(), dimenLine::kElevationHorizontal);
    // Start 100 lies 70 along the reference line: the line moved by -70, then was turned to run along +x.
    EXPECT_NEAR(line->getLine().getLoc(0).getX(), -70.0, 1e-9);
    EXPECT_NEAR(line->getLine().getLoc(1).getX(), 30.0, 1e-9);
}

TEST_F(dimenLineLoadTest, ATemporaryLineAlongYBecomesATemporaryVerticalOne)
{
    SceneView scene;
    line->setDimenLine(Location3(0, 0, 0), Location3(0, 100, 0));
    line->setType(dimenLine::kTemporary);
    line->loadDimension(scene, std::bitset<32>(0), dimenLine::kTemporary);
    EXPECT_EQ(line->getType(), dimenLine::kTemporaryVertical);
}

TEST_F(dimenLineLoadTest, WithoutAFaceOrAWallSceneNothingConfirmsAMark)
{
    SceneView scene;
    MarkedObject plain;
    const DimenMarkInfo info(&plain, LegacyDimenMarkType(1));
    EXPECT_FALSE(dimenLine::objectShowsMark(nullptr, info, scene));
}

TEST(HiddenMarksVisitorTest, AWallConfirmsAMarkOnAnOpeningItHoldsOnly)
{
    dimension_test_support::MarkedWall wall;
    dimension_test_support::MarkedWall otherWall;
    FakeOpening opening;
    opening.wall = &wall;
    MarkedObject plain;
    struct Case
    {
        lobject* visited;
        lobject* marked;
        bool confirmed;
    };
    const std::vector<Case> cases{
        {&wall, &opening, true},
        {&otherWall, &opening, false},
        {&wall, &plain, false},
        {&plain, &opening, false},
    };
    for (const Case& c : cases) {
        HiddenMarksVisitor visitor(c.marked, devTrans3(), false);
        c.visited->accept(visitor);
        EXPECT_EQ(visitor.confirmed, c.confirmed);
    }
}

} // namespace dimen_line_load_test
