// The print frame: when it is shown, found and drawn, its drop-shadow bounds, sizing from the sheet setup and
// the straightening of frames read into a layout document's floor plan.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace pictframe_test {

using Bytes = std::vector<unsigned char>;

// A view of a plan that may be a print preview or a 3-D view.
class FrameView : public snap_test_support::PlainView
{
public:
    bool is3DView() const override { return threeD; }
    bool isVector3DView() const override { return vector3D; }
    void show(basePlan& plan) { setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {})); }
    using TrelmViewBase::setPrintPreviewBase;

    bool threeD = false;
    bool vector3D = false;
};

// The program's floor plan, with a drawing.
class FloorPlan : public snap_test_support::DrawingPlan, public PlanDLLInterface
{
public:
    using DrawingPlan::DrawingPlan;
    std::vector<WallDLLInterface*> findWallsAt(const location&) const override { return {}; }
};

// Records the outline lines drawn, through the view it is given.
class FrameContext : public drawing_context_test::TestContext
{
public:
    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    TrelmViewBase* getViewPtr() const override { return view; }

    TrelmViewBase* view = nullptr;
    std::vector<std::pair<location, location>> lines;
};

Bytes bytesOf(const std::function<void(baseIOStream&)>& writeTo)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    writeTo(stream);
    return bytes;
}

// A 100 x 60 frame whose base edge runs from (0, 0) along the direction.
pvector edgeAlong(double angle)
{
    return pvector(location(0.0, 0.0), vector(std::cos(angle), std::sin(angle), 100.0));
}

class PictframeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sm_in = 1.0;
        sm_exact = 1.0;
        plan.getSheetSetupInfo().setShowSheet(true);
        plan.getSheetSetupInfo().setDrawingScale(quarterInchToTheFoot());
        view.show(plan);
    }
    void TearDown() override
    {
        sm_in = savedInch;
        sm_exact = savedExact;
    }

    // 1/4 in = 1 ft, 1/48, given in like units so that no unit table is needed.
    static scaleInfo quarterInchToTheFoot() { return scaleInfo(1.0, 48.0, "in", "in"); }

    pictframe* frameInPlan(const pvector& edge = edgeAlong(0.0))
    {
        return new pictframe(edge, 60.0, plan.drawing);
    }

    double savedInch = sm_in;
    double savedExact = sm_exact;
    model_test_support::TestDocument document;
    snap_test_support::DrawingPlan plan{document};
    FrameView view;
};

TEST_F(PictframeTest, ShownAndFoundOnlyWhereTheSheetOrAPreviewShowsIt)
{
    struct Case
    {
        const char* what;
        bool sheetShown;
        bool preview;
        bool threeD;
        bool vector3D;
        bool otherPlan;
        bool hidden;
    };
    const Case cases[] = {
        {"plan view, sheet shown", true, false, false, false, false, false},
        {"plan view, sheet not shown", false, false, false, false, false, true},
        {"print preview, sheet not shown", false, true, false, false, false, false},
        {"rendered 3-D view", true, false, true, false, false, true},
        {"rendered 3-D preview", true, true, true, false, false, true},
        {"vector 3-D view, sheet shown", true, false, true, true, false, false},
        {"vector 3-D view, sheet not shown", false, false, true, true, false, true},
        {"view of another plan", true, true, false, false, true, true},
    };
    pictframe* frame = frameInPlan();
    snap_test_support::DrawingPlan other{document};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plan.getSheetSetupInfo().setShowSheet(c.sheetShown);
        view.setPrintPreviewBase(c.preview);
        view.threeD = c.threeD;
        view.vector3D = c.vector3D;
        view.show(c.otherPlan ? static_cast<basePlan&>(other) : plan);
        EXPECT_EQ(frame->hiddenInView(view), c.hidden);
        if (!c.threeD && !c.otherPlan) {
            BoundingBox everything;
            everything.include(location(-1000.0, -1000.0));
            everything.include(location(1000.0, 1000.0));
            EXPECT_EQ(frame->findObjectRect(view, everything, 1), !c.hidden);
        }
    }
}

