#pragma once
// MaterialAttributesInterface: the read-only appearance of a material as renderers and glass materials see
// it, without knowing the concrete class.

#include <cstdint>
#include <memory>

class RGBColor;
class imageObj;
class matDesc;

class MaterialAttributesInterface
{
public:
    virtual ~MaterialAttributesInterface() = default;

    virtual bool isValid() const = 0;
    virtual RGBColor getBaseColor() const = 0;
    virtual float getDiffuse() const = 0;
    virtual float getSpecular() const = 0;
    virtual float getRoughness() const = 0;
    virtual float getShininess() const = 0;
    virtual float getEmissive() const = 0;
    virtual float getTransparency() const = 0;
    virtual float getReflectivity() const = 0;
    virtual float getShadeContrast() const = 0;
    virtual std::shared_ptr<imageObj> getTextureImageConst() const = 0;
    virtual bool hasTransparencyInVectorView() const = 0;
    virtual const RGBColor& getPatternColor() const = 0;
    virtual std::uint16_t getPatternWeight() const = 0;
    virtual bool getGlobalMaterialMap() const = 0;
    virtual double getTextureOffsetX() const = 0;
    virtual double getTextureOffsetY() const = 0;
    virtual std::int16_t getTexureAngleDeg() const = 0;
    virtual const matDesc* getMatDesc() const { return nullptr; }
    virtual matDesc* getMatDesc() { return nullptr; }
    // A new heap copy; the caller owns it. (A raw pointer, so that a description, which is also a library item,
    // can answer one copy for both of its copy operations.)
    virtual MaterialAttributesInterface* makeCopy() const = 0;
};
