#include "ZKCommon/Thread/BooleanPreferences.h"

#include "ZKCommon/Preferences/PreferenceEngine.h"

bool readBooleanPreference(unsigned number, bool defaultValue)
{
    PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return preferences.contains(number) ? preferences.getValue<bool>(number) : defaultValue;
}
