#include "ZKCommon/Colors/RGBColor.h"

#include <array>
#include <sstream>

#include <wx/colour.h>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace colors_detail {

// Streams older than this carried a fourth byte after the three channels.
constexpr int kThreeByteColorVersion = 1028;
constexpr const char* kSourcePath = ".\\ZKCommon\\Colors\\colors";
constexpr int kPaletteWarningLine = 128;
constexpr long kPaletteIndexMessage = 272032114;

constexpr std::array<std::array<unsigned char, 3>, RGBDefaultColor::kDefaultColorCount> kStandardColors{{
    {255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {0, 0, 0},     {255, 0, 0}, {128, 0, 0},
    {255, 255, 0},   {128, 128, 0},   {0, 255, 0},     {0, 128, 0},   {0, 255, 255}, {0, 128, 128},
    {0, 0, 255},     {0, 0, 128},     {255, 0, 255},   {128, 0, 128},
}};

unsigned char byteOf(std::uint32_t packed, int byteIndex)
{
    return static_cast<unsigned char>((packed >> (8 * byteIndex)) & 0xFFu);
}

// Keeps the top `bits` bits of a channel; the shift is reduced to 0-31 so that it is always defined.
unsigned char quantizeChannel(unsigned char channel, unsigned int bits)
{
    const unsigned int shift = (8u - bits) % 32u;
    return static_cast<unsigned char>(((std::uint32_t{channel} >> shift) << shift) & 0xFFu);
}

unsigned char blendChannel(unsigned char own, unsigned char other, unsigned char alpha)
{
    return static_cast<unsigned char>((unsigned{other} * alpha + unsigned{own} * (256u - alpha)) >> 8);
}

} // namespace colors_detail

// ---------------------------------------------------------------------------------------------------------
// RGBColor

RGBColor::RGBColor(unsigned char red, unsigned char green, unsigned char blue)
    : mRed(red), mGreen(green), mBlue(blue)
{
}

RGBColor::RGBColor(std::uint32_t packed)
{
    setColor(packed);
}

RGBColor::RGBColor(const PaletteEntry& entry)
{
    setColor(entry);
}

RGBColor::RGBColor(const wxColour& colour) : mRed(colour.Red()), mGreen(colour.Green()), mBlue(colour.Blue())
{
}

RGBColor::RGBColor(const std::string& hexText)
{
    if (hexText.size() != 6)
        return;
    mRed = convertToColorValue(hexText.substr(0, 2));
    mGreen = convertToColorValue(hexText.substr(2, 2));
    mBlue = convertToColorValue(hexText.substr(4, 2));
}

unsigned char RGBColor::convertToColorValue(const std::string& hexPair)
{
    if (hexPair.size() != 2)
        return 0;
    std::istringstream in(hexPair);
    unsigned int value = 0;
    if (!(in >> std::hex >> value))
        return 0;
    return static_cast<unsigned char>(value & 0xFFu);
}

bool RGBColor::isByLayer() const
{
    return false;
}

void RGBColor::setColor(unsigned char red, unsigned char green, unsigned char blue)
{
    mRed = red;
    mGreen = green;
    mBlue = blue;
}

void RGBColor::setColor(const RGBColor& other)
{
    setColor(other.mRed, other.mGreen, other.mBlue);
}

void RGBColor::setColor(std::uint32_t packed)
{
    setColor(colors_detail::byteOf(packed, 0), colors_detail::byteOf(packed, 1), colors_detail::byteOf(packed, 2));
}

void RGBColor::setColor(const PaletteEntry& entry)
{
    setColor(entry.red, entry.green, entry.blue);
}

std::uint32_t RGBColor::getColorRef() const
{
    return std::uint32_t{mRed} | std::uint32_t{mGreen} << 8 | std::uint32_t{mBlue} << 16;
}

wxColour RGBColor::getWXColour() const
{
    return wxColour(mRed, mGreen, mBlue, wxALPHA_OPAQUE);
}

bool RGBColor::isBlack() const
{
    return isGray(0);
}

bool RGBColor::isWhite() const
{
    return isGray(255);
}

bool RGBColor::isGray(unsigned char level) const
{
    return mRed == level && mGreen == level && mBlue == level;
}

bool RGBColor::isDistinct(const RGBColor& other) const
{
    const int dr = int{mRed} - other.mRed;
    const int dg = int{mGreen} - other.mGreen;
    const int db = int{mBlue} - other.mBlue;
    constexpr int kMinimumDistance = 20;
    return dr * dr + dg * dg + db * db > kMinimumDistance * kMinimumDistance;
}

bool RGBColor::operator==(const RGBColor& other) const
{
    return mRed == other.mRed && mGreen == other.mGreen && mBlue == other.mBlue;
}

