// Exploding a block instance: the copies land where the instance shows the block, scales that are nearly
// uniform, the refusal of a non-uniform scale, independent solids only, and solids leaving a block with their
// arcs divided into straight segments.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <memory>
#include <vector>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace cad_block_inst_explode_test {

using block_test_support::BlockDocument;
using block_test_support::BlockPlanInfo;
using block_test_support::makeBlock;
using block_test_support::placeInstance;

constexpr double kTolerance = 1e-9;

// A solid of a chosen kind, as counter tops and slabs appear in blocks.
class FakeSolid : public polyLineS2
{
public:
    explicit FakeSolid(std::int16_t type, std::int16_t flags = 0) : mType(type) { setPolyFlags(flags); }
    FakeSolid(const FakeSolid&) = default;
    std::int16_t which() const override { return mType; }
    FakeSolid* makeCopy() const override { return new FakeSolid(*this); }

private:
    std::int16_t mType;
};

Line* newLine(double x0, double y0, double x1, double y1)
{
    return new Line(pvector(location(x0, y0), location(x1, y1)));
}

void expectNear(const location& actual, const location& expected, const char* what)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), kTolerance) << what;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), kTolerance) << what;
}

class DeleteObjects
{
public:
    explicit DeleteObjects(std::vector<lobject*>& objects) : mObjects(objects) {}
    ~DeleteObjects()
    {
        for (lobject* object : mObjects)
            delete object;
    }
    DeleteObjects(const DeleteObjects&) = delete;
    DeleteObjects& operator=(const DeleteObjects&) = delete;

private:
    std::vector<lobject*>& mObjects;
};

class CadBlockInstExplodeTest : public ::testing::Test
{
protected:
    // An instance of a listed block 4 long and 2 wide that holds the items.
    cadBlockInst& instanceOf(std::vector<CADObject*> items)
    {
        const long index = info.list(makeBlock(4.0, 2.0, std::move(items)));
        instance.setManager(document);
        instance.setBlockSequence(index);
        return instance;
    }

    material_test_support::FakePlanInfoResolver resolver;
    BlockPlanInfo info;
    BlockDocument document{&info};
    model_test_support::TestPlan plan{document};
    model_test_support::FakeLayers layers;
    cadBlockInst instance;
    model_test_support::ShownMessages reports;
    std::vector<lobject*> out;
    DeleteObjects cleanup{out};
};

