#include "source/WindowPlacementPreferences.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIO.h"

#include <algorithm>
#include <ctime>

WindowPlacementPreferences::WindowPlacementPreferences() = default;

baseIOStream& WindowPlacementPreferences::read(baseIOStream& stream)
{
    stream >> frameX >> frameY >> frameWidth >> frameHeight >> frameMaximized >> secondFlag;
    for (std::int32_t& value : windowValues)
        stream >> value;
    stream >> layersMaximized >> lastValue;
    long long time = 0;
    preference_io::readStoredValue(stream, time);
    lastChange = time;
    return stream;
}

baseIOStream& WindowPlacementPreferences::write(baseIOStream& stream) const
{
    stream << frameX << frameY << frameWidth << frameHeight << frameMaximized << secondFlag;
    for (std::int32_t value : windowValues)
        stream << value;
    stream << layersMaximized << lastValue;
    preference_io::writeStoredValue(stream, static_cast<long long>(lastChange));
    return stream;
}

void WindowPlacementPreferences::touch()
{
    lastChange = std::max<std::int64_t>(lastChange, static_cast<std::int64_t>(std::time(nullptr)));
}

WindowPlacementPreferences storedWindowPlacement()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!prefs.contains(prefWindowPlacement))
        return {};
    return prefs.getValue<WindowPlacementPreferences>(prefWindowPlacement);
}
