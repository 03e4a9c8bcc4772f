#include "source/RecentFileList.h"

#include "ZKCommon/IO/baseIOStream.h"

#include <cstdint>

baseIOStream& RecentFileList::read(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    paths.clear();
    for (std::int32_t index = 0; index < count; ++index) {
        std::string path;
        stream.readString(path);
        paths.emplace_back(std::move(path));
    }
    return stream;
}

baseIOStream& RecentFileList::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(paths.size());
    for (const fileString& path : paths)
        stream.writeString(path);
    return stream;
}
