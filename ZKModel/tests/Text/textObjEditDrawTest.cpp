// Drawing a text box while it is edited: the box is drawn on the object's edit surface, and the context's own
// surface comes back afterwards.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace text_obj_edit_draw_test {

const Surface kPlanFloor = Surface::makePlane(Location3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
const Surface kRaisedFloor = Surface::makePlane(Location3(0, 0, 7), Vector3(0, 0, 1), Vector3(1, 0, 0));

// Gives every object the raised floor as its edit surface and records what it was asked for.
class RecordingSurfaceFactory : public MakeEditSurfaceFactory
{
public:
    RecordingSurfaceFactory() { setFactory(this); }
    ~RecordingSurfaceFactory() override { setFactory(nullptr); }

    const lobject* askedFor = nullptr;
    std::shared_ptr<EditSurfaceData> askedIndex;

protected:
    Surface makeSurface(const lobject& object, std::shared_ptr<EditSurfaceData> index) override
    {
        askedFor = &object;
        askedIndex = std::move(index);
        return kRaisedFloor;
    }
};

// Records each text drawn with whether the context then drew on the raised floor.
class SurfaceRecordingContext : public EditDrawingContext
{
public:
    using EditDrawingContext::EditDrawingContext;
    void drawText(const location&, const std::string& text, double, double, bool, text::HorizontalAlignment,
                  boost::optional<const textObj&>) override
    {
        texts.push_back(text);
        onRaisedFloor.push_back(getSurface() == kRaisedFloor);
    }
    std::vector<std::string> texts;
    std::vector<bool> onRaisedFloor;
};

class textObjEditDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { wind_context_test_support::registerWindowPreferences(); }
};

TEST_F(textObjEditDrawTest, drawsTheTextOnTheObjectsEditSurfaceAndRestoresTheContexts)
{
    SKIP_WITHOUT_DISPLAY();
    RecordingSurfaceFactory factory;
    windContext window(static_cast<layerGroup*>(nullptr));
    SurfaceRecordingContext dc(window, kPlanFloor);
    edit_test_support::FakeEdit edit;
    const auto sideFace = std::make_shared<PolylineEditSurfaceData>(2);
    edit.setEditSurface(sideFace);
    textObj box(nullptr);
    box.setCharSize(1.0);
    box.setBoxWidth(20.0);
    box.setBoxHeight(10.0);
    box.setText("edited", false);

    box.editDraw(dc, edit);

    EXPECT_EQ(factory.askedFor, &box);
    EXPECT_EQ(factory.askedIndex, sideFace);
    ASSERT_EQ(dc.texts.size(), 1U);
    EXPECT_EQ(dc.texts[0].rfind("edited", 0), 0U);
    EXPECT_TRUE(dc.onRaisedFloor[0]);
    EXPECT_TRUE(dc.getSurface() == kPlanFloor);
}

} // namespace text_obj_edit_draw_test
