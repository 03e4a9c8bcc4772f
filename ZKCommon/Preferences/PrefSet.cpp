#include "ZKCommon/Preferences/PrefSet.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"

#include <climits>
#include <stdexcept>

namespace pref_set_detail {
constexpr long unknownPreference = 272032337;
constexpr long preferenceTypeMismatch = 272032175;
} // namespace pref_set_detail

void PrefSet::insert(std::shared_ptr<SinglePref> pref)
{
    if (!pref)
        return;
    const unsigned index = pref->getID();
    if (index >= SHRT_MAX)
        StdRaiser<std::runtime_error>::Throw("index < SHRT_MAX", __FILE__, __LINE__);
    if (mPrefs.size() <= index)
        mPrefs.resize(index + 1);
    mPrefs[index] = std::move(pref);
}

bool PrefSet::contains(unsigned id) const
{
    return id < mPrefs.size() && mPrefs[id] != nullptr;
}

SinglePref& PrefSet::getPref(unsigned id)
{
    if (contains(id))
        return *mPrefs[id];
    reportUnknown(id, __LINE__);
    return placeholder();
}

const SinglePref& PrefSet::getPref(unsigned id) const
{
    if (contains(id))
        return *mPrefs[id];
    reportUnknown(id, __LINE__);
    return placeholder();
}

SinglePref& PrefSet::placeholder()
{
    static SinglePref dummy(0, "dummy", true);
    dummy.getValue() = true;
    return dummy;
}

bool PrefSet::isPlaceholder(const SinglePref& pref)
{
    return &pref == &placeholder();
}

void PrefSet::reportUnknown(unsigned id, int line)
{
    error::MessagingSystem::control().notifySafelyFormatted(__FILE__, line, error::errorTrait,
                                                            pref_set_detail::unknownPreference, std::string(), id);
}

void PrefSet::reportTypeMismatch(const char* access, const std::string& description)
{
    error::MessagingSystem::control().notifySafelyFormatted(
        __FILE__, __LINE__, error::errorTrait, pref_set_detail::preferenceTypeMismatch, std::string(),
        std::string(access) + " pref isA failure: " + description);
}
