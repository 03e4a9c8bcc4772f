#include "ZKCommon/Error/SystemMessageBox.h"

#include "ZKCommon/Error/MessagingHooks.h"

#include <cstdio>
#include <utility>

namespace error::system_box {

Buttons buttonsFor(const ButtonLayout& layout)
{
    static const std::pair<const ButtonLayout*, Buttons> standardSets[] = {
        {&okLayout, Buttons::OK},
        {&okCancelLayout, Buttons::OKCancel},
        {&yesNoLayout, Buttons::YesNo},
        {&yesNoCancelLayout, Buttons::YesNoCancel},
        {&retryCancelLayout, Buttons::RetryCancel},
        {&abortRetryIgnoreLayout, Buttons::AbortRetryIgnore},
    };
    for (const auto& [standardLayout, buttons] : standardSets)
        if (layout == *standardLayout)
            return buttons;
    return Buttons::OK;
}

Icon iconFor(int kind)
{
    switch (kind) {
    case KindInternalError:
    case KindUserError:
        return Icon::Error;
    case KindWarning:
        return Icon::Warning;
    case KindInformation:
        return Icon::Information;
    case KindQuestion:
        return Icon::Question;
    default:
        return Icon::None;
    }
}

ButtonType defaultAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return ButtonOK;
    case Buttons::YesNo:
        return ButtonNo;
    case Buttons::AbortRetryIgnore:
        return ButtonIgnore;
    case Buttons::OKCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        return ButtonCancel;
    }
    return ButtonNone;
}

} // namespace error::system_box

namespace error {

ButtonType showSystemMessageBox(const MessageInformation& message)
{
    if (!system_box::canShowWxMessageBox())
        return showConsoleMessageBox(message);
    return system_box::showWxMessageBox(message.mMessage, message.mSeverity.title,
                                        system_box::buttonsFor(message.mLayout),
                                        system_box::iconFor(message.mSeverity.kind));
}

ButtonType showConsoleMessageBox(const MessageInformation& message)
{
    const ButtonType answer = system_box::defaultAnswer(system_box::buttonsFor(message.mLayout));
    const std::string text = message.mSeverity.title + ": " + message.mMessage + "\n    [answered " +
                             getButtonLabel(answer) + "]\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    return answer;
}

} // namespace error
