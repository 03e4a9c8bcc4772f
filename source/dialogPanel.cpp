#include "source/dialogPanel.h"

#include <utility>

dialogPanel::dialogPanel(modalDialog* dialog) : mDialog(dialog) {}

dialogPanel::~dialogPanel() = default;

void dialogPanel::setPage(int page)
{
    mPage = page;
    mAttached = true;
}

TrelmViewBase* dialogPanel::getView() const
{
    return mDialog != nullptr ? mDialog->getView() : nullptr;
}

Document* dialogPanel::getDocument() const
{
    return mDialog != nullptr ? mDialog->getDocument() : nullptr;
}

genPlanInfo* dialogPanel::getGenPlanInfo() const
{
    return mDialog != nullptr ? mDialog->getGenPlanInfo() : nullptr;
}

int dialogPanel::setItemEnabled(int controlId, bool enabled)
{
    if (mDialog == nullptr || !isAttached())
        return 0;
    return mDialog->setItemEnabled(controlId, enabled, mPage);
}

int dialogPanel::setItemVisible(int controlId, bool visible)
{
    if (mDialog == nullptr || !isAttached())
        return 0;
    return mDialog->setItemVisible(controlId, visible, mPage);
}

int dialogPanel::dialogNotificationKind(std::uint32_t wParam) const
{
    return mDialog != nullptr ? ::dialogNotificationKind(wParam) : 0;
}

void dialogPanel::notifyOtherPanels(int message)
{
    if (mDialog != nullptr)
        mDialog->notifyPanels(getPageResourceId(), -1, message);
}

// ---------------------------------------------------------------------------------------------------------

PanelDialog::PanelDialog(TrelmViewBase* view, coreWindow* owner, int resourceId, int ownPageCount, int kind, int x,
                         int y)
    : modalDialog(view, owner, resourceId, kind, x, y), mOwnPageCount(ownPageCount)
{
}

void PanelDialog::addPanel(std::shared_ptr<dialogPanel> panel)
{
    mPanels.push_back(std::move(panel));
}

dialogPanel* PanelDialog::getPanel(int page) const
{
    int const index = page - mOwnPageCount;
    if (index < 0 || index >= static_cast<int>(mPanels.size()))
        return nullptr;
    return mPanels[index].get();
}

int PanelDialog::getPageCount() const
{
    return mOwnPageCount + static_cast<int>(mPanels.size());
}

std::string PanelDialog::getPageTitle(int index) const
{
    dialogPanel* const panel = index > 0 ? getPanel(index - 1) : nullptr;
    return panel != nullptr ? panel->getPageTitle() : mTitle;
}

int PanelDialog::getPageResourceId(int page) const
{
    dialogPanel* const panel = getPanel(page);
    return panel != nullptr ? panel->getPageResourceId() : kPageWithoutPanel;
}

void PanelDialog::onInitPage(int page)
{
    if (dialogPanel* const panel = getPanel(page))
        panel->onInitPage(page);
}

bool PanelDialog::validate(int page)
{
    dialogPanel* const panel = getPanel(page);
    return panel == nullptr || panel->validate();
}

void PanelDialog::onOk(int page)
{
    if (dialogPanel* const panel = getPanel(page))
        panel->onOk();
}

void PanelDialog::onReset(int page)
{
    if (dialogPanel* const panel = getPanel(page))
        panel->onReset();
}

void PanelDialog::onPaint(wxDC&, int page)
{
    if (dialogPanel* const panel = getPanel(page))
        panel->onPaint();
}

void PanelDialog::refreshPanels()
{
    for (const auto& panel : mPanels)
        panel->refreshPanel();
}

void PanelDialog::onPageActivated(int page)
{
    modalDialog::onPageActivated(page);
    if (dialogPanel* const panel = getPanel(page))
        panel->onPageActivated();
}

bool PanelDialog::onNotify(int controlId, NotifyHeader& header, int page)
{
    if (dialogPanel* const panel = getPanel(page))
        panel->onNotify(controlId, header);
    return true;
}

int PanelDialog::onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page)
{
    dialogPanel* const panel = getPanel(page);
    return panel != nullptr ? panel->onDialogEvent(controlId, wParam, detail) : 1;
}

bool PanelDialog::hasPanelChanges() const
{
    for (const auto& panel : mPanels)
        if (panel->hasChanges())
            return true;
    return false;
}

void PanelDialog::onValueChanged(int controlId, wxWindow* control)
{
    modalDialog::onValueChanged(controlId, control);
    if (dialogPanel* const panel = getPanel(getCurrentPage()))
        panel->onValueChanged(controlId, control);
}

void PanelDialog::onKillFocus(int controlId, wxWindow* control)
{
    modalDialog::onKillFocus(controlId, control);
    if (dialogPanel* const panel = getPanel(getCurrentPage()))
        panel->onKillFocus(controlId, control);
}

void PanelDialog::onClicked(int controlId, wxWindow* control)
{
    modalDialog::onClicked(controlId, control);
    if (dialogPanel* const panel = getPanel(getCurrentPage()))
        panel->onClicked(controlId, control);
}

void PanelDialog::onPanelsEvent(int value)
{
    for (const auto& panel : mPanels)
        panel->onPanelsEvent(value);
}

void PanelDialog::notifyPanels(int senderResourceId, int targetResourceId, int message)
{
    for (const auto& panel : mPanels) {
        int const resourceId = panel->getPageResourceId();
        if (resourceId != senderResourceId && (targetResourceId < 0 || resourceId == targetResourceId))
            panel->onPanelMessage(senderResourceId, message);
    }
}
