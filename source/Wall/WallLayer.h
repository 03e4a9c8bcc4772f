#pragma once
// WallLayer: one material layer of a wall part: layer `index` of the part's wall type, the slab between the
// type's lines index and index + 1. Its material, fill and insulation come from the wall type; the stored
// ObjectLayer fields are kept and written as they are. The state flag of the base is the framing mark that
// the wall-framing builder sets and tests; invalidating the solid clears it and forgets the profile.
//
// Record: the ObjectLayer record; streams before 1745 hold an int32 index and the framing-mark byte only.
//
// The elevation profile and the solid are built by the layer-profile code; until a profile is made the layer
// has none (and an empty solid).

#include "ZKModel/Shape/ObjectLayer.h"

#include <memory>

class MaterialLayer;
class WallPart;
class polyLineS2;

class WallLayer : public ObjectLayer
{
public:
    // The first stream version whose layers are whole ObjectLayer records.
    static constexpr int kFirstVersionWithObjectLayerRecord = 1745;

    WallLayer();
    // Copies the stored fields; the copy has no solid, no owner, no profile.
    WallLayer(const WallLayer& other);
    // Used when the part's layer vector grows: keeps the framing mark, the owner and the profile (the solid is
    // built again on demand).
    WallLayer(WallLayer&& other) noexcept;
    WallLayer& operator=(const WallLayer&) = delete;
    ~WallLayer() override;

    WallPart* getOwnerPart() const { return owner; }
    void setOwner(WallPart* part) { owner = part; }
    bool getFramingMark() const { return getStateFlag(); }
    void setFramingMark(bool mark) { setStateFlag(mark); }
    bool isBuildingSideFaces() const { return buildingSideFaces; }
    const polyLineS2* getProfile() const { return profile.get(); }

    // ---- Place in the part
    bool isMainLayer() const;
    bool isFirstLayer() const { return getLayerIndex() == 0; }
    bool isLastLayer() const;
    // 0 before the main layer, 1 after it, 4 for the main layer.
    short getSide() const;
    double getLayerWidth() const;
    // The offset of the layer's inner line from the wall's base line (its outer line with `outer`).
    double getFaceOffset(bool outer) const;

    // ---- ObjectLayer
    // Framing 6 for the main layer, wall board 12 on side 1, siding 7 on side 0.
    short getMaterialCategory() const override;
    // For a side-0 layer the next layer; for the others the previous one; null at the ends.
    ObjectLayer* getNeighbourLayer() const override;
    // The area of the profile; 0 without one. (Clipping to an outline comes with the profile code.)
    double calcAreaOfThinLayer(polyLine* clip) const override;
    void buildSolid() const override;
    ModelObject* getOwner() const override { return nullptr; }
    bool hasSheetFasteners() const override { return false; }
    const FillObject& getFillObject() const override;
    short getMaterialIndex() const override;
    void invalidateSolid() override;
    bool isInsulation() const;

    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const { ObjectLayer::write(stream); }

private:
    const MaterialLayer& typeLine() const;

    WallPart* owner = nullptr;
    std::unique_ptr<polyLineS2> profile;
    bool buildingSideFaces = false;
};
