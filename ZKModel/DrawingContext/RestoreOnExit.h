#pragma once
// RestoreOnExit: a scoped guard for one boolean setting of a drawing context. It reads the setting once
// through the getter and writes that value back through the setter when the scope ends, on every exit.
// An empty getter throws std::bad_function_call.

#include <functional>

class RestoreOnExit
{
public:
    RestoreOnExit(const std::function<bool()>& getter, std::function<void(bool)> setter)
        : mSetter(std::move(setter)), mSaved(getter())
    {
    }
    ~RestoreOnExit()
    {
        if (mSetter)
            mSetter(mSaved);
    }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    std::function<void(bool)> mSetter;
    bool mSaved;
};
