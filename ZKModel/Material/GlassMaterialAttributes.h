#pragma once
// GlassMaterialAttributes: the common part of the glass appearances. It wraps a base appearance (which may be
// missing) and answers every query from the base's material description, or from a fallback description of
// the concrete glass class when there is none. The glass classes override the answers they change.

#include <memory>

#include "ZKModel/Material/MaterialAttributesInterface.h"

class GlassMaterialAttributes : public MaterialAttributesInterface
{
public:
    explicit GlassMaterialAttributes(std::shared_ptr<MaterialAttributesInterface> base);
    GlassMaterialAttributes(const GlassMaterialAttributes&) = default;
    GlassMaterialAttributes& operator=(const GlassMaterialAttributes&) = delete;

    // The base's description; null without a base.
    const matDesc* getMatDesc() const override;
    matDesc* getMatDesc() override;
    // The base description's answer; false without a description.
    bool isValid() const override;

    RGBColor getBaseColor() const override;
    float getDiffuse() const override;
    float getSpecular() const override;
    // 1 - this object's own shininess, so that it follows the overrides.
    float getRoughness() const override;
    float getShininess() const override;
    float getEmissive() const override;
    float getTransparency() const override;
    float getReflectivity() const override;
    float getShadeContrast() const override;
    std::shared_ptr<imageObj> getTextureImageConst() const override;
    const RGBColor& getPatternColor() const override;
    std::uint16_t getPatternWeight() const override;
    bool getGlobalMaterialMap() const override;
    double getTextureOffsetX() const override;
    double getTextureOffsetY() const override;
    std::int16_t getTexureAngleDeg() const override;

    const std::shared_ptr<MaterialAttributesInterface>& getBase() const { return mBase; }

protected:
    // The description that answers: the base's, else the class's fallback.
    const matDesc& description() const;
    virtual const matDesc& fallbackDescription() const = 0;

private:
    std::shared_ptr<MaterialAttributesInterface> mBase;
};
