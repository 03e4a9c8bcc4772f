#include "source/modalDialog.h"

#include "source/AppMgr.h"
#include "source/DialogHelp.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/FrameWind.h"
#include "source/windowItem.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/Plan/basePlan.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/propdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wizard.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

modalDialog* modalDialog::dialogBeingRun = nullptr;
modalDialog* modalDialog::currentModelessDialog = nullptr;
wxWindow* modalDialog::currentModelessWindow = nullptr;
wxWindow* modalDialog::modelessSheetWindow = nullptr;
std::uint16_t modalDialog::currentDialogResourceId = 0;
std::function<void()> modalDialog::dialogClosingHook;

namespace modalDialog_detail {

// The window a run builds: a wxWidgets top-level window that is also the dialog's coreWindow.
template <class Base>
class DialogWindow : public Base, public coreWindow
{
public:
    DialogWindow() = default;
};

using PlainWindow = DialogWindow<wxDialog>;
using SheetWindow = DialogWindow<wxPropertySheetDialog>;
using WizardWindow = DialogWindow<wxWizard>;

// The notification codes of the controls, as their dialogs know them.
constexpr int kCodeClicked = 0;
constexpr int kCodeSelectionChange = 1;
constexpr int kCodeDoubleClick = 2;
constexpr int kCodeEditUpdate = 6;
constexpr int kCodeDropDown = 7;
constexpr int kCodeCloseUp = 8;
constexpr int kCodeSetFocus = 0x100;
constexpr int kCodeKillFocus = 0x200;
constexpr int kCodeChange = 0x300;
constexpr std::uint32_t kMessageHScroll = 0x114;

std::string resourceName(int resourceId)
{
    return "dlg" + std::to_string(resourceId);
}

// Loads the dialog resource files beside the program once per process.
void loadDialogResources()
{
    static const bool loaded = [] {
        wxXmlResource::Get()->InitAllHandlers();
        wxFileName const file(wxString::FromUTF8(StringUtils::getProgramFolder()), "Dialogs.xrc");
        wxLogNull quiet;
        return file.FileExists() && wxXmlResource::Get()->Load(file.GetFullPath());
    }();
    (void)loaded;
}

bool hasResource(int resourceId)
{
    loadDialogResources();
    wxLogNull quiet;
    return wxXmlResource::Get()->GetResourceNode(wxString(resourceName(resourceId))) != nullptr;
}

// Runs a hook of an event: the program's exceptions are shown, others reported; the event then counts as
// answered.
template <class Hook>
void guarded(Hook&& hook)
{
    try {
        hook();
    } catch (const ArtException& exception) {
        exception.displayWarning();
    } catch (const std::exception& exception) {
        error::MessagingSystem::control().notifyAssert("modalDialog", __LINE__, 272000999, exception.what());
    }
}

// Restores the globals of the run however it ends.
class RunState
{
public:
    explicit RunState(bool restoreDialog)
        : mDialog(modalDialog::dialogBeingRun), mResourceId(modalDialog::currentDialogResourceId),
          mRestoreDialog(restoreDialog)
    {
    }
    ~RunState()
    {
        if (mRestoreDialog)
            modalDialog::dialogBeingRun = mDialog;
        modalDialog::currentDialogResourceId = mResourceId;
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

private:
    modalDialog* mDialog;
    std::uint16_t mResourceId;
    bool mRestoreDialog;
};

// Sets the counter of a dialog while a command's listeners run.
class CommandScope
{
public:
    explicit CommandScope(std::int16_t& counter) : mCounter(counter) { ++mCounter; }
    ~CommandScope() { --mCounter; }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    std::int16_t& mCounter;
};

std::uint32_t packCommand(int controlId, int code)
{
    return (static_cast<std::uint32_t>(code & 0xFFFF) << 16) | static_cast<std::uint32_t>(controlId & 0xFFFF);
}

// The first control of the window that takes the focus, or null.
wxWindow* firstFocusable(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsShown() && child->IsEnabled() && child->CanAcceptFocus())
            return child;
        if (wxWindow* inner = firstFocusable(*child))
            return inner;
    }
    return nullptr;
}

} // namespace modalDialog_detail

// ---------------------------------------------------------------------------------------------------------
// Listeners and event kinds

int DialogEventListener::onDialogEvent(int, std::uint32_t, DialogEvent*, int)
{
    return 1;
}

int DialogEventListener::onDialogMessage(std::uint32_t, std::uint32_t, std::int32_t)
{
    return 0;
}

bool DialogEventListener::onNotify(int, NotifyHeader&, int)
{
    return true;
}

