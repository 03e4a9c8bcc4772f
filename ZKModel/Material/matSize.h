#pragma once
// matSize: how the size text of an object's materials-list record is built from the object's own measures:
// which of width, depth and height appear, whether they are joined by "x" or marked with the letters "W", "D"
// and "H", and whether a unit name and a free text follow.
//
// Stream form (version 541 on): int32 style, text tag, unit name (each int32 length L, L bytes, a zero byte),
// int32 modifiers. Older streams carry nothing and leave the size as it is.

#include <cstdint>
#include <string>
#include <vector>

class baseIOStream;
class materialListAPI;

class matSize
{
public:
    // Which measures appear.
    enum Style : std::int32_t {
        None = 0,
        Width = 1,
        Depth = 2,
        Height = 3,
        WidthDepth = 4,
        WidthHeight = 5,
        DepthHeight = 6,
        WidthDepthHeight = 7
    };
    // Modifier bits.
    static constexpr std::int32_t kAppendUnitName = 1;
    static constexpr std::int32_t kAppendTextTag = 2;
    static constexpr std::int32_t kMarkWithLetters = 4;

    matSize() = default;
    matSize(int style, int modifiers, const std::string& textTag, const std::string& unitName);
    matSize(const matSize&) = default;
    matSize& operator=(const matSize& other);

    bool operator==(const matSize& other) const;
    bool operator!=(const matSize& other) const { return !(*this == other); }

    int getMatSizeStyle() const { return mStyle; }
    int getMatSizeModifiers() const { return mModifiers; }
    const std::string& getMatSizeTextTag() const { return mTextTag; }
    const std::string& getMatSizeUnitName() const { return mUnitName; }

    // The size text for the object; a null object is reported and gives the empty text.
    std::string computeSize(const materialListAPI* object) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    std::int32_t mStyle = None;
    std::int32_t mModifiers = 0;
    std::string mTextTag;
    std::string mUnitName;
};
