#include "source/MdiWind.h"

#include "source/Document.h"
#include "source/FrameWind.h"

mdiWindow::mdiWindow(frameWindow& frame, std::shared_ptr<Document> document, const std::string& title)
    : wxMDIChildFrame(&frame, wxID_ANY, wxString::FromUTF8(title)), mFrame(frame), mDocument(std::move(document))
{
    Bind(wxEVT_CLOSE_WINDOW, &mdiWindow::onClose, this);
    mFrame.registerChildWindow(this);
}

mdiWindow::~mdiWindow()
{
    if (mRegistered)
        mFrame.unregisterChildWindow(this);
}

void mdiWindow::onClose(wxCloseEvent& event)
{
    // Unregister at once, so that the frame's menus change before the window is really gone.
    mFrame.unregisterChildWindow(this);
    mRegistered = false;
    event.Skip();
}