int dialogNotificationKind(std::uint32_t wParam)
{
    switch (static_cast<std::int16_t>(wParam >> 16)) {
    case 0x200:
        return modalDialog::EventKillFocus;
    case 0x100:
        return modalDialog::EventSetFocus;
    case 0x300:
        return modalDialog::EventChange;
    case 1:
        return modalDialog::EventSelectionChange;
    case 2:
    case -3:
        return modalDialog::EventDoubleClick;
    case 6:
        return modalDialog::EventEditUpdate;
    case 4:
        return modalDialog::EventListFocus;
    case 7:
        return modalDialog::EventDropDown;
    case 8:
        return modalDialog::EventCloseUp;
    case -105:
        return modalDialog::EventBeginLabelEdit;
    case -106:
        return modalDialog::EventEndLabelEdit;
    case -101:
        return modalDialog::EventItemSelected;
    default:
        return -1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The event routing of a run: every event of the dialog's window and pages reaches the dialog's hooks here.

class modalDialog::Runner
{
public:
    explicit Runner(modalDialog& dialog) : mDialog(dialog) {}

    void bindWindow(wxWindow& window)
    {
        window.Bind(wxEVT_BUTTON, &Runner::onButton, this);
        window.Bind(wxEVT_CHECKBOX, &Runner::onClick, this);
        window.Bind(wxEVT_RADIOBUTTON, &Runner::onClick, this);
        window.Bind(wxEVT_TEXT, &Runner::onText, this);
        window.Bind(wxEVT_LISTBOX, &Runner::onSelection, this);
        window.Bind(wxEVT_COMBOBOX, &Runner::onSelection, this);
        window.Bind(wxEVT_CHOICE, &Runner::onSelection, this);
        window.Bind(wxEVT_LISTBOX_DCLICK, &Runner::onDoubleClick, this);
        window.Bind(wxEVT_COMBOBOX_DROPDOWN, &Runner::onDropDown, this);
        window.Bind(wxEVT_COMBOBOX_CLOSEUP, &Runner::onCloseUp, this);
        window.Bind(wxEVT_SLIDER, &Runner::onSlider, this);
        window.Bind(wxEVT_LIST_ITEM_SELECTED, &Runner::onListEvent, this);
        window.Bind(wxEVT_LIST_ITEM_DESELECTED, &Runner::onListEvent, this);
        window.Bind(wxEVT_LIST_ITEM_ACTIVATED, &Runner::onListEvent, this);
        window.Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &Runner::onListEvent, this);
        window.Bind(wxEVT_LIST_END_LABEL_EDIT, &Runner::onListEvent, this);
        window.Bind(wxEVT_LIST_COL_CLICK, &Runner::onListEvent, this);
        window.Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &Runner::onPageChanging, this);
        window.Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &Runner::onPageChanged, this);
        window.Bind(wxEVT_SIZE, &Runner::onSize, this);
        window.Bind(wxEVT_CLOSE_WINDOW, &Runner::onClose, this);
        window.Bind(wxEVT_CHAR_HOOK, &Runner::onCharHook, this);
    }

    void bindWizard(wxWizard& wizard)
    {
        wizard.Bind(wxEVT_WIZARD_PAGE_CHANGING, &Runner::onWizardChanging, this);
        wizard.Bind(wxEVT_WIZARD_PAGE_CHANGED, &Runner::onWizardChanged, this);
        wizard.Bind(wxEVT_WIZARD_FINISHED, &Runner::onWizardFinished, this);
        wizard.Bind(wxEVT_WIZARD_CANCEL, &Runner::onWizardCancel, this);
        wizard.Bind(wxEVT_WIZARD_HELP, &Runner::onWizardHelp, this);
    }

    // The page's own events: painting, clicks on the page, and the focus changes of its text fields (focus
    // events do not travel up to the dialog).
    void bindPage(wxWindow& page)
    {
        page.Bind(wxEVT_PAINT, &Runner::onPaint, this);
        page.Bind(wxEVT_LEFT_DOWN, &Runner::onLeftDown, this);
        page.Bind(wxEVT_LEFT_UP, &Runner::onLeftUp, this);
        bindFocusEvents(page);
    }

    // The sheet's book control, whose page changes are the sheet's.
    void setSheetBook(wxBookCtrlBase* book) { mSheetBook = book; }

