#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZKModel/DrawingContext/figureData.h"

namespace figure_data_test {

constexpr double pi = std::numbers::pi;

figureData segment(tPoint<double> from, tPoint<double> to)
{
    return figureData(from, to, {}, {}, vector(), vector(), 0, true, true);
}

figureDataArc unitArc(double startDegrees, double endDegrees, bool positiveTurn)
{
    const vector start(startDegrees * pi / 180);
    const vector end(endDegrees * pi / 180);
    return figureDataArc({std::cos(start.angleRad()), std::sin(start.angleRad())},
                         {std::cos(end.angleRad()), std::sin(end.angleRad())}, {0, 0}, {}, start, end, 1.0,
                         positiveTurn, false);
}

TEST(FigureDataTest, SegmentLengthAndPointAlong)
{
    const figureData figure = segment({0, 0}, {3, 4});
    EXPECT_DOUBLE_EQ(figure.getLength(), 5);
    const tPoint<double> half = figure.getPointAlong(2.5);
    EXPECT_DOUBLE_EQ(half.x, 1.5);
    EXPECT_DOUBLE_EQ(half.y, 2);
    EXPECT_EQ(figure.getRotationDegrees(0, 3), 0);
    EXPECT_EQ(figure.getRotationDistance(90), 0);
    EXPECT_FALSE(figure.isSecondFlagClear());
}

TEST(FigureDataTest, ArcSweepFollowsTheTurnDirection)
{
    struct Case { double start; double end; bool positive; double length; };
    const Case cases[] = {
        {350, 10, true, pi / 9}, {350, 10, false, 17 * pi / 9}, {0, 90, true, pi / 2}, {0, 90, false, 3 * pi / 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(unitArc(c.start, c.end, c.positive).getLength(), c.length, 1e-12)
            << c.start << " " << c.end << " " << c.positive;
}

TEST(FigureDataTest, ArcPointAlongTurnsFromTheStart)
{
    const tPoint<double> forward = unitArc(0, 180, true).getPointAlong(pi / 2);
    EXPECT_NEAR(forward.x, 0, 1e-12);
    EXPECT_NEAR(forward.y, 1, 1e-12);
    const tPoint<double> backward = unitArc(0, 180, false).getPointAlong(pi / 2);
    EXPECT_NEAR(backward.y, -1, 1e-12);
    EXPECT_NEAR(unitArc(0, 90, true).getRotationDistance(-90), pi / 2, 1e-12);
}

TEST(FigureDataTest, ConversionsWithAndWithoutDeviceTransform)
{
    figureData figure = segment({0, 0}, {1, 0});
    EXPECT_EQ(figure.transDev(2.5), 2.5);
    EXPECT_EQ(figure.unTransDev(2.5), 2.5);
    EXPECT_EQ(figure.transDev(tPoint<double>{1, 2}).y, 2);

    const devTrans doubled(200, 200, 100, 100);
    figure.setDevTrans(doubled);
    EXPECT_DOUBLE_EQ(figure.transDev(2.5), doubled.toDevDist(2.5));
    EXPECT_DOUBLE_EQ(figure.unTransDev(5), doubled.fromDevDist(5));
    EXPECT_DOUBLE_EQ(figure.transDev(tPoint<double>{1, 2}).x, doubled.toDev(location(1, 2)).pGetx());
}

} // namespace figure_data_test
