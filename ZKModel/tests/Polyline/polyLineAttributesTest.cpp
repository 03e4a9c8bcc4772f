// The fill of a polyline, its arrows and its named values.

#include <gtest/gtest.h>

#include <any>

#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKModel/Arrow/ArrowDefaults.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_attributes_test {

using polyline_test_support::outline;
using polyline_test_support::square;

std::any valueOf(const polyLine& p, const std::string& name)
{
    const std::optional<const NVPairInst> pair = p.getNVP(name, true);
    EXPECT_TRUE(pair.has_value()) << name;
    return pair ? pair->getValue() : std::any();
}

double doubleOf(const polyLine& p, const std::string& name)
{
    return std::any_cast<double>(valueOf(p, name));
}

bool boolOf(const polyLine& p, const std::string& name)
{
    return std::any_cast<bool>(valueOf(p, name));
}

TEST(PolyLineNamedValues, ContainerWithAHole)
{
    auto container = square(0, 0, 10);
    polyLine* hole = square(4, 4, 2).release();
    hole->reversePoly(false);
    container->connectPoly(hole, 1);

    EXPECT_DOUBLE_EQ(doubleOf(*container, "area"), 96.0);
    EXPECT_DOUBLE_EQ(doubleOf(*container, "hole_area"), 4.0);
    EXPECT_DOUBLE_EQ(doubleOf(*container, "perimeter"), 40.0);
    EXPECT_DOUBLE_EQ(doubleOf(*container, "hole_perimeter"), 8.0);
    EXPECT_DOUBLE_EQ(doubleOf(*container, "visible_length"), 40.0);
    EXPECT_EQ(std::any_cast<long>(valueOf(*container, "num_lines")), 4);
    EXPECT_TRUE(boolOf(*container, "is_closed"));
    EXPECT_FALSE(boolOf(*container, "is_hole"));
    EXPECT_TRUE(boolOf(*hole, "is_hole"));
    EXPECT_DOUBLE_EQ(doubleOf(*hole, "area"), 4.0);
    EXPECT_DOUBLE_EQ(doubleOf(*hole, "hole_area"), 0.0);
    EXPECT_DOUBLE_EQ(doubleOf(*container, "thickness"), 0.0);
    EXPECT_DOUBLE_EQ(doubleOf(*container, "volume"), 0.0);
}

TEST(PolyLineNamedValues, OpenOutlineHasNoAreaAndEmptySlotsCount)
{
    auto open = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    EXPECT_DOUBLE_EQ(doubleOf(*open, "area"), 0.0);
    EXPECT_FALSE(boolOf(*open, "is_closed"));
    open->pRem(open->getEdgePtr(1), false);
    EXPECT_EQ(std::any_cast<long>(valueOf(*open, "num_lines")), open->numEdges());
}

TEST(PolyLineNamedValues, TheTenNamesAreExposedAndReadOnly)
{
    const polyLine p;
    std::vector<std::string> names = p.getNVNames(true);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"area", "hole_area", "hole_perimeter", "is_closed", "is_hole",
                                               "num_lines", "perimeter", "thickness", "visible_length", "volume"}));
}

TEST(PolyLineFill, ColourAndPattern)
{
    polyLine p;
    p.setFillColor(ColorInfo(RGBColor(1, 2, 3), true));
    EXPECT_EQ(p.getFillColorRgb().Red(), 0);
    EXPECT_EQ(p.getFillColorRgb().Blue(), 0);

    p.setFillColor(RGBColor(10, 20, 30));
    EXPECT_FALSE(p.getFillColor().isDefaultColor());
    EXPECT_EQ(p.getFillColorRgb().Green(), 20);

    EXPECT_FALSE(p.canPickCenter());
    p.setFillType(1);
    EXPECT_TRUE(p.canPickCenter());
    EXPECT_FALSE(p.canFill());
    auto closed = square(0, 0, 1);
    closed->setFillType(3);
    EXPECT_TRUE(closed->canFill());
}

} // namespace polyline_attributes_test

namespace polyline_attributes_test {

TEST(PolyLineArrows, SettersWriteEveryEdgeAndGettersReadTheEnds)
{
    auto open = outline({{0, 0}, {10, 0}, {10, 10}, {20, 10}}, false);
    ASSERT_TRUE(open->canHaveArrow());
    open->setArrowPresent(nullptr, true);
    open->setArrowType(nullptr, 3);
    open->setArrowSize(nullptr, 17);
    open->setArrowBothEnds(true);
    for (long i = 0; i < 3; ++i) {
        EXPECT_TRUE(open->getEdgePtr(i)->getArrowPresent()) << i;
        EXPECT_EQ(open->getEdgePtr(i)->getArrowType(nullptr), 3) << i;
        EXPECT_EQ(open->getEdgePtr(i)->getArrowSize(nullptr), 17) << i;
        EXPECT_TRUE(open->getEdgePtr(i)->getArrowBothEnds()) << i;
    }
    open->getEdgePtr(1)->setArrowType(nullptr, 5);
    EXPECT_EQ(open->getArrowType(nullptr), 3);
    EXPECT_TRUE(open->getArrowPresent());
    EXPECT_EQ(open->getHeadLocation(), location(20, 10));
    EXPECT_EQ(open->getTailLocation(), location(0, 0));
    EXPECT_EQ(static_cast<int>(open->getDisplayOrder()), 11);
}

TEST(PolyLineArrows, ClosedOrEmptyOutlines)
{
    EXPECT_FALSE(square(0, 0, 10)->canHaveArrow());
    const polyLine empty;
    EXPECT_FALSE(empty.getArrowPresent());
    EXPECT_EQ(empty.getArrowType(nullptr), empty.getArrowTypeDefault(nullptr));
    EXPECT_EQ(empty.getArrowSize(nullptr), empty.getArrowSizeDefault(nullptr));
    EXPECT_EQ(empty.getHeadLocation(), location(0, 0));
    EXPECT_EQ(&empty.getArrowFillColor(nullptr), &empty.getArrowFillColorDefault(nullptr));
}

TEST(PolyLineArrows, FillColourDefaultIsThatOfTheDocumentsCurrentArrowSet)
{
    material_test_support::FakePlanInfoResolver resolver;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    model_test_support::TestPlan plan(document);
    const polyLine empty;
    const ColorInfo builtIn = arrowInfo().getFillColor();
    EXPECT_EQ(builtIn, empty.getArrowFillColorDefault(&plan)) << "no defaults owner";

    defaults_test_support::TestDefaultsOwner defaults(document);
    info.defaults = &defaults;
    EXPECT_EQ(builtIn, empty.getArrowFillColorDefault(&plan)) << "an owner without arrow sets";

    const ColorInfo red(RGBColor(200, 0, 0), false);
    const ColorInfo blue(RGBColor(0, 0, 200), false);
    for (const bool second : {false, true}) {
        ArrowDefaults set;
        set.setName(second ? "Blue" : "Red");
        set.setArrowFillColor(nullptr, second ? blue : red);
        defaults.addSaveableArrowDefault(set, second);
    }
    EXPECT_EQ(blue, empty.getArrowFillColorDefault(&plan)) << "the current set, not the first";
    EXPECT_EQ(blue, empty.getArrowFillColor(&plan)) << "an outline without edges answers the default";
    EXPECT_EQ(builtIn, empty.getArrowFillColorDefault(nullptr)) << "without a plan";
    info.defaults = nullptr;
}

} // namespace polyline_attributes_test