private:
    void bindFocusEvents(wxWindow& window)
    {
        for (wxWindow* child : window.GetChildren()) {
            if (dynamic_cast<wxTextCtrl*>(child) != nullptr) {
                child->Bind(wxEVT_KILL_FOCUS, &Runner::onKillFocus, this);
                child->Bind(wxEVT_SET_FOCUS, &Runner::onSetFocus, this);
            }
            bindFocusEvents(*child);
        }
    }

    // The frame of every handled event: nothing while the listeners run a command; the page of the event is
    // the current page meanwhile; deferred messages are shown afterwards.
    template <class Handler>
    void handle(wxWindow* source, Handler&& handler, bool showDeferred = true)
    {
        if (mDialog.mInCommand != 0)
            return;
        int const page = mDialog.pageOfWindow(source);
        if (page < 0)
            return;
        std::int16_t const savedPage = mDialog.mCurrentPage;
        mDialog.mCurrentPage = static_cast<std::int16_t>(page);
        modalDialog_detail::guarded([&] { handler(page); });
        mDialog.mCurrentPage = savedPage;
        if (showDeferred)
            error::MessagingSystem::control().processDelayedErrors();
    }

    static wxWindow* sourceOf(const wxEvent& event) { return dynamic_cast<wxWindow*>(event.GetEventObject()); }

    void command(wxCommandEvent& event, int code)
    {
        wxWindow* const control = sourceOf(event);
        handle(control, [&](int page) { mDialog.dispatchCommand(event.GetId(), code, control, page); });
    }

    bool isSheetButton(const wxCommandEvent& event) const
    {
        wxWindow* const source = sourceOf(event);
        return mDialog.isPageKind() && source != nullptr && source->GetParent() != nullptr &&
               mDialog.pageOfWindow(source) < 0;
    }

    void onButton(wxCommandEvent& event)
    {
        if (isSheetButton(event) && mDialog.mKind == KindWizard) {
            event.Skip();
            return;
        }
        if (isSheetButton(event)) {
            onSheetButton(event.GetId());
            return;
        }
        command(event, modalDialog_detail::kCodeClicked);
    }

    void onSheetButton(int id)
    {
        if (mDialog.mInCommand != 0)
            return;
        if (id == wxID_OK)
            modalDialog_detail::guarded([&] { mDialog.applyPages(); });
        else if (id == wxID_CANCEL)
            modalDialog_detail::guarded([&] { mDialog.resetPages(); });
        else if (id == wxID_HELP)
            modalDialog_detail::guarded([&] { mDialog.onHelp(mDialog.getCurrentSheetPage()); });
        error::MessagingSystem::control().processDelayedErrors();
    }

    void onClick(wxCommandEvent& event) { command(event, modalDialog_detail::kCodeClicked); }

    void onText(wxCommandEvent& event)
    {
        bool const inCombo = dynamic_cast<wxComboBox*>(event.GetEventObject()) != nullptr;
        command(event, inCombo ? modalDialog_detail::kCodeEditUpdate : modalDialog_detail::kCodeChange);
    }

    void onSelection(wxCommandEvent& event) { command(event, modalDialog_detail::kCodeSelectionChange); }
    void onDoubleClick(wxCommandEvent& event) { command(event, modalDialog_detail::kCodeDoubleClick); }
    void onDropDown(wxCommandEvent& event) { command(event, modalDialog_detail::kCodeDropDown); }
    void onCloseUp(wxCommandEvent& event) { command(event, modalDialog_detail::kCodeCloseUp); }

    void onFocus(wxFocusEvent& event, int code)
    {
        event.Skip();
        wxWindow* const control = sourceOf(event);
        handle(control, [&](int page) { mDialog.dispatchCommand(event.GetId(), code, control, page); });
    }
    void onKillFocus(wxFocusEvent& event) { onFocus(event, modalDialog_detail::kCodeKillFocus); }
    void onSetFocus(wxFocusEvent& event) { onFocus(event, modalDialog_detail::kCodeSetFocus); }

    void onSlider(wxCommandEvent& event)
    {
        handle(sourceOf(event), [&](int) {
            std::uint32_t const wParam = static_cast<std::uint32_t>(event.GetId());
            std::int32_t const position = event.GetInt();
            for (DialogEventListener* listener : mDialog.mExtraListeners)
                if (listener != nullptr)
                    listener->onDialogMessage(modalDialog_detail::kMessageHScroll, wParam, position);
            mDialog.onDialogMessage(modalDialog_detail::kMessageHScroll, wParam, position);
        });
    }

    void onListEvent(wxListEvent& event)
    {
        wxEventType const type = event.GetEventType();
        int kind = EventItemSelected;
        if (type == wxEVT_LIST_ITEM_DESELECTED)
            kind = EventItemChanged;
        else if (type == wxEVT_LIST_ITEM_ACTIVATED)
            kind = EventDoubleClick;
        else if (type == wxEVT_LIST_BEGIN_LABEL_EDIT)
            kind = EventBeginLabelEdit;
        else if (type == wxEVT_LIST_END_LABEL_EDIT)
            kind = EventEndLabelEdit;
        else if (type == wxEVT_LIST_COL_CLICK)
            kind = EventColumnClick;
        if (kind == EventEndLabelEdit && event.IsEditCancelled())
            return;
        std::string const text = event.GetLabel().ToStdString(wxConvUTF8);
        int const item = kind == EventColumnClick ? event.GetColumn() : static_cast<int>(event.GetIndex());
        int result = 1;
        handle(
            sourceOf(event),
            [&](int page) {
                NotifyHeader header{sourceOf(event), event.GetId(), 0};
                result = mDialog.dispatchListNotice(kind, item, kind == EventEndLabelEdit ? text.c_str() : nullptr,
                                                    header, page);
            },
            kind != EventEndLabelEdit);
        // A non-zero answer to the start of an edit refuses it; a zero answer to its end keeps the old text.
        bool const refuse = kind == EventBeginLabelEdit ? static_cast<std::int16_t>(result) != 0
                                                         : kind == EventEndLabelEdit && (result & 0xFFFF) == 0;
        if (refuse)
            event.Veto();
    }

    void onPageChanging(wxBookCtrlEvent& event)
    {
        if (event.GetEventObject() != mSheetBook || mDialog.mInCommand != 0)
            return;
        int const leaving = event.GetOldSelection();
        bool stay = false;
        if (leaving >= 0)
            modalDialog_detail::guarded([&] { stay = !mDialog.onPageLeaving(leaving); });
        if (stay)
            event.Veto();
    }

    void onPageChanged(wxBookCtrlEvent& event)
    {
        if (event.GetEventObject() != mSheetBook) {
            wxWindow* const control = sourceOf(event);
            handle(control, [&](int page) {
                int result = 1;
                mDialog.sendDialogEvent(event.GetId(), 0, nullptr, page, result);
            });
            return;
        }
        if (mDialog.mInCommand == 0)
            modalDialog_detail::guarded([&] { mDialog.activateSheetPage(event.GetSelection()); });
    }

    void onWizardChanging(wxWizardEvent& event)
    {
        int const leaving = mDialog.pageOfWindow(event.GetPage());
        bool stay = false;
        modalDialog_detail::guarded([&] {
            stay = leaving >= 0 && (!mDialog.onPageLeaving(leaving) ||
                                    (event.GetDirection() && event.GetPage()->GetNext() == nullptr &&
                                     !mDialog.validatePages()));
        });
        if (stay)
            event.Veto();
    }

    void onWizardChanged(wxWizardEvent& event)
    {
        int const page = mDialog.pageOfWindow(event.GetPage());
        if (page >= 0)
            modalDialog_detail::guarded([&] { mDialog.activateSheetPage(page); });
    }

    void onWizardFinished(wxWizardEvent&)
    {
        modalDialog_detail::guarded([&] { mDialog.storePages(); });
    }

    void onWizardCancel(wxWizardEvent&)
    {
        modalDialog_detail::guarded([&] { mDialog.resetPages(); });
    }

    void onWizardHelp(wxWizardEvent& event)
    {
        int const page = mDialog.pageOfWindow(event.GetPage());
        modalDialog_detail::guarded([&] { mDialog.onHelp(std::max(page, 0)); });
    }

    void onSize(wxSizeEvent& event)
    {
        wxWindow* const window = mDialog.getWindow();
        if (mDialog.mAnchorCount == 0 || window == nullptr || mDialog.mInCommand != 0) {
            event.Skip();
            return;
        }
        wxSize const size = window->GetClientSize();
        modalDialog_detail::guarded([&] { mDialog.onResize(0, size.x, size.y, -1); });
    }

    void onClose(wxCloseEvent& event)
    {
        if (mDialog.mKind == KindWizard) {
            event.Skip();
            return;
        }
        if (mDialog.isPageKind()) {
            onSheetButton(wxID_CANCEL);
            return;
        }
        wxCommandEvent cancel(wxEVT_BUTTON, kCancelId);
        cancel.SetEventObject(event.GetEventObject());
        command(cancel, modalDialog_detail::kCodeClicked);
    }

    // F1 opens the help of the page that has the focus.
    void onCharHook(wxKeyEvent& event)
    {
        if (event.GetKeyCode() != WXK_F1 || mDialog.mInCommand != 0) {
            event.Skip(event.GetKeyCode() != WXK_F1);
            return;
        }
        wxWindow* const focused = wxWindow::FindFocus();
        wxWindow* const source = mDialog.pageOfWindow(focused) >= 0 ? focused : sourceOf(event);
        int const page = std::max(mDialog.pageOfWindow(source), 0);
        modalDialog_detail::guarded([&] { mDialog.onHelp(page); });
    }

    void onPaint(wxPaintEvent& event)
    {
        wxWindow* const page = sourceOf(event);
        wxPaintDC dc(page);
        if (mDialog.mPainting)
            return;
        mDialog.mPainting = true;
        handle(page, [&](int index) { mDialog.onPaint(dc, index); });
        mDialog.mPainting = false;
    }

    void onLeftDown(wxMouseEvent& event)
    {
        event.Skip();
        handle(sourceOf(event), [&](int page) { mDialog.onLeftButtonDown(event.GetX(), event.GetY(), page); });
    }

    void onLeftUp(wxMouseEvent& event)
    {
        event.Skip();
        handle(sourceOf(event), [&](int page) { mDialog.onLeftButtonUp(event.GetX(), event.GetY(), page); });
    }

    modalDialog& mDialog;
    wxBookCtrlBase* mSheetBook = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Construction

