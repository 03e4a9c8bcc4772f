#include <gtest/gtest.h>

#include <cmath>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/CrossSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace cad_intersections_test {

constexpr double kPi = 3.14159265358979323846;

// A stand-in for the objects that compute their own crossings (block instances, boxes, ovals): it reports
// a fixed list of points whatever the partner.
class FixedCrossings : public Line, public CrossSupport
{
public:
    FixedCrossings(std::int16_t type, std::vector<location> points) : mType(type), mPoints(std::move(points)) {}
    std::int16_t which() const override { return mType; }
    void genCrossSupport(const CADObject&, std::vector<location>& out, bool*) const override
    {
        out.insert(out.end(), mPoints.begin(), mPoints.end());
    }

private:
    std::int16_t mType;
    std::vector<location> mPoints;
};

class CadIntersections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSnapDistance = ApplicationStates::getSnapDistance();
        ApplicationStates::setSnapDistance(0.1);
    }
    void TearDown() override { ApplicationStates::setSnapDistance(mSnapDistance); }

    static Line line(double x0, double y0, double x1, double y1)
    {
        return Line(pvector(location(x0, y0), location(x1, y1)));
    }

private:
    double mSnapDistance = 1.0;
};

void expectPoints(const std::vector<location>& actual, const std::vector<location>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].pGetx(), expected[i].pGetx(), 1e-9) << i;
        EXPECT_NEAR(actual[i].pGety(), expected[i].pGety(), 1e-9) << i;
    }
}

void expectOneAssertion(const stream_test_support::ReportRecorder& reports, const std::string& expression)
{
    const std::vector<std::string> texts = reports.assertionTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(expression), std::string::npos);
}

TEST_F(CadIntersections, ParallelLinesGiveNoPointAndSetTheCoincidentFlag)
{
    const Line a = line(0, 0, 4, 0);
    const Line b = line(0, 1, 4, 1);
    std::vector<location> out;
    bool coincident = false;
    a.genCross(&b, out, &coincident);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(coincident);
}

TEST_F(CadIntersections, LinesCrossBeyondTheirEndsButInterSectionKeepsOnlyPointsOnTheOther)
{
    const Line a = line(0, 0, 1, 0);
    const Line b = line(3, 1, 3, 2);
    std::vector<location> out;
    a.genCross(&b, out);
    expectPoints(out, {{3, 0}});

    std::vector<bool> onThis;
    EXPECT_EQ(a.interSection(&b, 0, location(), out, onThis), 0);
    EXPECT_TRUE(out.empty());

    const Line c = line(3, -1, 3, 2);
    EXPECT_EQ(a.interSection(&c, 0, location(), out, onThis), 1);
    expectPoints(out, {{3, 0}});
    ASSERT_EQ(onThis.size(), 1u);
    EXPECT_FALSE(onThis[0]);
}

TEST_F(CadIntersections, EqualConcentricCirclesSetTheCoincidentFlag)
{
    const cirArc a(location(1, 1), 2.0, 0.0, kPi, false);
    const cirArc b(location(1, 1), 2.0, kPi / 4.0, kPi / 2.0, false);
    std::vector<location> out;
    bool coincident = false;
    a.genCross(&b, out, &coincident);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(coincident);
}

TEST_F(CadIntersections, CirclesCrossingTwiceGiveBothPoints)
{
    const cirArc a(location(0, 0), 1.0, 0.0, kPi, false);
    const cirArc b(location(1, 0), 1.0, 0.0, kPi, false);
    std::vector<location> out;
    a.genCross(&b, out);
    ASSERT_EQ(out.size(), 2u);
    for (const location& point : out) {
        EXPECT_NEAR(point.pGetx(), 0.5, 1e-9);
        EXPECT_NEAR(std::fabs(point.pGety()), std::sqrt(0.75), 1e-9);
    }
}

struct LineCircleCase
{
    double lineY;
    std::vector<location> expected;
};

TEST_F(CadIntersections, LineAndCircleWithTheirToleranceOfOneHundredth)
{
    const cirArc circle(location(0, 0), 1.0, 0.0, kPi, false);
    const LineCircleCase cases[] = {
        {0.0, {{-1, 0}, {1, 0}}},   // through the centre: both ends of the chord
        {1.0, {{0, 1}}},            // tangent: one point
        {1.005, {{0, 1.005}}},      // misses by 0.005: the foot of the perpendicular
        {1.02, {}},                 // misses by 0.02: nothing
    };
    for (const LineCircleCase& test : cases) {
        const Line across = line(-3, test.lineY, 3, test.lineY);
        std::vector<location> fromLine;
        across.genCross(&circle, fromLine);
        expectPoints(fromLine, test.expected);
        std::vector<location> fromCircle;
        circle.genCross(&across, fromCircle);
        expectPoints(fromCircle, test.expected);
    }
}

TEST_F(CadIntersections, OutlineReportsASharedCornerOnce)
{
    // The line touches the corner (2, 2), which the edges on both sides of it report.
    const auto square = polyline_test_support::square(0, 0, 2);
    const Line touching = line(1, 3, 3, 1);
    std::vector<location> out;
    touching.genCross(square.get(), out);
    expectPoints(out, {{2, 2}});

    std::vector<location> reversed;
    square->genCross(&touching, reversed);
    expectPoints(reversed, {{2, 2}});
}

