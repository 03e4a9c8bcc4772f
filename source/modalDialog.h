#pragma once
// modalDialog: the base of every dialog laid out in a dialog resource of the program. A dialog resource N is
// the object "dlgN" of the program's XRC files: a wxDialog for the plain kinds, a wxPanel for a page. One
// modalDialog runs as a plain dialog (modal or modeless), as a property sheet whose pages are separate
// resources, as a wizard, or through a derived dialog's own run. The dialog routes the events of its pages
// to virtual hooks, turns control notifications into dialog events for its listeners, keeps anchored controls
// at the dialog's edges and gives access to the controls of any page by identifier and page (-1: the current
// page).
//
// The object is a plain C++ object holding the hooks; it owns the window it builds for a run.

#include "ZKCommon/Window/coreWindow.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Document;
class RGBColor;
class TrelmViewBase;
class basePlan;
class genPlanInfo;
class windowItem;
class MaterialLayers;
class PropertyControlStringComboBox;
class wxDC;
class wxEvent;
class wxImageList;
class wxRect;
class wxWindow;

// The notification record of list and book controls (the fields of a notification header).
struct NotifyHeader
{
    wxWindow* control = nullptr;
    int controlId = -1;
    int code = 0;
};

// The detail of a dialog event that comes from a notification.
struct DialogEvent
{
    int kind = -1;
    int item = -1;
    const char* text = nullptr;
    NotifyHeader header;
};

// Receives the events of a dialog; other parts register extra listeners with a dialog.
class DialogEventListener
{
public:
    virtual ~DialogEventListener() = default;
    // A control event: wParam holds the notification code in the high and the identifier in the low 16 bits.
    virtual int onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page);
    // A window message that no hook handles (slider moves arrive as 0x114 with the identifier and position).
    virtual int onDialogMessage(std::uint32_t message, std::uint32_t wParam, std::int32_t lParam);
    virtual bool onNotify(int controlId, NotifyHeader& header, int page);
};

// The event kind of a command's wParam (its notification code in the high 16 bits); -1 for other codes.
int dialogNotificationKind(std::uint32_t wParam);

class modalDialog : public DialogEventListener
{
public:
    // How a dialog runs.
    enum Kind
    {
        KindModal = 0,
        KindPropertySheet = 1,
        KindModeless = 2,
        KindCustom = 3,
        KindCustomOther = 4,
        KindWizard = 5,
        KindModelessSheet = 8,
    };
    // The pages a sheet or wizard can have.
    static constexpr int kMaxPages = 200;
    // Button identifiers of the resources.
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;
    static constexpr int kHelpId = 10;
    // The dialog event kinds of the list controls.
    enum EventKind
    {
        EventKillFocus = 0,
        EventSetFocus = 1,
        EventChange = 2,
        EventSelectionChange = 3,
        EventDoubleClick = 4,
        EventEditUpdate = 5,
        EventListFocus = 6,
        EventDropDown = 7,
        EventCloseUp = 8,
        EventBeginLabelEdit = 9,
        EventEndLabelEdit = 10,
        EventItemSelected = 11,
        EventItemChanged = 12,
        EventItemChanging = 13,
        EventColumnClick = 14,
        EventStateChanged = 15,
    };
    // Control kinds (getItemKind).
    enum ItemKind
    {
        KindNone = -1,
        KindButton = 0,
        KindEdit = 1,
        KindListBox = 2,
        KindComboBox = 3,
        KindTrackbar = 4,
        KindScrollBar = 5,
        KindTabControl = 6,
        KindListView = 7,
        KindStatic = 8,
        KindProgressBar = 9,
    };
    // Edges of anchorItem.
    enum AnchorEdge
    {
        AnchorLeft = 1,
        AnchorRight = 2,
        AnchorTop = 4,
        AnchorBottom = 8,
    };

    // The owner is the one given, else the view's window; without either the main frame owns the window.
    modalDialog(TrelmViewBase* view, coreWindow* owner, int resourceId, int kind, int x = -1, int y = -1);
    ~modalDialog() override;
    modalDialog(const modalDialog&) = delete;
    modalDialog& operator=(const modalDialog&) = delete;

    // ---- Running
    // Runs the dialog: the result given to endDialog (or the sheet's result); modeless kinds answer 1 once
    // shown; kinds 3 and 4 answer runCustom.
    virtual int doModal();
    // Ends a plain dialog as OK does without validation (the OK hook runs); a sheet applies its pages.
    void endDialog(int result);
    // Cancels: the cancel hook runs once; a modeless dialog stays open.
    void cancelDialog(int result);
    // For the modeless kinds whether the dialog finished, else false.
    virtual bool isEnded() const;