bool RGBColor::operator<(const RGBColor& other) const
{
    if (mRed != other.mRed)
        return mRed < other.mRed;
    if (mGreen != other.mGreen)
        return mGreen < other.mGreen;
    return mBlue < other.mBlue;
}

RGBColor RGBColor::operator!() const
{
    return isWhite() ? RGBColor(0, 0, 0) : RGBColor(255, 255, 255);
}

void RGBColor::xorColor(const RGBColor& other)
{
    setColor(static_cast<unsigned char>(~(mRed ^ other.mRed)), static_cast<unsigned char>(~(mGreen ^ other.mGreen)),
             static_cast<unsigned char>(~(mBlue ^ other.mBlue)));
}

void RGBColor::convertToBW()
{
    if (!isWhite())
        setColor(0, 0, 0);
}

double RGBColor::luminance() const
{
    return 0.299 * mRed + 0.587 * mGreen + 0.114 * mBlue;
}

void RGBColor::convertToPerceivedGray()
{
    // The luminance lies in 0-255 (the weights add up to 1), so adding 0.5 and truncating rounds half up.
    const auto gray = static_cast<unsigned char>(luminance() + 0.5);
    setColor(gray, gray, gray);
}

void RGBColor::convertToNearestBW()
{
    if (luminance() > 128.0)
        setColor(255, 255, 255);
    else
        setColor(0, 0, 0);
}

void RGBColor::quantize(unsigned int bits)
{
    setColor(colors_detail::quantizeChannel(mRed, bits), colors_detail::quantizeChannel(mGreen, bits),
             colors_detail::quantizeChannel(mBlue, bits));
}

void RGBColor::blend(const RGBColor& other, unsigned char alpha)
{
    setColor(colors_detail::blendChannel(mRed, other.mRed, alpha),
             colors_detail::blendChannel(mGreen, other.mGreen, alpha),
             colors_detail::blendChannel(mBlue, other.mBlue, alpha));
}

baseIOStream& RGBColor::read(baseIOStream& stream)
{
    stream >> mRed >> mGreen >> mBlue;
    if (stream.getVersion() < colors_detail::kThreeByteColorVersion)
    {
        unsigned char padding = 0;
        stream >> padding;
    }
    return stream;
}

baseIOStream& RGBColor::write(baseIOStream& stream) const
{
    return stream << mRed << mGreen << mBlue;
}

// ---------------------------------------------------------------------------------------------------------
// RGBDefaultColor

RGBDefaultColor::RGBDefaultColor(const RGBColor& colour) : RGBColor(colour)
{
}

bool RGBDefaultColor::isByLayer() const
{
    return true;
}

RGBDefaultColor RGBDefaultColor::getDefaultColor(int index, bool warn)
{
    const bool outOfRange = index < 0 || index >= kDefaultColorCount;
    if (outOfRange && warn)
        error::MessagingSystem::control().notifySafely(colors_detail::kSourcePath, colors_detail::kPaletteWarningLine,
                                                       error::warningTrait, colors_detail::kPaletteIndexMessage, "");
    const int clamped = index < 0 ? 0 : (index >= kDefaultColorCount ? kDefaultColorCount - 1 : index);
    const auto& channels = colors_detail::kStandardColors[static_cast<std::size_t>(clamped)];
    return RGBDefaultColor(RGBColor(channels[0], channels[1], channels[2]));
}

// ---------------------------------------------------------------------------------------------------------
// ColorInfo

ColorInfo::ColorInfo(const RGBColor& colour) : mColor(colour), mIsDefault(false)
{
}

ColorInfo::ColorInfo(const RGBColor& colour, bool isDefault) : mColor(colour), mIsDefault(isDefault)
{
}

void ColorInfo::setColor(const RGBColor& colour, bool isDefault)
{
    mColor = colour;
    mIsDefault = isDefault;
}

void ColorInfo::setColorByIndex(int index, bool warn)
{
    if (index == kByLayerIndex)
        setColor(RGBColor(), true);
    else
        setColor(RGBDefaultColor::getDefaultColor(index, warn), false);
}

bool ColorInfo::operator==(const ColorInfo& other) const
{
    return mIsDefault == other.mIsDefault && mColor == other.mColor;
}

bool ColorInfo::operator<=(const ColorInfo& other) const
{
    return mColor < other.mColor && !(mIsDefault && !other.mIsDefault);
}

baseIOStream& ColorInfo::read(baseIOStream& stream)
{
    std::uint8_t flags = 0;
    stream >> flags;
    mIsDefault = (flags & 1u) != 0;
    return mColor.read(stream);
}

baseIOStream& ColorInfo::write(baseIOStream& stream) const
{
    stream << static_cast<std::uint8_t>(mIsDefault ? 1 : 0);
    return mColor.write(stream);
}
