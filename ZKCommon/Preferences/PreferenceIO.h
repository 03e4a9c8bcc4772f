#pragma once
// The stored form of preference values, and persistPreference<T>, the IO selector for one value type: a
// preference is one value of the settings store named by its description. Reading asks for a read stream;
// when it reads well the value is read from it and the preference no longer counts as default, otherwise the
// default stays and the flag is set. Writing asks for a write stream, deletes the old value and writes the
// value into the stream, which stores it when released.
//
// Stored forms here: bool, characters, 16- and 32-bit integers, enumerations, float and double in their
// in-memory form; long and unsigned long as 32 bits (their width in stored data); strings in the stream's
// string form; long long as 64 bits (32 in old records); sets of paths as a count and the paths; classes with read/write members (persistent objects) through those. The program adds the
// forms of its own types as overloads of readStoredValue/writeStoredValue.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PersistentRepository.h"
#include "ZKCommon/Preferences/SinglePref.h"
#include "ZKCommon/Preferences/regKeyStream.h"

#include <any>
#include <memory>
#include <set>
#include <string>

namespace preference_io {

template <StreamScalar T>
void readStoredValue(baseIOStream& stream, T& value)
{
    stream >> value;
}

template <StreamScalar T>
void writeStoredValue(baseIOStream& stream, const T& value)
{
    stream << value;
}

// 32 bits, widened on reading. Writing a value outside the 32-bit range throws std::range_error.
void readStoredValue(baseIOStream& stream, long& value);
void writeStoredValue(baseIOStream& stream, const long& value);
void readStoredValue(baseIOStream& stream, unsigned long& value);
void writeStoredValue(baseIOStream& stream, const unsigned long& value);

void readStoredValue(baseIOStream& stream, std::string& value);
void writeStoredValue(baseIOStream& stream, const std::string& value);

// 64 bits; a record of version 1343 or older holds only the low 32 bits (the high half reads as zero).
inline constexpr int lastVersionWith32BitLongLong = 1343;
void readStoredValue(baseIOStream& stream, long long& value);
void writeStoredValue(baseIOStream& stream, const long long& value);

// A 32-bit count, then each path in set order; reading empties the set first.
void readStoredValue(baseIOStream& stream, std::set<fileString>& value);
void writeStoredValue(baseIOStream& stream, const std::set<fileString>& value);

template <class T>
concept SelfStreaming = requires(T& object, baseIOStream& stream) {
    object.read(stream);
    object.write(stream);
};

template <SelfStreaming T>
void readStoredValue(baseIOStream& stream, T& value)
{
    value.read(stream);
}

template <SelfStreaming T>
void writeStoredValue(baseIOStream& stream, T& value)
{
    value.write(stream);
}

} // namespace preference_io

// Reads or writes the preference when its value is a T; false otherwise.
template <class T>
bool persistPreference(SinglePref& pref, PersistentRepository& repository, SinglePref::ioType direction)
{
    T* value = std::any_cast<T>(&pref.getValue());
    if (value == nullptr)
        return false;
    if (direction == SinglePref::read) {
        const std::shared_ptr<regKeyStream> stream = repository.getReadStream(pref.getDescription());
        if (!stream->isReadGood()) {
            pref.setWasDefault(true);
            return true;
        }
        preference_io::readStoredValue(*stream, *value);
        pref.setWasDefault(false);
        return true;
    }
    const std::shared_ptr<regKeyStream> stream = repository.getWriteStream(pref.getDescription());
    repository.deleteValue(pref.getDescription());
    preference_io::writeStoredValue(*stream, *value);
    return true;
}
