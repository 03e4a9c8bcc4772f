// Temporary dimensions of a moved object: the line across it, its marks on the object, and no line left
// behind when the object carries no mark.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_move_dimen_test {

// An object with two points: mark kind 0 means the first, any other kind the second.
class TwoPointObject : public dimension_test_support::MarkedObject
{
public:
    TwoPointObject(location first, location second) : points{first, second}, axis(first, second) {}
    // Its extent along the line decides how far the temporary line reaches.
    const pvector& getObjectPVector() const override { return axis; }
    void getBoundingBox(const TrelmView*, BoundingBox& box) const override
    {
        box.include(points[0]);
        box.include(points[1]);
    }
    double dimenLoc(const dimenLine& line, const DimenMarkType& type) const override
    {
        return line.getViewParametricPVector().distAlong(0, pointOf(type));
    }
    double dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const override
    {
        return line.getViewParametricPVector().distanceToSide(pointOf(type));
    }
    void loadPoints(dimenLine& line, const TrelmView&) override
    {
        if (!offers)
            return;
        line.setDimenMarkInfo(0.0, this, LegacyDimenMarkType(0));
        line.setDimenMarkInfo(0.0, this, LegacyDimenMarkType(1));
    }

    std::array<location, 2> points;
    pvector axis;
    bool offers = true;

private:
    location pointOf(const DimenMarkType& type) const
    {
        const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(&type);
        return points[legacy != nullptr && legacy->getKind() == 0 ? 0 : 1];
    }
};

// Walls are always located; this one stands across the plan as an object with two points.
class TwoPointWall : public TwoPointObject, public wall_test_support::FakeWall
{
public:
    TwoPointWall(location first, location second) : TwoPointObject(first, second), FakeWall(first, second) {}
};

class dimenLineMoveDimenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedLimit = dimenLine::fDimenLimit;
        dimenLine::setDimenLimit(1000.0);
    }
    void TearDown() override
    {
        for (dimenLine* line : out)
            delete line;
        plan.clearDimList();
        dimenLine::setDimenLimit(savedLimit);
    }
    bool move(TwoPointObject& object)
    {
        // The object moves along +y; the temporary line runs across it along x, through (50, 0).
        return dimenLine::moveDimen(view, location(50, 0), vector(0.0, 1.0), &object, nullptr, out,
                                    std::bitset<32>(0), dimenLine::kTemporary, 0.0, false);
    }

    double savedLimit = 0.0;
    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_test_support::PlainView view;
    std::list<dimenLine*> out;
};

TEST_F(dimenLineMoveDimenTest, TheObjectsMarksAreOnATemporaryLineAndMove)
{
    view.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));
    TwoPointObject object(location(40, 0), location(60, 0));
    ASSERT_TRUE(move(object));
    ASSERT_EQ(out.size(), 1u);
    const dimenLine& line = *out.front();
    EXPECT_EQ(line.getType(), dimenLine::kTemporary);
    ASSERT_EQ(line.dMark.size(), 2u);
    EXPECT_NEAR(line.dMark[1].getDistance() - line.dMark[0].getDistance(), 20.0, 1e-9);
    EXPECT_TRUE(line.dMark[0].isMoving());
    EXPECT_TRUE(line.dMark[1].isMoving());
    EXPECT_EQ(plan.getDimList().front(), out.front());
}

TEST_F(dimenLineMoveDimenTest, AnObjectWithoutAMarkLeavesNoLineBehind)
{
    view.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));
    TwoPointWall wall(location(30, 0), location(70, 0));
    plan.objects.push_back(&wall);
    TwoPointObject object(location(40, 0), location(60, 0));
    object.offers = false;
    EXPECT_FALSE(move(object));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(plan.getDimList().empty());
}

TEST_F(dimenLineMoveDimenTest, AViewWithoutAPlanIsRefused)
{
    TwoPointObject object(location(40, 0), location(60, 0));
    EXPECT_ANY_THROW(move(object));
}

} // namespace dimen_line_move_dimen_test
