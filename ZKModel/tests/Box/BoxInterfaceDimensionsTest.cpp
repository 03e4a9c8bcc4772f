// The marks a box offers to dimension lines, shown on a room box: sides and edges named by marks, marked
// locations and extension lengths, the marks enumerated for a line, the sides offered while a line locates
// its points, and the print frame that offers them only where it is shown.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/Box/CadRect.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Dimension/sPtr.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/Room/roomBox.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/DimensionPointsTestSupport.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"

namespace box_interface_dimensions_test {

using dimension_points_test_support::candidatesOf;
using dimension_points_test_support::kLocateEnds;
using dimension_points_test_support::kLocateLines;
using dimension_points_test_support::PlannedDimension;
using dimension_points_test_support::ServicesView;

// The axis from (0, 0) to (20, 0), 10 wide: the box spans x 0..20 and y -5..5, corner 0 at (0, 5).
roomBox standardBox()
{
    roomBox box;
    box.setAxis(location(0, 0), location(20, 0));
    box.setWidth(10.0);
    return box;
}

LegacyDimenMarkType mark(std::int32_t code, bool centre = false)
{
    LegacyDimenMarkType type(code);
    type.setFlag1(centre);
    return type;
}

// A mark type of some other kind of object.
class ForeignMarkType : public DimenMarkType
{
public:
    std::int16_t which() const override { return 999; }
    std::unique_ptr<DimenMarkType> makeCopy() const override { return std::make_unique<ForeignMarkType>(); }
    bool checkValidity() const override { return true; }
    bool operator==(const DimenMarkType& other) const override { return dynamic_cast<const ForeignMarkType*>(&other); }
};

std::vector<std::int32_t> kindsOf(dimenLine& line)
{
    std::vector<std::int32_t> kinds;
    for (const auto& candidate : candidatesOf(line))
        kinds.push_back(candidate.kind);
    return kinds;
}

class BoxInterfaceDimensionsTest : public ::testing::Test
{
protected:
    void SetUp() override { dimenLine::fDimenLimit = 1000.0; }
    void TearDown() override { dimenLine::fDimenLimit = mSavedLimit; }

    // Vertical, crossing the long sides at x = 5.
    PlannedDimension across() { return PlannedDimension(pvector(location(5, -20), vector(0, 1, 40)), plan); }
    // Horizontal, 20 below the box.
    PlannedDimension along() { return PlannedDimension(pvector(location(-5, -20), vector(1, 0, 30)), plan); }

