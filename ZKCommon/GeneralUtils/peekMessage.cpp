#include "ZKCommon/GeneralUtils/peekMessage.h"

#include "ZKCommon/Error/FunctionWithResult.h"
#include "ZKCommon/GeneralUtils/KeyPressRecorder.h"
#include "ZKCommon/Thread/ThreadManager.h"

#include <wx/event.h>

// What a handler answers about the pending input.
class peekMessage::msgHandler
{
public:
    enum Answer
    {
        Stop = 0,
        GoOn = 1,
        NotMine = 2,
    };
    virtual ~msgHandler() = default;
    virtual Answer test(PendingInput& input) const = 0;
};

namespace peek_message_detail {

using Handler = peekMessage::msgHandler;

class userEscape : public Handler
{
public:
    Answer test(PendingInput& input) const override
    {
        if (input.firstKeyDown() != WXK_ESCAPE)
            return NotMine;
        input.removeFirstKeyDown();
        return Stop;
    }
};

class keyDown : public Handler
{
public:
    explicit keyDown(int keyCode) : keyCode(keyCode) {}
    Answer test(PendingInput& input) const override { return input.firstKeyDown() == keyCode ? GoOn : NotMine; }

private:
    const int keyCode;
};

class ignoreScreenSaver : public Handler
{
public:
    Answer test(PendingInput& input) const override
    {
        if (!input.hasScreenSaverRequest())
            return NotMine;
        input.setScreenSaverRequest(false);
        return GoOn;
    }
};

} // namespace peek_message_detail

std::optional<int> PendingInput::firstKeyDown() const
{
    return keys.empty() ? std::nullopt : std::optional<int>(keys.front());
}

void PendingInput::removeFirstKeyDown()
{
    if (!keys.empty())
        keys.pop_front();
}

void PendingInput::addKeyDown(int keyCode)
{
    keys.push_back(keyCode);
}

PendingInput& userInterfaceInput()
{
    static PendingInput input;
    return input;
}

int KeyPressRecorder::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_KEY_DOWN)
        userInterfaceInput().addKeyDown(static_cast<wxKeyEvent&>(event).GetKeyCode());
    return Event_Skip;
}

peekMessage::peekMessage(std::uint32_t passes, PendingInput* input)
    : passes(passes), input(input != nullptr ? input : &userInterfaceInput())
{
}

peekMessage::~peekMessage() = default;

peekMessage& peekMessage::addUserEscape()
{
    handlers.push_back(std::make_shared<peek_message_detail::userEscape>());
    return *this;
}

peekMessage& peekMessage::addIgnoreScreenSaver()
{
    handlers.push_back(std::make_shared<peek_message_detail::ignoreScreenSaver>());
    return *this;
}

peekMessage& peekMessage::addKeyDown(int keyCode)
{
    handlers.push_back(std::make_shared<peek_message_detail::keyDown>(keyCode));
    return *this;
}

bool peekMessage::check() const
{
    FunctionWithResult<bool> scanOnUIThread([this] { return scan(); });
    getThreadManager().doUI(scanOnUIThread);
    return scanOnUIThread.getResult();
}

bool peekMessage::scan() const
{
    for (std::uint32_t pass = 0; pass < passes; ++pass)
    {
        for (const std::shared_ptr<msgHandler>& handler : handlers)
        {
            const msgHandler::Answer answer = handler->test(*input);
            if (answer != msgHandler::NotMine)
                return answer == msgHandler::Stop;
        }
        input->removeFirstKeyDown();
    }
    return false;
}
