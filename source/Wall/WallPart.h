#pragma once
// WallPart: one part of a wall: its main part, the second (lower) part of a pony wall, or, as FootingWallPart,
// the footing under a foundation wall. A part holds the index of its wall type in the document's list, its
// lateral offset from the wall's base line, one WallLayer per layer of the wall type, and the wall's cached
// plan line list for the part.
//
// Part kinds (asked of the wall, by identity): 0 the main part of a wall without second part, 1 the main part
// of a pony wall, 2 the second part, 3 the footing. The line i of a part (0 to n for n layers; past n: n)
// lies at offset + lineOffset(i) - width / 2 from the wall's base line.
//
// Record (little-endian, stream version v): int16 wall type; v 1312..1635 double legacy thickness, before
// 1312 int16 in fractions; from 1316 double offset, before int16 in half-fractions; v 1448 two bytes skipped;
// from 1462 int32 layer count and the layers (numbered by position before 1747). The footing adds from 1738
// four flag bytes (auto offset, foundation drawing, join at ends, no step cut-outs) and double depth, and
// from 1821 an int32 count of height entries and the entries.
//
// The layer vector is resized only on the user-interface thread (a parallel build reads the layers and may
// hold references to them); both caches are filled under their own lock.

#include "ZKModel/Wall/WallHigh.h"
#include "ZKModel/Wall/WallPartDLLInterface.h"
#include "source/Wall/WallLayer.h"
#include "source/Wall/WallLineList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class Wall;
class baseIOStream;
class genPlanInfo;

class WallPart : public WallPartDLLInterface
{
public:
    WallPart() = default;
    // Copies the wall type, thicknesses, offset, line list and layers; no owner (the wall sets it).
    WallPart(const WallPart& other);
    // The same, keeping the owner, with the layers numbered 0, 1, 2, ...
    WallPart& operator=(const WallPart& other);
    ~WallPart() override;

    // ---- WallPartDLLInterface
    double getWidth() const override;
    const MaterialLayers& getMaterialLayers() const override;
    double getOffset(short code) const override;
    void setManager(managedDocument* document) override;

    Wall* getOwner() const { return owner; }
    void setOwner(Wall* wall) { owner = wall; }
    std::int16_t getWallTypeIndex() const { return wallTypeIndex; }
    void setWallTypeIndex(std::int16_t index) { wallTypeIndex = index; }
    double getLegacyThickness() const { return legacyThickness; }
    void setLegacyThickness(double thickness) { legacyThickness = thickness; }
    double getPartOffset() const { return offset; }
    void setPartOffset(double newOffset) { offset = newOffset; }

    // The kind (table above); 0 without a wall.
    short getKind() const;
    // The height code that bounds the part at its top (or bottom): 1 wall top, 2 wall bottom, 5 the pony
    // wall's split height, 16 the footing's bottom.
    short getHeightCode(bool top) const;
    // The offset of line i of the part.
    double getBoundaryOffset(unsigned line) const;
    // The offset of a line counted from the main layer: side 0 line max(main - count, 0), side 1 line
    // min(main + count + 1, n); a count of 100 reaches the outer surface.
    double getLineOffset(short side, unsigned count) const;

    // ---- Layers
    // Gives the part one layer per layer of its wall type, each pointing at the part under its own index.
    void syncLayers();
    std::size_t getLayerCount();
    // Layer i; past the end the part's fallback layer, pointing at the part under index i.
    WallLayer& getLayer(unsigned i);
    WallLayer& getMainLayer();
    void invalidateSolids();
    // With flag set the layers are first brought in line with the wall type.
    void markLayers(bool flag);
    bool hasUnmarkedLayer();

    // ---- Line list
    // The list, made by `fill` when it is not valid.
    const WallLineList& getLineList(const std::function<void(WallPart&, WallLineList&)>& fill);
    void invalidateLineList();
    void assignLineList(const WallLineList& other);

    // The part takes the same wall type in the destination document (found or added there).
    void remapWallType(const genPlanInfo* fromInfo, genPlanInfo* toInfo);

    virtual void write(baseIOStream& stream) const;
    virtual void read(baseIOStream& stream);

protected:
    // The plan information of the wall's floor; null without one.
    genPlanInfo* getPlanInfo() const;

private:
    void renumberLayers();
    void readLayers(baseIOStream& stream);

    Wall* owner = nullptr;
    std::int16_t wallTypeIndex = 0;
    double legacyThickness = 0.0;
    double offset = 0.0;
    std::mutex lineListLock;
    WallLineList lineList;
    std::mutex layerLock;
    std::vector<WallLayer> layers;
    std::unique_ptr<WallLayer> fallbackLayer;
};

class FootingWallPart : public WallPart
{
public:
    static constexpr int kFirstVersionWithFootingFlags = 1738;
    static constexpr int kFirstVersionWithFootingHeights = 1821;

    FootingWallPart();
    FootingWallPart(const FootingWallPart& other) = default;
    ~FootingWallPart() override;

    void setManager(managedDocument* document) override;

    bool isAutoOffset() const { return autoOffset; }
    void setAutoOffset(bool on) { autoOffset = on; }
    bool getFoundationDrawMode() const { return foundationDrawMode; }
    void setFoundationDrawMode(bool on) { foundationDrawMode = on; }
    bool getJoinAtEnds() const { return joinAtEnds; }
    void setJoinAtEnds(bool on) { joinAtEnds = on; }
    bool getNoStepCutouts() const { return noStepCutouts; }
    void setNoStepCutouts(bool on) { noStepCutouts = on; }
    double getDepth() const { return depth; }
    void setDepth(double value) { depth = value; }
    WallHighList& getHeights() { return heights; }
    const WallHighList& getHeights() const { return heights; }
    // The footing takes the one-layer "Footing" type of that width from the document's list.
    void setWidth(double width);

    void write(baseIOStream& stream) const override;
    void read(baseIOStream& stream) override;

private:
    bool autoOffset = false;
    bool foundationDrawMode = false;
    bool joinAtEnds = true;
    bool noStepCutouts = false;
    double depth;
    WallHighList heights;
};
