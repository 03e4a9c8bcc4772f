#include "source/Room/LegacyRoomParam.h"

#include "ZKCommon/IO/StreamReading.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

namespace legacy_room_param {

constexpr int kFirstVersionWithoutPadding = 300;
constexpr int kLastVersionWithRelativeStemWall = 320;
constexpr int kFirstVersionWithLayerThicknesses = 407;
constexpr int kFirstVersionWithMaterialSlots89 = 409;
constexpr int kFirstVersionWithFourMaterials = 411;
constexpr int kFirstVersionWithSixGroupValues = 411;
constexpr int kFirstVersionWithGroups = 433;
constexpr int kFirstVersionWithLegacyFlags = 616;
constexpr int kFirstVersionWithMoldings = 653;
constexpr int kFirstVersionWithWideLengths = 900;
constexpr int kFirstVersionWithMoldingArray = 1094;
constexpr int kFirstVersionWithReservedThickness = 1299;
constexpr int kFirstVersionWithDeck = 1337;
constexpr int kFirstVersionWithoutFinishData = 1616;
constexpr int kFirstVersionWithoutReserved = 1626;
constexpr int kFirstVersionWithoutFlags = 1671;
constexpr int kFirstVersionWithoutLengths = 1672;
constexpr int kFirstVersionWithoutMoldings = 1679;
constexpr int kFirstVersionWithoutWallMaterials = 1709;
constexpr int kFirstVersionWithoutDeck = 1710;

using stream_reading::readValue;

std::int32_t readLength(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithWideLengths)
        return readValue<std::int32_t>(stream);
    const auto narrow = readValue<std::int16_t>(stream);
    return narrow == LegacyRoomParam::kInherit16 ? LegacyRoomParam::kInherit32 : narrow;
}

std::int16_t readMaterial(baseIOStream& stream)
{
    const auto material = readValue<std::int16_t>(stream);
    return material == -1 ? LegacyRoomParam::kNoMaterial : material;
}

std::int16_t rounded(double steps)
{
    return static_cast<std::int16_t>(steps + (steps < 0 ? -0.5 : 0.5));
}

} // namespace legacy_room_param

LegacyRoomParam::LegacyRoomParam(bool withDefaults)
    : ceilingHeight(withDefaults ? legacy_room_param::rounded(97.125 * sm_inch) : kInherit32),
      floorElevation(withDefaults ? 0 : kInherit32),
      stemWallHeight(withDefaults ? 24 * sm_inch : kInherit32),
      floorLayerThickness(withDefaults ? 0 : kInherit16),
      baseMoldingSize(withDefaults ? legacy_room_param::rounded(5.5 * sm_inch) : kInherit16),
      baseMoldingHeight(withDefaults ? 0 : kInherit16),
      chairRailSize(withDefaults ? 0 : kInherit16),
      chairRailHeight(withDefaults ? static_cast<std::int16_t>(36 * sm_inch) : kInherit16),
      crownMoldingSize(withDefaults ? 0 : kInherit16),
      crownMoldingHeight(withDefaults ? static_cast<std::int16_t>(96 * sm_inch) : kInherit16)
{
    const std::int16_t unsetSlot = withDefaults ? kNoMaterial : kInheritMaterial;
    materials = {kInheritMaterial, unsetSlot, unsetSlot, kInheritMaterial};
    for (Group& group : kindMaterials)
        group = {kInheritMaterial, unsetSlot, unsetSlot, unsetSlot, unsetSlot, kInherit16};
    wallMaterials.fill(kInheritMaterial);
    moldingMaterials.fill(kInheritMaterial);
    ensureMoldings();
}

LegacyRoomParam::LegacyRoomParam(const LegacyRoomParam& other)
    : Streamable(other),
      flags(other.flags),
      ceilingHeight(other.ceilingHeight),
      floorElevation(other.floorElevation),
      reservedLength(other.reservedLength),
      stemWallHeight(other.stemWallHeight),
      floorLayerThickness(other.floorLayerThickness),
      floorFramingDepth(other.floorFramingDepth),
      ceilingLayerThickness(other.ceilingLayerThickness),
      reservedThickness(other.reservedThickness),
      baseMoldingSize(other.baseMoldingSize),
      baseMoldingHeight(other.baseMoldingHeight),
      chairRailSize(other.chairRailSize),
      chairRailHeight(other.chairRailHeight),
      crownMoldingSize(other.crownMoldingSize),
      crownMoldingHeight(other.crownMoldingHeight),
      materials(other.materials),
      kindMaterials(other.kindMaterials),
      wallMaterials(other.wallMaterials),
      moldingMaterials(other.moldingMaterials),
      legacyFlagA(other.legacyFlagA),
      legacyFlagB(other.legacyFlagB),
      deck(other.deck ? std::make_unique<DeckProperties>(*other.deck) : nullptr)
{
    moldings.resize(other.moldings.getCount());
    for (long i = 0; i < other.moldings.getCount(); ++i)
        if (const moldingObject* molding = other.moldings.getAt(i))
            moldings.setAt(i, molding->makeCopy());
}