modalDialog::modalDialog(TrelmViewBase* view, coreWindow* owner, int resourceId, int kind, int x, int y)
    : mView(view), mResourceId(static_cast<std::uint16_t>(resourceId)), mInitialX(x), mInitialY(y), mKind(kind),
      mRunner(std::make_unique<Runner>(*this))
{
    mOwner = owner;
    if (mOwner == nullptr && view != nullptr)
        mOwner = view->getWindow();
}

modalDialog::~modalDialog()
{
    finishRun();
    if (currentModelessDialog == this) {
        currentModelessDialog = nullptr;
        currentModelessWindow = nullptr;
    }
    if (dialogBeingRun == this)
        dialogBeingRun = nullptr;
}

void modalDialog::finishRun()
{
    if (mWindow == nullptr)
        return;
    wxWindow* const window = mWindow;
    mWindow = nullptr;
    if (modelessSheetWindow == window)
        modelessSheetWindow = nullptr;
    if (currentModelessWindow == window)
        currentModelessWindow = nullptr;
    std::fill(mPages.begin(), mPages.end(), nullptr);
    delete window;
}

// ---------------------------------------------------------------------------------------------------------
// Running

bool modalDialog::isPageKind() const
{
    return mKind == KindPropertySheet || mKind == KindWizard || mKind == KindModelessSheet;
}

bool modalDialog::isEnded() const
{
    return (mKind == KindModeless || mKind == KindModelessSheet) && mEnded;
}

