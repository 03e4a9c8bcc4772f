// The numbers of a dimension line: their texts with rounding signs, the lengths they show, blank wall-width
// segments, number positions, and the layout that puts a number in, beside or outside its segment.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/Dimension/SegmentLabel.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineBox2.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_numbers_test {

using dimension_test_support::markAt;

void expectNear(const location& actual, double x, double y)
{
    EXPECT_NEAR(actual.pGetx(), x, 1e-9);
    EXPECT_NEAR(actual.pGety(), y, 1e-9);
}

using dimension_test_support::MarkedWall;

numberFormatter sixteenths()
{
    numberFormatter format;
    format.setPrimaryUnit("\"");
    format.setUseFractions(true);
    format.setForceFractions(true);
    format.setDenominator(16);
    return format;
}

// A manual line along +x (its right is -y) in a plan with dimension defaults; numbers in inches to the
// sixteenth, arrows of a kind centred on their point.
class dimenLineNumbersTest : public number_text_test_support::NumberTextTest
{
protected:
    void SetUp() override
    {
        NumberTextTest::SetUp();
        defaults.current->firstNumberFormat = sixteenths();
        line.setType(dimenLine::kManual);
        line.setBasePlanPtr(&plan);
        line.setArrowType(nullptr, 1);
    }
    void TearDown() override
    {
        line.setBasePlanPtr(nullptr);
        NumberTextTest::TearDown();
    }

    void setMarks(const std::vector<double>& distances)
    {
        line.dMark.clear();
        for (double d : distances)
            line.dMark.push_back(markAt(d * sm_in));
    }

    // A label for segment `index` with no arrows, split gap 0 and the given text height.
    SegmentLabel labelFor(int index, double textHeight) const
    {
        SegmentLabel label;
        label.index = index;
        label.font = &defaults.current->font;
        label.textHeight = textHeight;
        label.gapUnit = textHeight / 2.0;
        return label;
    }

    // The text height at which the segment's number is 2 w wide.
    double heightForHalfWidth(int index, double w)
    {
        SegmentLabel probe = labelFor(index, 1.0);
        line.layOutSegment(&plan, probe);
        return 2.0 * w / fontObjHelper::getFontHelper(defaults.current->font).getStringWidth(probe.firstText, 1.0);
    }

    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimenLine line{pvector(location(0, 0), location(100 * sm_in, 0))};
};

