#include "ZKModel/Material/ElectricGlassMaterial.h"

#include "ZKModel/Material/matDesc.h"

ElectricGlassMaterial::PropertiesLockImpl::PropertiesLockImpl(ElectricGlassMaterial& glass)
    : mGlass(glass), mSavedLit(glass.mLit)
{
}

ElectricGlassMaterial::PropertiesLockImpl::~PropertiesLockImpl()
{
    mGlass.mLit = mSavedLit;
}

ElectricGlassMaterial::ElectricGlassMaterial(std::shared_ptr<MaterialAttributesInterface> base)
    : GlassMaterialAttributes(std::move(base))
{
}

ElectricGlassMaterial::~ElectricGlassMaterial() = default;

std::shared_ptr<ElectricGlassMaterial::PropertiesLockImpl> ElectricGlassMaterial::setGlassProperties(bool lit)
{
    auto lock = std::make_shared<PropertiesLockImpl>(*this);
    mLit = lit;
    return lock;
}

float ElectricGlassMaterial::getEmissive() const
{
    return mLit ? 1.0f : GlassMaterialAttributes::getEmissive();
}

MaterialAttributesInterface* ElectricGlassMaterial::makeCopy() const
{
    return new ElectricGlassMaterial(*this);
}

const matDesc& ElectricGlassMaterial::fallbackDescription() const
{
    static const matDesc fallback;
    return fallback;
}