TEST_F(PictframeTest, HiddenFlagAndMissingPictureHideTheFrame)
{
    pictframe* frame = frameInPlan();
    EXPECT_FALSE(frame->hidden());
    frame->setHiddenFlag(true);
    EXPECT_TRUE(frame->hidden());

    const pictframe loose(edgeAlong(0.0), 60.0);
    EXPECT_TRUE(loose.hidden());
    BoundingBox everything;
    everything.include(location(-1000.0, -1000.0));
    everything.include(location(1000.0, 1000.0));
    view.setPrintPreviewBase(true);
    EXPECT_FALSE(loose.findObjectRect(view, everything, 1));
}

TEST_F(PictframeTest, CopiesCarryTheHiddenFlagButAssignCopiesOnlyIt)
{
    pictframe source(edgeAlong(0.0), 60.0);
    source.setHiddenFlag(true);
    EXPECT_TRUE(pictframe(source).getHiddenFlag());
    std::unique_ptr<lobject> copy(source.makeCopy());
    EXPECT_TRUE(static_cast<pictframe&>(*copy).getHiddenFlag());

    pictframe target(edgeAlong(std::numbers::pi / 2.0), 10.0);
    target.assign(source);
    EXPECT_TRUE(target.getHiddenFlag());
    EXPECT_DOUBLE_EQ(target.getWidth(), 10.0);
    EXPECT_FALSE(source.canDelete());
    EXPECT_EQ(source.which(), 38);
    EXPECT_EQ(source.getObjectHelpIndex(), 6038);
}

TEST_F(PictframeTest, BoundsGrowByTheDropShadowAtTheDrawingScale)
{
    // At 1/48 a paper inch is 48 model inches.
    pictframe* frame = frameInPlan();
    BoundingBox box;
    frame->getBoundingBox(&view, box);
    EXPECT_DOUBLE_EQ(box.getXmin(), 0.0 - 6.0);
    EXPECT_DOUBLE_EQ(box.getXmax(), 100.0 + 18.0);
    EXPECT_DOUBLE_EQ(box.getYmin(), -30.0 - 18.0);
    EXPECT_DOUBLE_EQ(box.getYmax(), 30.0 + 6.0);

    BoundingBox modelOnly(BoundingBox::modelOnly);
    frame->getBoundingBox(&view, modelOnly);
    EXPECT_EQ(modelOnly, BoundingBox(BoundingBox::modelOnly));

    const pictframe loose(edgeAlong(0.0), 60.0);
    BoundingBox plain;
    loose.getBoundingBox(&view, plain);
    EXPECT_DOUBLE_EQ(plain.getXmax(), 100.0);
    EXPECT_DOUBLE_EQ(plain.getYmin(), -30.0);
}

TEST_F(PictframeTest, CountsInThePlanBoundsOnlyWhileFillingTheScreenWithTheSheetShown)
{
    const pictframe* frame = frameInPlan();
    EXPECT_FALSE(frame->isIncludedInPlanBoundingBox(plan));
    plan.setFillScreenMode(true);
    EXPECT_TRUE(frame->isIncludedInPlanBoundingBox(plan));
    plan.getSheetSetupInfo().setShowSheet(false);
    EXPECT_FALSE(frame->isIncludedInPlanBoundingBox(plan));
}

TEST_F(PictframeTest, DrawsItsBoxInBlackUnlessHiddenOrTheExportLayerIsOverridden)
{
    pictframe* frame = frameInPlan();
    frame->setColorInfo(ColorInfo(RGBColor(10, 200, 30), true));
    FrameContext context;
    frame->draw(context);
    EXPECT_TRUE(context.lines.empty()) << "a context without a view draws nothing";

    context.view = &view;
    context.exportOverride = true;
    frame->draw(context);
    EXPECT_TRUE(context.lines.empty());

    context.exportOverride = false;
    plan.getSheetSetupInfo().setShowSheet(false);
    frame->draw(context);
    EXPECT_TRUE(context.lines.empty());

    plan.getSheetSetupInfo().setShowSheet(true);
    frame->draw(context);
    EXPECT_EQ(context.lines.size(), 4u) << "the four sides of the frame";
    EXPECT_EQ(frame->getColorInfo(), ColorInfo(RGBColor(0, 0, 0), false));
}

