// The wall's record (object type 6), in writing order:
//
//   ModelObject part; base line (an object, a Line); wallHighs count (int32); end offsets (2 doubles); roof
//   option bytes (roofOption0, fullGableWall, highShedGableWall, kneeWall, extendSlopeDownward,
//   useTopHeightList, useBottomHeightList, roofOptionExtra); wallHighs, topHeightList, bottomHeightList (each
//   int32 count and the entries); main part; second part and footing (each a presence byte and the body);
//   materials-list components; railing data; materials; planIndex (int32); 19 option bytes; triStateSetting
//   (int32); 7 option bytes; overlapping walls (int32 count, 16-byte references); 2 option bytes; roof
//   pitches (2 x int16); roof values A, B (2 x int32); surface materials (2 x int16); wallFlags (int32);
//   optional wall type (presence byte, int16); second layer; baluster, post and second post (each a presence
//   byte and an object); openings (int32 count, objects); joints (int32 count, each one more than the joint's
//   index in the floor's joint table, 0 for none); wall coverings (int32 count, bodies); roof length, values C
//   and D (int32 each); roof flag (byte); attached objects (int32 count, each a presence byte and an object);
//   displayedPart (int32); valueF (int32).
//
// Streams from version 1803 on are read (before 1821 without the top and bottom height lists); older ones are
// refused as bad data rather than read into the wrong fields.

#include "source/Wall/Wall.h"

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/StreamReading.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/Plan.h"
#include "source/Wall/WallPart.h"

#include <stdexcept>

namespace wall_stream {

using stream_reading::readValue;

// The smallest stored entries, for checking counts against the bytes left.
constexpr std::size_t kWallHighBytes = 2 + 1 + 2 + 16 + 4 * 8 + 2 * 2;
constexpr std::size_t kReferenceBytes = 16;
constexpr std::size_t kObjectBytes = 2;
constexpr std::size_t kJointBytes = 4;
constexpr std::size_t kCoveringBytes = 16 + 8 + 8 + 2 + 1;
constexpr std::size_t kPresenceBytes = 1;
constexpr std::int32_t kUndeterminedSetting = 2;

// Versions where the record changed.
constexpr int kFirstVersionWithTopBottomLists = 1821;

std::size_t readCount(baseIOStream& stream, std::size_t bytesPerEntry)
{
    const auto count = readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, bytesPerEntry);
    return static_cast<std::size_t>(count);
}

void writeHighList(baseIOStream& stream, const WallHighList& list)
{
    stream << static_cast<std::int32_t>(list.size());
    for (const WallHigh& entry : list)
        entry.write(stream);
}

void readHighList(baseIOStream& stream, WallHighList& list)
{
    list.assign(readCount(stream, kWallHighBytes), WallHigh());
    for (WallHigh& entry : list)
        entry.read(stream);
}

void writeOptionalObject(baseIOStream& stream, lobject* object)
{
    stream << (object != nullptr);
    if (object != nullptr)
        object->writeObject(stream, true);
}

std::unique_ptr<lobject> readOptionalObject(baseIOStream& stream)
{
    if (!readValue<bool>(stream))
        return nullptr;
    return std::unique_ptr<lobject>(StreamableFactory::readObjectAs<lobject>(stream, true));
}

template <class Part>
void writeOptionalPart(baseIOStream& stream, const Part* part)
{
    stream << (part != nullptr);
    if (part != nullptr)
        part->write(stream);
}

template <class Part>
std::unique_ptr<Part> readOptionalPart(baseIOStream& stream, Wall& owner)
{
    if (!readValue<bool>(stream))
        return nullptr;
    auto part = std::make_unique<Part>();
    part->setOwner(&owner);
    part->read(stream);
    return part;
}

void writeBytes(baseIOStream& stream, std::initializer_list<bool> values)
{
    for (const bool value : values)
        stream << value;
}

void readBytes(baseIOStream& stream, std::initializer_list<bool*> values)
{
    for (bool* const value : values)
        stream >> *value;
}

std::int32_t storedJointNumber(const WallVertex& vertex)
{
    return vertex.getVertexIndex() >= 0 ? vertex.getVertexIndex() + 1 : 0;
}

} // namespace wall_stream

