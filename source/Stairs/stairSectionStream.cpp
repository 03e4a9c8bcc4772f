// The stored record of a stair section: its fields after the path section's.

#include "source/Stairs/stairSection.h"

#include <algorithm>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Symbol/PartSymbol.h"

namespace stair_section_stream_detail {

// The material kinds kept in the section's own slots, in stored order.
constexpr int kStoredMaterialKinds[] = {0, 1, 2, 3, 7};

template <class T, std::size_t N>
void writeAll(baseIOStream& stream, const std::array<T, N>& values)
{
    for (const T& value : values)
        stream << value;
}

template <class T, std::size_t N>
void readAll(baseIOStream& stream, std::array<T, N>& values)
{
    for (T& value : values)
        stream >> value;
}

} // namespace stair_section_stream_detail

void stairSection::setLibrarySymbol(PartSymbol* symbol)
{
    librarySymbol.reset(symbol);
}

baseIOStream& stairSection::write(baseIOStream& stream)
{
    pathSection::write(stream);
    writeTreadFields(stream);
    writeShapeFields(stream);
    auto* const symbol = dynamic_cast<Streamable*>(librarySymbol.get());
    stream << static_cast<std::uint8_t>(symbol != nullptr ? 1 : 0);
    if (symbol != nullptr)
        symbol->writeObject(stream, true);
    return stream;
}

void stairSection::writeTreadFields(baseIOStream& stream) const
{
    using namespace stair_section_stream_detail;
    writeAll(stream, options);
    stream << railBuildLength << stepBuildLength << runnerWidth << walkLineOffset << styleLength;
    stream << networkRise << treadDepth << numTreads << riserHeight << networkBottom << networkTotalRise;
    stream << sideThickness;
    for (const int kind : kStoredMaterialKinds)
        stream << material[kind];
    writeAll(stream, sideNeighbour);
}

void stairSection::writeShapeFields(baseIOStream& stream) const
{
    using namespace stair_section_stream_detail;
    for (const auto& end : flareFraction)
        writeAll(stream, end);
    for (const auto& side : flareOffset)
        for (const auto& end : side)
            writeAll(stream, end);
    for (const auto* pair : {&cornerSize, &treadCurve, &starterDepth, &starterWidth})
        writeAll(stream, *pair);
    stream << starterCount;
    writeAll(stream, outlineSideLine);
    writeAll(stream, cornerRadius);
    stream << flags << landingRailHeight;
    writeAll(stream, landingSideValue);
    stream << symbolChoice;
}

baseIOStream& stairSection::read(baseIOStream& stream)
{
    // Layouts older than 1200 are not read: refusing the record keeps the rest of the plan readable.
    if (stream.getVersion() < kFirstReadableVersion)
        throw baseIOStream::badFormat;
    pathSection::read(stream);
    if (stream.getVersion() < kVersionRampRailings) {
        readLegacyStairFields(stream);
    } else {
        readTreadFields(stream);
        readShapeFields(stream);
        setLibrarySymbol(readPresentSymbol(stream));
    }
    // A damaged count never makes more treads than a section can hold.
    numTreads = std::clamp<std::int16_t>(numTreads, 0, kMaxTreads);
    refreshTreadCounts();
    return stream;
}

void stairSection::readTreadFields(baseIOStream& stream)
{
    using namespace stair_section_stream_detail;
    readAll(stream, options);
    stream >> railBuildLength >> stepBuildLength >> runnerWidth >> walkLineOffset >> styleLength;
    stream >> networkRise >> treadDepth >> numTreads >> riserHeight >> networkBottom >> networkTotalRise;
    stream >> sideThickness;
    for (const int kind : kStoredMaterialKinds)
        stream >> material[kind];
    readAll(stream, sideNeighbour);
}

void stairSection::readShapeFields(baseIOStream& stream)
{
    using namespace stair_section_stream_detail;
    for (auto& end : flareFraction)
        readAll(stream, end);
    for (auto& side : flareOffset)
        for (auto& end : side)
            readAll(stream, end);
    for (auto* pair : {&cornerSize, &treadCurve, &starterDepth, &starterWidth})
        readAll(stream, *pair);
    stream >> starterCount;
    readAll(stream, outlineSideLine);
    readAll(stream, cornerRadius);
    stream >> flags >> landingRailHeight;
    readAll(stream, landingSideValue);
    stream >> symbolChoice;
}