int modalDialog::doModal()
{
    bool const modeless = mKind == KindModeless || mKind == KindModelessSheet;
    modalDialog_detail::RunState const state(!modeless);
    if (mKind == KindCustom || mKind == KindCustomOther)
        return runCustom();
    if (mKind != KindModal && mKind != KindModeless && !isPageKind())
        return 0;
    finishRun();
    mEnded = false;
    mCancelled = false;
    mPositioned = false;
    wxWindow* const ownerWindow = getOwnerWindow();
    if (!isPageKind() && ownerWindow == nullptr && !ownerlessOK())
        error::assertionFailed("modalDialog", __LINE__, "owner != NULL || ownerlessOK()");
    std::unique_ptr<wxWindow> window;
    if (mKind == KindWizard)
        window = std::make_unique<modalDialog_detail::WizardWindow>();
    else if (isPageKind())
        window = std::make_unique<modalDialog_detail::SheetWindow>();
    else
        window = std::make_unique<modalDialog_detail::PlainWindow>();
    ModalWindowScope const stackEntry(modeless ? nullptr : dynamic_cast<coreWindow*>(window.get()));
    dialogBeingRun = this;
    if (!modeless)
        currentDialogResourceId = mResourceId;
    if (mKind == KindWizard)
        return runWizard(std::move(window), ownerWindow);
    if (isPageKind())
        return runSheet(std::move(window), ownerWindow);
    return runPlain(std::move(window), ownerWindow);
}

int modalDialog::runPlain(std::unique_ptr<wxWindow> created, wxWindow* ownerWindow)
{
    auto* const window = static_cast<modalDialog_detail::PlainWindow*>(created.get());
    int const resourceId = getPageResourceId(0);
    modalDialog_detail::loadDialogResources();
    bool loaded = false;
    {
        wxLogNull quiet;
        loaded = modalDialog_detail::hasResource(resourceId) &&
                 wxXmlResource::Get()->LoadDialog(window, ownerWindow,
                                                  wxString(modalDialog_detail::resourceName(resourceId)));
    }
    if (!loaded) {
        error::MessagingSystem::control().internalErrorDisplay(
            "modalDialog", __LINE__, mKind == KindModeless ? 314007750 : 314007748);
        return mKind == KindModeless ? 0 : -1;
    }
    window->SetAffirmativeId(kOkId);
    window->SetEscapeId(kCancelId);
    mPageCount = 1;
    mPages.assign(1, window);
    mPagesInitialised.assign(1, false);
    mWindow = created.release();
    mRunner->bindWindow(*window);
    mRunner->bindPage(*window);
    initialisePage(0);
    if (mKind == KindModeless) {
        currentModelessDialog = this;
        currentModelessWindow = window;
        static_cast<wxDialog*>(window)->Show();
        return 1;
    }
    int const result = window->ShowModal();
    finishRun();
    return result;
}

int modalDialog::buildPages(const std::function<wxWindow*(int page)>& makePage)
{
    int const count = getPageCount();
    if (count > kMaxPages) {
        error::assertionFailed("modalDialog", __LINE__, "pageNumber >= 0 && pageNumber < panelCount");
        return 0;
    }
    mPageCount = static_cast<std::int16_t>(count);
    mPages.assign(count, nullptr);
    mPagesInitialised.assign(count, false);
    modalDialog_detail::loadDialogResources();
    for (int page = 0; page < count; ++page) {
        auto* const panel = new wxPanel();
        int const resourceId = getPageResourceId(page);
        wxLogNull quiet;
        if (!modalDialog_detail::hasResource(resourceId) ||
            !wxXmlResource::Get()->LoadPanel(panel, makePage(page), wxString(modalDialog_detail::resourceName(resourceId)))) {
            delete panel;
            error::MessagingSystem::control().internalErrorDisplay("modalDialog", __LINE__, 314007747);
            return -1;
        }
        mPages[page] = panel;
        mRunner->bindPage(*panel);
    }
    return count;
}

