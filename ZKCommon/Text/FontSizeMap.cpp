#include "ZKCommon/Text/FontSizeMap.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Rounding.h"

#include <cmath>
#include <utility>

namespace font_size_map_detail {
constexpr double twipsPerInch = 1440.0;
constexpr double closeEnough = 1.0 / 720.0; // half a point
} // namespace font_size_map_detail

void FontSizeMap::clear()
{
    mSizes.clear();
}

std::int64_t FontSizeMap::keyOf(long twips)
{
    const std::int64_t value = twips;
    const std::int64_t remainder = value % 10;
    return remainder < 5 ? value - remainder : value - remainder + 10;
}

void FontSizeMap::remember(std::int64_t key, double inches) const
{
    if (std::in_range<std::int32_t>(key))
        mSizes[static_cast<std::int32_t>(key)] = inches;
}

double FontSizeMap::getInchesFromTwips(long twips) const
{
    const std::int64_t key = keyOf(twips);
    if (std::in_range<std::int32_t>(key)) {
        const auto found = mSizes.find(static_cast<std::int32_t>(key));
        if (found != mSizes.end() && found->second != 0.0)
            return found->second;
    }
    const double inches = twips / font_size_map_detail::twipsPerInch;
    remember(key, inches);
    return inches;
}

long FontSizeMap::getTwipsFromInches(double inches) const
{
    const auto findClose = [this, inches]() -> const std::int32_t* {
        for (const auto& [key, value] : mSizes)
            if (std::fabs(value - inches) < font_size_map_detail::closeEnough)
                return &key;
        return nullptr;
    };
    if (const std::int32_t* key = findClose())
        return *key;
    const std::int64_t key = keyOf(lRoundoff(inches * font_size_map_detail::twipsPerInch));
    remember(key, inches);
    const std::int32_t* found = findClose();
    return found != nullptr ? *found : 0;
}

baseIOStream& FontSizeMap::read(baseIOStream& stream)
{
    clear();
    std::int32_t count = 0;
    stream >> count;
    if (count < 0)
        throw baseIOStream::badFormat;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t key = 0;
        double inches = 0.0;
        stream >> key >> inches;
        mSizes[key] = inches;
    }
    return stream;
}

baseIOStream& FontSizeMap::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(mSizes.size());
    for (const auto& [key, inches] : mSizes)
        stream << key << inches;
    return stream;
}

bool FontSizeMap::operator!=(const FontSizeMap& other) const
{
    if (mSizes.size() != other.mSizes.size())
        return true;
    auto theirs = other.mSizes.begin();
    for (const auto& [key, inches] : mSizes) {
        if (key != theirs->first || inches != theirs->second)
            return true;
        ++theirs;
    }
    return false;
}
