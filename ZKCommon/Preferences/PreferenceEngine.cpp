#include "ZKCommon/Preferences/PreferenceEngine.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace preference_engine_detail {
// What the exception being handled says about itself.
std::string describeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (baseIOStream::exception streamError) {
        return "stream error " + std::to_string(streamError);
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace preference_engine_detail

PreferenceEngine& PreferenceEngine::getThePrefs()
{
    static PreferenceEngine theEngine;
    return theEngine;
}

PreferenceEngine::PreferenceEngine() = default;

bool PreferenceEngine::wasDefault(unsigned id) const
{
    if (!mPrefSet.contains(id))
        StdRaiser<std::runtime_error>::Throw("mPrefSet.contains(key)", __FILE__, __LINE__);
    return mPrefSet.getPref(id).wasDefault();
}

void PreferenceEngine::deletePref(unsigned id)
{
    // An unknown number is reported by getPref; the placeholder's name is no stored value to delete.
    const SinglePref& pref = mPrefSet.getPref(id);
    if (mPrefSet.contains(id))
        mRepository.deleteValue(pref.getDescription());
}

void PreferenceEngine::registerIOSelector(const IOSelector& selector)
{
    mIOSelectors.push_back(selector);
}

void PreferenceEngine::load(const std::vector<std::string>& keyPath)
{
    mRepository.close();
    mRepository.open(keyPath);
    runIOSelectorsOnAll(SinglePref::read);
}

void PreferenceEngine::store()
{
    // One write of the settings file for all preferences, however the run ends.
    struct Batch {
        const PersistentRepository& repository;
        explicit Batch(const PersistentRepository& open) : repository(open) { repository.beginBatch(); }
        ~Batch() { repository.endBatch(); }
    } const batch(mRepository);
    runIOSelectorsOnAll(SinglePref::write);
}

void PreferenceEngine::runIOSelectorsOnAll(SinglePref::ioType direction)
{
    for (const std::shared_ptr<SinglePref>& pref : mPrefSet)
        if (pref)
            runIOSelectors(*pref, direction);
}

void PreferenceEngine::runIOSelectors(SinglePref& pref, SinglePref::ioType direction)
{
    try {
        for (const IOSelector& selector : mIOSelectors)
            if (selector(pref, mRepository, direction))
                return;
    } catch (...) {
        debugstream() << "preference \"" << pref.getDescription() << "\" not "
                      << (direction == SinglePref::read ? "read" : "written") << ": "
                      << preference_engine_detail::describeCurrentException() << std::endl;
    }
}