int modalDialog::runSheet(std::unique_ptr<wxWindow> created, wxWindow* ownerWindow)
{
    auto* const sheet = static_cast<modalDialog_detail::SheetWindow*>(created.get());
    sheet->Create(ownerWindow, wxID_ANY, StringUtils::toWXString(getPageTitle(0)), wxDefaultPosition,
                  wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    sheet->CreateButtons(wxOK | wxCANCEL | ((mSheetFlags & 0x200) != 0 ? wxHELP : 0));
    wxBookCtrlBase* const book = sheet->GetBookCtrl();
    int const count = buildPages([&](int) -> wxWindow* { return book; });
    if (count <= 0)
        return -1;
    for (int page = 0; page < count; ++page)
        book->AddPage(mPages[page], StringUtils::toWXString(getPageTitle(page + 1)));
    sheet->LayoutDialog();
    mWindow = created.release();
    mRunner->bindWindow(*sheet);
    mRunner->setSheetBook(book);
    int const start = std::clamp(getStartPage(), 0, count - 1);
    book->ChangeSelection(start);
    activateSheetPage(start);
    if (mKind == KindModelessSheet) {
        currentModelessDialog = this;
        currentModelessWindow = sheet;
        modelessSheetWindow = sheet;
        static_cast<wxDialog*>(sheet)->Show();
        return 1;
    }
    int const result = sheet->ShowModal();
    finishRun();
    return result;
}

int modalDialog::runWizard(std::unique_ptr<wxWindow> created, wxWindow* ownerWindow)
{
    auto* const wizard = static_cast<modalDialog_detail::WizardWindow*>(created.get());
    wizard->Create(ownerWindow, wxID_ANY, StringUtils::toWXString(getPageTitle(0)));
    std::vector<wxWizardPageSimple*> wizardPages;
    int const count = buildPages([&](int page) -> wxWindow* {
        auto* const wizardPage = new wxWizardPageSimple(wizard);
        auto* const sizer = new wxBoxSizer(wxVERTICAL);
        for (int which = 0; which < 2; ++which) {
            std::string const header = getWizardHeader(page, which);
            if (!header.empty())
                sizer->Add(new wxStaticText(wizardPage, wxID_ANY, StringUtils::toWXString(header)), 0,
                           wxBOTTOM, 4);
        }
        wizardPage->SetSizer(sizer);
        if (!wizardPages.empty())
            wxWizardPageSimple::Chain(wizardPages.back(), wizardPage);
        wizardPages.push_back(wizardPage);
        return wizardPage;
    });
    if (count <= 0)
        return -1;
    for (int page = 0; page < count; ++page)
        wizardPages[page]->GetSizer()->Add(mPages[page], 1, wxEXPAND);
    wizard->GetPageAreaSizer()->Add(wizardPages.front());
    mWindow = created.release();
    mRunner->bindWindow(*wizard);
    mRunner->bindWizard(*wizard);
    activateSheetPage(0);
    int const result = wizard->RunWizard(wizardPages.front()) ? 1 : 0;
    finishRun();
    return result;
}

void modalDialog::activateSheetPage(int page)
{
    if (page < 0 || page >= mPageCount)
        return;
    initialisePage(page);
    if (mKind != KindModelessSheet)
        currentDialogResourceId = static_cast<std::uint16_t>(getPageResourceId(page));
    onPageActivated(page);
}

void modalDialog::initialisePage(int page)
{
    if (mPagesInitialised[page])
        return;
    mPagesInitialised[page] = true;
    wxWindow* const placed = mWindow != nullptr ? mWindow : mPages[page];
    if (!mPositioned) {
        placeInitially(*placed);
        mPositioned = true;
    }
    std::int16_t const savedPage = mCurrentPage;
    mCurrentPage = static_cast<std::int16_t>(page);
    modalDialog_detail::guarded([&] { onInitPage(page); });
    if (!setsOwnFocus()) {
        wxWindow* const proposed = modalDialog_detail::firstFocusable(*mPages[page]);
        int const proposedId = proposed != nullptr ? proposed->GetId() : -1;
        int const wanted = getInitialFocus(proposedId);
        if (wanted != proposedId)
            setItemFocus(wanted, page);
    }
    mCurrentPage = savedPage;
}

void modalDialog::placeInitially(wxWindow& window)
{
    wxWindow* const ownerWindow = getOwnerWindow();
    if (mInitialX != -1 && mInitialY != -1 && ownerWindow != nullptr) {
        wxPoint const corner = ownerWindow->GetScreenPosition();
        window.Move(corner.x + mInitialX, corner.y + mInitialY);
    }
    keepWindowOnScreen(window);
}

// ---------------------------------------------------------------------------------------------------------
// Commands, OK and Cancel

void modalDialog::sendDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page, int& result)
{
    for (DialogEventListener* listener : mExtraListeners)
        if (listener != nullptr)
            listener->onDialogEvent(controlId, wParam, detail, page);
    result = onDialogEvent(controlId, wParam, detail, page);
}

int modalDialog::dispatchCommand(int controlId, int code, wxWindow* control, int page)
{
    if (!isPageKind() && code == modalDialog_detail::kCodeClicked) {
        if (controlId == kOkId) {
            pressOk();
            return 0;
        }
        if (controlId == kCancelId) {
            pressCancel();
            return 0;
        }
        if (controlId == kHelpId) {
            onHelp(page);
            return 0;
        }
    }
    std::uint32_t const wParam = modalDialog_detail::packCommand(controlId, code);
    int const kind = dialogNotificationKind(wParam);
    if (kind == EventChange || kind == EventSelectionChange)
        onValueChanged(controlId, control);
    if (code == modalDialog_detail::kCodeKillFocus)
        onKillFocus(controlId, control);
    if (code == modalDialog_detail::kCodeClicked)
        onClicked(controlId, control);
    int result = 0;
    modalDialog_detail::CommandScope const scope(mInCommand);
    sendDialogEvent(controlId, wParam, nullptr, page, result);
    return static_cast<std::int16_t>(result);
}

int modalDialog::dispatchListNotice(int kind, int item, const char* text, NotifyHeader& header, int page)
{
    DialogEvent event{kind, item, text, header};
    int result = 1;
    modalDialog_detail::CommandScope const scope(mInCommand);
    sendDialogEvent(header.controlId, 0, &event, page, result);
    return kind == EventBeginLabelEdit || kind == EventEndLabelEdit ? static_cast<std::int16_t>(result) : 1;
}

void modalDialog::runOkHook(int page)
{
    if (dialogClosingHook)
        dialogClosingHook();
    onOk(page);
}

void modalDialog::endPlainRun(int result)
{
    if (mKind == KindModeless) {
        mEnded = true;
        return;
    }
    auto* const dialog = dynamic_cast<wxDialog*>(mWindow);
    if (dialog != nullptr && dialog->IsModal())
        dialog->EndModal(result);
}

void modalDialog::pressOk()
{
    setItemFocus(kOkId, 0);
    if (!validate(0))
        return;
    beforeEnd();
    runOkHook(0);
    endPlainRun(1);
}

void modalDialog::runCancelHookOnce()
{
    if (mCancelled)
        return;
    mCancelled = true;
    onCancel();
}

