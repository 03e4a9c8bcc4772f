// The stored body of a box: written in the newest layout, read from every stream version.

#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Box/BoxInterface.h"

namespace box_interface_stream_detail {

constexpr const char* kSource = "ZKModel/Box/BoxInterface";
// The report of a record that holds what no file writes.
constexpr long kDamagedRecordId = 272030113;
constexpr int kAxisInBodyVersion = 1413;
constexpr int kAllFlagsVersion = 1363;
constexpr std::uint8_t kLowFlags = 0x0F;
// Older box records: the radius as a float, the flag byte in its old layout, the fill in separate fields.
constexpr int kDoubleRadiusVersion = 900;
constexpr int kFirstFlagByteVersion = 926;
constexpr int kFirstFillObjectVersion = 929;
constexpr int kFirstOwnOldCadBitVersion = 945;
constexpr int kFirstColorInfoVersion = 332;

// The value itself when finite, else the replacement; `repaired` tells that a value was replaced.
double finiteOr(double value, double replacement, bool& repaired)
{
    if (std::isfinite(value))
        return value;
    repaired = true;
    return replacement;
}

} // namespace box_interface_stream_detail

baseIOStream& BoxInterface::write(baseIOStream& stream)
{
    CADObject::write(stream);
    mAxis.write(stream);
    stream << mWidth << cornerRadius << static_cast<std::uint8_t>(boxFlags & kStoredFlags);
    mFill.write(stream);
    return stream;
}

baseIOStream& BoxInterface::read(baseIOStream& stream)
{
    namespace detail = box_interface_stream_detail;
    const int version = stream.getVersion();
    CADObject::read(stream);
    if (version >= detail::kAxisInBodyVersion)
        mAxis.read(stream);
    stream >> mWidth;
    readCornerRadius(stream, version);
    if (version >= detail::kFirstFlagByteVersion)
        readBoxFlags(stream, version);
    readLegacyBoxFields(stream, version);
    if (version >= detail::kFirstFillObjectVersion)
        mFill.read(stream);
    repairNonFiniteSizes();
    invalidateObject();
    return stream;
}

void BoxInterface::readBoxFlags(baseIOStream& stream, int version)
{
    namespace detail = box_interface_stream_detail;
    std::uint8_t stored = 0;
    stream >> stored;
    if (version < kFirstReadableVersion) {
        readOldLayoutFlagByte(stored);
        return;
    }
    const std::uint8_t mask = version >= detail::kAllFlagsVersion ? kStoredFlags : detail::kLowFlags;
    boxFlags = static_cast<std::uint8_t>((boxFlags & ~mask) | (stored & mask));
}

// ---- Older box records

thread_local std::int16_t BoxInterface::oldpbits = 0;

void BoxInterface::readCornerRadius(baseIOStream& stream, int version)
{
    if (version >= box_interface_stream_detail::kDoubleRadiusVersion) {
        stream >> cornerRadius;
        return;
    }
    float radius = 0.0F;
    stream >> radius;
    cornerRadius = radius;
}

void BoxInterface::readOldLayoutFlagByte(std::uint8_t stored)
{
    setBoxFlag(insulationBox, (stored & 0x01) != 0);
    setBoxFlag(drawDiagonals, (stored & 0x02) != 0);
    setBoxFlag(slantedBox, (stored & 0x04) != 0);
    setBoxFlag(oldCadBit, (stored & 0x20) != 0);
    setFlagB(kModelFlag1, (stored & 0x08) != 0);
    setFlagB(kModelFlag2, (stored & 0x10) != 0);
}

void BoxInterface::readLegacyBoxFields(baseIOStream& stream, int version)
{
    namespace detail = box_interface_stream_detail;
    if (version < detail::kFirstOwnOldCadBitVersion)
        setBoxFlag(oldCadBit, (oldcadBits & 0x10) != 0);
    if (version >= detail::kFirstFillObjectVersion)
        return;
    std::int16_t angle = 0;
    std::int16_t spacing = 0;
    stream >> angle >> spacing;
    mFill.setAngle(angle);
    mFill.setSpacing(spacing);
    if (version < detail::kFirstFlagByteVersion)
        readLegacyFlagWord(stream);
    readLegacyFill(stream, version);
}

void BoxInterface::readLegacyFlagWord(baseIOStream& stream)
{
    stream >> oldpbits;
    setBoxFlag(insulationBox, (oldpbits & 0x0002) != 0);
    setBoxFlag(drawDiagonals, (oldpbits & 0x0004) != 0);
    setBoxFlag(slantedBox, (oldpbits & 0x0010) != 0);
    setTransparentPattern((oldpbits & 0x0020) != 0);
    setFlagB(kModelFlag1, (oldpbits & 0x0700) != 0);
    setFlagB(kModelFlag2, (oldpbits & 0x0800) != 0);
}

void BoxInterface::readLegacyFill(baseIOStream& stream, int version)
{
    namespace detail = box_interface_stream_detail;
    if (version < detail::kDoubleRadiusVersion) {
        std::uint8_t style = 0;
        stream >> style;
        mFill.setStyle(style);
    } else {
        std::int16_t style = 0;
        stream >> style;
        mFill.setStyle(static_cast<std::uint16_t>(style));
    }
    ColorInfo colour;
    if (version < detail::kFirstColorInfoVersion) {
        std::uint8_t index = 0;
        stream >> index;
        colour.setColorByIndex(index, false);
    } else {
        colour.read(stream);
    }
    mFill.setColor(colour);
    if (version >= detail::kFirstFlagByteVersion) {
        std::uint8_t transparent = 0;
        stream >> transparent;
        setTransparentPattern((transparent & 0x01) != 0);
    }
}

void BoxInterface::repairNonFiniteSizes()
{
    using box_interface_stream_detail::finiteOr;
    bool repaired = false;
    mWidth = finiteOr(mWidth, 1.0, repaired);
    cornerRadius = finiteOr(cornerRadius, 0.0, repaired);
    const bool axisFinite = std::isfinite(mAxis.start.pGetx()) && std::isfinite(mAxis.start.pGety()) &&
                            std::isfinite(mAxis.vec.vGetx()) && std::isfinite(mAxis.vec.vGety()) &&
                            std::isfinite(getLength());
    if (!axisFinite) {
        repaired = true;
        const location start(finiteOr(mAxis.start.pGetx(), 0.0, repaired), finiteOr(mAxis.start.pGety(), 0.0, repaired));
        mAxis = pvector(start, vector(1.0, 0.0, 0.0));
    }
    if (repaired)
        error::MessagingSystem::control().notifyAssert(box_interface_stream_detail::kSource, __LINE__,
                                                       box_interface_stream_detail::kDamagedRecordId);
}
