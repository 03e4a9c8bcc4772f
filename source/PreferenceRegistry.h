#pragma once
// The program's preferences: every setting that outlives the running program is registered here once, at
// start-up, with its number, its name (also the name it is stored under), its value type and its default. The
// rest of the program reads and writes a preference by its number through the preference engine.

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

// Numbers of the preferences the program itself reads (the libraries' numbers are in PreferenceIds.h).
enum programPrefs : std::uint32_t {
    prefStatusWindow = 1,
    prefAutosave = 5,
    prefMetric = 6,
    prefDisplayHelpId = 10,
    prefMasterPath = 21,
    prefCadState = 44,
    prefUseContextualMenus = 50,
    prefFileMenuCount = 62,
    prefPatternImportDirectory = 92,
    prefLibraryBrowserAttributes = 125,
    prefSelectHandleSize = 126,
    prefLibraryWindowDocking = 132,
    prefShowMenuItemIcons = 142,
    prefPlanSheetSetup = 145,
    prefLayoutSheetSetup = 147,
    prefTemporaryDimensionsDisplayed = 155,
    prefEditHandleClickableTolerance = 163,
    prefCheckForUpdatesFrequency = 196,
    prefLastCheckForUpdatesDate = 197,
    prefLastCheckForUpgradesDate = 198,
    prefArcCreationMode = 207,
    prefAllowMultipleLaunch = 226,
    prefRecentFileList = 240,
};

// The version the program writes into "Version" at every save.
inline constexpr long preferencesVersion = 1829;

// Registers a preference of value type T (exactly T: long and int are different types) with its default; an
// earlier preference of the same number is replaced. The new preference counts as default until a stored
// value is read.
template <class T>
void addPreference(unsigned number, const std::string& name, const T& defaultValue)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(number, name, std::any(defaultValue)));
}

// Registers every preference of the program with its default.
void registerPreferences();
