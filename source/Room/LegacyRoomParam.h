#pragma once
// LegacyRoomParam: a room's parameters in the form that plan files before version 1710 stored them:
// fixed-point lengths in sm_frac steps (INT_MAX, or 32766 in 16-bit fields, means inherit), 16-bit material
// numbers (0x8000 inherit, 0x8001 none) and molding definitions. It is only ever read, never written; a room
// read from such a file keeps it for the conversion into its own settings.
//
// Record (object type 59, or inline in room records of versions 1604 to 1709): see LegacyRoomParam::read.

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

#include "ZKCommon/IO/Streamable.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Molding/moldingObject.h"
#include "source/Room/DeckProperties.h"

class LegacyRoomParam : public Streamable
{
public:
    static constexpr std::int16_t kTypeCode = 59;
    static constexpr std::int32_t kInherit32 = INT_MAX;
    static constexpr std::int16_t kInherit16 = 32766;
    static constexpr std::int16_t kInheritMaterial = static_cast<std::int16_t>(0x8000);
    static constexpr std::int16_t kNoMaterial = static_cast<std::int16_t>(0x8001);
    static constexpr int kGroupCount = 4;
    static constexpr int kGroupSize = 6;
    using Moldings = SparsePtrArray<moldingObject*>;
    using Group = std::array<std::int16_t, kGroupSize>;

    // With defaults: the values of a floor's default room (and of the object factory); without: every value
    // inherits.
    explicit LegacyRoomParam(bool withDefaults);
    LegacyRoomParam(const LegacyRoomParam& other);
    LegacyRoomParam& operator=(const LegacyRoomParam&) = delete;
    ~LegacyRoomParam() override;

    std::int16_t which() const override { return kTypeCode; }
    baseIOStream& read(baseIOStream& stream) override;
    // Writes nothing of its own: the parameters are never saved again.
    baseIOStream& write(baseIOStream& stream) override { return stream; }

    // Adds empty molding entries 0, 1 and 2 where missing, each marked with its index.
    void ensureMoldings();
    // Hands over the deck settings read from the file (none when there were none).
    std::unique_ptr<DeckProperties> takeDeck() { return std::move(deck); }

    std::int32_t flags = 0;
    std::int32_t ceilingHeight;
    std::int32_t floorElevation;
    std::int32_t reservedLength = kInherit32;
    std::int32_t stemWallHeight;
    std::int16_t floorLayerThickness;
    std::int16_t floorFramingDepth = kInherit16;
    std::int16_t ceilingLayerThickness = kInherit16;
    std::int16_t reservedThickness = kInherit16;
    std::int16_t baseMoldingSize;
    std::int16_t baseMoldingHeight;
    std::int16_t chairRailSize;
    std::int16_t chairRailHeight;
    std::int16_t crownMoldingSize;
    std::int16_t crownMoldingHeight;
    std::array<std::int16_t, 4> materials;
    std::array<Group, kGroupCount> kindMaterials;
    std::array<std::int16_t, 4> wallMaterials;
    std::array<std::int16_t, 4> moldingMaterials;
    std::uint8_t legacyFlagA = 0;
    std::uint8_t legacyFlagB = 0;
    Moldings moldings;
    std::unique_ptr<DeckProperties> deck;

private:
    void readLengths(baseIOStream& stream);
    void readMaterials(baseIOStream& stream);
    void readMoldings(baseIOStream& stream);
};
