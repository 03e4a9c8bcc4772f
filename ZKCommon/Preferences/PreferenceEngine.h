#pragma once
// PreferenceEngine: the one store of the program's user preferences. At start-up the program registers the
// code that reads and writes each of its value types (IO selectors), registers every preference with its
// default, and loads the stored values from its key of the settings store; it stores them when asked. All
// other code reads and writes preferences by number through the typed accessors of the set:
//
//     PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<long>(prefFileLocking)

#include "ZKCommon/Preferences/PersistentRepository.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKCommon/Preferences/SinglePref.h"

#include <functional>
#include <string>
#include <vector>

class PreferenceEngine
{
public:
    // Reads (ioType read) or writes (ioType write) one preference through the repository; false for a value
    // type it does not know.
    using IOSelector = std::function<bool(SinglePref&, PersistentRepository&, SinglePref::ioType)>;

    // The program's engine, made on first use and destroyed at process exit.
    static PreferenceEngine& getThePrefs();

    // An engine of its own (the program uses getThePrefs; tests make their own).
    PreferenceEngine();
    PreferenceEngine(const PreferenceEngine&) = delete;
    PreferenceEngine& operator=(const PreferenceEngine&) = delete;

    PrefSet& getAllPreferencesDeprecated() { return mPrefSet; }

    // The preference still has its registered default (no stored value was read). An unknown number throws
    // std::runtime_error ("Expression mPrefSet.contains(key) failed ...").
    bool wasDefault(unsigned id) const;
    // Removes the stored value of the preference; the value in memory stays.
    void deletePref(unsigned id);

    // Start-up and shut-down only.
    void registerIOSelector(const IOSelector& selector);
    // Opens the key path (again, when it was open) and reads every registered preference, in number order.
    void load(const std::vector<std::string>& keyPath);
    // Writes every registered preference, in number order, in one write of the settings file.
    void store();
    // The settings store could be opened by the last load; without it preferences keep their defaults and
    // storing writes nothing.
    bool hasOpenStore() const { return mRepository.isOpen(); }

private:
    // The selectors in registration order until one handles the preference. Whatever a selector throws ends
    // the run for this preference only.
    void runIOSelectors(SinglePref& pref, SinglePref::ioType direction);
    void runIOSelectorsOnAll(SinglePref::ioType direction);

    PrefSet mPrefSet;
    std::vector<IOSelector> mIOSelectors;
    PersistentRepository mRepository;
};
