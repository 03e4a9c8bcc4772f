// The stored record of a path section, in its current and its older layout.

#include "source/Stairs/pathSection.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StreamNumbers.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Symbol/PartSymbol.h"

namespace path_section_stream_detail {

constexpr const char* kSource = "source/pathSection";
constexpr unsigned kOldSpareValues = 8;
constexpr unsigned kOldSpareLinks = 4;

std::uint8_t asByte(bool on)
{
    return on ? 1 : 0;
}

void readFlag(baseIOStream& stream, bool& flag)
{
    std::uint8_t stored = 0;
    stream >> stored;
    flag = stored != 0;
}

// A height stored in fractions as int16 or int32 by version, or as a double.
double readOldHeight(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version >= pathSection::kFirstVersionWithDoubleHeights) {
        double height = 0.0;
        stream >> height;
        return height;
    }
    return stream_numbers::readInt32OrInt16(stream, version >= pathSection::kFirstVersionWithLongHeights) * sm_frac;
}

} // namespace path_section_stream_detail

baseIOStream& pathSection::write(baseIOStream& stream)
{
    using path_section_stream_detail::asByte;
    polyLine::write(stream);
    materialListComponentObj::write(stream);
    RailingObject::write(stream);
    stream << width << topHeight << bottomHeight << lowerHeight << endLink[0] << endLink[1] << order << topOrder;
    stream << asByte(goesDown) << asByte(heightsLocked) << asByte(showArrow) << asByte(makeEndOpenings)
           << asByte(railingLeft) << asByte(railingRight) << asByte(hasTreadSurface);
    stream << treadOverhang << treadThickness;
    writeSymbol(stream, kBalusterPart);
    writeSymbol(stream, kNewelPart);
    return stream;
}

void pathSection::writeSymbol(baseIOStream& stream, int part) const
{
    auto* const symbol = dynamic_cast<Streamable*>(getPartSymbol(part));
    stream << path_section_stream_detail::asByte(symbol != nullptr);
    if (symbol != nullptr)
        symbol->writeObject(stream, true);
}

baseIOStream& pathSection::read(baseIOStream& stream)
{
    if (stream.getVersion() < kVersionRampRailings)
        readLegacy(stream);
    else
        readCurrentFields(stream);
    return stream;
}

void pathSection::readCurrentFields(baseIOStream& stream)
{
    using path_section_stream_detail::readFlag;
    clearPoly();
    polyLine::read(stream);
    materialListComponentObj::read(stream);
    RailingObject::read(stream);
    stream >> width >> topHeight >> bottomHeight >> lowerHeight >> endLink[0] >> endLink[1] >> order >> topOrder;
    for (bool* flag : {&goesDown, &heightsLocked, &showArrow, &makeEndOpenings, &railingLeft, &railingRight})
        readFlag(stream, *flag);
    if (stream.getVersion() >= kFirstVersionWithTreadSurface)
        readFlag(stream, hasTreadSurface);
    stream >> treadOverhang >> treadThickness;
    readSymbol(stream, kBalusterPart);
    readSymbol(stream, kNewelPart);
}

PartSymbol* pathSection::readPresentSymbol(baseIOStream& stream)
{
    std::uint8_t present = 0;
    stream >> present;
    return present != 0 ? StreamableFactory::readObjectAs<PartSymbol>(stream, true) : nullptr;
}

void pathSection::readSymbol(baseIOStream& stream, int part)
{
    PartSymbol* const symbol = readPresentSymbol(stream);
    if (part == kBalusterPart)
        setBalusterSymbol(symbol);
    else
        setNewelSymbol(symbol);
}

void pathSection::readLegacy(baseIOStream& stream)
{
    using path_section_stream_detail::readFlag;
    const int version = stream.getVersion();
    if (version >= kVersionRampRailings) {
        error::assertionFailed(path_section_stream_detail::kSource, __LINE__,
                               "s.getVersion() < kVersionRampRailings");
        return;
    }
    clearPoly();
    polyLine::read(stream);
    if (version >= kFirstVersionWithComponents)
        materialListComponentObj::read(stream);
    if (version >= kFirstVersionWithLegacyRailing)
        RailingObject::read(stream);
    stream >> width;
    if (version < kFirstVersionWithoutSpareBytes)
        stream.skip(path_section_stream_detail::kOldSpareValues);
    readLegacyHeights(stream);
    readLegacyLinks(stream);
    if (version < kFirstVersionWithoutSpareBytes)
        stream.skip(path_section_stream_detail::kOldSpareLinks);
    if (version >= kFirstVersionWithOrder)
        stream >> order >> topOrder;
    if (version >= kFirstVersionWithGoesDown)
        readFlag(stream, goesDown);
    if (version >= kFirstVersionWithOrder) {
        readFlag(stream, heightsLocked);
        readFlag(stream, showArrow);
    }
    if (version >= kFirstVersionWithEndOpenings)
        readFlag(stream, makeEndOpenings);
}

void pathSection::readLegacyHeights(baseIOStream& stream)
{
    topHeight = path_section_stream_detail::readOldHeight(stream);
    bottomHeight = path_section_stream_detail::readOldHeight(stream);
    if (stream.getVersion() >= kFirstVersionWithLowerHeight)
        stream >> lowerHeight;
    else
        lowerHeight = bottomHeight;
}

void pathSection::readLegacyLinks(baseIOStream& stream)
{
    const bool wide = stream.getVersion() >= kFirstVersionWithLongLinks;
    for (std::int16_t end = 0; end < ENDS; ++end)
        setEndLink(end, stream_numbers::readInt32OrInt16(stream, wide));
}
