#pragma once
// UserDefMacro: one macro that the user defined: its value, whether the macro parser evaluates the value or
// inserts it unchanged, and the context in which it applies.

#include <cstdint>
#include <string>

class UserDefMacro
{
public:
    // Stored as a 32-bit number; the macro text names 0 "none", 1 "owner" and 2 "here".
    enum ContextType : std::int32_t
    {
        ContextNone = 0,
        ContextOwner = 1,
        ContextHere = 2,
    };

    UserDefMacro() = default;
    explicit UserDefMacro(const std::string& value) : mValue(value) {}
    UserDefMacro(const std::string& value, bool shouldEvaluate, ContextType context)
        : mShouldEvaluate(shouldEvaluate), mContext(context), mValue(value)
    {
    }

    bool getShouldEvaluate() const { return mShouldEvaluate; }
    ContextType getContext() const { return mContext; }
    const std::string& getValue() const { return mValue; }

    bool operator==(const UserDefMacro& other) const = default;

private:
    bool mShouldEvaluate = false;
    ContextType mContext = ContextNone;
    std::string mValue;
};
