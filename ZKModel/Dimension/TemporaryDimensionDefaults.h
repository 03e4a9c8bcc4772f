#pragma once
// TemporaryDimensionDefaults: the settings of the temporary dimensions that an edit shows while an object is
// selected: how walls and openings are located, and inside which objects (CAD objects, roof planes, cabinets,
// terrain) marks may be placed. From the locate settings of the current dimension defaults it builds the
// locate bits of one temporary dimension (the bit numbering of DimensionBitIndex).
//
// A new record: the wall flag set for walls and openings, no side bit for walls, side 2 (bit 11) for openings,
// no side override, a search distance of 48 and marks inside roof planes only.
//
// Stream record (embedded, little-endian): uint8 wall flag for walls, uint8 wall flag for openings, int32 wall
// side for walls, int32 wall side for openings, uint8 override wall sides (read above 1496), uint8 inside bits
// (read above 1645). The search distance is not stored.
//
// The plan's general information owns its record; the model library sees the general information only as an
// incomplete type, so it reaches the record through a lookup that the program installs at start-up (tests
// install their own).

#include <bitset>
#include <cstdint>
#include <functional>

class baseIOStream;
class genPlanInfo;

class TemporaryDimensionDefaults
{
public:
    using Lookup = std::function<const TemporaryDimensionDefaults*(const genPlanInfo&)>;
    // Which side of a wall a temporary dimension marks (the walls' own numbering): 0 adds no side bit, 1 adds
    // bit 12, any other value bit 11.
    using wallSide = std::int32_t;

    static constexpr int kLastWithoutWallSettings = 1496;
    static constexpr int kLastWithoutInsideBits = 1645;

    // Sets the five wall fields in this order.
    void updateWallLocateSettings(bool forWalls, bool forOpenings, wallSide sideForWalls, wallSide sideForOpenings,
                                  bool overrideSides);
    bool getWallFlagForWalls() const { return wallFlagForWalls; }
    bool getWallFlagForOpenings() const { return wallFlagForOpenings; }
    wallSide getWallSideForWalls() const { return wallSideForWalls; }
    wallSide getWallSideForOpenings() const { return wallSideForOpenings; }
    bool getOverrideWallSides() const { return overrideWallSides; }
    double getSearchDistance() const { return searchDistance; }

    bool getMarkCADInside() const { return markInside.test(kInsideCAD); }
    void setMarkCADInside(bool inside) { markInside.set(kInsideCAD, inside); }
    bool getMarkRoofPlaneInside() const { return markInside.test(kInsideRoofPlane); }
    void setMarkRoofPlaneInside(bool inside) { markInside.set(kInsideRoofPlane, inside); }
    bool getMarkCabinetInside() const { return markInside.test(kInsideCabinet); }
    void setMarkCabinetInside(bool inside) { markInside.set(kInsideCabinet, inside); }
    bool getMarkTerrainInside() const { return markInside.test(kInsideTerrain); }
    void setMarkTerrainInside(bool inside) { markInside.set(kInsideTerrain, inside); }

    // The locate bits of one temporary dimension of each kind, from `in`, the locate settings of the current
    // dimension defaults; `out` is replaced.
    void makeLocateBitsWall(const std::bitset<32>& in, std::bitset<32>& out) const;
    void makeLocateBitsOpening(const std::bitset<32>& in, std::bitset<32>& out) const;
    void makeLocateBitsCabinet(const std::bitset<32>& in, std::bitset<32>& out) const;
    void makeLocateBitsCADObject(const std::bitset<32>& in, std::bitset<32>& out) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    // The record of the plan information; null when no lookup is installed or the information has none.
    static const TemporaryDimensionDefaults* of(const genPlanInfo& info);
    // An empty lookup uninstalls.
    static void installLookup(Lookup lookup);

private:
    static constexpr std::size_t kInsideCAD = 0;
    static constexpr std::size_t kInsideRoofPlane = 1;
    static constexpr std::size_t kInsideCabinet = 2;
    static constexpr std::size_t kInsideTerrain = 3;

    // Bits 10 (override), 11 and 12 (sides) of a wall or opening dimension.
    void setWallSideBits(wallSide side, std::bitset<32>& out) const;

    bool wallFlagForWalls = true;
    bool wallFlagForOpenings = true;
    wallSide wallSideForWalls = 0;
    wallSide wallSideForOpenings = 2;
    bool overrideWallSides = false;
    double searchDistance = 48.0;
    std::bitset<8> markInside{1u << kInsideRoofPlane};
};
