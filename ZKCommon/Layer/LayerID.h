#pragma once
// LayerID: the number of a layer. -1 to -88 are the built-in plan layers, 0 to 32 the built-in drawing layers,
// 33 and up the layers that users add. As an object's raw layer, kDefaultLayer (-55) means "the default layer
// of this kind of object".
//
// Stream form: written as int32. Read by the stream's version: below 900 one unsigned byte, from 900 to 964 an
// int16, from 965 on an int32. Numbers read from files up to version 214 are then converted to today's
// numbers (not for layout documents, whose numbers never changed), and below version 967 a stored 255 means
// kDefaultLayer.

#include <cstdint>
#include <map>

class baseIOStream;

enum LayerDefault : std::int32_t {
    kDefaultLayer = -55,
};

// Layer numbers up to this one are the program's own layers; user layers start after it.
inline constexpr std::int32_t kLastBuiltInLayer = 32;
inline constexpr std::int32_t kFirstUserLayer = kLastBuiltInLayer + 1;

class LayerID
{
public:
    // An old layer number and the number it has today.
    using OldLayerMap = std::map<std::int32_t, std::int32_t>;

    LayerID() = default;
    LayerID(std::int32_t value) : mValue(value) {}
    LayerID(LayerDefault value) : mValue(value) {}

    std::int32_t getValue() const { return mValue; }
    void setValue(std::int32_t value) { mValue = value; }

    bool operator==(const LayerID& other) const { return mValue == other.mValue; }
    bool operator!=(const LayerID& other) const { return mValue != other.mValue; }
    bool operator<(const LayerID& other) const { return mValue < other.mValue; }
    bool operator==(LayerDefault value) const { return mValue == value; }
    bool operator!=(LayerDefault value) const { return mValue != value; }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    // Stores a number read from the stream and converts it as an old number of the stream's version and
    // document.
    void setValueIO(baseIOStream& stream, std::int32_t value);
    // Converts the stored number through the old-number map of `version` (nothing above 214), unless
    // `suppress` is true.
    void mapOldLayer(int version, bool suppress);

    // The old-number map of files of `version`: up to 152, 153 to 186, 187 and above (meant for versions up
    // to 214). Each map is built on first use.
    static const OldLayerMap& getOldLayerMap(int version);

private:
    static OldLayerMap computeV5LayerMap();
    static OldLayerMap computeV6LayerMap();
    static OldLayerMap computeV7LayerMap();

    std::int32_t mValue = 0;
};
