#include "source/WindowPlacementPreferences.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

#include <algorithm>
#include <ctime>

namespace WindowPlacementPreferences_detail {

bool readFlag(baseIOStream& stream)
{
    std::uint8_t flag = 0;
    stream >> flag;
    return flag != 0;
}

void writeFlag(baseIOStream& stream, bool flag)
{
    stream << static_cast<std::uint8_t>(flag ? 1 : 0);
}

} // namespace WindowPlacementPreferences_detail

WindowPlacementPreferences::WindowPlacementPreferences() = default;

baseIOStream& WindowPlacementPreferences::read(baseIOStream& stream)
{
    using WindowPlacementPreferences_detail::readFlag;
    stream >> frameX >> frameY >> frameWidth >> frameHeight;
    frameMaximized = readFlag(stream);
    secondFlag = readFlag(stream);
    for (std::int32_t& value : windowValues)
        stream >> value;
    layersMaximized = readFlag(stream);
    stream >> lastValue;
    std::uint32_t low = 0;
    std::int32_t high = 0;
    stream >> low;
    if (stream.getVersion() > kLastVersionWith32BitTime)
        stream >> high;
    lastChange = static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | low);
    return stream;
}

baseIOStream& WindowPlacementPreferences::write(baseIOStream& stream) const
{
    using WindowPlacementPreferences_detail::writeFlag;
    stream << frameX << frameY << frameWidth << frameHeight;
    writeFlag(stream, frameMaximized);
    writeFlag(stream, secondFlag);
    for (std::int32_t value : windowValues)
        stream << value;
    writeFlag(stream, layersMaximized);
    stream << lastValue;
    auto const time = static_cast<std::uint64_t>(lastChange);
    stream << static_cast<std::uint32_t>(time & 0xFFFFFFFFu) << static_cast<std::int32_t>(time >> 32);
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
