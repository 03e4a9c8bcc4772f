#pragma once
// AutomaticDimensionDefaults: the default set that governs the dimensions the program generates for the
// exterior of a plan (type code 304): the layer they go on, whether an overall dimension is added, the
// distances at which the lines are placed, the smallest room that is dimensioned and which objects are
// located (the locate bits of DimensionBitIndex).
//
// A new set: the default layer ("Dimensions,  Automatic", -2), an overall dimension, a maximum depth of 192 in,
// a line spacing of 18 in, a first line 38 in out, a minimum room area of 10 and the locate bits 5 and 9 (0x220).
//
// Stream record (little-endian, always written whole): LayerID record, uint8 overall dimension,
// [uint8 mark openings: read below 1813 only], double maximum depth, double line spacing, double first line
// offset, double minimum room area, [uint32 locate settings: read above 1812].

#include <bitset>
#include <cstdint>

#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Dimension/DimensionBitIndex.h"

class AutomaticDimensionDefaults : public DefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 304;
    // The built-in layer "Dimensions,  Automatic".
    static constexpr std::int32_t kAutomaticDimensionLayer = -2;
    static constexpr std::uint32_t kDefaultLocateSettings = 0x220;
    // The last version whose record carries the single mark-openings byte in place of the locate settings.
    static constexpr int kLastWithMarkOpeningsByte = 1812;

    AutomaticDimensionDefaults();
    ~AutomaticDimensionDefaults() override;

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    LayerID getDefaultLayerIndex() const override;
    LayerID getRawLayerIndex() const override { return rawLayerIndex; }
    void setRawLayerIndex(LayerID layer) override { rawLayerIndex = layer; }

    bool getCreateOverallDimension() const { return createOverallDimension; }
    void setCreateOverallDimension(bool create) { createOverallDimension = create; }
    double getMaximumDepth() const { return maximumDepth; }
    void setMaximumDepth(double depth) { maximumDepth = depth; }
    double getLineSpacing() const { return lineSpacing; }
    void setLineSpacing(double spacing) { lineSpacing = spacing; }
    double getFirstLineOffset() const { return firstLineOffset; }
    void setFirstLineOffset(double offset) { firstLineOffset = offset; }
    // In square feet, or square metres in metric plans.
    double getMinimumRoomArea() const { return minimumRoomArea; }
    void setMinimumRoomArea(double area) { minimumRoomArea = area; }

    // One locate bit; an index outside 0 to 31 throws std::out_of_range.
    bool getLocateObjectSetting(DimensionBitIndex bit) const;
    void setLocateObjectSetting(DimensionBitIndex bit, bool on);
    std::uint32_t getLocateSettings() const { return static_cast<std::uint32_t>(locateSettings.to_ulong()); }
    // Whether any of the opening bits (5 to 8) is set.
    bool getMarkOpenings() const;
    // The single switch of old files: sets all four opening bits, or clears them.
    void setLegacyMarkOpenings(bool mark);

private:
    LayerID rawLayerIndex{kDefaultLayer};
    bool createOverallDimension = true;
    double maximumDepth;
    double lineSpacing;
    double firstLineOffset;
    double minimumRoomArea = 10.0;
    std::bitset<32> locateSettings{kDefaultLocateSettings};
};
