#pragma once
// MaterialLayer: one line of a layered build-up (MaterialLayers) with the properties of the layer that starts
// at it: material, fill, insulation, line style, weight and colour, and its distance from the first line.
//
// Stream form (current version): offset (double), material (int16), layer code (int32), line weight and line
// style (int16 each), line colour (ColorInfo), insulation (uint8), fill (FillObject), aux value (double), aux
// flags (uint8 each). Older versions are read by their own rules (see read).

#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/FillObject.h"

class baseIOStream;
class genPlanInfo;
class layerSpec;

class MaterialLayer
{
public:
    static constexpr std::int16_t kNoMaterial = -32768;

    MaterialLayer() = default;
    MaterialLayer(const MaterialLayer&) = default;
    MaterialLayer& operator=(const MaterialLayer&) = default;
    virtual ~MaterialLayer();

    // The shared default layer (never changed).
    static const MaterialLayer& getDefaultMaterialLayer();

    // The drawing layer's colour, weight or style where this line uses the layer's.
    const RGBColor& getLineColor(const layerSpec& layer) const;
    std::uint16_t getLineWeight(const layerSpec& layer) const;
    std::uint16_t getLineStyleNumber(const layerSpec& layer) const;

    virtual const FillObject& getFillObject() const { return fill; }
    virtual void setFillObject(const FillObject& newFill) { fill = newFill; }

    // Re-targets the material and the fill's plan pattern from the source plan information to the target.
    void updateMaterialDesc(genPlanInfo& target, const genPlanInfo& source);
    // This line (of planA) against another (of planB): the materials by description, unless skipped; line
    // style, weight, colour and the fill mapped into planB, unless skipped; the rest always.
    bool equal(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayer& other, bool skipMaterial,
               bool skipLineAndFill) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    std::int16_t lineStyleNumber = -1; // -1: the drawing layer's style
    std::int16_t lineWeight = -1;      // -1: the drawing layer's weight
    std::int16_t material = 0;
    std::int32_t layerCode = 0;
    double offset = 0.0;
    ColorInfo lineColor;
    bool highlighted = false; // transient, never stored
    bool insulation = false;
    bool legacyFlag = false;
    FillObject fill;
    double auxValue = 0.0;
    bool auxFlag1 = false;
    bool auxFlag2 = true;

private:
    void readLegacyFill(baseIOStream& stream, int lineColorIndex);
    bool sameMaterial(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayer& other) const;
    bool sameLineAndFill(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayer& other,
                         bool skipMaterial) const;
};