    // ---- Hooks of the derived dialogs
    virtual void onPreviewClick(int, int) {}
    virtual void onSideOption(int) {}
    // Brings the page that holds the item's control to the front; false when it is on none of the pages and
    // cannot be activated.
    virtual bool showPageOf(const windowItem& item);
    virtual void updateWindowUI(long flags);
    virtual void onPreviewPair(int, int) {}
    virtual bool ownerlessOK() const { return false; }
    virtual void notifyPanels(int, int, int) {}
    virtual int getStartPage() const { return 0; }
    virtual int getPageCount() const { return 1; }
    // Index 0 is the caption of a sheet, index i + 1 the tab title of page i.
    virtual std::string getPageTitle(int index) const;
    // Header texts of a wizard page (which: 0 title, 1 subtitle); empty for none.
    virtual std::string getWizardHeader(int page, int which) const;
    virtual int getPageResourceId(int page) const { return mResourceId + page; }
    virtual int getHelpId(int page) const { return getPageResourceId(page); }
    virtual void onOk(int) {}
    virtual bool validate(int) { return true; }
    virtual void onCancel() {}
    virtual void onReset(int) {}
    virtual void onInitPage(int) {}
    virtual int getInitialFocus(int controlId) { return controlId; }
    // The dialog was resized; moves the anchored controls of the page (-1: the current page).
    virtual void onResize(int sizeType, int width, int height, int page);
    virtual void onPaint(wxDC&, int) {}
    virtual void onLeftButtonDown(int, int, int) {}
    virtual void onLeftButtonUp(int, int, int) {}
    virtual void onPageActivated(int page) { mCurrentPage = static_cast<std::int16_t>(page); }
    virtual bool onPageLeaving(int) { return true; }
    // Opens the help topic of the page.
    virtual void onHelp(int page);
    virtual bool hasPanelChanges() const { return false; }
    virtual bool hasPendingInput() const { return false; }
    virtual void refreshPanels() {}
    // A control's value changed, it lost the focus, or it was clicked: tells the control's window item.
    virtual void onValueChanged(int controlId, wxWindow* control);
    virtual void onKillFocus(int controlId, wxWindow* control);
    virtual void onClicked(int controlId, wxWindow* control);
    virtual int getDefaultResult(int) { return 0; }
    // The plan's north direction in seconds of arc; 324000 (90 degrees) without a view or record.
    virtual std::int32_t getFloorSetting() const;
    // Order of two list-view rows by the texts of the sorted column: byte-wise, -1, 0 or 1.
    virtual int compareListItems(const std::string& first, const std::string& second) const;
    virtual void onPanelsEvent(int) {}
    virtual void updateObjectPreview(int) {}
    // Whether the Cancel button of the current page has the keyboard focus.
    virtual bool cancelHasFocus() const;
    virtual bool canParentMessages() const { return true; }
    virtual bool setsOwnFocus() const { return false; }
    // The Cancel button of a modeless dialog: the answer becomes `ended`.
    virtual bool mayEndModeless() { return true; }
    virtual void beforeEnd() {}
    virtual int runCustom() { return 1; }

    // ---- The view, document and plan the dialog was opened for
    TrelmViewBase* getView() const { return mView; }
    // The view; throws through NullPointerRaiser without one.
    TrelmViewBase& requireView() const;
    basePlan* getPlan() const;
    Document* getDocument() const;
    Document& requireDocument() const;
    genPlanInfo* getGenPlanInfo() const;
    void setDocumentModified() const;

    // ---- Windows and pages
    // The dialog's coreWindow (its window while it runs); a null dialog is reported and gives null.
    static coreWindow* asCoreWindow(modalDialog* dialog);
    // The window of a page; a page outside the dialog's pages is reported and gives null.
    wxWindow* getPageWindow(int page) const;
    // The dialog's (or the sheet's) window while it exists, else null.
    wxWindow* getWindow() const;
    int getCurrentSheetPage() const;
    int getCurrentPage() const { return mCurrentPage; }
    void setCurrentPage(int page) { mCurrentPage = static_cast<std::int16_t>(page); }
    int getResourceId() const { return mResourceId; }
    int getKind() const { return mKind; }
    coreWindow* getOwner() const { return mOwner; }
    // The owner's window: the owner given, else the view's window, else the main frame; null without any.
    wxWindow* getOwnerWindow() const;
    bool isCancelled() const { return mCancelled; }
    // Further listeners get every dialog event before the dialog itself.
    void addExtraListener(DialogEventListener* listener);
    void removeExtraListener(DialogEventListener* listener);
    // Anchors the control of the current page to the dialog's edges (AnchorEdge bits).
    void anchorItem(int controlId, int edges);
    // Dialog units to pixels of this dialog, in place.
    void mapDialogRect(wxRect& rect) const;
    void mapDialogSize(int& width, int& height) const;

