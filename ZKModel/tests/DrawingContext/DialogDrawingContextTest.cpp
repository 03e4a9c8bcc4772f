#include <gtest/gtest.h>

#include <wx/frame.h>

#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKCommon/tests/support/LayerTestSupport.h"
#include "ZKModel/DrawingContext/DialogDrawingContext.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace dialog_drawing_context_test {

namespace support = wind_context_test_support;

class PreviewFrame : public wxFrame, public coreWindow
{
public:
    PreviewFrame() : wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(120, 90)) {}
};

// A view whose layers live in one set of its own.
class LayeredView : public support::TestView
{
public:
    const layerSpec& getLayer(LayerID id) const override { return layers.getLayer(id); }
    layerSpec& getLayer(LayerID id) override { return layers.getLayer(id); }

    layerSet layers;
};

struct LayerStateCase
{
    bool shown57;
    bool shown56;
    bool showLayer56;
};

TEST(DialogContextTest, ShowsItsLayersWhileItLivesAndPutsThemBackAfter)
{
    SKIP_WITHOUT_DISPLAY();
    support::registerWindowPreferences(RGBColor(255, 255, 255), true);
    const layer_test_support::InstalledLayerTypes layerTypes;
    auto* frame = new PreviewFrame;
    frame->wxFrame::Show();
    testsupport::pumpEventsUntil([frame] { return frame->IsShownOnScreen(); });
    const LayerStateCase cases[] = {
        {false, false, true}, {false, true, false}, {true, false, false}, {true, true, true},
    };
    for (const LayerStateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "57 " << c.shown57 << ", 56 " << c.shown56 << ", show 56 " << c.showLayer56);
        LayeredView view;
        view.setLayerDisplayed(-57, c.shown57);
        view.setLayerDisplayed(-56, c.shown56);
        {
            dialogContext preview(view, *frame, true, c.showLayer56);
            EXPECT_TRUE(view.isLayerDisplayed(-57));
            EXPECT_EQ(view.isLayerDisplayed(-56), c.showLayer56);
            EXPECT_FALSE(preview.getUseLineWeights());
            EXPECT_FALSE(preview.getOptionBravo());
            EXPECT_TRUE(preview.getPrintInColor());
            EXPECT_TRUE(preview.hasDeviceContext());
        }
        EXPECT_EQ(view.isLayerDisplayed(-57), c.shown57);
        EXPECT_EQ(view.isLayerDisplayed(-56), c.shown56);
    }
    frame->Destroy();
    testsupport::pumpEvents(10);
}

} // namespace dialog_drawing_context_test