TEST_F(dimenLineNumbersTest, RoundingSignsTellWhetherTheExactLengthIsLongerOrShorter)
{
    struct Case
    {
        double exact;
        bool plusMinus, tilde;
        const char* text;
    };
    const Case cases[] = {
        {10.0 + 7.0 / 64, true, false, "10 1/8\" -"},
        {10.0 + 5.0 / 64, true, false, "10 1/16\" +"},
        {10.0 + 5.0 / 64, false, true, "~10 1/16\""},
        {10.0 + 5.0 / 64, true, true, "~10 1/16\" +"},
        {10.0 + 1.0 / 16, true, true, "10 1/16\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        defaults.current->usePlusMinus = c.plusMinus;
        defaults.current->useTilde = c.tilde;
        setMarks({0, c.exact});
        SegmentLabel label = labelFor(1, 1.0);
        line.layOutSegment(&plan, label);
        EXPECT_EQ(label.firstText, c.text);
    }
}

TEST_F(dimenLineNumbersTest, ExtraTextFollowsTheNumberAndASecondNumberIsShownWhenAsked)
{
    setMarks({0, 12});
    line.dMark[1].setExtraText("CL");
    numberFormatter decimal;
    decimal.setPrimaryUnit("\"");
    defaults.current->secondNumberFormat = decimal;
    defaults.current->hasSecondFormat = true;
    SegmentLabel label = labelFor(1, 1.0);
    line.layOutSegment(&plan, label);
    EXPECT_EQ(label.firstText, "12\" CL");
    EXPECT_TRUE(label.hasSecond);
    EXPECT_EQ(label.secondText, "12\"");
}

TEST_F(dimenLineNumbersTest, RoundedLengthsOfAStringAddUpToItsRoundedLength)
{
    numberFormatter wholeInches;
    wholeInches.setPrimaryUnit("\"");
    wholeInches.setDenominator(1);
    wholeInches.setUseFractions(true);
    setMarks({0.4, 10.6, 20.4});
    const double first = line.calcDisplayLength(wholeInches, line.dMark[0], line.dMark[1], true);
    const double second = line.calcDisplayLength(wholeInches, line.dMark[1], line.dMark[2], true);
    EXPECT_NEAR(first + second, 20.0 * sm_in, 1e-9);
    EXPECT_NEAR(line.calcDisplayLength(wholeInches, line.dMark[0], line.dMark[1], false), 10.2 * sm_in, 1e-9);
    EXPECT_NEAR(line.calcDisplayLength(wholeInches, line.dMark[1], line.dMark[0], false), -10.2 * sm_in, 1e-9);
}

TEST_F(dimenLineNumbersTest, AcrossOneWallWithWallWidthsSuppressedASegmentIsBlank)
{
    MarkedWall wall(location(5 * sm_in, -20 * sm_in), location(5 * sm_in, 20 * sm_in));
    MarkedWall slanted(location(0, 0), location(20 * sm_in, 20 * sm_in));
    dimension_test_support::MarkedObject cabinet;
    struct Case
    {
        const char* name;
        lobject* first;
        lobject* second;
        bool suppress;
        dimenLine::dimensionType kind;
        bool blank;
    };
    const Case cases[] = {
        {"one wall, across it", &wall, &wall, true, dimenLine::kManual, true},
        {"wall widths numbered", &wall, &wall, false, dimenLine::kManual, false},
        {"a temporary line", &wall, &wall, true, dimenLine::kTemporary, true},
        {"an elevation line", &wall, &wall, true, dimenLine::kElevationHorizontal, false},
        {"not across the wall", &slanted, &slanted, true, dimenLine::kManual, false},
        {"two objects", &wall, &cabinet, true, dimenLine::kManual, false},
        {"not a wall", &cabinet, &cabinet, true, dimenLine::kManual, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMarks({0, 6, 20});
        line.dMark[0].setMarkedObject(c.first);
        line.dMark[1].setMarkedObject(c.second);
        line.setSuppressWallWidths(c.suppress);
        line.setType(c.kind);
        EXPECT_EQ(line.isBlankSegment(0), c.blank);
        EXPECT_FALSE(line.isBlankSegment(2)) << "past the last mark";
    }
}

TEST_F(dimenLineNumbersTest, NumberPositionsAreTheSegmentsMiddlePlusTheStoredOffset)
{
    setMarks({0, 10, 30});
    expectNear(line.getTextLocation(1, 2), 20 * sm_in, 0);
    line.setTextLocation(1, 2, location(22 * sm_in, 3 * sm_in));
    expectNear(line.getTextLocation(1, 2), 22 * sm_in, 3 * sm_in);
    EXPECT_NEAR(line.dMark[2].getNumOffset().getDX(), 2 * sm_in, 1e-9);
    expectNear(line.getTextLocation(1, 3), 0, 0);
    line.dMark[1].setDistToMark(-4 * sm_in);
    expectNear(line.getMarkLocation(1), 10 * sm_in, 0);
    expectNear(line.getRefLocation(1), 10 * sm_in, 4 * sm_in); // a negative distance lies left of the line
}

TEST_F(dimenLineNumbersTest, ANumberThatFitsSplitsItsSegment)
{
    line.setArrowSize(nullptr, static_cast<std::int16_t>(std::lround(0.5 * sm_in / sm_frac)));
    setMarks({0, 10});
    const double w = 1.0 * sm_in;
    SegmentLabel label = labelFor(1, heightForHalfWidth(1, w));
    label.startArrowLength = 0.25 * sm_in;
    label.endArrowLength = 0.5 * sm_in;
    line.layOutSegment(&plan, label);
    ASSERT_TRUE(label.split);
    expectNear(label.pieceA.start, 4 * sm_in, 0);
    expectNear(label.pieceA.getLoc(1), 0.25 * sm_in, 0);
    expectNear(label.pieceB.start, 6 * sm_in, 0);
    expectNear(label.pieceB.getLoc(1), 9.5 * sm_in, 0);
    expectNear(label.firstPos, 4 * sm_in, 1.55 * label.gapUnit);
}

TEST_F(dimenLineNumbersTest, ANumberThatDoesNotFitMovesToTheSideWithRoom)
{
    struct Case
    {
        const char* name;
        std::vector<double> marks;
        double arrowInches;
        double anchorX; // inches, along the line
        double stepsOff; // perpendicular offset in gap units
    };
    const Case cases[] = {
        {"fits", {0, 10}, 0.5, 4.0, 1.55},
        {"arrows take the room: towards the start", {0, 10}, 5.0, 4.0 - 6.5, 1.55 + 1.7},
        {"short segment, long next one: towards the end", {0, 8, 17}, 5.0, 3.0 + 5.5, 1.55 + 1.7},
        {"short on both sides: stays", {0, 8, 16}, 5.0, 3.0, 1.55 + 1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line.setArrowSize(nullptr, static_cast<std::int16_t>(std::lround(c.arrowInches * sm_in / sm_frac)));
        setMarks(c.marks);
        SegmentLabel label = labelFor(1, heightForHalfWidth(1, 1.0 * sm_in));
        line.layOutSegment(&plan, label);
        expectNear(label.firstPos, c.anchorX * sm_in, c.stepsOff * label.gapUnit);
    }
}

TEST_F(dimenLineNumbersTest, ATemporaryLineShrinksItsNumberInAtMostThreePasses)
{
    line.setType(dimenLine::kTemporary);
    line.setArrowSize(nullptr, static_cast<std::int16_t>(std::lround(1.0 * sm_in / sm_frac)));
    setMarks({0, 3});
    const double height = heightForHalfWidth(1, 2.0 * sm_in);
    SegmentLabel label = labelFor(1, height);
    line.layOutSegment(&plan, label);

    // The half width is proportional to the height; each pass scales it by Ls / (2.2 w + 2 h).
    const double ls = 3 * sm_in;
    const double h = 1 * sm_in;
    double w = 2 * sm_in;
    double expected = height;
    for (int pass = 0; pass < 3; ++pass) {
        const double factor = ls / (2.2 * w + 2 * h);
        expected *= factor;
        w *= factor;
    }
    ASSERT_GT(2.2 * w + 2 * h, ls) << "a fourth pass would shrink it again";
    EXPECT_NEAR(label.textHeight, expected, 1e-9 * height);
    EXPECT_NEAR(label.gapUnit, expected / 2.0, 1e-9 * height);
}

TEST_F(dimenLineNumbersTest, NumbersAboveTheLineAndSecondNumbersStepAwayFromIt)
{
    setMarks({0, 40});
    defaults.current->textAbove = true;
    SegmentLabel above = labelFor(1, 1.0 * sm_in);
    line.layOutSegment(&plan, above);
    EXPECT_FALSE(above.split) << "only centred numbers sit in the line";
    EXPECT_NEAR(above.firstPos.pGety(), (1.55 + 1.7) * above.gapUnit, 1e-9);

    defaults.current->textAbove = false;
    defaults.current->hasSecondFormat = true;
    defaults.current->secondNumberFormat = sixteenths();
    SegmentLabel both = labelFor(1, 1.0 * sm_in);
    line.layOutSegment(&plan, both);
    EXPECT_FALSE(both.split);
    EXPECT_NEAR(both.firstPos.pGety(), (1.55 + 1.7) * both.gapUnit, 1e-9);
    EXPECT_NEAR(both.secondPos.pGety(), (1.55 - 1.7) * both.gapUnit, 1e-9);
}

TEST_F(dimenLineNumbersTest, AnOffsetAlongTheLineMovesTheGapAndOneAwayFromItEndsTheSplit)
{
    setMarks({0, 20});
    const double w = 1.0 * sm_in;
    line.dMark[1].setNumOffset(vector(3 * sm_in, 0.0));
    SegmentLabel along = labelFor(1, heightForHalfWidth(1, w));
    line.layOutSegment(&plan, along);
    ASSERT_TRUE(along.split);
    expectNear(along.pieceA.start, 12 * sm_in, 0);
    expectNear(along.pieceB.start, 14 * sm_in, 0);
    expectNear(along.firstPos, 12 * sm_in, 1.55 * along.gapUnit);

    line.dMark[1].setNumOffset(vector(0.0, 30 * sm_in));
    SegmentLabel away = labelFor(1, heightForHalfWidth(1, w));
    line.layOutSegment(&plan, away);
    EXPECT_FALSE(away.split);
    expectNear(away.pieceA.start, 0, 0);
    expectNear(away.pieceA.getLoc(1), 20 * sm_in, 0);
}

TEST_F(dimenLineNumbersTest, NumberRectanglesSitOverTheNumbers)
{
    setMarks({0, 40});
    const devTrans transform;
    box2 first;
    box2 second;
    line.setupTextBox(&plan, transform, 1, first, second);
    EXPECT_GT(first.getWidth(), 0.0);
    EXPECT_DOUBLE_EQ(second.getWidth(), first.getWidth()) << "no second number: the first's rectangle";
    EXPECT_NEAR(first.getAxis().vec.getVectorLength(), 1.55 * line.getNumberHeightFor(plan), 1e-6);
}

} // namespace dimen_line_numbers_test