    // ---- Globals of the user-interface thread
    static modalDialog* dialogBeingRun;
    static modalDialog* currentModelessDialog;
    static wxWindow* currentModelessWindow;
    static wxWindow* modelessSheetWindow;
    // The resource of the modal dialog that runs (F1 help and the text entry dialog use it); 0 when none.
    static std::uint16_t currentDialogResourceId;
    // When set, runs before every OK hook.
    static std::function<void()> dialogClosingHook;

    // ---- Control access (the page argument -1 means the current page)
    wxWindow* getItemHandle(int controlId, int page = -1) const;
    int getItemKind(int controlId, int page = -1) const;

    int setItemText(int controlId, const char* text, int page = -1);
    int setItemTextStr(int controlId, const std::string& text, int page = -1);
    // The text cut to capacity - 1 characters (a buffer's terminator); answers the length, or the kind of a
    // control that holds no text (0 for a list box, reported).
    int getItemTextBuffer(int controlId, std::string& text, int capacity, int page = -1) const;
    int getItemText(int controlId, std::string& text, int capacity, int page = -1) const;
    int setItemValue(int controlId, int value, int page = -1);
    int setItemValue(int controlId, bool value, int page = -1) { return setItemValue(controlId, value ? 1 : 0, page); }
    int getItemValue(int controlId, int page = -1) const;
    bool isItemChecked(int controlId, int page = -1) const { return getItemValue(controlId, page) != 0; }
    int setItemDouble(int controlId, double value, int page = -1);
    int getItemDouble(int controlId, double& value, int page = -1) const;
    int getItemFloat(int controlId, float& value, int page = -1) const;
    // A whole-number length in the current unit; status 1 valid, 0 empty, -1 invalid (reported unless quiet
    // or while Cancel has the focus), -2 the default mark.
    std::int32_t getItemInt(int controlId, bool quiet, int& status, int page = -1);
    std::int16_t getItemShort(int controlId, bool quiet, int& status, int page = -1);
    int setItemNumberText(int controlId, std::int32_t length, bool defaultMark, bool feet, int page = -1);
    // Restores the no-change text when the user typed its first letter (null: "No Change").
    bool applyNoChangeEntry(int controlId, const char* text, int page = -1);
    double getItemAngle(int controlId, double minimum, double maximum);
    int setItemTextLimit(int controlId, int characters, int page = -1);
    int setEditSelection(int controlId, int start, int end, int page = -1);
    int setItemRange(int controlId, int minimum, int maximum, int pageSize, int page = -1);
    int setStaticBitmap(int controlId, const std::string& imageName, int page = -1);

    int checkButton(int controlId, bool checked, int page = -1);
    bool isButtonChecked(int controlId, int page = -1) const;
    int checkRadioButton(int first, int last, int checked, int page = -1);
    int getCheckedRadio(int first, int last, int page = -1) const;
    int enableItem(int controlId, int page = -1) { return setItemEnabled(controlId, true, page); }
    int disableItem(int controlId, int page = -1) { return setItemEnabled(controlId, false, page); }
    int setItemEnabled(int controlId, bool enabled, int page = -1);
    bool isItemEnabled(int controlId, int page = -1) const;
    int showItem(int controlId, int page = -1) { return setItemVisible(controlId, true, page); }
    int hideItem(int controlId, int page = -1) { return setItemVisible(controlId, false, page); }
    int setItemVisible(int controlId, bool visible, int page = -1);
    bool isItemVisible(int controlId, int page = -1) const;
    int redrawItem(int controlId, int page = -1);
    int setItemFocus(int controlId, int page = -1);
    bool itemHasFocus(int controlId, int page = -1) const;

    // ---- Lists and combo boxes
    int addItemString(int controlId, const char* text, int page = -1);
    int addItemStringStr(int controlId, const std::string& text, int page = -1);
    int insertItemString(int controlId, const char* text, int index, int page = -1);
    int deleteListString(int controlId, int index, int page = -1);
    int getListString(int controlId, std::string& text, int index, int page = -1) const;
    int getListStringLength(int controlId, int index, int page = -1) const;
    std::string getSelectedItemText(int controlId, int page = -1) const;
    int setItemData(int controlId, int index, std::int32_t data, int page = -1);
    std::int32_t getListItemData(int controlId, int index, int page = -1) const;
    std::int32_t getSelectedItemData(int controlId, int page = -1) const;
    void selectItemByData(int controlId, std::int32_t data, int page = -1);
    int findListStringExact(int controlId, const std::string& text, int page = -1) const;
    int selectListString(int controlId, const std::string& text, int page = -1);
    int getItemCount(int controlId, bool selectedOnly, int page = -1) const;
    int resetItemList(int controlId, int page = -1);
    int addStringTableEntries(int controlId, unsigned stringNumber, int count, char separator, int page = -1);
    void fillNumberList(int controlId, int count, std::int32_t selectedData, int page = -1);
    void fillMaterialLayerList(const std::vector<MaterialLayers>& sets, int controlId, std::int32_t selectedData,
                               bool noChangeEntry, int page = -1);
    void fillDocumentMaterialLayerList(int controlId, std::int32_t selectedData, bool noChangeEntry, int page = -1);
    void fillMaterialLayerCombo(PropertyControlStringComboBox& combo);

