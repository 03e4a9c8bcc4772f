// A polyline in dimensioning (marks bound to edges, dimensions of the edges, temporary dimensions) and its
// edit feedback drawn in a real window context.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/Edit3DBehavior.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Dimension/sPtr.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Interfaces/DocumentDimensionDLLInterface.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace polyline_edit_dimensions_test {

using polyline_test_support::outline;

const std::vector<location> kSquare{{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}};

// The general plan information as the model library sees it: an opaque address.
genPlanInfo* planInformationTag()
{
    static int tag = 0;
    return reinterpret_cast<genPlanInfo*>(&tag);
}

TEST(PolyLineDimensionsTest, ParseDimensionBindsTheMarkToItsEdge)
{
    struct Case
    {
        const char* name;
        std::int32_t index;
        int version;
        long expectedSlot;
        double distance;
        double toMark;
    };
    const Case cases[] = {
        {"an index past the last slot binds the last edge", 7, 438, 3, 30.0, 5.0},
        {"a negative index binds the first edge", -1, 438, 0, 30.0, 5.0},
        {"an old file folds the second distance into the first", 2, 437, 2, 25.0, 0.0},
        {"from version 438 on the distances stay", 2, 438, 2, 30.0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline(kSquare);
        dimenMark mark;
        mark.setMarkedIndex(c.index);
        mark.setDistanceFromDimenStart(30.0);
        mark.setDistToMark(5.0);
        poly->parseDimension(mark, c.version);
        EXPECT_EQ(mark.getMarkedObject(), poly->getEdgePtr(c.expectedSlot));
        EXPECT_DOUBLE_EQ(mark.getDistance(), c.distance);
        EXPECT_DOUBLE_EQ(mark.getDistToMark(), c.toMark);
    }
}

TEST(PolyLineDimensionsTest, ParseDimensionWithoutEdgesBindsNothing)
{
    polyLine empty;
    for (std::int32_t index : {-1, 0, 3}) {
        dimenMark mark;
        mark.setMarkedIndex(index);
        empty.parseDimension(mark, 437);
        EXPECT_EQ(mark.getMarkedObject(), nullptr);
    }
}

// Answers every edge with a dimension of its own, recording the order of the questions.
class FakeDimensionDocument : public DocumentDimensionDLLInterface
{
public:
    void findDimensions(const DimensionableInterface* object, std::list<dimenLine*>& out) override
    {
        asked.push_back(object);
        out.push_back(reinterpret_cast<dimenLine*>(asked.size()));
    }
    void forEachDimensionedPlan(const std::function<void(basePlan&)>&) override {}
    void forEachFloorPlan(const std::function<void(basePlan&)>&) override {}
    std::vector<const DimensionableInterface*> asked;
};

TEST(PolyLineDimensionsTest, FindDimensionsAsksTheDocumentForEveryEdgeInOrder)
{
    auto poly = outline(kSquare);
    FakeDimensionDocument document;
    std::list<dimenLine*> found;
    poly->findDimensions(&document, found);
    ASSERT_EQ(document.asked.size(), 4u);
    for (long i = 0; i < 4; ++i)
        EXPECT_EQ(document.asked[static_cast<std::size_t>(i)], static_cast<const DimensionableInterface*>(poly->getEdgePtr(i)));
    EXPECT_EQ(found.size(), 4u);
    poly->findDimensions(nullptr, found);
    EXPECT_EQ(found.size(), 4u);
}

TEST(PolyLineDimensionsTest, DimEnumerateGivesTheEdgeMarksAndOneMarkOfTheWhole)
{
    auto poly = outline(kSquare);
    model_test_support::TestDimension dimension;
    dimension.setPlanLine(pvector(location(-5.0, -5.0), location(20.0, -5.0)));
    const location near(5.0, -5.0);
    std::size_t edgeMarks = 0;
    for (Line* edge : poly->occupiedEdges())
        edgeMarks += edge->dimEnumerate(dimension, near).size();
    const std::vector<dimenMark> marks = poly->dimEnumerate(dimension, near);
    ASSERT_EQ(marks.size(), edgeMarks + 1);
    EXPECT_EQ(marks.front().getMarkedObject(), poly->getEdgePtr(0));
    const dimenMark& whole = marks.back();
    EXPECT_EQ(whole.getMarkedObject(), poly.get());
    const auto* type = dynamic_cast<const LegacyDimenMarkType*>(whole.getMarkType().get());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getKind(), 1);
}

// Counts the adjustments the marked object is asked for.
class CountingEdge : public Line
{
public:
    using Line::Line;
    void dimensionArcConnect2(sPtr&, bool) override { ++adjusted; }
    int adjusted = 0;
};

