#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"

#include <utility>

#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Dimension/DimensionBitIndex.h"

namespace temporary_dimension_defaults_detail {

constexpr std::size_t kWallFlag = 9;
constexpr std::size_t kOverrideSides = 10;
constexpr std::size_t kSideA = 11;
constexpr std::size_t kSideB = 12;

TemporaryDimensionDefaults::Lookup& installedLookup()
{
    static TemporaryDimensionDefaults::Lookup lookup;
    return lookup;
}

void copyBits(const std::bitset<32>& in, std::bitset<32>& out, std::size_t first, std::size_t last)
{
    for (std::size_t bit = first; bit <= last; ++bit)
        out.set(bit, in.test(bit));
}

void copyOpeningBits(const std::bitset<32>& in, std::bitset<32>& out)
{
    copyBits(in, out, kLocateOpeningsFirst, kLocateOpeningsLast);
}

} // namespace temporary_dimension_defaults_detail

void TemporaryDimensionDefaults::updateWallLocateSettings(bool forWalls, bool forOpenings, wallSide sideForWalls,
                                                          wallSide sideForOpenings, bool overrideSides)
{
    wallFlagForWalls = forWalls;
    wallFlagForOpenings = forOpenings;
    wallSideForWalls = sideForWalls;
    wallSideForOpenings = sideForOpenings;
    overrideWallSides = overrideSides;
}

void TemporaryDimensionDefaults::setWallSideBits(wallSide side, std::bitset<32>& out) const
{
    using namespace temporary_dimension_defaults_detail;
    out.set(kOverrideSides, overrideWallSides);
    const bool noSide = overrideWallSides || side == 0;
    out.set(kSideA, !noSide && side != 1);
    out.set(kSideB, !noSide && side == 1);
}

void TemporaryDimensionDefaults::makeLocateBitsWall(const std::bitset<32>& in, std::bitset<32>& out) const
{
    using namespace temporary_dimension_defaults_detail;
    out.reset();
    copyOpeningBits(in, out);
    out.set(kWallFlag, wallFlagForWalls);
    // Walls only ever add the first side bit.
    setWallSideBits(wallSideForWalls == 0 ? 0 : 2, out);
}

void TemporaryDimensionDefaults::makeLocateBitsOpening(const std::bitset<32>& in, std::bitset<32>& out) const
{
    using namespace temporary_dimension_defaults_detail;
    out.reset();
    copyOpeningBits(in, out);
    if (out.none())
        out.set(kLocateOpeningsFirst);
    out.set(kWallFlag, wallFlagForOpenings);
    setWallSideBits(wallSideForOpenings, out);
}

void TemporaryDimensionDefaults::makeLocateBitsCabinet(const std::bitset<32>& in, std::bitset<32>& out) const
{
    using namespace temporary_dimension_defaults_detail;
    out.reset();
    copyOpeningBits(in, out);
    for (std::size_t bit : {std::size_t{0}, std::size_t{1}, std::size_t{3}, kSideA})
        out.set(bit);
}

void TemporaryDimensionDefaults::makeLocateBitsCADObject(const std::bitset<32>& in, std::bitset<32>& out) const
{
    using namespace temporary_dimension_defaults_detail;
    out = 0x96000; // CAD objects (13, 14), callouts (16) and framing (19)
    out.set(kLocateText, in.test(kLocateText));
    copyBits(in, out, kWallFlag, kSideB);
}

baseIOStream& TemporaryDimensionDefaults::write(baseIOStream& stream) const
{
    using stream_flags::writeFlag;
    writeFlag(stream, wallFlagForWalls);
    writeFlag(stream, wallFlagForOpenings);
    stream << wallSideForWalls << wallSideForOpenings;
    writeFlag(stream, overrideWallSides);
    stream << static_cast<std::uint8_t>(markInside.to_ulong());
    return stream;
}

baseIOStream& TemporaryDimensionDefaults::read(baseIOStream& stream)
{
    using stream_flags::readFlag;
    const int version = stream.getVersion();
    if (version <= kLastWithoutWallSettings)
        return stream;
    wallFlagForWalls = readFlag(stream);
    wallFlagForOpenings = readFlag(stream);
    stream >> wallSideForWalls >> wallSideForOpenings;
    overrideWallSides = readFlag(stream);
    if (version > kLastWithoutInsideBits) {
        std::uint8_t inside = 0;
        stream >> inside;
        markInside = inside;
    }
    return stream;
}

const TemporaryDimensionDefaults* TemporaryDimensionDefaults::of(const genPlanInfo& info)
{
    const Lookup& lookup = temporary_dimension_defaults_detail::installedLookup();
    return lookup ? lookup(info) : nullptr;
}

void TemporaryDimensionDefaults::installLookup(Lookup lookup)
{
    temporary_dimension_defaults_detail::installedLookup() = std::move(lookup);
}
