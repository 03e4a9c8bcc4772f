#pragma once
// Helpers of the layer spec, set and group tests: the layer types' lookup installed while a test runs, the
// stored bytes of specs built by hand, streams over byte vectors and the legacy naming preferences.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace layer_test_support {

using Bytes = std::vector<std::uint8_t>;

// Owners resolve layers through the layer types while it lives; afterwards nothing is installed again.
class InstalledLayerTypes
{
public:
    InstalledLayerTypes() { installStandardLayerLookup(); }
    ~InstalledLayerTypes() { LayerLookup::install(nullptr); }
    InstalledLayerTypes(const InstalledLayerTypes&) = delete;
    InstalledLayerTypes& operator=(const InstalledLayerTypes&) = delete;
};

// The fields of one spec as the current form stores them.
struct StoredSpec
{
    std::string name;
    std::uint8_t red = 0, green = 0, blue = 0;
    std::uint16_t weight = 1;
    std::uint16_t lineType = 0;
    std::uint8_t flags = 0x03; // displayed, materials list
    std::uint8_t usage = 0;    // has default items, has items, selected
};

inline testsupport::ByteBuilder& appendSpec(testsupport::ByteBuilder& bytes, const StoredSpec& spec)
{
    return bytes.str(spec.name)
        .u8(spec.red)
        .u8(spec.green)
        .u8(spec.blue)
        .u16(spec.weight)
        .u16(spec.lineType)
        .u8(spec.flags)
        .u8(spec.usage);
}

// Reads `object` from the bytes as a stream of `version`.
template <class Object>
void readFrom(Object& object, const Bytes& bytes, int version)
{
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    object.read(stream);
}

// What `object` writes to a stream of the current version.
template <class Object>
Bytes writtenBytes(Object& object)
{
    std::vector<unsigned char> data;
    Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::out);
    object.write(stream);
    return Bytes(data.begin(), data.end());
}

// "Legacy Prepend Layer Numbers" and "Legacy Reset Layer Names" registered, off, while it lives.
class LegacyNamingPreferences
{
public:
    LegacyNamingPreferences() { setBoth(false); }
    ~LegacyNamingPreferences() { setBoth(false); }
    LegacyNamingPreferences(const LegacyNamingPreferences&) = delete;
    LegacyNamingPreferences& operator=(const LegacyNamingPreferences&) = delete;

    void prependNumbers(bool on) { set(prefLegacyPrependLayerNumbers, "Legacy Prepend Layer Numbers", on); }
    void resetNames(bool on) { set(prefLegacyResetLayerNames, "Legacy Reset Layer Names", on); }

private:
    void setBoth(bool on)
    {
        prependNumbers(on);
        resetNames(on);
    }
    static void set(unsigned id, const std::string& name, bool on)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(id, name, std::any(on)));
    }
};

} // namespace layer_test_support
