#include "ZKModel/Material/MaterialLayer.h"

#include <memory>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/matDesc.h"

namespace material_layer_detail {

constexpr int firstVersionWithModernColors = 332;
constexpr int firstVersionWithWideFields = 900;
constexpr int firstVersionWithInsulation = 1004;
constexpr int firstVersionWithColorFlag = 1023;
constexpr int firstVersionWithoutByteDefaults = 1031;
constexpr int firstVersionWithFillObject = 1265;
constexpr int firstVersionWithDoubleOffset = 1317;
constexpr int firstVersionWithLegacyFlag = 1365;
constexpr int firstVersionWithAuxFields = 1374;
constexpr int firstVersionWithLayerCode = 1616;
constexpr int lastVersionWithLegacyFlag = 1636;

// An int16 from v900 on, an unsigned byte before.
std::int16_t readNarrowOrWide(baseIOStream& stream)
{
    if (stream.getVersion() >= firstVersionWithWideFields) {
        std::int16_t value = 0;
        stream >> value;
        return value;
    }
    std::uint8_t value = 0;
    stream >> value;
    return value;
}

bool readFlag(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value != 0;
}

GenPlanInfoDLLInterface& tableOf(const genPlanInfo& info)
{
    return *GenPlanInfoDLLInterface::of(&info);
}

} // namespace material_layer_detail

MaterialLayer::~MaterialLayer() = default;

const MaterialLayer& MaterialLayer::getDefaultMaterialLayer()
{
    static const MaterialLayer defaultLayer;
    return defaultLayer;
}

const RGBColor& MaterialLayer::getLineColor(const layerSpec& layer) const
{
    return lineColor.isDefaultColor() ? layer.getColor() : lineColor.getColorRGB();
}

std::uint16_t MaterialLayer::getLineWeight(const layerSpec& layer) const
{
    return lineWeight == -1 ? layer.getLineWeight() : static_cast<std::uint16_t>(lineWeight);
}

std::uint16_t MaterialLayer::getLineStyleNumber(const layerSpec& layer) const
{
    return lineStyleNumber == -1 ? layer.getLineType() : static_cast<std::uint16_t>(lineStyleNumber);
}

void MaterialLayer::updateMaterialDesc(genPlanInfo& target, const genPlanInfo& source)
{
    GenPlanInfoDLLInterface& targetTable = material_layer_detail::tableOf(target);
    const GenPlanInfoDLLInterface& sourceTable = material_layer_detail::tableOf(source);
    targetTable.moveMaterialIndex(material, sourceTable);
    targetTable.moveFillPattern(fill, sourceTable);
}

bool MaterialLayer::sameMaterial(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayer& other) const
{
    const std::shared_ptr<matDesc> mine = material_layer_detail::tableOf(planA).getMaterialDesc(material);
    const std::shared_ptr<matDesc> theirs = material_layer_detail::tableOf(planB).getMaterialDesc(other.material);
    if (!mine || !theirs)
        return !mine && !theirs;
    return mine == theirs || *mine == *theirs;
}

bool MaterialLayer::sameLineAndFill(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayer& other,
                                    bool skipMaterial) const
{
    if (lineStyleNumber != other.lineStyleNumber || lineWeight != other.lineWeight || lineColor != other.lineColor)
        return false;
    if (skipMaterial)
        return true;
    FillObject mapped = fill;
    return material_layer_detail::tableOf(planB).matchFillPattern(mapped, material_layer_detail::tableOf(planA)) &&
           mapped == other.fill;
}

bool MaterialLayer::equal(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayer& other,
                          bool skipMaterial, bool skipLineAndFill) const
{
    if (!skipMaterial && !sameMaterial(planA, planB, other))
        return false;
    if (!skipLineAndFill && !sameLineAndFill(planA, planB, other, skipMaterial))
        return false;
    return layerCode == other.layerCode && offset == other.offset && highlighted == other.highlighted &&
           insulation == other.insulation && auxValue == other.auxValue && auxFlag1 == other.auxFlag1 &&
           auxFlag2 == other.auxFlag2;
}

baseIOStream& MaterialLayer::write(baseIOStream& stream) const
{
    stream << offset << material << layerCode << lineWeight << lineStyleNumber;
    lineColor.write(stream);
    stream << static_cast<std::uint8_t>(insulation);
    fill.write(stream);
    stream << auxValue << static_cast<std::uint8_t>(auxFlag1) << static_cast<std::uint8_t>(auxFlag2);
    return stream;
}

baseIOStream& MaterialLayer::read(baseIOStream& stream)
{
    using namespace material_layer_detail;
    const int version = stream.getVersion();
    if (version >= firstVersionWithDoubleOffset) {
        stream >> offset;
    } else {
        std::int16_t fractions = 0;
        stream >> fractions;
        offset = fractions * sm_hfrac;
    }
    if (version >= 226) {
        stream >> material;
    } else {
        std::uint8_t narrow = 0;
        stream >> narrow;
        material = narrow;
    }
    if (version >= firstVersionWithLayerCode)
        stream >> layerCode;
    lineWeight = readNarrowOrWide(stream);
    if (version < firstVersionWithoutByteDefaults && lineWeight == 0)
        lineWeight = -1;
    lineStyleNumber = readNarrowOrWide(stream);
    if (version < firstVersionWithoutByteDefaults && lineStyleNumber == 255)
        lineStyleNumber = -1;
    std::uint8_t lineColorIndex = 0;
    if (version < firstVersionWithModernColors)
        stream >> lineColorIndex;
    if (version < firstVersionWithFillObject)
        readLegacyFill(stream, lineColorIndex);
    else
        lineColor.read(stream);
    if (version >= firstVersionWithInsulation)
        insulation = readFlag(stream);
    if (version >= firstVersionWithLegacyFlag && version <= lastVersionWithLegacyFlag)
        legacyFlag = readFlag(stream);
    if (version < firstVersionWithColorFlag) {
        lineColor.setDefaultColor(false);
        if (lineStyleNumber == -1)
            lineStyleNumber = 0;
    }
    if (version >= firstVersionWithFillObject)
        fill.read(stream);
    if (version >= firstVersionWithAuxFields) {
        stream >> auxValue;
        auxFlag1 = readFlag(stream);
        auxFlag2 = readFlag(stream);
    }
    return stream;
}

// Before the fill object the layer kept a fill style and the line and fill colours, first as colour
// indices, later as colours.
void MaterialLayer::readLegacyFill(baseIOStream& stream, int lineColorIndex)
{
    using namespace material_layer_detail;
    std::int16_t style = readNarrowOrWide(stream);
    if (stream.getVersion() < firstVersionWithWideFields && style == 255)
        style = 0;
    fill.setStyle(static_cast<std::uint16_t>(style));
    ColorInfo fillColor;
    if (stream.getVersion() < firstVersionWithModernColors) {
        std::uint8_t fillColorIndex = 0;
        stream >> fillColorIndex;
        lineColor.setColorByIndex(lineColorIndex, false);
        fillColor.setColorByIndex(fillColorIndex, false);
    } else {
        lineColor.read(stream);
        fillColor.read(stream);
    }
    fill.setColor(fillColor);
}