TEST_F(CadBlockInstExplodeTest, CopiesLandWhereTheInstanceShowsTheBlock)
{
    struct Case
    {
        const char* name;
        bool mirrored;
        double length;
        double width;
        double dx;
        double dy;
    };
    const Case cases[] = {
        {"as the block", false, 4.0, 2.0, 0.0, 1.0},
        {"turned", false, 4.0, 2.0, 0.6, 0.8},
        {"turned and doubled", false, 8.0, 4.0, -0.8, 0.6},
        {"mirrored and doubled", true, 8.0, 4.0, 0.6, 0.8},
        {"stretched across", false, 4.0, 6.0, 0.6, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cadBlockInst subject;
        subject.setManager(document);
        subject.setBlockSequence(info.list(makeBlock(4.0, 2.0, {newLine(0.5, 1.0, 1.5, 3.0)})));
        placeInstance(subject, location(10.0, 20.0), c.dx, c.dy, c.length, c.width);
        if (c.mirrored)
            subject.setFlags(cadBlockInst::kMirrored);

        std::vector<lobject*> exploded;
        DeleteObjects deleteExploded(exploded);
        ASSERT_EQ(subject.explode(plan, exploded, false, true), 1);
        auto* const line = dynamic_cast<Line*>(exploded.front());
        ASSERT_NE(line, nullptr);
        expectNear(line->getLoc(STARTV), subject.instanceTran(location(0.5, 1.0)), "start");
        expectNear(line->getLoc(ENDV), subject.instanceTran(location(1.5, 3.0)), "end");
    }
}

TEST_F(CadBlockInstExplodeTest, MirroredDoubledInstanceTurnsTheUnitLineToTheLeftOfItsStart)
{
    Line* const original = newLine(0.0, 0.0, 1.0, 0.0);
    cadBlockInst& subject = instanceOf({original});
    const location start(10.0, 20.0);
    placeInstance(subject, start, 0.6, 0.8, 8.0, 4.0);
    subject.setFlags(cadBlockInst::kMirrored);

    ASSERT_EQ(subject.explode(plan, out, false, false), 1);
    const auto* const line = dynamic_cast<Line*>(out.front());
    ASSERT_NE(line, nullptr);
    expectNear(line->getLoc(STARTV), start, "start");
    expectNear(line->getLoc(ENDV), location(10.0 - 2.0 * 0.8, 20.0 + 2.0 * 0.6), "end");
    expectNear(original->getLoc(ENDV), location(1.0, 0.0), "the block's own line is unchanged");
    EXPECT_NE(line, original);
}

TEST_F(CadBlockInstExplodeTest, NearlyUniformScalesExplodeAndOthersNeedPermission)
{
    struct Case
    {
        double length;
        bool nonUniformAllowed;
        long exploded;
        bool reported;
    };
    const Case cases[] = {
        {4.0 * 1.0005, false, 1, false},
        {4.0 * 1.002, false, 0, true},
        {4.0 * 1.002, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        model_test_support::ShownMessages caseReports;
        cadBlockInst subject;
        subject.setManager(document);
        subject.setBlockSequence(info.list(makeBlock(4.0, 2.0, {newLine(0.0, 0.0, 0.0, 1.0)})));
        placeInstance(subject, location(0.0, 0.0), 0.0, 1.0, c.length, 2.0);

        std::vector<lobject*> exploded;
        DeleteObjects deleteExploded(exploded);
        EXPECT_EQ(subject.explode(plan, exploded, false, c.nonUniformAllowed), c.exploded);
        EXPECT_EQ(static_cast<long>(exploded.size()), c.exploded);
        const std::vector<long> ids = caseReports.ids();
        EXPECT_EQ(ids == std::vector<long>{cadBlockInst::kNonUniformExplodeMessage}, c.reported);
    }
}

TEST_F(CadBlockInstExplodeTest, NonUniformExplodeStretchesAlongTheBlock)
{
    cadBlockInst& subject = instanceOf({newLine(1.0, 1.0, 1.0, 2.0)});
    placeInstance(subject, location(0.0, 0.0), 0.0, 1.0, 12.0, 2.0);
    ASSERT_EQ(subject.explode(plan, out, false, true), 1);
    const auto* const line = dynamic_cast<Line*>(out.front());
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->chordLength(), 3.0, kTolerance) << "three times longer along the block's length";
}

TEST_F(CadBlockInstExplodeTest, WithoutABlockNothingIsExploded)
{
    EXPECT_EQ(instance.explode(plan, out, false, true), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(CadBlockInstExplodeTest, IndependentSolidsOnlyTakesFlaggedCounterTopsAndSlabs)
{
    auto* const flaggedCounterTop = new FakeSolid(109, 0x0001);
    auto* const flaggedSlab = new FakeSolid(263, 0x0001);
    cadBlockInst& subject = instanceOf({newLine(0.0, 0.0, 1.0, 0.0), flaggedCounterTop, new FakeSolid(119, 0),
                                        new FakeSolid(49, 0x0001), flaggedSlab});
    placeInstance(subject, location(5.0, 0.0), 0.0, 1.0, 4.0, 2.0);
    flaggedCounterTop->pAdd(newLine(0.0, 0.0, 1.0, 0.0));

    ASSERT_EQ(subject.explode(plan, out, true, false), 2);
    EXPECT_EQ(out[0]->which(), 109);
    EXPECT_EQ(out[1]->which(), 263);
    const auto* const mapped = dynamic_cast<polyLine*>(out[0]);
    ASSERT_NE(mapped, nullptr);
    ASSERT_EQ(mapped->numEdges(), 1);
    expectNear(mapped->getEdgePtr(0)->getLoc(STARTV), location(5.0, 0.0), "moved by the base-line start");
}

// A solid whose outline runs along a half circle and back along its diameter, with a hole of the same shape.
std::unique_ptr<FakeSolid> halfDiskWithHalfDiskHole()
{
    auto solid = std::make_unique<FakeSolid>(263);
    solid->pAdd(new cirArc(location(0.0, 0.0), 2.0, 0.0, M_PI, false));
    solid->pAdd(newLine(-2.0, 0.0, 2.0, 0.0));
    auto* const hole = new FakeSolid(263);
    hole->pAdd(new cirArc(location(0.0, 0.5), 0.5, 0.0, M_PI, false));
    hole->pAdd(newLine(-0.5, 0.5, 0.5, 0.5));
    solid->connectPoly(hole, 1);
    return solid;
}

TEST_F(CadBlockInstExplodeTest, SolidLeavingTheBlockHasItsArcsDividedAndIsMapped)
{
    cadBlockInst& subject = instanceOf({});
    placeInstance(subject, location(10.0, 20.0), 0.6, 0.8, 8.0, 4.0);
    subject.setFlags(cadBlockInst::kMirrored);
    auto solid = halfDiskWithHalfDiskHole();

    subject.explodeIndependentObjects(solid.get());

    const polyLine* const hole = solid->getContained();
    for (const polyLine* part : {static_cast<const polyLine*>(solid.get()), hole}) {
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->numEdges(), cadBlockInst::kArcSegments + 1);
        int flagged = 0;
        for (long i = 0; i < part->numEdges(); ++i) {
            const Line* const edge = part->getEdgePtr(i);
            EXPECT_EQ(dynamic_cast<const cirArc*>(edge), nullptr);
            flagged += edge->hasFlagA(CADObject::kArcReplacedEdge) ? 1 : 0;
        }
        EXPECT_EQ(flagged, cadBlockInst::kArcSegments);
        EXPECT_FALSE(part->getEdgePtr(cadBlockInst::kArcSegments)->hasFlagA(CADObject::kArcReplacedEdge));
    }
    // Mapped without the mirror: the arc's start (2, 0) lands where an unmirrored instance shows it.
    cadBlockInst unmirrored(subject);
    unmirrored.setFlags(0);
    expectNear(solid->getEdgePtr(0)->getLoc(STARTV), unmirrored.instanceTran(location(2.0, 0.0)), "arc start");
    expectNear(solid->getEdgePtr(29)->getLoc(ENDV), unmirrored.instanceTran(location(0.0, 2.0)), "arc middle");
}

TEST_F(CadBlockInstExplodeTest, SolidOfAnotherKindIsReportedAndLeftAlone)
{
    cadBlockInst& subject = instanceOf({});
    placeInstance(subject, location(10.0, 20.0), 0.6, 0.8, 8.0, 4.0);
    FakeSolid notAPolyline(300);
    notAPolyline.pAdd(new cirArc(location(0.0, 0.0), 2.0, 0.0, M_PI, false));

    subject.explodeIndependentObjects(&notAPolyline);

    ASSERT_EQ(reports.all().size(), 1u);
    EXPECT_NE(reports.all().front().mMessage.find("314004242"), std::string::npos) << "the internal error's number";
    ASSERT_EQ(notAPolyline.numEdges(), 1);
    EXPECT_NE(dynamic_cast<const cirArc*>(notAPolyline.getEdgePtr(0)), nullptr);
}

TEST_F(CadBlockInstExplodeTest, SegmentsOfAMissingEdgeAreReportedNotAdded)
{
    polyLine outline;
    cadBlockInst::addEdgeAsSegments(&outline, nullptr, cadBlockInst::kArcSegments);
    cadBlockInst::addEdgeAsSegments(nullptr, nullptr, cadBlockInst::kArcSegments);
    ASSERT_EQ(reports.all().size(), 2u);
    for (const error::MessageInformation& report : reports.all())
        EXPECT_NE(report.mMessage.find("pl != NULL && cobj != NULL"), std::string::npos);
    EXPECT_EQ(outline.numEdges(), 0);
}

} // namespace cad_block_inst_explode_test

namespace cad_block_inst_explode_test {

TEST_F(CadBlockInstExplodeTest, ExplodedObjectsOfALayoutGoOnTheCurrentPageAndNestedInstancesLeaveTheBlock)
{
    const short savedPage = ApplicationStates::getCurrentLayoutPage();
    auto* const nested = new cadBlockInst;
    cadBlockInst& subject = instanceOf({newLine(0.0, 0.0, 1.0, 0.0), nested});
    placeInstance(subject, location(0.0, 0.0), 0.0, 1.0, 4.0, 2.0);
    document.setLayout(true);
    ApplicationStates::setCurrentLayoutPage(3);

    const long count = subject.explode(plan, out, false, false);
    ApplicationStates::setCurrentLayoutPage(savedPage);
    document.setLayout(false);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(out[0]->getLayoutPage(), 3);
    auto* const nestedCopy = dynamic_cast<cadBlockInst*>(out[1]);
    ASSERT_NE(nestedCopy, nullptr);
    EXPECT_NE(nestedCopy, nested);
    EXPECT_EQ(nestedCopy->getOwnerCADBlock(), nullptr);
}

} // namespace cad_block_inst_explode_test
