#pragma once
// PrefSet: the registered preferences, indexed by number (below 32767), with typed access. An unknown number
// is reported (error 272032337) and answered by the placeholder preference "dummy" (number 0, bool true); a
// typed access of the wrong type is reported (error 272032175, "Get pref isA failure: <name>" or "Set pref
// isA failure: <name>"): the getter then answers a default-made value and the setter changes nothing.

#include "ZKCommon/Preferences/SinglePref.h"

#include <memory>
#include <string>
#include <vector>

class PrefSet
{
public:
    using container = std::vector<std::shared_ptr<SinglePref>>;
    using iterator = container::iterator;
    using const_iterator = container::const_iterator;

    // Registers `pref` under its number, replacing what was there; null is ignored. A number of 32767 or more
    // throws std::runtime_error ("Expression index < SHRT_MAX failed ...").
    void insert(std::shared_ptr<SinglePref> pref);

    SinglePref& getPref(unsigned id);
    const SinglePref& getPref(unsigned id) const;
    bool contains(unsigned id) const;

    // Every slot in number order, empty slots (null) included.
    iterator begin() { return mPrefs.begin(); }
    iterator end() { return mPrefs.end(); }
    const_iterator begin() const { return mPrefs.begin(); }
    const_iterator end() const { return mPrefs.end(); }

    template <class T>
    T& getValue(unsigned id)
    {
        SinglePref& pref = getPref(id);
        if (T* value = std::any_cast<T>(&pref.getValue()))
            return *value;
        reportTypeMismatch("Get", pref.getDescription());
        static T fallback;
        fallback = T(); // whatever an earlier caller did to it
        return fallback;
    }

    template <class T>
    void setValue(unsigned id, const T& value)
    {
        SinglePref& pref = getPref(id);
        if (!pref.isA<T>()) {
            reportTypeMismatch("Set", pref.getDescription());
            return;
        }
        if (!isPlaceholder(pref))
            pref.getValue() = value;
    }

private:
    // The preference answering unknown numbers, its value set back to true each time it is handed out.
    static SinglePref& placeholder();
    static bool isPlaceholder(const SinglePref& pref);
    // "<access> pref isA failure: <description>" as error 272032175.
    static void reportTypeMismatch(const char* access, const std::string& description);
    static void reportUnknown(unsigned id, int line);

    container mPrefs;
};
