#pragma once
// Where and how the program keeps its preferences between runs: one value of the settings store for each
// preference, named by the preference's name under the key "Software/Trelm/Domiq/10", holding the record
// version and the value's stored form. The values are loaded once at start-up, corrected, and saved at
// shut-down and after plans are opened or saved.

#include "ZKCommon/Preferences/SinglePref.h"

#include <string>
#include <vector>

class PersistentRepository;

// The key path of the program's preferences.
std::vector<std::string> preferencesKeyPath();

// Reads or writes the preference when its value is of a stored type; false for any other type (the Ruby load
// paths, which are never stored).
bool selectPreferenceIO(SinglePref& pref, PersistentRepository& repository, SinglePref::ioType direction);

// Registers the preferences with their defaults, reads the stored values and applies the corrections. A
// settings file that cannot be read leaves every default and is reported once (message 272032382).
void loadPreferences();
// The corrections made right after loading (units, first-start sheet sizes, edit settings, values that start
// every run the same, the frame kept on the screen, missing fonts reported, the recent-plan count limited).
void applyLoadedPreferences();
// Limits "File Menu Count" to 0 to 100 and the stored recent plans to that many.
void limitRecentFileList();
// Brings the preferences that mirror live state (frame placement, recent plans, version) up to date.
void capturePreferences();
// Captures and writes every preference, in one write of the settings file.
void savePreferences();
