#pragma once
// SinglePref: one preference of the program: a number, a name (also the name of its stored value) and a
// value of exactly one type, with a flag that stays set while the value is the default given at
// registration.

#include <any>
#include <string>
#include <typeinfo>

class SinglePref
{
public:
    // Which way an IO selector works on a preference.
    enum ioType : int {
        read = 0,
        write = 1,
    };

    SinglePref(unsigned id, const std::string& description, const std::any& value);

    unsigned getID() const { return mID; }
    const std::string& getDescription() const { return mDescription; }

    std::any& getValue() { return mValue; }
    const std::any& getValue() const { return mValue; }

    // The value is of exactly the type T (long and int are different types).
    template <class T>
    bool isA() const
    {
        return mValue.type() == typeid(T);
    }

    bool wasDefault() const { return mWasDefault; }
    void setWasDefault(bool wasDefault) { mWasDefault = wasDefault; }

private:
    std::any mValue;
    unsigned mID;
    std::string mDescription;
    bool mWasDefault = true;
};
