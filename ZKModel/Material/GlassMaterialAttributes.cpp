#include "ZKModel/Material/GlassMaterialAttributes.h"

#include "ZKCommon/Imaging/imageObj.h"
#include "ZKModel/Material/matDesc.h"

GlassMaterialAttributes::GlassMaterialAttributes(std::shared_ptr<MaterialAttributesInterface> base)
    : mBase(std::move(base))
{
}

const matDesc* GlassMaterialAttributes::getMatDesc() const
{
    return mBase ? static_cast<const MaterialAttributesInterface&>(*mBase).getMatDesc() : nullptr;
}

matDesc* GlassMaterialAttributes::getMatDesc()
{
    return mBase ? mBase->getMatDesc() : nullptr;
}

bool GlassMaterialAttributes::isValid() const
{
    const matDesc* desc = getMatDesc();
    return desc != nullptr && desc->isValid();
}

const matDesc& GlassMaterialAttributes::description() const
{
    const matDesc* desc = getMatDesc();
    return desc != nullptr ? *desc : fallbackDescription();
}

RGBColor GlassMaterialAttributes::getBaseColor() const
{
    return description().getBaseColor();
}

float GlassMaterialAttributes::getDiffuse() const
{
    return description().getDiffuse();
}

float GlassMaterialAttributes::getSpecular() const
{
    return description().getSpecular();
}

float GlassMaterialAttributes::getRoughness() const
{
    return 1.0f - getShininess();
}

float GlassMaterialAttributes::getShininess() const
{
    return description().getShininess();
}

float GlassMaterialAttributes::getEmissive() const
{
    return description().getEmissive();
}

float GlassMaterialAttributes::getTransparency() const
{
    return description().getTransparency();
}

float GlassMaterialAttributes::getReflectivity() const
{
    return description().getReflectivity();
}

float GlassMaterialAttributes::getShadeContrast() const
{
    return description().getShadeContrast();
}

std::shared_ptr<imageObj> GlassMaterialAttributes::getTextureImageConst() const
{
    return description().getTextureImageConst();
}

const RGBColor& GlassMaterialAttributes::getPatternColor() const
{
    return description().getPatternColor();
}

std::uint16_t GlassMaterialAttributes::getPatternWeight() const
{
    return description().getPatternWeight();
}

bool GlassMaterialAttributes::getGlobalMaterialMap() const
{
    return description().getGlobalMaterialMap();
}

double GlassMaterialAttributes::getTextureOffsetX() const
{
    return description().getTextureOffsetX();
}

double GlassMaterialAttributes::getTextureOffsetY() const
{
    return description().getTextureOffsetY();
}

std::int16_t GlassMaterialAttributes::getTexureAngleDeg() const
{
    return description().getTexureAngleDeg();
}