void modalDialog::pressCancel()
{
    beforeEnd();
    runCancelHookOnce();
    if (mKind == KindModeless)
        mEnded = mayEndModeless();
    else
        endPlainRun(0);
}

bool modalDialog::validatePages()
{
    for (int page = 0; page < mPageCount; ++page) {
        if (mPagesInitialised[page] && !validate(page)) {
            showSheetPage(page);
            return false;
        }
    }
    return true;
}

void modalDialog::storePages()
{
    beforeEnd();
    for (int page = 0; page < mPageCount; ++page)
        if (mPagesInitialised[page])
            runOkHook(page);
}

void modalDialog::endSheet(int result)
{
    if (mKind == KindModelessSheet) {
        mEnded = true;
        if (mWindow != nullptr)
            mWindow->Hide();
        return;
    }
    auto* const dialog = dynamic_cast<wxDialog*>(mWindow);
    if (dialog != nullptr && dialog->IsModal() && mKind != KindWizard)
        dialog->EndModal(result);
}

bool modalDialog::applyPages()
{
    int const current = getCurrentSheetPage();
    if (current >= 0 && !onPageLeaving(current))
        return false;
    if (!validatePages())
        return false;
    storePages();
    endSheet(1);
    return true;
}

void modalDialog::resetPages()
{
    beforeEnd();
    runCancelHookOnce();
    for (int page = 0; page < mPageCount; ++page)
        if (mPagesInitialised[page])
            onReset(page);
    endSheet(0);
}

void modalDialog::showSheetPage(int page)
{
    if (auto* const sheet = dynamic_cast<wxPropertySheetDialog*>(mWindow))
        sheet->GetBookCtrl()->SetSelection(page);
}

void modalDialog::endDialog(int result)
{
    if (isPageKind()) {
        if (applyPages() && mKind == KindModelessSheet)
            mEnded = true;
        return;
    }
    mCurrentPage = 0;
    setItemFocus(kOkId, 0);
    runOkHook(0);
    endPlainRun(result);
}

void modalDialog::cancelDialog(int result)
{
    if (isPageKind()) {
        if (mWindow != nullptr)
            mWindow->CallAfter([this] { resetPages(); });
        return;
    }
    mCurrentPage = 0;
    runCancelHookOnce();
    if (mKind != KindModeless)
        endPlainRun(result);
}

// ---------------------------------------------------------------------------------------------------------
// Hooks with behaviour

std::string modalDialog::getPageTitle(int) const
{
    return " ";
}

std::string modalDialog::getWizardHeader(int, int) const
{
    return {};
}

void modalDialog::onHelp(int page)
{
    openDialogHelp(getHelpId(page));
}

void modalDialog::updateWindowUI(long flags)
{
    if (mWindow != nullptr)
        mWindow->UpdateWindowUI(flags);
}

bool modalDialog::showPageOf(const windowItem& item)
{
    wxWindow* const control = item.getWindow();
    if (control == nullptr)
        return false;
    int const page = pageOfWindow(control);
    if (page < 0) {
        wxWindow* const parent = control->GetParent();
        if (parent == nullptr)
            return false;
        parent->Raise();
        return true;
    }
    if (isPageKind()) {
        if (getCurrentSheetPage() != page)
            showSheetPage(page);
        return true;
    }
    onPageActivated(page);
    return true;
}

void modalDialog::onResize(int, int, int, int page)
{
    if (mAnchorCount == 0 || mWindow == nullptr)
        return;
    wxWindow* const pageWindow = getPageWindow(resolvePage(page));
    if (pageWindow == nullptr)
        return;
    wxSize const client = mWindow->GetClientSize();
    wxPoint const corner = mWindow->ClientToScreen(wxPoint(client.x, client.y));
    for (const auto& [controlId, anchor] : mAnchors) {
        wxWindow* const control = pageWindow->FindWindow(controlId);
        if (control == nullptr || control == pageWindow)
            continue;
        wxRect rect = control->GetScreenRect();
        int left = rect.GetLeft();
        int right = rect.GetRight() + 1;
        int top = rect.GetTop();
        int bottom = rect.GetBottom() + 1;
        if (anchor.followLeft)
            left = corner.x - anchor.leftDistance;
        if (anchor.followRight)
            right = corner.x - anchor.rightDistance;
        if (anchor.followTop)
            top = corner.y - anchor.topDistance;
        if (anchor.followBottom)
            bottom = corner.y - anchor.bottomDistance;
        wxPoint const origin = control->GetParent()->ScreenToClient(wxPoint(left, top));
        control->SetSize(origin.x, origin.y, right - left, bottom - top);
    }
    mWindow->Refresh(true);
}

void modalDialog::anchorItem(int controlId, int edges)
{
    wxWindow* const control = findItem(controlId, -1);
    if (control == nullptr || mWindow == nullptr)
        return;
    wxRect const rect = control->GetScreenRect();
    wxSize const client = mWindow->GetClientSize();
    wxPoint const corner = mWindow->ClientToScreen(wxPoint(client.x, client.y));
    auto [entry, added] = mAnchors.try_emplace(controlId);
    if (added)
        ++mAnchorCount;
    ItemAnchor& anchor = entry->second;
    if ((edges & AnchorLeft) != 0) {
        anchor.followLeft = true;
        anchor.leftDistance = corner.x - rect.GetLeft();
    }
    if ((edges & AnchorRight) != 0) {
        anchor.followRight = true;
        anchor.rightDistance = corner.x - (rect.GetRight() + 1);
    }
    if ((edges & AnchorTop) != 0) {
        anchor.followTop = true;
        anchor.topDistance = corner.y - rect.GetTop();
    }
    if ((edges & AnchorBottom) != 0) {
        anchor.followBottom = true;
        anchor.bottomDistance = corner.y - (rect.GetBottom() + 1);
    }
}

