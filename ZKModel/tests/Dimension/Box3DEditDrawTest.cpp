// An editable box drawn as edit feedback through a real edit drawing context: the box's edges reach the
// window, and the dimensions of the face being edited are handed to the edit behaviour with that context.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/Box3D.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/Dimension/Edit3DBehavior.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace box3d_edit_draw_test {

namespace support = wind_context_test_support;

struct Dimen3DCall
{
    drawingContext* context;
    Edit* edit;
    Location3 corner;
    Vector3 first;
    Vector3 second;
    int flags;
};

void expectSame(const Location3& actual, const Location3& expected, const std::string& what)
{
    EXPECT_DOUBLE_EQ(actual.getX(), expected.getX()) << what;
    EXPECT_DOUBLE_EQ(actual.getY(), expected.getY()) << what;
    EXPECT_DOUBLE_EQ(actual.getZ(), expected.getZ()) << what;
}

void expectSame(const Vector3& actual, const Vector3& expected, const std::string& what)
{
    EXPECT_DOUBLE_EQ(actual.getDX(), expected.getDX()) << what;
    EXPECT_DOUBLE_EQ(actual.getDY(), expected.getDY()) << what;
    EXPECT_DOUBLE_EQ(actual.getDZ(), expected.getDZ()) << what;
}

class Box3DEditDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        support::registerWindowPreferences();
        Edit3DBehavior::installDimen3DDrawer([this](drawingContext& dc, Edit& edit, const Location3& corner,
                                                    const Vector3& first, const Vector3& second, int flags) {
            calls.push_back({&dc, &edit, corner, first, second, flags});
        });
    }
    void TearDown() override { Edit3DBehavior::installDimen3DDrawer({}); }

    int inkedPixels(windContext& window) const
    {
        const std::vector<std::uint32_t> colours = support::coloursOf(window.getLegacyDC(), RECT{0, 0, 64, 64});
        return static_cast<int>(std::count_if(colours.begin(), colours.end(), [](std::uint32_t c) { return c != 0xFFFFFF; }));
    }

    support::TestView view;
    edit_test_support::FakeEdit edit;
    std::vector<Dimen3DCall> calls;
    const Location3 origin{10, 10, 0};
    const Vector3 a{40, 0, 0};
    const Vector3 b{0, 30, 0};
    const Vector3 c{0, 0, 8};
    const Box3D box{origin, a, b, c};
};

TEST_F(Box3DEditDrawTest, TheBoxIsDrawnAndTheEditedFaceIsDimensioned)
{
    struct Case
    {
        std::string name;
        EditSurfacePtr surface;
        Location3 corner;
        Vector3 first;
        Vector3 second;
    };
    const std::vector<Case> cases{
        {"top", EditSurfaceTop, origin + c, a, b},
        {"left", EditSurfaceLeft, origin + b, -b, c},
        {"back", EditSurfaceBack, origin + a + b, -a, c},
        {"bottom", EditSurfaceBottom, origin + a, -a, b},
    };
    for (const Case& k : cases) {
        support::WhiteBitmap surface(64, 64);
        windContext window(view, surface.dc);
        EditDrawingContext context(window, Surface());
        calls.clear();
        box.editDraw(context, k.surface, edit);
        EXPECT_GT(inkedPixels(window), 100) << k.name;
        ASSERT_EQ(calls.size(), 1u) << k.name;
        EXPECT_EQ(calls[0].context, &context) << k.name;
        EXPECT_EQ(calls[0].edit, &edit) << k.name;
        EXPECT_EQ(calls[0].flags, 1) << k.name;
        expectSame(calls[0].corner, k.corner, k.name);
        expectSame(calls[0].first, k.first, k.name);
        expectSame(calls[0].second, k.second, k.name);
    }
}

TEST_F(Box3DEditDrawTest, TheDefaultSurfaceDrawsTheBoxWithoutDimensions)
{
    support::WhiteBitmap surface(64, 64);
    windContext window(view, surface.dc);
    EditDrawingContext context(window, Surface());
    box.editDraw(context, EditSurfaceDefault, edit);
    EXPECT_GT(inkedPixels(window), 100);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Box3DEditDrawTest, AContextPassesItsFlagOnToTheEditBehaviour)
{
    support::WhiteBitmap surface(64, 64);
    windContext window(view, surface.dc);
    window.drawDimen3D(edit, origin, a, b, false);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].context, &window);
    EXPECT_EQ(calls[0].flags, 0);
    expectSame(calls[0].corner, origin, "corner");
}

} // namespace box3d_edit_draw_test