LegacyRoomParam::~LegacyRoomParam()
{
    moldings.deleteAll();
}

void LegacyRoomParam::ensureMoldings()
{
    for (long index = 0; index < 3; ++index) {
        if (moldings.isOccupied(index))
            continue;
        auto* entry = new moldingObject();
        entry->setSequence(index);
        moldings.setAt(index, entry);
    }
}

baseIOStream& LegacyRoomParam::read(baseIOStream& stream)
{
    using namespace legacy_room_param;
    const int version = stream.getVersion();
    if (version < kFirstVersionWithoutFlags)
        stream >> flags;
    readLengths(stream);
    if (version < kFirstVersionWithoutMoldings)
        stream >> baseMoldingSize >> baseMoldingHeight >> chairRailSize >> chairRailHeight >> crownMoldingSize >>
            crownMoldingHeight;
    if (version < kFirstVersionWithoutPadding)
        stream.skip(12);
    readMaterials(stream);
    if (version < kFirstVersionWithoutPadding)
        stream.skip(20);
    if (version >= kFirstVersionWithLegacyFlags && version < kFirstVersionWithoutFinishData)
        stream >> legacyFlagA >> legacyFlagB;
    if (version >= kFirstVersionWithDeck && version < kFirstVersionWithoutDeck && readValue<std::uint8_t>(stream) != 0) {
        deck = std::make_unique<DeckProperties>();
        deck->read(stream);
    }
    readMoldings(stream);
    return stream;
}

void LegacyRoomParam::readLengths(baseIOStream& stream)
{
    using namespace legacy_room_param;
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithoutLengths)
        return;
    ceilingHeight = readLength(stream);
    floorElevation = readLength(stream);
    if (version < kFirstVersionWithoutReserved)
        reservedLength = readLength(stream);
    readLength(stream);
    stemWallHeight = readLength(stream);
    if (version <= kLastVersionWithRelativeStemWall && stemWallHeight != kInherit32)
        stemWallHeight = std::abs(stemWallHeight) - 12 * sm_inch;
    if (version >= kFirstVersionWithLayerThicknesses && version < kFirstVersionWithoutFinishData)
        stream >> floorLayerThickness >> floorFramingDepth >> ceilingLayerThickness;
    if (version >= kFirstVersionWithReservedThickness && version < kFirstVersionWithoutReserved)
        stream >> reservedThickness;
}

void LegacyRoomParam::readMaterials(baseIOStream& stream)
{
    using namespace legacy_room_param;
    const int version = stream.getVersion();
    if (version < kFirstVersionWithoutFinishData) {
        const int slots = version < kFirstVersionWithMaterialSlots89 ? 1 : version < kFirstVersionWithFourMaterials ? 3 : 4;
        for (int i = 0; i < slots; ++i)
            materials[static_cast<std::size_t>(i)] = readMaterial(stream);
        const int groups = version < kFirstVersionWithGroups ? 1 : kGroupCount;
        const int values = version < kFirstVersionWithLayerThicknesses ? 1
                           : version < kFirstVersionWithSixGroupValues ? 4
                                                                        : kGroupSize;
        for (int group = 0; group < groups; ++group)
            for (int value = 0; value < values; ++value)
                kindMaterials[static_cast<std::size_t>(group)][static_cast<std::size_t>(value)] = readMaterial(stream);
    }
    if (version < kFirstVersionWithGroups) {
        wallMaterials[0] = readMaterial(stream);
        moldingMaterials[0] = readMaterial(stream);
        return;
    }
    if (version < kFirstVersionWithoutWallMaterials)
        for (std::int16_t& material : wallMaterials)
            material = readMaterial(stream);
    if (version < kFirstVersionWithoutMoldings)
        for (std::int16_t& material : moldingMaterials)
            material = readMaterial(stream);
}

void LegacyRoomParam::readMoldings(baseIOStream& stream)
{
    using namespace legacy_room_param;
    const int version = stream.getVersion();
    if (version < kFirstVersionWithMoldings || version >= kFirstVersionWithoutMoldings)
        return;
    if (version < kFirstVersionWithMoldingArray && readValue<std::uint8_t>(stream) == 0)
        return;
    moldings.deleteAll();
    moldings.read(stream);
    if (version < kFirstVersionWithMoldingArray)
        ensureMoldings();
}
