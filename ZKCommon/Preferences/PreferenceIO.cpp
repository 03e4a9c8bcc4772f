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

} // namespace preference_io
