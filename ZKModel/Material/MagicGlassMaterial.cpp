#include "ZKModel/Material/MagicGlassMaterial.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKModel/Material/matDesc.h"

namespace magic_glass_detail {

constexpr float kGlassDiffuse = 0.5f;
constexpr float kGlassSpecular = 0.3f;
constexpr float kGlassShininess = 0.78125f;
constexpr float kGlassTransparency = 0.75f;

} // namespace magic_glass_detail

MagicGlassMaterial::PropertiesLockImpl::PropertiesLockImpl(MagicGlassMaterial& glass)
    : mGlass(glass), mSaved(glass.mFlags)
{
}

MagicGlassMaterial::PropertiesLockImpl::~PropertiesLockImpl()
{
    mGlass.mFlags = mSaved;
}

MagicGlassMaterial::MagicGlassMaterial(std::shared_ptr<MaterialAttributesInterface> base)
    : GlassMaterialAttributes(std::move(base))
{
}

MagicGlassMaterial::~MagicGlassMaterial() = default;

std::shared_ptr<MagicGlassMaterial::PropertiesLockImpl>
MagicGlassMaterial::setGlassProperties(bool glassOn, bool dimmedA, bool dimmedB, bool keepBaseColor, bool opaque)
{
    auto lock = std::make_shared<PropertiesLockImpl>(*this);
    mFlags = Flags{glassOn, dimmedA, dimmedB, keepBaseColor, opaque};
    return lock;
}

RGBColor MagicGlassMaterial::getBaseColor() const
{
    if (!mFlags.glassOn || mFlags.keepBaseColor)
        return GlassMaterialAttributes::getBaseColor();
    return isDimmed() ? RGBColor(0, 0, 0) : RGBColor(255, 255, 255);
}

float MagicGlassMaterial::getDiffuse() const
{
    return mFlags.glassOn ? magic_glass_detail::kGlassDiffuse : GlassMaterialAttributes::getDiffuse();
}

float MagicGlassMaterial::getSpecular() const
{
    return mFlags.glassOn ? magic_glass_detail::kGlassSpecular : GlassMaterialAttributes::getSpecular();
}

float MagicGlassMaterial::getShininess() const
{
    return mFlags.glassOn ? magic_glass_detail::kGlassShininess : GlassMaterialAttributes::getShininess();
}

float MagicGlassMaterial::getEmissive() const
{
    if (!mFlags.glassOn)
        return GlassMaterialAttributes::getEmissive();
    return isDimmed() ? 0.0f : 1.0f;
}

float MagicGlassMaterial::getTransparency() const
{
    if (!mFlags.glassOn)
        return GlassMaterialAttributes::getTransparency();
    if (mFlags.keepBaseColor)
        return mFlags.opaque ? 0.0f : 1.0f;
    return mFlags.dimmedA && mFlags.dimmedB ? 1.0f : magic_glass_detail::kGlassTransparency;
}

MaterialAttributesInterface* MagicGlassMaterial::makeCopy() const
{
    return new MagicGlassMaterial(*this);
}

const matDesc& MagicGlassMaterial::fallbackDescription() const
{
    static const matDesc fallback;
    return fallback;
}
