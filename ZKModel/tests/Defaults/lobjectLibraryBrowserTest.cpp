// The generic library-browser thumbnail of a plan object: where the object lands in the rectangle and which
// layers are shown while it draws.

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace lobject_library_browser_test {

using drawing_context_test::TestContext;
using drawing_context_test::TestLayerLookup;

// Keeps the display flag of every layer spec it is asked about (shown until hidden).
class DisplayLayerLookup : public TestLayerLookup
{
public:
    bool isDisplayed(const layerSpec& spec) const override { return !hidden.count(&spec); }
    void setDisplayed(layerSpec& spec, bool displayed) const override
    {
        if (displayed)
            hidden.erase(&spec);
        else
            hidden.insert(&spec);
    }

    mutable std::set<const layerSpec*> hidden;
};

// A context that shows a view when it has one.
class ViewContext : public TestContext
{
public:
    TrelmViewBase* getViewPtr() const override { return view; }
    TrelmViewBase* view = nullptr;
};

// A 20 x 10 inch rectangle from the origin on layers 3 and 5; drawing notes where its corners land and which
// of its layers are shown.
class DrawnObject : public model_test_support::TestObject
{
public:
    void getBoundingBox(const TrelmView*, BoundingBox& box) const override
    {
        box.include(location(0.0, 0.0));
        box.include(location(20.0, 10.0));
    }
    void getAllLayerIndices(std::set<LayerID>& layers) const override { layers.insert({LayerID(3), LayerID(5)}); }
    void draw(drawingContext& dc) override
    {
        lowerLeft = dc.getDevTrans().toDev(location(0.0, 0.0));
        upperRight = dc.getDevTrans().toDev(location(20.0, 10.0));
        shownWhileDrawing = dc.isLayerDisplayed(LayerID(3)) && dc.isLayerDisplayed(LayerID(5));
    }

    location lowerLeft, upperRight;
    bool shownWhileDrawing = false;
};

class lobjectLibraryBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dc.addLayer(3, RGBColor(0, 0, 0), 1, 0);
        dc.addLayer(5, RGBColor(0, 0, 0), 1, 0);
        dc.setLayerDisplayed(LayerID(3), false);
    }

    DisplayLayerLookup lookup;
    ViewContext dc;
    DrawnObject object;
    // 100 x 100 device units with the top-left corner at (10, 20).
    const tRect<long> thumbnail{10, 20, 110, 120};
};

TEST_F(lobjectLibraryBrowserTest, InAViewTheObjectFillsTheThumbnailCentred)
{
    dimension_test_support::PlainView view;
    dc.view = &view;
    genericDisplayInLibraryBrowser(object, dc, thumbnail);
    // The wider side spans the width (less the device unit the extent is widened by); the middle of the
    // object lands on the middle of the thumbnail.
    EXPECT_NEAR(object.lowerLeft.pGetx(), 10.0, 1e-9);
    EXPECT_NEAR(object.upperRight.pGetx(), 110.0, 1.0);
    EXPECT_NEAR((object.lowerLeft.pGety() + object.upperRight.pGety()) / 2.0, 70.0, 1.0);
    EXPECT_GT(object.lowerLeft.pGety(), object.upperRight.pGety());
}

TEST_F(lobjectLibraryBrowserTest, WithoutAViewTenInchesSpanTheThumbnail)
{
    genericDisplayInLibraryBrowser(object, dc, thumbnail);
    EXPECT_NEAR(object.lowerLeft.pGetx(), 10.0, 1e-9);
    EXPECT_NEAR(object.lowerLeft.pGety(), 20.0, 1e-9);
    EXPECT_NEAR(object.upperRight.pGetx() - object.lowerLeft.pGetx(), 200.0, 1e-9);
}

TEST_F(lobjectLibraryBrowserTest, HiddenLayersAreShownOnlyWhileTheObjectDraws)
{
    const devTrans before = dc.getDevTrans();
    genericDisplayInLibraryBrowser(object, dc, thumbnail);
    EXPECT_TRUE(object.shownWhileDrawing);
    EXPECT_FALSE(dc.isLayerDisplayed(LayerID(3)));
    EXPECT_TRUE(dc.isLayerDisplayed(LayerID(5)));
    const location probe(3.0, 4.0);
    EXPECT_EQ(dc.getDevTrans().toDev(probe), before.toDev(probe));
}

} // namespace lobject_library_browser_test