TEST(PolyLineDimensionsTest, DimensionArcConnectAttachesTheReferenceToAStraightEdgeOnly)
{
    auto poly = outline(kSquare);
    auto* straight = new CountingEdge(pvector(location(10.0, 10.0), location(0.0, 10.0)));
    poly->pRemCompDel(poly->getEdgePtr(2));
    poly->pAddNo(straight, 2);
    cirArc arc(location(5.0, 0.0), 5.0, M_PI, 0.0, false);
    // The edge is not managed, so the reference keeps no identifier: what shows the attachment is the point
    // taken over and the edge's chance to adjust the reference.
    sPtr ref;
    ref.setLocation(location(-1.0, -1.0));
    poly->dimensionArcConnect(ref, location(4.0, 10.0), &arc);
    EXPECT_EQ(ref.getLocation(), location(-1.0, -1.0)) << "an arc leaves the reference unchanged";
    poly->dimensionArcConnect(ref, location(4.0, 10.0), nullptr);
    EXPECT_EQ(ref.getLocation(), location(-1.0, -1.0));
    EXPECT_EQ(straight->adjusted, 0);
    poly->dimensionArcConnect(ref, location(4.0, 10.0), straight);
    EXPECT_EQ(ref.getLocation(), location(4.0, 10.0));
    EXPECT_EQ(ref.getEdgeIndex(), sPtr::kNoEdge);
    EXPECT_EQ(straight->adjusted, 1) << "the edge may adjust the reference";
}

TEST(PolyLineDimensionsTest, DimensionArcConnect2CADRecordsTheEdgeUnderThePoint)
{
    ApplicationStates::setSnapDistance(1.0);
    auto poly = outline(kSquare);
    struct Case
    {
        location at;
        std::int32_t edge;
    };
    for (const Case& c : {Case{{10.2, 4.0}, 1}, Case{{3.0, 9.9}, 2}, Case{{-0.3, 6.0}, 3}, Case{{50.0, 50.0}, -1}}) {
        SCOPED_TRACE(c.edge);
        sPtr ref;
        ref.setLocation(c.at);
        ref.setEdgeIndex(7);
        poly->dimensionArcConnect2CAD(ref);
        EXPECT_EQ(ref.getEdgeIndex(), c.edge);
    }
}

TEST(PolyLineDimensionsTest, DimensionArcPVectorIsTheSideOfTheRecordedEdge)
{
    auto poly = outline(kSquare);
    sPtr ref;
    ref.setEdgeIndex(1);
    bool valid = false;
    EXPECT_EQ(poly->dimensionArcPVector(ref, valid), poly->getEdgePtr(1)->getPvector());
    EXPECT_TRUE(valid);
    polyLine empty;
    empty.dimensionArcPVector(ref, valid);
    EXPECT_FALSE(valid);
}

class TemporaryDimensionTest : public ::testing::Test
{
protected:
    struct Request
    {
        CADObject* object;
        TrelmView* view;
        location at;
        Line* edge;
        long handle;
        bool markInside;
    };

    void SetUp() override
    {
        defaults.setMarkCADInside(true);
        TemporaryDimensionDefaults::installLookup([this](const genPlanInfo& info) {
            return &info == planInformationTag() ? &defaults : nullptr;
        });
        DimensioningHelper::installTempCADDimensionMaker(
            [this](std::list<dimenLine*>&, CADObject& object, TrelmView& view, const location& at, Line* edge,
                   long handle, bool markInside) { requests.push_back({&object, &view, at, edge, handle, markInside}); });
    }
    void TearDown() override
    {
        TemporaryDimensionDefaults::installLookup({});
        DimensioningHelper::installTempCADDimensionMaker({});
    }

    TemporaryDimensionDefaults defaults;
    std::vector<Request> requests;
    wind_context_test_support::TestView view;
};

TEST_F(TemporaryDimensionTest, WithoutPlanInformationANullPointerErrorIsThrown)
{
    auto poly = outline(kSquare);
    edit_test_support::FakeEdit edit;
    edit.view = &view;
    std::list<dimenLine*> out;
    try {
        poly->createTempDimension(out, edit);
        FAIL() << "no error";
    } catch (const ArtException& error) {
        EXPECT_EQ(error.getExceptionType(), ExceptionNullPointer);
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(TemporaryDimensionTest, TheHelperGetsTheEditStateAndTheInsideSetting)
{
    auto poly = outline(kSquare);
    edit_test_support::FakeEdit edit;
    edit.genInfo = planInformationTag();
    edit.view = &view;
    edit.activeEdgeIndex = 2;
    edit.setEditedLine(poly->getEdgePtr(2));
    edit.setCurrentLocation(location(4.0, 10.0));
    std::list<dimenLine*> out;
    poly->createTempDimension(out, edit);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].object, poly.get());
    EXPECT_EQ(requests[0].view, &view);
    EXPECT_EQ(requests[0].at, location(4.0, 10.0));
    EXPECT_EQ(requests[0].edge, poly->getEdgePtr(2));
    EXPECT_EQ(requests[0].handle, 2);
    EXPECT_TRUE(requests[0].markInside);

    defaults.setMarkCADInside(false);
    poly->createTempDimension(out, edit);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[1].markInside);
}

