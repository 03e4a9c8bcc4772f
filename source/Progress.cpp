#include "source/Progress.h"

#include "source/AppMgr.h"
#include "source/DialogHelp.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <cmath>

namespace Progress_detail {

constexpr int kOperationItem = 100;
constexpr int kStatusItem = 101;
constexpr int kBar = 102;
constexpr int kDetailBar = 103;

ElapsedTimeProgressDlg::TickSource& tickSource()
{
    static ElapsedTimeProgressDlg::TickSource source;
    return source;
}

std::uint32_t now()
{
    if (tickSource())
        return tickSource()();
    auto const elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::string replacePlaceholder(std::string text, const std::string& value)
{
    std::size_t const at = text.find("%1%");
    if (at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

} // namespace Progress_detail

progressDlg::progressDlg(coreWindow* owner, int stringNumber, int helpTopic, int resourceId)
    : modalDialog(nullptr, owner, resourceId, KindModeless), mStringNumber(static_cast<std::int16_t>(stringNumber)),
      mHelpTopic(static_cast<std::uint16_t>(helpTopic))
{
    mTitle = mStringNumber < 0 ? " " : StringUtils::loadString(static_cast<unsigned>(mStringNumber));
    mOperationText = mStringNumber < 0 ? " " : StringUtils::loadString(static_cast<unsigned>(mStringNumber + 1));
    error::MessagingSystem::control().processDelayedErrors();
}

progressDlg::~progressDlg()
{
    auto& queued = applicationManager::queuedWindows();
    auto const entry = queued.find(kQueueKey);
    if (entry != queued.end() && entry->second == this)
        queued.erase(entry);
}

int progressDlg::doModal()
{
    auto& queued = applicationManager::queuedWindows();
    if (queued.count(kQueueKey) != 0)
        return 0;
    queued[kQueueKey] = this;
    return modalDialog::doModal();
}

void progressDlg::onInitPage(int)
{
    mStepCount = 0;
    mCancelled = false;
    if (auto* const window = dynamic_cast<wxTopLevelWindow*>(getWindow()))
        window->SetTitle(StringUtils::toWXString(mTitle));
    setItemTextStr(Progress_detail::kOperationItem, mOperationText);
    setItemValue(Progress_detail::kBar, 0);
    if (mHelpTopic == 0)
        hideItem(kHelpId);
}

bool progressDlg::mayEndModeless()
{
    if (mCancelAllowed)
        mCancelled = true;
    return false;
}

int progressDlg::onDialogEvent(int controlId, std::uint32_t, DialogEvent*, int)
{
    if (controlId == kHelpId) {
        cancelDialog(kCancelId);
        openDialogHelp(mHelpTopic);
    } else if (controlId == Progress_detail::kOperationItem) {
        cancelDialog(kCancelId);
    }
    return 1;
}

bool progressDlg::isShownDialog() const
{
    return getWindow() != nullptr && getWindow()->IsShown();
}

bool progressDlg::step(const std::string& text, bool advance)
{
    if (mCancelled)
        return false;
    setItemTextStr(Progress_detail::kStatusItem, text);
    if (advance)
        setItemValue(Progress_detail::kBar, ++mStepCount);
    redraw();
    pumpMessage();
    return true;
}

bool progressDlg::setPercent(int position, bool set)
{
    if (mCancelled)
        return false;
    setItemRange(Progress_detail::kBar, 0, 100, 0);
    if (set)
        setItemValue(Progress_detail::kBar, position);
    if (isShownDialog())
        redraw();
    pumpMessage();
    return true;
}

void progressDlg::setStatusText(const std::string& text)
{
    setItemTextStr(Progress_detail::kStatusItem, text);
}

void progressDlg::setOperationText(const std::string& text)
{
    setItemTextStr(Progress_detail::kOperationItem, text);
}

void progressDlg::checkCancel()
{
    pumpMessage();
    if (mCancelled)
        throw ArtException("Progress", 221, ExceptionUserCancelled, "");
}

void progressDlg::disableCancel()
{
    hideItem(kCancelId);
    mCancelAllowed = false;
}

void progressDlg::pumpMessage()
{
    wxEventLoopBase* const loop = wxEventLoopBase::GetActive();
    wxWindow* const window = getWindow();
    if (loop == nullptr || window == nullptr)
        return;
    wxWindowDisabler const onlyThisDialog(window);
    loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

void progressDlg::redraw()
{
    if (wxWindow* const window = getWindow()) {
        window->Refresh();
        window->Update();
    }
}

// ---------------------------------------------------------------------------------------------------------

progressDlg2::progressDlg2(coreWindow* owner, int stringNumber, int helpTopic)
    : progressDlg(owner, stringNumber, helpTopic, kResource)
{
}

std::shared_ptr<progressDlg2> progressDlg2::create(coreWindow* owner, int stringNumber, int helpTopic)
{
    auto dialog = std::make_shared<progressDlg2>(owner, stringNumber, helpTopic);
    dialog->doModal();
    return dialog;
}

int progressDlg2::getDetailPosition()
{
    return getItemValue(Progress_detail::kDetailBar);
}

void progressDlg2::setDetailPosition(int position)
{
    if (wasCancelled() || position == mLastSecondaryPosition)
        return;
    setItemRange(Progress_detail::kDetailBar, 0, 100, 0);
    setItemValue(Progress_detail::kDetailBar, position);
    redraw();
    pumpMessage();
    mLastSecondaryPosition = position;
}

bool progressDlg2::stepDetail(int delta, const std::string& text)
{
    if (wasCancelled())
        return false;
    setStatusText(text);
    setDetailPosition(getDetailPosition() + delta);
    return true;
}

bool progressDlg2::setPositions(int overall, int detail)
{
    if (wasCancelled())
        return false;
    if (overall == mLastPrimaryPosition && detail == mLastSecondaryPosition)
        return true;
    setItemRange(Progress_detail::kBar, 0, 100, 0);
    setItemRange(Progress_detail::kDetailBar, 0, 100, 0);
    setItemValue(Progress_detail::kBar, overall);
    setItemValue(Progress_detail::kDetailBar, detail);
    redraw();
    pumpMessage();
    mLastPrimaryPosition = overall;
    mLastSecondaryPosition = detail;
    return true;
}

// ---------------------------------------------------------------------------------------------------------

ElapsedTimeProgressDlg::ElapsedTimeProgressDlg(coreWindow* owner, int stringNumber, int helpTopic, double total,
                                               std::uint32_t delay)
    : progressDlg(owner, stringNumber, helpTopic, progressDlg::kResource), mStartTick(Progress_detail::now()),
      mDelay(delay), mLastUpdateTick(mStartTick), mTotal(total)
{
}

std::shared_ptr<ElapsedTimeProgressDlg> ElapsedTimeProgressDlg::create(coreWindow* owner, int stringNumber,
                                                                       int helpTopic, double total, std::uint32_t delay)
{
    return std::make_shared<ElapsedTimeProgressDlg>(owner, stringNumber, helpTopic, total, delay);
}

void ElapsedTimeProgressDlg::setTickSource(TickSource source)
{
    Progress_detail::tickSource() = std::move(source);
}

void ElapsedTimeProgressDlg::setText(const std::string& text)
{
    mText = text;
    refreshTexts(Progress_detail::now());
}

void ElapsedTimeProgressDlg::update(double position)
{
    std::uint32_t const now = Progress_detail::now();
    if (now - mLastUpdateTick <= kUpdateInterval)
        return;
    mLastUpdateTick = now;
    if (!mShown && now - mStartTick > mDelay) {
        mShown = true;
        doModal();
        if (!mKeepCancel)
            disableCancel();
    }
    if (!wasCancelled()) {
        int const percent = mTotal != 0 ? static_cast<int>(std::lround(position / mTotal * 100)) : 0;
        setItemRange(Progress_detail::kBar, 0, 100, 0);
        setItemValue(Progress_detail::kBar, percent);
        if (mShown)
            redraw();
        pumpMessage();
    }
    refreshTexts(now);
}

void ElapsedTimeProgressDlg::setProgress(double percent)
{
    update(percent * mTotal / 100);
}

void ElapsedTimeProgressDlg::refreshTexts(std::uint32_t now)
{
    long const seconds = std::lround((now - mStartTick) / 1000.0);
    setItemTextStr(Progress_detail::kStatusItem,
                   Progress_detail::replacePlaceholder(StringUtils::loadString(10106), std::to_string(seconds)));
    setItemTextStr(Progress_detail::kOperationItem, mText);
}