baseIOStream& Wall::write(baseIOStream& stream)
{
    using namespace wall_stream;
    ModelObject::write(stream);
    baseLine->writeObject(stream, true);
    stream << static_cast<std::int32_t>(wallHighs.size()) << endOffsets[0] << endOffsets[1];
    writeBytes(stream, {settings.roofOption0, settings.fullGableWall, settings.highShedGableWall, settings.kneeWall,
                        settings.extendSlopeDownward, useTopHeightList, useBottomHeightList, settings.roofOptionExtra});
    writeHighList(stream, wallHighs);
    writeHighList(stream, topHeightList);
    writeHighList(stream, bottomHeightList);
    writeParts(stream);
    materialListComponentObj::write(stream);
    RailingObject::write(stream);
    MaterialObject::write(stream);
    stream << planIndex;
    writeOptions(stream);
    stream << settings.roofPitchLower << settings.roofPitchUpper << settings.roofValueA << settings.roofValueB
           << settings.surfaceMaterial0 << settings.surfaceMaterial1 << settings.wallFlags;
    stream << settings.optionalWallType.has_value();
    if (settings.optionalWallType)
        stream << *settings.optionalWallType;
    settings.secondLayer.write(stream);
    writeAttachments(stream);
    stream << settings.displayedPart << settings.valueF;
    return stream;
}

void Wall::writeParts(baseIOStream& stream)
{
    mainPart->write(stream);
    wall_stream::writeOptionalPart(stream, secondPart.get());
    wall_stream::writeOptionalPart(stream, footing.get());
}

void Wall::writeOptions(baseIOStream& stream)
{
    const WallSettings& s = settings;
    wall_stream::writeBytes(stream, {s.invisible, s.beam, s.oneSided, s.optionBit2, s.noRoomDefinition, s.optionBit4,
                                     s.foundationWall, s.railing, s.optionBit7, s.optionBit9, s.optionBit11,
                                     s.optionBit12, s.optionBit13, s.optionBit14, s.optionBit15, s.optionBit16,
                                     s.optionBit17, s.retainingWall, s.optionBit19});
    stream << s.triStateSetting;
    wall_stream::writeBytes(stream, {s.optionBit22, s.optionBit23, s.optionBit24, s.optionBit25, s.optionBit26,
                                     s.optionBit27, s.optionBit28});
    stream << static_cast<std::int32_t>(overlappingWalls.size());
    for (const SmartID& reference : overlappingWalls)
        reference.write(stream);
    wall_stream::writeBytes(stream, {s.optionBit29, s.optionBit30});
}

void Wall::writeAttachments(baseIOStream& stream)
{
    using namespace wall_stream;
    writeOptionalObject(stream, railingBaluster.get());
    writeOptionalObject(stream, railingPost.get());
    writeOptionalObject(stream, railingPostB.get());
    stream << static_cast<std::int32_t>(openings.size());
    for (const auto& opening : openings)
        opening->writeObject(stream, true);
    stream << static_cast<std::int32_t>(vertices.size());
    for (const auto& vertex : vertices)
        stream << storedJointNumber(*vertex);
    stream << static_cast<std::int32_t>(wallcoverings.size());
    for (Wallcovering& covering : wallcoverings)
        covering.write(stream);
    stream << settings.roofLength << settings.roofValueC << settings.roofValueD << settings.roofFlag;
    stream << static_cast<std::int32_t>(attachedObjects.size());
    for (const auto& object : attachedObjects)
        writeOptionalObject(stream, object.get());
}

baseIOStream& Wall::read(baseIOStream& stream)
{
    if (stream.getVersion() < kFirstReadableVersion)
        throw baseIOStream::badFormat;
    ModelObject::read(stream);
    releaseVertices();
    readLineAndHeights(stream);
    readParts(stream);
    materialListComponentObj::read(stream);
    RailingObject::read(stream);
    MaterialObject::read(stream);
    stream >> planIndex;
    readOptions(stream);
    readRoofAndMaterials(stream);
    settings.secondLayer.read(stream);
    readAttachments(stream);
    stream >> settings.displayedPart >> settings.valueF;
    return stream;
}