// ---- Edit feedback in a window

// Gives the polyline its own pen, so that drawing it needs no layer table.
template <class Poly>
Poly& withOwnPen(Poly& poly)
{
    poly.setRawLineWeight(1);
    poly.setRawLineType(0);
    poly.setDefaultColor(false);
    poly.setColor(RGBColor(255, 0, 0));
    return poly;
}

// A slab: a closed outline with a thickness below its top at height 0.
class Slab : public polyLine
{
public:
    double thickness = 10.0;
    double getThickness() const override { return thickness; }
};

// Every surface is the plan's floor; the surfaces asked for are recorded.
class RecordingSurfaceFactory : public MakeEditSurfaceFactory
{
public:
    RecordingSurfaceFactory() { setFactory(this); }
    ~RecordingSurfaceFactory() override { setFactory(nullptr); }

    std::vector<EditSurfacePtr> asked;

protected:
    Surface makeSurface(const lobject&, std::shared_ptr<EditSurfaceData> surface) override
    {
        asked.push_back(surface);
        return Surface();
    }
};

// Records the 2-D lines that 3-D drawing projects into the context, leaving out those that plan lines and
// polygons bent onto the edit surface are drawn with.
class ProjectedLineContext : public EditDrawingContext
{
public:
    using EditDrawingContext::EditDrawingContext;

    void drawLine(const location& from, const location& to) override
    {
        ++mBending;
        EditDrawingContext::drawLine(from, to);
        --mBending;
    }
    void drawPolygon(const std::vector<location>& points) override
    {
        ++mBending;
        EditDrawingContext::drawPolygon(points);
        --mBending;
    }
    // The process's default layers (the test views have no plan).
    const layerGroup& getLayerGroup() const override { return layerGroup::getDefaultLayerGroup(); }
    layerGroup& getLayerGroup() override { return layerGroup::getDefaultLayerGroup(); }

    void drawLine2D(const location& from, const location& to) override
    {
        if (mBending == 0)
            projected.emplace_back(from, to);
        EditDrawingContext::drawLine2D(from, to);
    }

    std::vector<std::pair<location, location>> projected;

private:
    int mBending = 0;
};

// A view looking horizontally along +x: it does not look along the slab's normal.
class SideView : public wind_context_test_support::TestView
{
public:
    SideView()
    {
        side.setEyeToCenterLog(PVector3(Location3(-100.0, 5.0, 0.0), Vector3(1.0, 0.0, 0.0)));
    }
    const genTrans& getViewConv() const override { return side; }

    devTrans3 side;
};

class PolyLineEditDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        wind_context_test_support::registerWindowPreferences();
        installStandardLayerLookup();
        bitmap = std::make_unique<wind_context_test_support::WhiteBitmap>(64, 64);
        Edit3DBehavior::installDimen3DDrawer([this](drawingContext&, Edit&, const Location3& corner,
                                                    const Vector3& first, const Vector3& second, int flags) {
            dimensions.push_back({corner, first, second, flags});
        });
    }
    void TearDown() override { Edit3DBehavior::installDimen3DDrawer({}); }

    // Draws the slab's edit feedback through a context on the view; the projected lines.
    std::vector<std::pair<location, location>> drawFeedback(polyLine& slab, TrelmView& in)
    {
        windContext window(in, bitmap->dc);
        ProjectedLineContext dc(window, Surface());
        dc.setUseViewTransform(true);
        slab.editDraw(dc, edit);
        return dc.projected;
    }

    long countAsked(const EditSurfacePtr& surface) const
    {
        return std::count(surfaces.asked.begin(), surfaces.asked.end(), surface);
    }

    static std::unique_ptr<Slab> slabWithHole()
    {
        auto slab = std::make_unique<Slab>();
        slab->createFrom(std::vector<location>{{0.0, 0.0}, {0.0, 30.0}, {30.0, 30.0}, {30.0, 0.0}}, false, true);
        auto hole = std::make_unique<Slab>();
        hole->createFrom(std::vector<location>{{10.0, 10.0}, {20.0, 10.0}, {20.0, 20.0}, {10.0, 20.0}}, false, true);
        withOwnPen(*hole);
        slab->connectPoly(hole.release(), 1);
        withOwnPen(*slab);
        return slab;
    }

    struct Dimension3D
    {
        Location3 corner;
        Vector3 first;
        Vector3 second;
        int flags;
    };

    std::unique_ptr<wind_context_test_support::WhiteBitmap> bitmap;
    RecordingSurfaceFactory surfaces;
    edit_test_support::FakeEdit edit;
    std::vector<Dimension3D> dimensions;
};

