#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Containers/ManagedObjectList.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Utility/utility.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_snap_line_test {

using polyline_test_support::starts;

class RoomRecord : public utility
{
public:
    utility* makeCopy() const override { return new RoomRecord(); }
    utilityType getUtilityType() const override { return kRoomLineKind; }
    std::int16_t which() const override { return whichTypeFromUtilityType(getUtilityType()); }
    void assignu(const utility*) override {}
};

// Lines drawn in the picture of a plan whose search finds them.
class LineSnapLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSnapDistance = ApplicationStates::getSnapDistance();
        ApplicationStates::setSnapDistance(1.0);
    }
    void TearDown() override
    {
        pict.reset();
        ApplicationStates::setSnapDistance(mSnapDistance);
    }

    Line* draw(const location& from, const location& to)
    {
        auto* line = new Line(pvector(from, to));
        pict->addA(line, -1, true);
        plan.objects.push_back(line);
        return line;
    }

    model_test_support::FakeLayers layers;
    material_test_support::FakePlanInfo planInfo;
    material_test_support::FakePlanInfoResolver resolver;
    material_test_support::PlanDocument document{&planInfo};
    model_test_support::TestPlan plan{document};
    std::unique_ptr<picture> pict = std::make_unique<picture>(plan);
    edit_test_support::FakeEdit edit;

private:
    double mSnapDistance = 1.0;
};

TEST_F(LineSnapLineTest, ConnectingToOthersJoinsTheEndNearAnotherLine)
{
    Line* drawn = draw(location(0, 0), location(10, 0));
    Line* other = draw(location(10.5, -5), location(10.5, -0.5));
    ManagedObjectList created;
    std::set<lobject*> touched;
    EXPECT_TRUE(drawn->connectToOthers(edit, created, touched));
    polyLine* chain = drawn->getPolyLinePtr();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(other->getPolyLinePtr(), chain);
    EXPECT_EQ(starts(*chain), (std::vector<location>{{10.5, -5}, {10.5, 0}}));
    EXPECT_EQ(chain->getPicture(), pict.get());
    EXPECT_EQ(touched.count(drawn), 1u);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].getCachedPointer(), chain);
    EXPECT_EQ(edit.updatedObjects, (std::vector<lobject*>{chain}));
}

TEST_F(LineSnapLineTest, ALineWithNothingNearItsEndsConnectsToNothing)
{
    Line* drawn = draw(location(0, 0), location(10, 0));
    draw(location(14, -5), location(14, -2));
    ManagedObjectList created;
    std::set<lobject*> touched;
    EXPECT_FALSE(drawn->connectToOthers(edit, created, touched));
    EXPECT_EQ(drawn->getPolyLinePtr(), nullptr);
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(touched.empty());
}

TEST_F(LineSnapLineTest, APreferredLineIsTakenOverANearerOne)
{
    struct Case
    {
        const char* name;
        bool preferFarther;
        location joint;
    };
    const Case cases[] = {
        {"nearest first", false, location(10.3, 0)},
        {"the preferred line next", true, location(10.6, 0)},
    };
    for (const Case& test : cases) {
        pict = std::make_unique<picture>(plan);
        plan.objects.clear();
        Line* drawn = draw(location(0, 0), location(10, 0));
        Line* nearer = draw(location(10.3, -5), location(10.3, -0.2));
        Line* farther = draw(location(10.6, 5), location(10.6, 0.4));
        Line* line = test.preferFarther ? farther : nullptr;
        short end = ENDV;
        short changed = 0;
        drawn->snapLine(&edit, line, end, changed, false, nullptr);
        EXPECT_EQ(changed, Line::kJoinedAtCrossing) << test.name;
        EXPECT_EQ(line, drawn) << test.name;
        EXPECT_EQ((test.preferFarther ? farther : nearer)->getPolyLinePtr(), drawn->getPolyLinePtr()) << test.name;
        EXPECT_TRUE(drawn->getLoc(STARTV) == test.joint || drawn->getLoc(ENDV) == test.joint) << test.name;
    }
}

TEST_F(LineSnapLineTest, OnlyAFreeEndOfALineInAPictureIsSnapped)
{
    Line loose(pvector(location(0, 0), location(10, 0)));
    draw(location(10.5, -5), location(10.5, -0.5));
    Line* line = nullptr;
    short end = ENDV;
    short changed = -1;
    EXPECT_EQ(loose.snapLine(&edit, line, end, changed, false, nullptr), &loose);
    EXPECT_EQ(changed, Line::kNotJoined);
    EXPECT_EQ(loose.getPolyLinePtr(), nullptr);
}

TEST_F(LineSnapLineTest, WhichLinesMayBeJoined)
{
    struct Case
    {
        std::string name;
        void (*prepare)(Line& self, Line& other);
        short end;
        bool expected;
    };
    const std::vector<Case> cases{
        {"two plain lines", [](Line&, Line&) {}, ENDV, true},
        {"an end beyond 1", [](Line&, Line&) {}, 2, false},
        {"different layers", [](Line&, Line& other) { other.setRawLayerIndex(LayerID(7)); }, ENDV, false},
        {"only one arrow", [](Line& self, Line&) { self.setFlagA(CADObject::kArrow, true); }, ENDV, false},
        {"both arrows",
         [](Line& self, Line& other) {
             self.setFlagA(CADObject::kArrow, true);
             other.setFlagA(CADObject::kArrow, true);
         },
         STARTV, true},
        {"a joist direction line",
         [](Line& self, Line&) { self.setFlagA(CADObject::kJoistDirectionLine, true); }, ENDV, false},
        {"edge records of different kinds", [](Line&, Line& other) { other.setUtilPtr(new RoomRecord()); }, ENDV,
         false},
    };
    for (const Case& test : cases) {
        Line self(pvector(location(0, 0), location(1, 0)));
        Line other(pvector(location(1, 0), location(1, 1)));
        test.prepare(self, other);
        short end = test.end;
        EXPECT_EQ(self.canConnect(other, end), test.expected) << test.name;
    }
}

} // namespace line_snap_line_test
