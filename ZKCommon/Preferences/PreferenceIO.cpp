#include "ZKCommon/Preferences/PreferenceIO.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace preference_io_detail {

template <class Stored, class Value>
void readWidened(baseIOStream& stream, Value& value)
{
    Stored stored = 0;
    stream >> stored;
    value = stored;
}

template <class Stored, class Value>
void writeNarrowed(baseIOStream& stream, Value value)
{
    if (!std::in_range<Stored>(value))
        throw std::range_error("preference value " + std::to_string(value) + " does not fit its 32-bit stored form");
    stream << static_cast<Stored>(value);
}

} // namespace preference_io_detail

namespace preference_io {

void readStoredValue(baseIOStream& stream, long& value)
{
    preference_io_detail::readWidened<std::int32_t>(stream, value);
}

void writeStoredValue(baseIOStream& stream, const long& value)
{
    preference_io_detail::writeNarrowed<std::int32_t>(stream, value);
}

void readStoredValue(baseIOStream& stream, unsigned long& value)
{
    preference_io_detail::readWidened<std::uint32_t>(stream, value);
}

void writeStoredValue(baseIOStream& stream, const unsigned long& value)
{
    preference_io_detail::writeNarrowed<std::uint32_t>(stream, value);
}

void readStoredValue(baseIOStream& stream, std::string& value)
{
    stream.readString(value);
}

void writeStoredValue(baseIOStream& stream, const std::string& value)
{
    stream.writeString(value);
}

void readStoredValue(baseIOStream& stream, long long& value)
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    stream >> low;
    if (stream.getVersion() > lastVersionWith32BitLongLong)
        stream >> high;
    value = static_cast<long long>((static_cast<std::uint64_t>(high) << 32) | low);
}

void writeStoredValue(baseIOStream& stream, const long long& value)
{
    auto const bits = static_cast<std::uint64_t>(value);
    stream << static_cast<std::uint32_t>(bits & 0xFFFFFFFFu) << static_cast<std::uint32_t>(bits >> 32);
}

void readStoredValue(baseIOStream& stream, std::set<fileString>& value)
{
    std::int32_t count = 0;
    stream >> count;
    value.clear();
    for (std::int32_t index = 0; index < count; ++index) {
        fileString path;
        path.read(stream);
        value.insert(path);
    }
}

void writeStoredValue(baseIOStream& stream, const std::set<fileString>& value)
{
    stream << static_cast<std::int32_t>(value.size());
    for (const fileString& path : value)
        path.write(stream);
}

} // namespace preference_io