TEST_F(CadIntersections, OutlinePointsAreFilteredAgainstTheArgument)
{
    const auto square = polyline_test_support::square(0, 0, 2);
    const Line inside = line(0.5, 1, 1.5, 1);
    std::vector<location> out;
    // Asked from the outline, the points are measured against the short line: both lie far from it.
    square->genCross(&inside, out);
    EXPECT_TRUE(out.empty());
    // Asked from the line, they are measured against the outline and kept.
    inside.genCross(square.get(), out);
    expectPoints(out, {{0, 1}, {2, 1}});
}

TEST_F(CadIntersections, BlockInstanceCrossesOnlyLinesAndCircles)
{
    const FixedCrossings instance(CADObject::kBlockInstanceType, {{5, 5}});
    const FixedCrossings otherInstance(CADObject::kBlockInstanceType, {{6, 6}});
    const FixedCrossings oval(CADObject::kOvalType, {{7, 7}});
    const Line plain = line(0, 0, 1, 0);

    std::vector<location> out;
    plain.genCross(&instance, out);
    expectPoints(out, {{5, 5}}); // unfiltered, though far from both
    out.clear();
    instance.genCross(&otherInstance, out);
    oval.genCross(&instance, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(CadIntersections, GenCrossLineKeepsAtMostTenPoints)
{
    std::vector<location> many;
    for (int i = 0; i < 12; ++i)
        many.emplace_back(i, 0);
    const FixedCrossings instance(CADObject::kBlockInstanceType, many);
    const Line plain = line(0, 0, 1, 0);
    std::vector<location> out;
    plain.genCrossLine(instance, out);
    EXPECT_EQ(out.size(), 10u);
}

TEST_F(CadIntersections, InterSectionOrdersAlongThisObjectOrFromTheLocation)
{
    const auto square = polyline_test_support::square(0, 0, 2);
    const Line across = line(-1, 1, 3, 1);
    std::vector<location> out;
    std::vector<bool> onThis;
    EXPECT_EQ(across.interSection(square.get(), 1, location(), out, onThis), 2);
    expectPoints(out, {{2, 1}, {0, 1}});
    EXPECT_EQ(onThis, (std::vector<bool>{true, true}));

    onThis.clear();
    across.interSection(square.get(), 0, location(), out, onThis);
    expectPoints(out, {{0, 1}, {2, 1}});

    onThis.clear();
    across.interSection(square.get(), 2, location(2.5, 1), out, onThis);
    expectPoints(out, {{2, 1}, {0, 1}});

    location array[1];
    short flags[1] = {7};
    EXPECT_EQ(across.interSection(square.get(), 0, location(), array, flags, 1), 1);
    EXPECT_NEAR(array[0].pGetx(), 0.0, 1e-9);
    EXPECT_EQ(flags[0], 1);
}

TEST_F(CadIntersections, InterSectionWithoutAnObjectIsReported)
{
    stream_test_support::ReportRecorder reports;
    const Line plain = line(0, 0, 1, 0);
    std::vector<location> out{location(1, 1)};
    std::vector<bool> onThis;
    EXPECT_EQ(plain.interSection(nullptr, 0, location(), out, onThis), 0);
    EXPECT_TRUE(out.empty());
    expectOneAssertion(reports, "intItem != NULL");
}

TEST_F(CadIntersections, IntersectCadWithCadKeepsPointsOnBothAndRefusesLargeOutlines)
{
    const auto square = polyline_test_support::square(0, 0, 2);
    const Line halfIn = line(1, 1, 5, 1);
    std::vector<location> out;
    halfIn.intersectCADWithCAD(*square, out);
    expectPoints(out, {{2, 1}});

    std::vector<location> ring;
    for (int i = 0; i < 101; ++i)
        ring.emplace_back(std::cos(2 * kPi * i / 101), std::sin(2 * kPi * i / 101));
    const auto large = polyline_test_support::outline(ring);
    std::vector<location> untouched{location(9, 9)};
    line(-2, 0, 2, 0).intersectCADWithCAD(*large, untouched);
    expectPoints(untouched, {{9, 9}});
}

TEST_F(CadIntersections, GenCross3ChoosesTheNearerCrossingOfTwoArcs)
{
    cirArc a(location(0, 0), 1.0, 0.0, 2 * kPi - 0.001, false);
    cirArc b(location(1, 0), 1.0, 0.0, 2 * kPi - 0.001, false);
    short none = 5;
    const location upper = a.genCross3(&b, location(0.5, 2), none, false);
    EXPECT_EQ(none, 0);
    EXPECT_GT(upper.pGety(), 0.0);
    const location lower = a.genCross3(&b, location(0.5, -2), none, false);
    EXPECT_LT(lower.pGety(), 0.0);

    Line plain = line(0, 0, 1, 0);
    const Line parallel = line(0, 1, 1, 1);
    plain.genCross3(&parallel, location(), none, false);
    EXPECT_EQ(none, 1);
    bool noneFound = false;
    EXPECT_EQ(plain.genCrossLine(parallel, location(4, 4), noneFound), location(4, 4));
    EXPECT_TRUE(noneFound);
}

} // namespace cad_intersections_test
