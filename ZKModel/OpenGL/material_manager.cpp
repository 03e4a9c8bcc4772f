#include "ZKModel/OpenGL/material_manager.h"

#include <algorithm>
#include <numbers>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/Material/matDesc.h"

namespace material_manager_detail {

constexpr float kStandardDiffuse = 0.5f;
constexpr float kStandardAmbient = 0.8f;
constexpr float kStandardSpecular = 0.3f;
constexpr std::int32_t kStandardShininess = 100;
constexpr float kTranslucentAlpha = 0.25f;
constexpr double kShininessRange = 128.0;
constexpr std::int32_t kLeastShininess = 2;

constexpr unsigned kDefaultNameId = 8937;
constexpr unsigned kBillboardNameId = 8938;
constexpr unsigned kGlassDayNameId = 8939;
constexpr unsigned kGlassNightNameId = 8940;

const rgbColorF kWhite(1.0f, 1.0f, 1.0f);
const rgbColorF kBlack(0.0f, 0.0f, 0.0f);

} // namespace material_manager_detail

material_object::material_object(const char* name, const rgbColorF* colour, bool translucent, bool selfLit,
                                 const matDesc* desc)
{
    setupMaterial(name, colour, translucent, selfLit, desc);
}

material_object::material_object(const matDesc& desc)
{
    setupMaterial(nullptr, nullptr, false, false, &desc);
}

void material_object::setupMaterial(const char* materialName, const rgbColorF* colour, bool translucent,
                                    bool selfLit, const matDesc* desc)
{
    if (materialName != nullptr)
        name = materialName;
    if (colour != nullptr)
        color = *colour;
    else if (desc != nullptr)
        color = rgbColorF(desc->getMatColor());
    if (desc == nullptr)
        setupStandardLighting(translucent, selfLit);
    else
        setupLightingOf(*desc, translucent, selfLit);
}

void material_object::setupStandardLighting(bool translucent, bool selfLit)
{
    using namespace material_manager_detail;
    diffuseFactor = kStandardDiffuse;
    ambientFactor = kStandardAmbient;
    specularColor = rgbColorF(kStandardSpecular);
    shininess = kStandardShininess;
    emissionFactor = selfLit ? 1.0f : 0.0f;
    alpha = translucent ? kTranslucentAlpha : 1.0f;
    textureAngle = 0.0;
    textureXScale = 0.0;
    textureYScale = 0.0;
    shadeContrast = 0.0f;
}

void material_object::setupLightingOf(const matDesc& desc, bool translucent, bool selfLit)
{
    using namespace material_manager_detail;
    shininess = std::max(lRoundoff(desc.getShininess() * kShininessRange), kLeastShininess);
    diffuseFactor = desc.getDiffuse();
    ambientFactor = desc.getDiffuse();
    const std::shared_ptr<Material>& render = desc.getMaterialData();
    specularColor = render ? render->getProperty(Specular).getColor() : rgbColorF(desc.getSpecular());
    emissionFactor = selfLit ? 1.0f : desc.getEmissive();
    alpha = translucent ? kTranslucentAlpha : 1.0f - desc.getTransparency();
    textureAngle = desc.getTexureAngleDeg() * std::numbers::pi / 180.0;
    textureXScale = desc.getStoredTextureXScale();
    textureYScale = desc.getStoredTextureYScale();
    shadeContrast = desc.getShadeContrast();
}

material_object material_manager::kDef_mat("", &material_manager_detail::kWhite, false, false, nullptr);
material_object material_manager::kDef_mat_billboard("", &material_manager_detail::kWhite, false, false, nullptr);
material_object material_manager::kGlass_day("", &material_manager_detail::kBlack, true, false, nullptr);
material_object material_manager::kGlass_night("", &material_manager_detail::kWhite, true, true, nullptr);

material_manager::material_manager()
{
    using namespace material_manager_detail;
    kDef_mat.name = StringUtils::loadString(kDefaultNameId);
    kDef_mat_billboard.name = StringUtils::loadString(kBillboardNameId);
    kGlass_day.name = StringUtils::loadString(kGlassDayNameId);
    kGlass_night.name = StringUtils::loadString(kGlassNightNameId);
    kDef_mat_billboard.ambientFactor = 1.0f;
    kDef_mat_billboard.diffuseFactor = 1.0f;
}

const material_object& material_manager::get_material(int id) const
{
    switch (id) {
    case kGlassNightId:
        return kGlass_night;
    case kGlassDayId:
        return kGlass_day;
    case kBillboardId:
        return kDef_mat_billboard;
    default:
        break;
    }
    if (id < 0)
        return kDef_mat;
    const auto found = mMaterials.find(id);
    return found != mMaterials.end() ? found->second : kDef_mat;
}

void material_manager::set_material(int id, const material_object& material)
{
    if (id >= 0)
        mMaterials.insert_or_assign(id, material);
}

int material_manager::get_material_id(const Face& face, int material, bool dayFlagA, bool dayFlagB,
                                      bool plainMaterials, bool substituteGlass)
{
    if (material == kNoMaterial)
        return -1;
    if (!plainMaterials && substituteGlass && Build3D::isWindowGlass(face, false))
        return dayFlagA || dayFlagB ? kGlassDayId : kGlassNightId;
    return material >= 0 ? material : -1;
}
