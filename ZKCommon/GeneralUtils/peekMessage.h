#pragma once
// peekMessage: lets a long computation ask, from time to time, whether the user pressed Escape, without
// running an event loop (no event is dispatched, so no document can change under the computation).
//
// The computation builds one peekMessage, chooses what it reacts to and calls check(); true means stop.
// check() looks at the pending input of the user-interface thread: the key presses that the application's
// KeyPressRecorder recorded and that nobody has taken yet. It runs on that thread (through doUI).
//
// One scan examines up to `passes` key presses: the handlers are asked in order; a handler that answers
// stop ends it with true, one that answers go-on ends it with false; when none wanted the first key press
// it is discarded and the next pass begins. After the last pass the answer is false.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The input that a check looks into: key presses (wxWidgets key codes) in the order they came, and whether
// the screen saver asked to start.
class PendingInput
{
public:
    std::optional<int> firstKeyDown() const;
    void removeFirstKeyDown();
    void addKeyDown(int keyCode);
    bool hasScreenSaverRequest() const { return screenSaverRequest; }
    void setScreenSaverRequest(bool requested) { screenSaverRequest = requested; }

private:
    std::deque<int> keys;
    bool screenSaverRequest = false;
};

// The pending input of the user-interface thread; touch it on that thread only.
PendingInput& userInterfaceInput();

class peekMessage
{
public:
    class msgHandler;

    // input: what check() looks into; the user-interface thread's input unless a test gives its own.
    explicit peekMessage(std::uint32_t passes, PendingInput* input = nullptr);
    virtual ~peekMessage();
    peekMessage(const peekMessage&) = delete;
    peekMessage& operator=(const peekMessage&) = delete;

    // Escape stops the work and is taken from the input.
    peekMessage& addUserEscape();
    // A pending screen-saver request is taken (the screen saver does not start) and the work goes on.
    peekMessage& addIgnoreScreenSaver();
    // The key (a wxWidgets key code, 'S' for S) ends the check with go-on and stays in the input.
    peekMessage& addKeyDown(int keyCode);

    // True when the user asked to stop.
    bool check() const;

private:
    bool scan() const;

    const std::uint32_t passes;
    PendingInput* const input;
    std::vector<std::shared_ptr<msgHandler>> handlers;
};
