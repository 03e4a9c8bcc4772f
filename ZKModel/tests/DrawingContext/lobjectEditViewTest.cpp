// A plan object during an edit and in elevation views: drawing on the edited box side or as itself, and
// the 3-D box an elevation view shows it in.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Box3D.h"
#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace lobject_edit_view_test {

namespace support = wind_context_test_support;

// An object with a fixed extent (x 0 to 4, y 0 to 2, z 1 to 3) and box, which records its own drawing.
class BoxedObject : public model_test_support::TestObject
{
public:
    lobject* makeCopy() const override { return new BoxedObject(*this); }
    void getBoundingBox(const TrelmView*, BoundingBox& box) const override
    {
        box.include(Location3(0, 0, 1));
        box.include(Location3(4, 2, 3));
    }
    void getBox3D(Box3D& box) const override
    {
        box = Box3D(Location3(0, 0, 0), Vector3(10, 0, 0), Vector3(0, 10, 0), Vector3(0, 0, 10));
    }
    void adraw(drawingContext&) override { ++ownDrawings; }

    int ownDrawings = 0;
};

// Records the box sides whose dimension feedback is drawn through the edit context.
class FeedbackRecordingContext : public EditDrawingContext
{
public:
    using EditDrawingContext::EditDrawingContext;
    void drawDimen3D(Edit& edit, const Location3& at, const Vector3& first, const Vector3& second,
                     bool flag) override
    {
        sides.push_back({first, second});
        EditDrawingContext::drawDimen3D(edit, at, first, second, flag);
    }
    std::vector<std::pair<Vector3, Vector3>> sides;
};

TEST(lobjectEditViewTest, EditingABoxSideDrawsTheBoxOtherwiseTheObjectDrawsItself)
{
    if (!testsupport::ensureWxApp())
        GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
    support::registerWindowPreferences();
    support::TestView view;
    support::WhiteBitmap bitmap(64, 64);
    const windContext window(view, bitmap.dc);
    FeedbackRecordingContext context(window, Surface());
    edit_test_support::FakeEdit edit;
    BoxedObject object;

    const std::pair<const EditSurfacePtr*, bool> cases[] = {
        {&EditSurfaceDefault, false}, {&EditSurfaceLeft, true},  {&EditSurfaceRight, true}, {&EditSurfaceFront, true},
        {&EditSurfaceBack, true},     {&EditSurfaceTop, true},   {&EditSurfaceBottom, true},
    };
    for (const auto& [surface, boxDrawn] : cases) {
        edit.setEditSurface(*surface);
        object.ownDrawings = 0;
        context.sides.clear();
        object.editDraw(context, edit);
        EXPECT_EQ(object.ownDrawings, boxDrawn ? 0 : 1);
        EXPECT_EQ(context.sides.size(), boxDrawn ? 1u : 0u);
    }
    // The top of the box (10 on each side) is measured along its two plan edges.
    edit.setEditSurface(EditSurfaceTop);
    context.sides.clear();
    object.editDraw(context, edit);
    ASSERT_EQ(context.sides.size(), 1u);
    EXPECT_DOUBLE_EQ(context.sides[0].first.getLength() * context.sides[0].second.getLength(), 100.0);
    edit.setEditSurface(std::make_shared<EditSurfaceData>());
    object.ownDrawings = 0;
    object.editDraw(context, edit);
    EXPECT_EQ(object.ownDrawings, 1) << "a surface that is not a box side";
}

class ElevationBoxTest : public ::testing::Test
{
protected:
    // A unit box at the origin, to be grown.
    static Box3D unitBox() { return Box3D(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)); }

    model_test_support::TestDocument document;
    BoxedObject object;
};

TEST_F(ElevationBoxTest, APlanObjectGrowsTheBoxByItsExtentWithHeights)
{
    model_test_support::TestPlan plan{document};
    object.plan = &plan;
    Box3D box = unitBox();
    object.includeInElevationViewBox3D(nullptr, box, true);
    EXPECT_EQ(box.getOrigin(), Location3(0, 0, 1));
    EXPECT_EQ(box.getA(), Vector3(4, 0, 0));
    EXPECT_EQ(box.getB(), Vector3(0, 2, 0));
    EXPECT_EQ(box.getC(), Vector3(0, 0, 2));

    Box3D kept(Location3(10, 10, 10), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1));
    object.includeInElevationViewBox3D(nullptr, kept, false);
    EXPECT_EQ(kept.getOrigin(), Location3(0, 0, 1)) << "grown back to the object, not moved to its centre";
    EXPECT_EQ(kept.getA(), Vector3(11, 0, 0));
}

TEST_F(ElevationBoxTest, ACadPlanObjectIsTakenOntoThePlansEditSurface)
{
    model_test_support::EmptyCadPlan plan{document};
    object.plan = &plan;
    Box3D box = unitBox();
    object.includeInElevationViewBox3D(nullptr, box, true);
    // The default edit surface is the plane z = 0: the heights do not count.
    EXPECT_EQ(box.getOrigin(), Location3(0, 0, 0));
    EXPECT_EQ(box.getA(), Vector3(4, 0, 0));
    EXPECT_EQ(box.getB(), Vector3(0, 2, 0));
    EXPECT_EQ(box.getC(), Vector3(0, 0, 1));
}

} // namespace lobject_edit_view_test