    dimension_defaults_test_support::PlanInformationDocument document;
    room_test_support::FloorPlan plan{document, 1};
    ServicesView view;
    roomBox box = standardBox();

private:
    double mSavedLimit = dimenLine::fDimenLimit;
};

TEST_F(BoxInterfaceDimensionsTest, EachMarkCodeNamesASideAndItsEdge)
{
    struct Case
    {
        std::int32_t code;
        short side;
        long edge;
        bool centreLine;
    };
    const std::vector<Case> cases = {
        {1, 4, 3, true},     {2, 4, 3, true},     {4, 0, 0, false},    {5, 1, 2, false},   {6, 2, 3, false},
        {7, 3, 1, false},    {104, 0, 0, false},  {105, 1, 2, false},  {107, 3, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.getSideFromDimen(mark(c.code)), c.side) << c.code;
        EXPECT_EQ(box.getEdgeFromDimen(mark(c.code)), c.edge) << c.code;
        EXPECT_EQ(box.markAsCenterline(mark(c.code)), c.centreLine) << c.code;
    }
    EXPECT_TRUE(box.markAsCenterline(mark(5, true))) << "the centre flag";
    EXPECT_FALSE(box.markAsCenterline(ForeignMarkType()));
    EXPECT_THROW(box.getSideFromDimen(ForeignMarkType()), ArtException);
}

TEST_F(BoxInterfaceDimensionsTest, MarkedLocationsAndExtensionLengths)
{
    PlannedDimension line = along();
    struct Case
    {
        std::string name;
        LegacyDimenMarkType type;
        location marked;
        double extension;
    };
    const std::vector<Case> cases = {
        {"the axis: its start, the nearer axis end", mark(1), {0, 0}, 20},
        {"the cross line: side 0's middle, the nearer end", mark(2), {10, 5}, 15},
        {"side 2 as a whole: its start, its nearer end", mark(6), {0, -5}, 15},
        {"the start of side 0: its distance from the line", mark(104), {0, 5}, 25},
        {"the centre", mark(1, true), {10, 0}, 20},
    };
    for (const Case& c : cases) {
        const location at = box.getMarkedLocation(line, c.type);
        EXPECT_NEAR(vector(at, c.marked).getVectorLength(), 0.0, 1e-9) << c.name;
        EXPECT_NEAR(std::fabs(box.dimenExtLoc(line, c.type)), c.extension, 1e-9) << c.name;
    }
    EXPECT_EQ(box.dimenExtLoc(line, ForeignMarkType()), 0.0);
}

TEST_F(BoxInterfaceDimensionsTest, TheLineAcrossTheBoxIsEnumeratedOnlyWhenSquareToTheDimension)
{
    struct Case
    {
        std::string name;
        pvector line;
        std::size_t count;
        std::int32_t first;
    };
    const std::vector<Case> cases = {
        {"parallel: the cross line first", pvector(location(-5, -20), vector(1, 0, 30)), 10, 2},
        {"perpendicular: the axis first", pvector(location(5, -20), vector(0, 1, 40)), 10, 1},
        {"at 45 degrees: sides and centre only", pvector(location(-5, -20), vector(1, 1)), 9, 4},
    };
    for (const Case& c : cases) {
        PlannedDimension line(c.line, plan);
        const std::vector<dimenMark> marks = box.dimEnumerate(line, location(0, 0));
        ASSERT_EQ(marks.size(), c.count) << c.name;
        const auto* first = dynamic_cast<const LegacyDimenMarkType*>(marks.front().getMarkType().get());
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(first->getKind(), c.first) << c.name;
        const auto* last = dynamic_cast<const LegacyDimenMarkType*>(marks.back().getMarkType().get());
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_EQ(last->getKind(), 1) << c.name;
        EXPECT_TRUE(last->getFlag1()) << c.name;
    }
}

TEST_F(BoxInterfaceDimensionsTest, SidesSquareToALocatingLineAreOfferedInSideOrderOneTwoZeroThree)
{
    struct Case
    {
        std::string name;
        std::uint32_t locate;
        bool acrossTheLongSides;
        std::vector<std::int32_t> kinds;
    };
    const std::vector<Case> cases = {
        {"lines, across the long sides", kLocateLines, true, {5, 4}},
        {"ends, across the long sides", kLocateEnds, true, {5, 4}},
        {"ends, across the short sides", kLocateEnds, false, {6, 7}},
        {"neither bit", 0x1000, true, {}},
    };
    for (const Case& c : cases) {
        document.defaults.locateSettings = c.locate;
        PlannedDimension line = c.acrossTheLongSides ? across() : along();
        box.loadPoints(line, view);
        EXPECT_EQ(kindsOf(line), c.kinds) << c.name;
        for (const auto& candidate : candidatesOf(line))
            EXPECT_EQ(candidate.marked, &box) << c.name;
    }
}

TEST_F(BoxInterfaceDimensionsTest, NothingIsOfferedToAViewThatHidesTheBoxOrByAKindWithoutSides)
{
    document.defaults.locateSettings = kLocateLines;
    view.shows = false;
    PlannedDimension hidden = across();
    box.loadPoints(hidden, view);
    EXPECT_TRUE(kindsOf(hidden).empty());

    class RoundBox : public roomBox
    {
    public:
        bool loadsSideDimensions() const override { return false; }
    };
    RoundBox round;
    round.setAxis(location(0, 0), location(20, 0));
    view.shows = true;
    PlannedDimension line = across();
    round.loadPoints(line, view);
    EXPECT_TRUE(kindsOf(line).empty());
}

// A view of the plan that answers whether it shows an object.
class PlanServicesView : public ServicesView
{
public:
    void show(basePlan& shown) { setBasePlanShared(std::shared_ptr<basePlan>(&shown, [](basePlan*) {})); }
};

TEST_F(BoxInterfaceDimensionsTest, APrintFrameOffersItsSidesOnlyWhileTheSheetIsShown)
{
    document.defaults.locateSettings = kLocateLines;
    pictframe* const frame = new pictframe(pvector(location(0, 0), vector(1, 0, 20)), 10, *plan.getPicture());
    PlanServicesView planView;
    planView.show(plan);
    for (const bool shown : {true, false}) {
        plan.getSheetSetupInfo().setShowSheet(shown);
        PlannedDimension line = across();
        frame->loadPoints(line, planView);
        EXPECT_EQ(kindsOf(line), (shown ? std::vector<std::int32_t>{5, 4} : std::vector<std::int32_t>{}))
            << (shown ? "sheet shown" : "sheet hidden");
    }
}

TEST(BoxInterfaceAngularDimensionTest, TheReferenceTakesTheNearestSideWithinTheSnapDistance)
{
    struct Case
    {
        std::string name;
        location at;
        std::int32_t side;
    };
    const std::vector<Case> cases = {
        {"on the left side", {8, 5.5}, 0},
        {"on the right side", {8, -4.2}, 1},
        {"on the start edge", {-0.5, 1}, 2},
        {"nearer the end edge than the left side", {19.6, 4}, 3},
        {"too far from every side", {8, 7}, sPtr::kNoEdge},
        {"beyond the ends of the sides", {25, 5}, sPtr::kNoEdge},
    };
    const double savedSnap = ApplicationStates::getSnapDistance();
    ApplicationStates::setSnapDistance(-1.5); // a magnitude
    for (const Case& c : cases) {
        roomBox box = standardBox();
        sPtr mark;
        mark.setLocation(c.at);
        box.dimensionArcConnect2CAD(mark);
        EXPECT_EQ(mark.getEdgeIndex(), c.side) << c.name;
        bool valid = true;
        if (c.side != sPtr::kNoEdge) {
            const pvector side = box.dimensionArcPVector(mark, valid);
            EXPECT_EQ(side.start, box.getSide(c.side).start) << c.name;
        }
    }
    ApplicationStates::setSnapDistance(savedSnap);
}

genPlanInfo* planInformation()
{
    static int tag = 0;
    return reinterpret_cast<genPlanInfo*>(&tag);
}

TEST(BoxInterfaceTempDimensionTest, TheHelperMeasuresTheBoxAndNeedsPlanInformation)
{
    TemporaryDimensionDefaults defaults;
    defaults.setMarkCADInside(true);
    TemporaryDimensionDefaults::installLookup(
        [&defaults](const genPlanInfo& info) { return &info == planInformation() ? &defaults : nullptr; });
    std::vector<std::pair<CADObject*, bool>> requests;
    DimensioningHelper::installTempCADDimensionMaker(
        [&requests](std::list<dimenLine*>&, CADObject& object, TrelmView&, const location&, Line*, long,
                    bool markInside) { requests.emplace_back(&object, markInside); });
    wind_context_test_support::TestView view;
    edit_test_support::FakeEdit edit;
    edit.view = &view;
    CadRect box;
    std::list<dimenLine*> out;
    EXPECT_THROW(box.createTempDimension(out, edit), ArtException) << "no plan information";
    EXPECT_TRUE(requests.empty());
    edit.genInfo = planInformation();
    box.createTempDimension(out, edit);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, &box);
    EXPECT_TRUE(requests[0].second);
    TemporaryDimensionDefaults::installLookup({});
    DimensioningHelper::installTempCADDimensionMaker({});
}

} // namespace box_interface_dimensions_test