TEST_F(PolyLineEditDrawTest, InAThreeDimensionalViewTheBottomAndOneVerticalPerCornerAreDrawn)
{
    auto slab = slabWithHole();
    SideView side;
    const auto lines = drawFeedback(*slab, side);
    EXPECT_EQ(countAsked(EditSurfaceTop), 1);
    EXPECT_EQ(countAsked(EditSurfaceBottom), 1);
    // Four corners of the outline and four of the hole.
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_TRUE(dimensions.empty());
}

TEST_F(PolyLineEditDrawTest, NoBottomOrVerticalsInPlanViewOrWithoutThickness)
{
    struct Case
    {
        const char* name;
        bool planView;
        double thickness;
    };
    for (const Case& c : {Case{"plan view", true, 10.0}, Case{"no thickness", false, 0.0}}) {
        SCOPED_TRACE(c.name);
        surfaces.asked.clear();
        auto slab = slabWithHole();
        slab->thickness = c.thickness;
        wind_context_test_support::TestView plan;
        SideView side;
        const auto lines = drawFeedback(*slab, c.planView ? static_cast<TrelmView&>(plan) : side);
        EXPECT_EQ(countAsked(EditSurfaceTop), 1);
        EXPECT_EQ(countAsked(EditSurfaceBottom), 0);
        EXPECT_TRUE(lines.empty());
    }
}

TEST_F(PolyLineEditDrawTest, TheEdgeOfTheCurrentHandleIsDrawnByTheEdit)
{
    struct Case
    {
        int handle;
        bool drawn;
    };
    for (const Case& c : {Case{2, true}, Case{-1, false}, Case{4, false}}) {
        SCOPED_TRACE(c.handle);
        auto slab = slabWithHole();
        edit.drawnEdges.clear();
        edit.activeEdgeIndex = c.handle;
        wind_context_test_support::TestView plan;
        drawFeedback(*slab, plan);
        ASSERT_EQ(edit.drawnEdges.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(edit.drawnEdges[0].segment, slab->getEdgePtr(2)->getPvector());
            EXPECT_EQ(edit.drawnEdges[0].offset, 0.0);
        }
    }
}

TEST_F(PolyLineEditDrawTest, ASideFaceEditFillsAndDimensionsTheFace)
{
    auto slab = std::make_unique<Slab>();
    slab->thickness = 8.0;
    slab->createFrom(std::vector<location>{{0.0, 0.0}, {0.0, 50.0}, {120.0, 50.0}, {120.0, 0.0}}, false, true);
    withOwnPen(*slab);
    const auto face = std::make_shared<PolylineEditSurfaceData>(1);
    edit.setEditSurface(face);
    wind_context_test_support::TestView plan;
    drawFeedback(*slab, plan);
    EXPECT_EQ(countAsked(face), 1);
    EXPECT_EQ(countAsked(EditSurfaceTop), 1) << "the outline only";
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_NEAR(dimensions[0].corner.getX(), 0.0, 1e-9);
    EXPECT_NEAR(dimensions[0].corner.getY(), 0.0, 1e-9);
    EXPECT_NEAR(dimensions[0].corner.getZ(), 0.0, 1e-9);
    EXPECT_NEAR(dimensions[0].first.getDX(), 120.0, 1e-9);
    EXPECT_NEAR(dimensions[0].first.getDY(), 0.0, 1e-9);
    EXPECT_NEAR(dimensions[0].second.getDX(), 0.0, 1e-9);
    EXPECT_NEAR(dimensions[0].second.getDY(), 8.0, 1e-9);
    EXPECT_EQ(dimensions[0].flags, 0);
}

TEST_F(PolyLineEditDrawTest, AnOpenPolylineDrawsOnlyItsOutline)
{
    polyLine open;
    open.createFrom(std::vector<location>{{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}}, false, false);
    withOwnPen(open);
    SideView side;
    const auto lines = drawFeedback(open, side);
    EXPECT_EQ(countAsked(EditSurfaceTop), 1);
    EXPECT_EQ(countAsked(EditSurfaceBottom), 0);
    EXPECT_TRUE(lines.empty());
}

} // namespace polyline_edit_dimensions_test
