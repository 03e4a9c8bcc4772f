#pragma once
// A document window inside the main frame. It keeps its document open while it lives and tells the frame when
// it opens and closes.

#include <wx/mdi.h>

#include <memory>
#include <string>

class Document;
class frameWindow;

class mdiWindow : public wxMDIChildFrame
{
public:
    mdiWindow(frameWindow& frame, std::shared_ptr<Document> document, const std::string& title);
    ~mdiWindow() override;

    Document& getDocument() const { return *mDocument; }
    const std::shared_ptr<Document>& getDocumentPointer() const { return mDocument; }

private:
    void onClose(wxCloseEvent& event);

    frameWindow& mFrame;
    std::shared_ptr<Document> mDocument;
    bool mRegistered = true;
};