    // ---- List views
    int insertListColumn(int controlId, int column, int width, const std::string& title, int alignment,
                         int page = -1);
    // Sub-item 0 inserts a row; an image with bit 0x8000 set is left alone; data is set when given.
    int setListItem(int controlId, int item, int subItem, const std::string& text, bool selected, int image,
                    const std::int32_t* data, int page = -1);
    bool getListItem(int controlId, int item, int subItem, std::int32_t* data, std::string* text, wxRect* cell,
                     int* image, int page = -1) const;
    int clearListView(int controlId, int page = -1);
    void setListImageList(int controlId, wxImageList* images, int page = -1);
    wxImageList* getListImageList(int controlId, int page = -1) const;
    bool ensureListItemVisible(int controlId, int item, int page = -1);
    bool editListItemLabel(int controlId, int item, int page = -1);
    int getNextSelectedListItem(int controlId, int start, int page = -1) const;
    bool setListItemSelected(int controlId, int item, bool selected, int page = -1);
    bool isListItemSelected(int controlId, int item, int page = -1) const;
    // Sorts by a column: ascending when the dialog or column differs from the last sort, else flipped when
    // `toggle`.
    void sortListView(int controlId, int column, bool toggle, int page = -1);

    // ---- Colours
    // Paints the control in the colour (COLORREF layout: red in the low byte); disabled controls show the
    // button face colour. 0 without a control.
    int setItemColorRef(int controlId, std::uint32_t colorRef, int page = -1);
    int setItemColor(int controlId, const RGBColor& color, int page = -1);

protected:
    std::int16_t mCurrentPage = 0;
    std::uint32_t mSheetFlags = 0x200;
    std::uint32_t mTemplateStyle = 0;

private:
    class Runner;
    friend class Runner;
    struct ItemAnchor
    {
        bool followLeft = false;
        std::int32_t leftDistance = 0;
        bool followRight = false;
        std::int32_t rightDistance = 0;
        bool followTop = false;
        std::int32_t topDistance = 0;
        bool followBottom = false;
        std::int32_t bottomDistance = 0;
    };

    wxWindow* findItem(int controlId, int page) const;
    int resolvePage(int page) const;
    int pageOfWindow(const wxWindow* window) const;
    bool isPageKind() const;
    void sendDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page, int& result);
    int dispatchCommand(int controlId, int code, wxWindow* control, int page);
    int dispatchListNotice(int kind, int item, const char* text, NotifyHeader& header, int page);
    int runPlain(std::unique_ptr<wxWindow> created, wxWindow* ownerWindow);
    int runSheet(std::unique_ptr<wxWindow> created, wxWindow* ownerWindow);
    int runWizard(std::unique_ptr<wxWindow> created, wxWindow* ownerWindow);
    // Loads the page resources as panels in the windows `makePage` gives; the page count, or -1 (reported)
    // when a resource is missing.
    int buildPages(const std::function<wxWindow*(int page)>& makePage);
    void activateSheetPage(int page);
    void showSheetPage(int page);
    void pressOk();
    void pressCancel();
    void runOkHook(int page);
    void runCancelHookOnce();
    void endPlainRun(int result);
    bool validatePages();
    void storePages();
    void endSheet(int result);
    bool applyPages();
    void resetPages();
    void initialisePage(int page);
    void placeInitially(wxWindow& window);
    void finishRun();
    std::vector<MaterialLayers> documentMaterialLayers() const;

    std::vector<wxWindow*> mPages;
    std::vector<bool> mPagesInitialised;
    TrelmViewBase* mView = nullptr;
    std::int16_t mInCommand = 0;
    std::vector<DialogEventListener*> mExtraListeners;
    coreWindow* mOwner = nullptr;
    std::int16_t mPageCount = 0;
    std::uint16_t mResourceId = 0;
    std::int32_t mInitialX = -1;
    std::int32_t mInitialY = -1;
    std::int32_t mKind = 0;
    bool mPositioned = false;
    bool mPainting = false;
    bool mEnded = false;
    bool mCancelled = false;
    std::map<int, ItemAnchor> mAnchors;
    std::int32_t mAnchorCount = 0;
    wxWindow* mWindow = nullptr;
    std::unique_ptr<Runner> mRunner;
};