void Wall::readLineAndHeights(baseIOStream& stream)
{
    using namespace wall_stream;
    Line* const line = StreamableFactory::readObjectAs<Line>(stream, true);
    baseLine.reset(line != nullptr ? line : new Line());
    stream.skip(4); // the entry count, repeated by the list itself
    stream >> endOffsets[0] >> endOffsets[1];
    readBytes(stream, {&settings.roofOption0, &settings.fullGableWall, &settings.highShedGableWall, &settings.kneeWall,
                       &settings.extendSlopeDownward, &useTopHeightList, &useBottomHeightList,
                       &settings.roofOptionExtra});
    readHighList(stream, wallHighs);
    if (stream.getVersion() >= kFirstVersionWithTopBottomLists) {
        readHighList(stream, topHeightList);
        readHighList(stream, bottomHeightList);
    }
}

void Wall::readParts(baseIOStream& stream)
{
    mainPart->read(stream);
    secondPart = wall_stream::readOptionalPart<WallPart>(stream, *this);
    footing = wall_stream::readOptionalPart<FootingWallPart>(stream, *this);
}

void Wall::readOptions(baseIOStream& stream)
{
    using namespace wall_stream;
    WallSettings& s = settings;
    readBytes(stream, {&s.invisible, &s.beam, &s.oneSided, &s.optionBit2, &s.noRoomDefinition, &s.optionBit4,
                       &s.foundationWall, &s.railing, &s.optionBit7, &s.optionBit9, &s.optionBit11, &s.optionBit12,
                       &s.optionBit13, &s.optionBit14, &s.optionBit15, &s.optionBit16, &s.optionBit17,
                       &s.retainingWall, &s.optionBit19});
    stream >> s.triStateSetting;
    if (s.triStateSetting < 0 || s.triStateSetting > kUndeterminedSetting)
        s.triStateSetting = kUndeterminedSetting;
    readBytes(stream, {&s.optionBit22, &s.optionBit23, &s.optionBit24, &s.optionBit25, &s.optionBit26,
                       &s.optionBit27, &s.optionBit28});
    overlappingWalls.assign(readCount(stream, kReferenceBytes), SmartID());
    for (SmartID& reference : overlappingWalls)
        reference.read(stream);
    readBytes(stream, {&s.optionBit29, &s.optionBit30});
}

void Wall::readRoofAndMaterials(baseIOStream& stream)
{
    stream >> settings.roofPitchLower >> settings.roofPitchUpper >> settings.roofValueA >> settings.roofValueB >>
        settings.surfaceMaterial0 >> settings.surfaceMaterial1 >> settings.wallFlags;
    settings.optionalWallType.reset();
    if (wall_stream::readValue<bool>(stream))
        settings.optionalWallType = wall_stream::readValue<std::int16_t>(stream);
}

void Wall::readAttachments(baseIOStream& stream)
{
    using namespace wall_stream;
    railingBaluster = readOptionalObject(stream);
    railingPost = readOptionalObject(stream);
    railingPostB = readOptionalObject(stream);
    deleteOpenings();
    for (std::size_t n = readCount(stream, kObjectBytes); n > 0; --n)
        if (lobject* const opening = StreamableFactory::readObjectAs<lobject>(stream, true))
            openings.emplace_back(opening);
    readJoints(stream);
    wallcoverings.assign(readCount(stream, kCoveringBytes), Wallcovering());
    for (Wallcovering& covering : wallcoverings) {
        covering.read(stream);
        covering.setOwnerWall(this);
    }
    stream >> settings.roofLength >> settings.roofValueC >> settings.roofValueD >> settings.roofFlag;
    deleteAttachedObjects();
    for (std::size_t n = readCount(stream, kPresenceBytes); n > 0; --n)
        if (std::unique_ptr<lobject> object = readOptionalObject(stream))
            attachedObjects.push_back(std::move(object));
}

// Joint numbers name entries of the floor's joint table; a number outside it is a range error.
void Wall::readJoints(baseIOStream& stream)
{
    const plan* const floor = stream.getReadingContext().currentPlan;
    for (std::size_t n = wall_stream::readCount(stream, wall_stream::kJointBytes); n > 0; --n) {
        const auto number = wall_stream::readValue<std::int32_t>(stream);
        if (number == 0)
            continue;
        const std::size_t tableSize = floor != nullptr ? floor->getVertexTable().size() : 0;
        if (number < 0 || static_cast<std::size_t>(number) > tableSize)
            throw std::out_of_range("wall joint number outside the floor's joint table");
        addWallVertex(floor->getVertexTable()[static_cast<std::size_t>(number) - 1]);
    }
    if (vertices.empty()) {
        addEndJoint(baseLine->getLoc(0));
        addEndJoint(baseLine->getLoc(1));
    }
}
