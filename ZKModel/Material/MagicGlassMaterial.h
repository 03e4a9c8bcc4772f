#pragma once
// MagicGlassMaterial: window glass as a 3-D view wants to see it. While glass is on it turns white and glowing,
// or black when either dimmed flag is set, or keeps the base colour (opaque or fully transparent); otherwise
// it answers as its base material does. A drawing pass switches the flags through a lock that restores the
// previous flags when its last copy goes away; locks must be released in the reverse order of their making,
// and the glass must outlive its locks.

#include <memory>

#include "ZKModel/Material/GlassMaterialAttributes.h"

class MagicGlassMaterial : public GlassMaterialAttributes
{
public:
    struct Flags
    {
        bool glassOn = false;
        bool dimmedA = false;
        bool dimmedB = true;
        bool keepBaseColor = false;
        bool opaque = true;
    };

    class PropertiesLockImpl
    {
    public:
        explicit PropertiesLockImpl(MagicGlassMaterial& glass);
        ~PropertiesLockImpl();
        PropertiesLockImpl(const PropertiesLockImpl&) = delete;
        PropertiesLockImpl& operator=(const PropertiesLockImpl&) = delete;

    private:
        MagicGlassMaterial& mGlass;
        Flags mSaved;
    };

    explicit MagicGlassMaterial(std::shared_ptr<MaterialAttributesInterface> base);
    MagicGlassMaterial(const MagicGlassMaterial&) = default;
    ~MagicGlassMaterial() override;

    // Keeps the current flags in the returned lock, then sets the new ones.
    std::shared_ptr<PropertiesLockImpl> setGlassProperties(bool glassOn, bool dimmedA, bool dimmedB,
                                                           bool keepBaseColor, bool opaque);
    const Flags& getFlags() const { return mFlags; }

    RGBColor getBaseColor() const override;
    float getDiffuse() const override;
    float getSpecular() const override;
    float getShininess() const override;
    float getEmissive() const override;
    float getTransparency() const override;
    // Not opaque, whether glass is on or not.
    bool hasTransparencyInVectorView() const override { return !mFlags.opaque; }
    MaterialAttributesInterface* makeCopy() const override;

protected:
    const matDesc& fallbackDescription() const override;

private:
    bool isDimmed() const { return mFlags.dimmedA || mFlags.dimmedB; }

    Flags mFlags;
};
