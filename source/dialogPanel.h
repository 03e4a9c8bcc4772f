#pragma once
// dialogPanel: one page of a tabbed object dialog. A panel owns the property controls of its page, knows the
// page's dialog resource and title, fills the page when it is created and writes it back on OK. PanelDialog
// is the tabbed dialog that hosts panels: its own pages first, then one page per panel, each page event
// forwarded to the page's panel. PanelBase is the base of the panels built from wxWidgets controls.

#include "source/EventSlottable.h"
#include "source/modalDialog.h"

#include <wx/panel.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Document;
class TrelmViewBase;
class genPlanInfo;

class dialogPanel
{
public:
    explicit dialogPanel(modalDialog* dialog);
    virtual ~dialogPanel();
    dialogPanel(const dialogPanel&) = delete;
    dialogPanel& operator=(const dialogPanel&) = delete;

    virtual void reservedHook() {}
    virtual int getPageResourceId() const = 0;
    virtual std::string getPageTitle() const { return mTitle; }
    // The page window exists: the default records the page; panels call it first and then bind their controls.
    virtual void onInitPage(int page) { setPage(page); }
    virtual bool isAttached() const { return mAttached; }
    virtual bool validate() { return true; }
    virtual void onOk() {}
    virtual void onReset() {}
    virtual int onDialogEvent(int, std::uint32_t, DialogEvent*) { return 1; }
    virtual void onPaint() {}
    virtual void refreshPanel() {}
    virtual void onPageActivated() {}
    virtual void onNotify(int, NotifyHeader&) {}
    virtual bool hasChanges() const { return false; }
    virtual void onValueChanged(int, wxWindow*) {}
    virtual void onKillFocus(int, wxWindow*) {}
    virtual void onClicked(int, wxWindow*) {}
    virtual void onPanelsEvent(int) {}
    // A message that another page sent with notifyOtherPanels.
    virtual void onPanelMessage(int, int) {}

    void setPage(int page);
    int getPage() const { return mPage; }
    modalDialog* getDialog() const { return mDialog; }
    TrelmViewBase* getView() const;
    Document* getDocument() const;
    genPlanInfo* getGenPlanInfo() const;
    // The dialog's operation on the panel's page once the page exists; 0 before.
    int setItemEnabled(int controlId, bool enabled);
    int setItemVisible(int controlId, bool visible);
    int dialogNotificationKind(std::uint32_t wParam) const;
    // Sends the message to the other pages of the dialog.
    void notifyOtherPanels(int message);

protected:
    std::string mTitle;

private:
    modalDialog* mDialog;
    int mPage = -1;
    bool mAttached = false;
};

// A panel built from wxWidgets controls.
class PanelBase : public wxPanel, public EventSlottable
{
public:
    using wxPanel::wxPanel;
    virtual void reservedHook() {}
};

// A tabbed dialog whose pages after its own are panels.
class PanelDialog : public modalDialog
{
public:
    // The dialog resource of a page without a panel.
    static constexpr int kPageWithoutPanel = 960;

    PanelDialog(TrelmViewBase* view, coreWindow* owner, int resourceId, int ownPageCount, int kind = KindPropertySheet,
                int x = -1, int y = -1);

    void addPanel(std::shared_ptr<dialogPanel> panel);
    // The panel of a page, or null for the dialog's own pages.
    dialogPanel* getPanel(int page) const;
    const std::vector<std::shared_ptr<dialogPanel>>& getPanels() const { return mPanels; }
    std::string getTitle() const { return mTitle; }
    void setTitle(const std::string& title) { mTitle = title; }

    int getPageCount() const override;
    std::string getPageTitle(int index) const override;
    int getPageResourceId(int page) const override;
    void onInitPage(int page) override;
    bool validate(int page) override;
    void onOk(int page) override;
    void onReset(int page) override;
    void onPaint(wxDC& dc, int page) override;
    void refreshPanels() override;
    void onPageActivated(int page) override;
    bool onNotify(int controlId, NotifyHeader& header, int page) override;
    int onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page) override;
    bool hasPanelChanges() const override;
    void onValueChanged(int controlId, wxWindow* control) override;
    void onKillFocus(int controlId, wxWindow* control) override;
    void onClicked(int controlId, wxWindow* control) override;
    void onPanelsEvent(int value) override;
    // onPanelMessage to every panel whose resource differs from the sender's and, unless the target is
    // negative, equals the target.
    void notifyPanels(int senderResourceId, int targetResourceId, int message) override;

private:
    int mOwnPageCount;
    std::string mTitle;
    std::vector<std::shared_ptr<dialogPanel>> mPanels;
};
