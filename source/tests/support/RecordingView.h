#pragma once
// A document view for the tests of the child windows and the view registry: it records the traffic its window
// hands it, answers the commands given to it, and can refuse to close or ask for the next release to be dropped.

#include "source/MdiWind.h"

#include "ZKCommon/DrawingContext/MouseInfo.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Views/TrelmView.h"

#include <wx/event.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace recording_view {

class RecordingView : public TrelmView, public wxEvtHandler
{
public:
    // The command the view answers itself.
    static constexpr int kViewCommand = 20500;

    explicit RecordingView(TrelmViewType type = TrelmViewFloorPlan)
    {
        setType(type);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { record("command"); }, kViewCommand);
    }

    const genTrans& getViewConv() const override { return trans; }
    const devTrans& getView2DConv() const override { return trans; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers in window tests"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers in window tests"); }

    void onMouseDown(const MouseInfo& mouse) override { record("down " + std::to_string(mouse.getButton())); }
    void onMouseUp(const MouseInfo& mouse) override { record("up " + std::to_string(mouse.getButton())); }
    void onDoubleClickUp(const MouseInfo&) override { record("double-click up"); }
    void cancelMousePress(bool) override
    {
        record("cancel");
        if (dropFinalRelease)
            mdiWindow::setSwallowNextRelease(true);
    }
    void onMouseWheel(int rotation, int, int) override { record("wheel " + std::to_string(rotation)); }
    void onScroll(int code, int, int orientation) override
    {
        record("scroll " + std::to_string(code) + (orientation == wxVERTICAL ? " v" : " h"));
    }
    void onKeyDown(long key) override { record("key " + std::to_string(key)); }
    bool scrollsWithKeys() const override { return scrolls; }
    void onSize(int, int) override { record("size"); }
    void invalidateRect(const tRect<std::int32_t>& rect, bool erase) override
    {
        invalidated.push_back(rect);
        TrelmView::invalidateRect(rect, erase);
    }
    bool refusesClose() override { return refuses; }
    void prepareClose() override { record("prepare close"); }

    void record(const std::string& call) { calls.push_back(call); }

    devTrans trans;
    std::vector<std::string> calls;
    std::vector<tRect<std::int32_t>> invalidated;
    bool dropFinalRelease = false;
    bool scrolls = true;
    bool refuses = false;
};

} // namespace recording_view