void modalDialog::mapDialogRect(wxRect& rect) const
{
    if (mWindow == nullptr)
        return;
    wxPoint const origin = mWindow->ConvertDialogToPixels(rect.GetPosition());
    wxSize const size = mWindow->ConvertDialogToPixels(rect.GetSize());
    rect = wxRect(origin, size);
}

void modalDialog::mapDialogSize(int& width, int& height) const
{
    if (mWindow == nullptr)
        return;
    wxSize const size = mWindow->ConvertDialogToPixels(wxSize(width, height));
    width = size.x;
    height = size.y;
}

void modalDialog::onValueChanged(int, wxWindow* control)
{
    if (control != nullptr)
        sendItemNotice(*control, NoticeValueChanged);
}

void modalDialog::onKillFocus(int, wxWindow* control)
{
    if (control != nullptr)
        sendItemNotice(*control, NoticeKillFocus);
}

void modalDialog::onClicked(int, wxWindow* control)
{
    if (control != nullptr)
        sendItemNotice(*control, NoticeClicked);
}

std::int32_t modalDialog::getFloorSetting() const
{
    // Plans keep no north direction yet: bearings are measured from up the screen.
    return 324000;
}

int modalDialog::compareListItems(const std::string& first, const std::string& second) const
{
    int const order = first.compare(second);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool modalDialog::cancelHasFocus() const
{
    wxWindow* const cancel = findItem(kCancelId, -1);
    return cancel != nullptr && wxWindow::FindFocus() == cancel;
}

// ---------------------------------------------------------------------------------------------------------
// The view, document and plan

TrelmViewBase& modalDialog::requireView() const
{
    TrelmViewBase* const view = mView;
    if (view == nullptr)
        NullPointerRaiser::Throw("view", "modalDialog", __LINE__);
    return *view;
}

basePlan* modalDialog::getPlan() const
{
    return mView != nullptr ? mView->getBasePlanPtr() : nullptr;
}

Document* modalDialog::getDocument() const
{
    return mView != nullptr ? mView->getDocSharedPtr().get() : nullptr;
}

Document& modalDialog::requireDocument() const
{
    Document* const document = getDocument();
    if (document == nullptr)
        NullPointerRaiser::Throw("document", "modalDialog", __LINE__);
    return *document;
}

genPlanInfo* modalDialog::getGenPlanInfo() const
{
    Document* const document = getDocument();
    return document != nullptr ? document->getGenInfo() : nullptr;
}

void modalDialog::setDocumentModified() const
{
    if (Document* const document = getDocument())
        document->markModified();
}

// ---------------------------------------------------------------------------------------------------------
// Windows and pages

wxWindow* modalDialog::getOwnerWindow() const
{
    if (mOwner != nullptr)
        return mOwner->getWXWindowPtr();
    return gFrameWindow;
}

coreWindow* modalDialog::asCoreWindow(modalDialog* dialog)
{
    if (dialog == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay("modalDialog", __LINE__, 314004713);
        return nullptr;
    }
    return dynamic_cast<coreWindow*>(dialog->mWindow);
}

wxWindow* modalDialog::getWindow() const
{
    return mWindow;
}

wxWindow* modalDialog::getPageWindow(int page) const
{
    if (page < 0 || page >= static_cast<int>(mPages.size())) {
        error::assertionFailed("modalDialog", __LINE__, "pageNumber >= 0 && pageNumber < panelCount");
        return nullptr;
    }
    return mPages[page];
}

int modalDialog::getCurrentSheetPage() const
{
    if (auto* const sheet = dynamic_cast<wxPropertySheetDialog*>(mWindow))
        return sheet->GetBookCtrl()->GetSelection();
    if (auto* const wizard = dynamic_cast<wxWizard*>(mWindow)) {
        wxWizardPage* const shown = wizard->GetCurrentPage();
        return shown != nullptr ? pageOfWindow(shown) : -1;
    }
    return mPages.empty() ? -1 : 0;
}

int modalDialog::pageOfWindow(const wxWindow* window) const
{
    for (const wxWindow* current = window; current != nullptr; current = current->GetParent()) {
        auto const found = std::find(mPages.begin(), mPages.end(), current);
        if (found != mPages.end())
            return static_cast<int>(found - mPages.begin());
        if (current->IsTopLevel())
            break;
    }
    // A wizard page holds its resource page as its child.
    if (dynamic_cast<const wxWizardPage*>(window) != nullptr) {
        for (const wxWindow* child : window->GetChildren()) {
            auto const found = std::find(mPages.begin(), mPages.end(), child);
            if (found != mPages.end())
                return static_cast<int>(found - mPages.begin());
        }
    }
    return -1;
}

int modalDialog::resolvePage(int page) const
{
    return page == -1 ? mCurrentPage : page;
}

void modalDialog::addExtraListener(DialogEventListener* listener)
{
    mExtraListeners.push_back(listener);
}

void modalDialog::removeExtraListener(DialogEventListener* listener)
{
    std::erase(mExtraListeners, listener);
}
