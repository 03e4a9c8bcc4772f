// Editing a box through its handles, shown on a room box: sides and edges pushed and pulled, corners dragged
// and rounded, the box fitted into a dragged rectangle and offset.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/Box/CadRect.h"
#include "ZKModel/Room/roomBox.h"
#include "ZKModel/tests/support/EditTestSupport.h"

namespace box_interface_editing_test {

struct Shape
{
    location start;
    location end;
    double width;
};

// The axis from (0, 0) to (20, 0), 10 wide: the box spans x 0..20 and y -5..5, corner 0 at (0, 5).
roomBox standardBox()
{
    roomBox box;
    box.setAxis(location(0, 0), location(20, 0));
    box.setWidth(10.0);
    return box;
}

void expectShape(const BoxInterface& box, const Shape& expected, const std::string& name)
{
    constexpr double kTolerance = 1e-9;
    const pvector& axis = box.getObjectPVector();
    EXPECT_NEAR(axis.start.pGetx(), expected.start.pGetx(), kTolerance) << name;
    EXPECT_NEAR(axis.start.pGety(), expected.start.pGety(), kTolerance) << name;
    EXPECT_NEAR(axis.getLoc(ENDV).pGetx(), expected.end.pGetx(), kTolerance) << name;
    EXPECT_NEAR(axis.getLoc(ENDV).pGety(), expected.end.pGety(), kTolerance) << name;
    EXPECT_NEAR(box.getWidth(), expected.width, kTolerance) << name;
}

TEST(BoxInterfaceEditingTest, SidesRunAroundTheBoxAndEachEdgeIsOneOfThem)
{
    const roomBox box = standardBox();
    struct Case
    {
        long side;
        location from;
        location to;
        long edge;
    };
    const std::vector<Case> cases = {
        {0, {0, 5}, {20, 5}, 0},    // the left side, forward along the axis
        {1, {20, -5}, {0, -5}, 2},  // the right side, backward
        {2, {0, -5}, {0, 5}, 3},    // the start edge, right to left
        {3, {20, 5}, {20, -5}, 1},  // the end edge, left to right
    };
    for (const Case& c : cases) {
        const pvector side = box.getSide(c.side);
        EXPECT_NEAR(vector(side.start, c.from).getVectorLength(), 0.0, 1e-9) << "side " << c.side;
        EXPECT_NEAR(vector(side.getLoc(ENDV), c.to).getVectorLength(), 0.0, 1e-9) << "side " << c.side;
        EXPECT_EQ(box.getEdge(c.edge), side) << "side " << c.side;
    }
}

TEST(BoxInterfaceEditingTest, ReshapingMovesOneSideAndKeepsTheOppositeOne)
{
    struct Case
    {
        std::string name;
        short side;
        double size;
        Shape expected;
    };
    const std::vector<Case> cases = {
        {"left side out", 0, 14, {{0, 2}, {20, 2}, 14}},
        {"right side out", 1, 14, {{0, -2}, {20, -2}, 14}},
        {"left side in", 0, 4, {{0, -3}, {20, -3}, 4}},
        {"start edge back", 2, 30, {{-10, 0}, {20, 0}, 10}},
        {"end edge on", 3, 30, {{0, 0}, {30, 0}, 10}},
        {"a size of zero changes nothing", 0, 0, {{0, 0}, {20, 0}, 10}},
    };
    edit_test_support::FakeEdit edit;
    for (const Case& c : cases) {
        roomBox box = standardBox();
        box.reshape(edit, c.side, c.size);
        expectShape(box, c.expected, c.name);
    }
}

TEST(BoxInterfaceEditingTest, AnEdgeMovesOutwardsButNeverCloserToItsOppositeThanTheRoundingAllows)
{
    struct Case
    {
        std::string name;
        long edge;
        double distance;
        double radius;
        Shape expected;
    };
    const std::vector<Case> cases = {
        {"edge 0 is the left side", 0, 2, 0, {{0, 1}, {20, 1}, 12}},
        {"edge -4 is edge 0", -4, 2, 0, {{0, 1}, {20, 1}, 12}},
        {"edge 1 is the end edge", 1, 5, 0, {{0, 0}, {25, 0}, 10}},
        {"edge 2 is the right side", 2, 2, 0, {{0, -1}, {20, -1}, 12}},
        {"edge 3 is the start edge", 3, 5, 0, {{-5, 0}, {20, 0}, 10}},
        {"pulled in as far as the rounding allows", 1, -15, 4, {{0, 0}, {8, 0}, 10}},
        {"pulled in past the rounding", 0, -9, 4, {{0, -1}, {20, -1}, 8}},
    };
    edit_test_support::FakeEdit edit;
    for (const Case& c : cases) {
        roomBox box = standardBox();
        box.setCornerRadius(c.radius);
        box.moveEdge(edit, c.edge, c.distance);
        expectShape(box, c.expected, c.name);
    }
}

TEST(BoxInterfaceEditingTest, ALongRoundedBoxPulledInByFiftyKeepsTwiceItsRadius)
{
    roomBox box;
    box.setAxis(location(0, 0), location(100, 0));
    box.setWidth(80.0);
    box.setCornerRadius(30.0);
    edit_test_support::FakeEdit edit;
    box.moveEdge(edit, 1, -50.0);
    EXPECT_DOUBLE_EQ(box.getLength(), 60.0);
}

TEST(BoxInterfaceEditingTest, ADraggedCornerLandsOnTheLocationWhileTheOppositeCornerStays)
{
    struct Case
    {
        std::string name;
        long corner;
        location to;
        Shape expected;
    };
    const double least = sm_in / 1000.0;
    const std::vector<Case> cases = {
        {"corner 0 out", 0, {-3, 8}, {{-3, 1.5}, {20, 1.5}, 13}},
        {"corner 2 out", 2, {25, -7}, {{0, -1}, {25, -1}, 12}},
        {"corner 1 in", 1, {15, 1}, {{0, -2}, {15, -2}, 6}},
        {"corner 3 past the opposite corner keeps a thousandth of an inch",
         3,
         {40, 20},
         {{20 - least, 5 - least / 2}, {20, 5 - least / 2}, least}},
        {"a corner number out of range changes nothing", 4, {-3, 8}, {{0, 0}, {20, 0}, 10}},
    };
    edit_test_support::FakeEdit edit;
    for (const Case& c : cases) {
        roomBox box = standardBox();
        box.moveCorner(edit, c.corner, c.to, false);
        expectShape(box, c.expected, c.name);
    }
}

// A kind that scales as a whole when a corner is dragged.
class ScalingRoomBox : public roomBox
{
public:
    bool scalesOnCornerMove() const override { return true; }
};

TEST(BoxInterfaceEditingTest, AScalingKindGrowsAboutTheOppositeCorner)
{
    ScalingRoomBox box;
    box.setAxis(location(0, 0), location(20, 0));
    box.setWidth(10.0);
    edit_test_support::FakeEdit edit;
    box.moveCorner(edit, 1, location(40, 15), false);
    expectShape(box, {{0, 5}, {40, 5}, 20}, "corner 1 twice as far from corner 3");
}

TEST(BoxInterfaceEditingTest, AFilletHandleFollowsTheMiddleOfTheRoundedCorner)
{
    const double rootTwoLessOne = std::sqrt(2.0) - 1.0;
    const vector inward(1.0 / std::sqrt(2.0), -1.0 / std::sqrt(2.0));
    struct Case
    {
        std::string name;
        long corner;
        location at;
        double radius;
    };
    const std::vector<Case> cases = {
        {"one unit in from corner 0", 0, location(0, 5) + inward * 1.0, 1.0 / rootTwoLessOne},
        {"far in: half the shorter side", 0, location(0, 5) + inward * 3.0, 5.0},
        {"outside the box removes the rounding", 0, location(-1, 6), 0.0},
        {"corner 2 from its own edge", 2, location(19, -4), std::sqrt(2.0) / rootTwoLessOne},
        {"a corner number out of range is ignored", 5, location(1, 4), 7.0},
    };
    for (const Case& c : cases) {
        roomBox box = standardBox();
        box.setCornerRadius(7.0);
        box.filletCorner(nullptr, c.corner, 0, c.at);
        EXPECT_NEAR(box.getCornerRadius(), c.radius, 1e-9) << c.name;
    }
}

TEST(BoxInterfaceEditingTest, ADraggedRectangleSetsTheBoxOrOnlyMovesItWhenFlat)
{
    struct Case
    {
        std::string name;
        bool insulation;
        location a;
        location b;
        bool reshaped;
        Shape expected;
    };
    const std::vector<Case> cases = {
        {"an ordinary box runs top to bottom", false, {0, 0}, {40, 10}, true, {{20, 10}, {20, 0}, 40}},
        {"an insulation box lies along the longer side", true, {40, 10}, {0, 0}, true, {{0, 5}, {40, 5}, 10}},
        {"a tall insulation box runs top to bottom", true, {0, 0}, {10, 40}, true, {{5, 40}, {5, 0}, 10}},
        {"a flat rectangle only moves the box", false, {0, 3}, {40, 3}, false, {{10, 3}, {30, 3}, 10}},
        {"a flat rectangle moves an insulation box too", true, {7, 0}, {7, 10}, false, {{-3, 5}, {17, 5}, 10}},
    };
    for (const Case& c : cases) {
        roomBox box = standardBox();
        box.setBoxFlag(BoxInterface::insulationBox, c.insulation);
        EXPECT_EQ(box.reshapeBox(c.a, c.b), c.reshaped) << c.name;
        expectShape(box, c.expected, c.name);
    }
}

TEST(BoxInterfaceEditingTest, AnOffsetGrowsEverySide)
{
    struct Case
    {
        std::string name;
        double offset;
        double radius;
        std::uint8_t flags;
        bool keepPlace;
        Shape expected;
        double expectedRadius;
    };
    const std::vector<Case> cases = {
        {"out by 2 with the rounding", 2, 9, 0, false, {{-2, 0}, {22, 0}, 14}, 11},
        {"in by 6 leaves a negative width", -6, 0, 0, false, {{6, 0}, {14, 0}, -2}, 0},
        {"a slanted box keeps its radius", 2, 9, BoxInterface::slantedBox, false, {{-2, 0}, {22, 0}, 14}, 9},
        {"a length past zero turns the axis round", -12, 0, 0, false, {{12, 0}, {8, 0}, -14}, 0},
        {"an object that keeps its place", 2, 9, 0, true, {{0, 0}, {20, 0}, 10}, 9},
    };
    for (const Case& c : cases) {
        roomBox box = standardBox();
        box.setCornerRadius(c.radius);
        box.setBoxFlag(c.flags, c.flags != 0);
        box.setFlagA(CADObject::kKeepPlaceOnOffset, c.keepPlace);
        box.concentric(c.offset);
        expectShape(box, c.expected, c.name);
        EXPECT_DOUBLE_EQ(box.getCornerRadius(), c.expectedRadius) << c.name;
    }
}

TEST(BoxInterfaceEditingTest, EitherEndOfTheAxisMovesAlone)
{
    roomBox box = standardBox();
    box.setLoc(STARTV, location(0, 4));
    expectShape(box, {{0, 4}, {20, 0}, 10}, "start");
    box.setLoc(ENDV, location(30, 4));
    expectShape(box, {{0, 4}, {30, 4}, 10}, "end");

    messaging_test_support::RecordingScene reports;
    box.setLoc(2, location(50, 50));
    expectShape(box, {{0, 4}, {30, 4}, 10}, "no third end");
    const std::vector<error::MessageInformation> shown = reports.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].mMessage.find("which == STARTV || which == ENDV"), std::string::npos) << shown[0].mMessage;
}

TEST(BoxInterfaceEditingTest, AWidthOffsetBelowZeroIsMadePositiveByTheNextUpdate)
{
    CadRect box;
    box.setAxis(location(0, 0), location(20, 0));
    box.setWidth(10.0);
    box.concentric(-6.0);
    EXPECT_DOUBLE_EQ(box.getWidth(), -2.0);
    box.updateObject(0);
    EXPECT_DOUBLE_EQ(box.getWidth(), 2.0);
}

} // namespace box_interface_editing_test
