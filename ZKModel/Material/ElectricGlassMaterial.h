#pragma once
// ElectricGlassMaterial: the glass of a light fixture. While lit it glows (emissive 1); otherwise it answers as
// its base material does. A drawing pass switches the lit flag through a lock that restores the previous flag
// when its last copy goes away; locks must be released in the reverse order of their making, and the glass
// must outlive its locks.

#include <memory>

#include "ZKModel/Material/GlassMaterialAttributes.h"

class ElectricGlassMaterial : public GlassMaterialAttributes
{
public:
    class PropertiesLockImpl
    {
    public:
        explicit PropertiesLockImpl(ElectricGlassMaterial& glass);
        ~PropertiesLockImpl();
        PropertiesLockImpl(const PropertiesLockImpl&) = delete;
        PropertiesLockImpl& operator=(const PropertiesLockImpl&) = delete;

    private:
        ElectricGlassMaterial& mGlass;
        bool mSavedLit;
    };

    explicit ElectricGlassMaterial(std::shared_ptr<MaterialAttributesInterface> base);
    ElectricGlassMaterial(const ElectricGlassMaterial&) = default;
    ~ElectricGlassMaterial() override;

    // Keeps the current flag in the returned lock, then sets the new one.
    std::shared_ptr<PropertiesLockImpl> setGlassProperties(bool lit);
    bool isLit() const { return mLit; }

    float getEmissive() const override;
    bool hasTransparencyInVectorView() const override { return false; }
    MaterialAttributesInterface* makeCopy() const override;

protected:
    const matDesc& fallbackDescription() const override;

private:
    bool mLit = false;
};
