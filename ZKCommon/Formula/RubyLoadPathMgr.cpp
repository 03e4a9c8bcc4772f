#include "ZKCommon/Formula/RubyLoadPathMgr.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

RubyLoadPathMgr::RubyLoadPathMgr(const std::string& text)
{
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type separator = text.find(';', start);
        paths.push_back(text.substr(start, separator - start));
        if (separator == std::string::npos)
            break;
        start = separator + 1;
    }
}

std::string RubyLoadPathMgr::getPathsAsString() const
{
    std::string joined;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (index != 0)
            joined += ';';
        joined += paths[index];
    }
    return joined;
}

baseIOStream& RubyLoadPathMgr::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(paths.size());
    for (const std::string& path : paths)
        stream.writeString(path);
    return stream;
}

baseIOStream& RubyLoadPathMgr::read(baseIOStream& stream)
{
    paths.clear();
    std::int32_t count = 0;
    stream >> count;
    if (count < 0 || count > maxStoredFolders)
        throw baseIOStream::badFormat;
    paths.resize(static_cast<std::size_t>(count));
    for (std::string& path : paths) {
        const unsigned lengthPosition = stream.getPosition();
        std::int32_t length = 0;
        stream >> length;
        if (length < 0 || length > maxStoredFolderLength)
            throw baseIOStream::badFormat;
        stream.setPosition(lengthPosition);
        stream.readString(path);
    }
    return stream;
}

RubyLoadPathMgr getRubyLoadPathPreference()
{
    PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!preferences.contains(prefRubyLoadPath))
        return RubyLoadPathMgr();
    return preferences.getValue<RubyLoadPathMgr>(prefRubyLoadPath);
}
