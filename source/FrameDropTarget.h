#pragma once
// The main frame's drop target: files dropped on the frame are handed to it, which opens each as it can.

#include <wx/dnd.h>

class frameWindow;

class FrameDropTarget : public wxFileDropTarget
{
public:
    explicit FrameDropTarget(frameWindow& frame) : mFrame(frame) {}

    // Hands every dropped name, in drop order, to the frame and accepts the drop whatever the frame did.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    frameWindow& mFrame;
};