TEST_F(PictframeTest, MadeFromTheSheetSetupAtItsDrawingScale)
{
    sheetSetup setup;
    setup.setDrawingScale(quarterInchToTheFoot());
    setup.setSheetSize(sheetSize(8.5, 11.0, false, "Letter"));
    setup.setLandscape(true);
    const pictframe frame(edgeAlong(0.0), 60.0);
    const pictframe made = frame.makePictframe(setup);
    EXPECT_DOUBLE_EQ(made.getLength(), 408.0);
    EXPECT_DOUBLE_EQ(made.getWidth(), 528.0);
    EXPECT_DOUBLE_EQ(made.getObjectPVector().vec.vGetx(), 1.0);
    EXPECT_DOUBLE_EQ(made.getObjectPVector().start.pGety(), (408.0 - 100.0) / 2.0);

    setup.setLandscape(false);
    const pictframe upright = frame.makePictframe(setup);
    EXPECT_DOUBLE_EQ(upright.getLength(), 528.0);
    EXPECT_DOUBLE_EQ(upright.getWidth(), 408.0);

    setup.setSheetSize(sheetSize(210.0, 297.0, true, "A4"));
    EXPECT_NEAR(frame.makePictframe(setup).getWidth(), 210.0 / 25.4 * 48.0, 1e-9);
}

TEST_F(PictframeTest, WritesExactlyTheBoxRecord)
{
    pictframe frame(edgeAlong(0.3), 60.0);
    frame.setHiddenFlag(true);
    const Bytes asBox = bytesOf([&](baseIOStream& s) { frame.BoxInterface::write(s); });
    EXPECT_EQ(bytesOf([&](baseIOStream& s) { frame.write(s); }), asBox);
}

class PictframeReadTest : public PictframeTest
{
protected:
    // Reads a frame stored with its base edge at the angle into the floor plan's drawing.
    pictframe& readInto(double angle)
    {
        const pictframe stored(edgeAlong(angle), 60.0);
        Bytes bytes = bytesOf([&](baseIOStream& s) { const_cast<pictframe&>(stored).write(s); });
        auto* frame = new pictframe;
        floor.drawing.addA(frame, -1, false);
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        frame->read(stream);
        return *frame;
    }

    model_test_support::ShownMessages shown;
    FloorPlan floor{document};
};

TEST_F(PictframeReadTest, ALayoutFloorPlanTurnsAFrameToPointDownAndSaysSo)
{
    document.setLayout(true);
    const pictframe& frame = readInto(0.0);
    EXPECT_FALSE(frame.canRotate());
    EXPECT_NEAR(frame.getObjectPVector().vec.vGetx(), 0.0, 1e-12);
    EXPECT_NEAR(frame.getObjectPVector().vec.vGety(), -1.0, 1e-12);
    EXPECT_NEAR(frame.getCenter().pGetx(), 50.0, 1e-9);
    EXPECT_NEAR(frame.getCenter().pGety(), 0.0, 1e-9);
    EXPECT_EQ(shown.ids(), std::vector<long>{pictframe::kStraightenedMessage});
    EXPECT_EQ(frame.getLayoutPage(), 0);
}

TEST_F(PictframeReadTest, FramesThatMayTurnOrAlreadyPointDownAreLeftAlone)
{
    document.setLayout(true);
    const pictframe& down = readInto(1.5 * std::numbers::pi);
    EXPECT_NEAR(down.getObjectPVector().vec.vGety(), -1.0, 1e-12);
    EXPECT_NEAR(down.getObjectPVector().start.pGety(), 0.0, 1e-12);
    EXPECT_TRUE(shown.ids().empty());

    document.setLayout(false);
    const pictframe& free = readInto(0.0);
    EXPECT_TRUE(free.canRotate());
    EXPECT_DOUBLE_EQ(free.getObjectPVector().vec.vGetx(), 1.0);
    EXPECT_TRUE(shown.ids().empty());

    document.setLayout(true);
    pictframe* notFloor = frameInPlan();
    EXPECT_TRUE(notFloor->canRotate()) << "only a floor plan keeps its frames upright";
}

} // namespace pictframe_test
