#include "ZKCommon/Error/CrashReport.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/progdlg.h>

#include <algorithm>

namespace crash_report_wx_detail {

// The progress window of a sending; an empty message keeps the window's text.
class ProgressWindow : public ReportProgress
{
public:
    explicit ProgressWindow(wxProgressDialog& window) : mWindow(window) {}

    bool update(int value, const std::string& message) override
    {
        const int shown = std::clamp(value, 0, mWindow.GetRange());
        return mWindow.Update(shown, message.empty() ? wxString() : StringUtils::toWXString(message));
    }

private:
    wxProgressDialog& mWindow;
};

} // namespace crash_report_wx_detail

NetworkResult NetworkErrorReport::send(wxProgressDialog* progress) const
{
    if (!progress)
        return send(static_cast<ReportProgress*>(nullptr));
    crash_report_wx_detail::ProgressWindow window(*progress);
    return send(&window);
}
