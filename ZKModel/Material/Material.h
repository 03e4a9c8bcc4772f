#pragma once
// Render materials: how a surface reflects light for the renderer. Material holds a map of properties
// (MaterialProperty, a colour of three floats) by MaterialPropertyType; its nine kinds (MaterialType) each
// carry their own set of properties with defaults and answer fallback values for the others.
//
// Stored form (current version): int32 count, then per entry in ascending type order int32 type and the
// value as three float32 (red, green, blue); IsotropicMetalMaterial adds its anisotropic flag as one byte.
// Records before version 1734 hold one float per value followed by a colour that is skipped; before 1829
// transparency was stored the other way round (1 - t).

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ZKCommon/Colors/rgbColorF.h"
#include "ZKCommon/IO/Streamable.h"

enum MaterialPropertyType : std::int32_t {
    Diffuse = 0,
    Specular = 1,
    Reflection = 2,
    Transparency = 3,
    Roughness = 4,
    Metal1 = 5,
    Metal2 = 6,
    IndexOfRefraction = 7,
    URoughness = 8,
    VRoughness = 9,
    Emissive = 10,
    Translucency = 11,
};

enum MaterialType : std::int32_t {
    General = 0,
    Plastic = 1,
    ShinyMetal = 2,
    IsotropicMetal = 3,
    Substrate = 4,
    Mirror = 5,
    Translucent = 6,
    Transparent = 7,
    Matte = 8,
};

class MaterialProperty
{
public:
    // White.
    MaterialProperty() : mColor(1.0f, 1.0f, 1.0f) {}
    MaterialProperty(float grey) : mColor(grey, grey, grey) {}
    MaterialProperty(const rgbColorF& color) : mColor(color) {}

    const rgbColorF& getColor() const { return mColor; }
    // The mean of the three channels.
    float getGreyValue() const;

    bool operator==(const MaterialProperty& other) const { return mColor == other.mColor; }
    bool operator!=(const MaterialProperty& other) const { return !(*this == other); }

    // The display name of a property type; empty for an unknown type.
    static std::string getTypeString(MaterialPropertyType type);

private:
    rgbColorF mColor;
};

class Material : public Streamable
{
public:
    using PropertyMap = std::map<MaterialPropertyType, MaterialProperty>;

    ~Material() override;

    // The stored value of a carried property, the fallback value of any other.
    MaterialProperty getProperty(const MaterialPropertyType& type) const;
    // Stores the value of a carried property; other types are ignored.
    void setProperty(const MaterialPropertyType& type, MaterialProperty value);
    const PropertyMap& getProperties() const { return mProperties; }

    // Same kind and the same stored values.
    bool operator==(const Material& other) const;
    bool operator!=(const Material& other) const { return !(*this == other); }

    virtual std::unique_ptr<Material> clone() const = 0;
    virtual MaterialType getMaterialType() const = 0;
    virtual bool hasMaterialProperty(MaterialPropertyType type) const;
    virtual MaterialProperty getFallbackProperty(MaterialPropertyType type) const;

    // Streamable. A negative count, or one larger than the remaining bytes can hold, is bad data
    // (baseIOStream::badFormat).
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

protected:
    Material() = default;
    explicit Material(PropertyMap defaults) : mProperties(std::move(defaults)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    MaterialProperty meanRoughness() const;

private:
    PropertyMap readPropertyMap(baseIOStream& stream) const;
    void convertOldTransparency(PropertyMap& properties) const;

    PropertyMap mProperties;

    friend std::shared_ptr<Material> convertMaterial(std::int32_t type, const Material* old);
};

// A new material of the given kind with its defaults, taking every value the old material (may be null)
// also carries; null for a kind outside 0..8.
std::shared_ptr<Material> convertMaterial(std::int32_t type, const Material* old);
// A new material of the given kind with its defaults; null for a kind outside 0..8.
std::unique_ptr<Material> createMaterial(std::int32_t type);

// The kinds. Each one fixes its carried properties, their defaults and its fallback values.
#define ZK_DECLARE_MATERIAL_KIND(ClassName)                                                                  \
    class ClassName : public Material                                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        ClassName();                                                                                         \
        std::int16_t which() const override;                                                                 \
        std::unique_ptr<Material> clone() const override { return std::make_unique<ClassName>(*this); }      \
        MaterialType getMaterialType() const override;                                                       \
        bool hasMaterialProperty(MaterialPropertyType type) const override;                                  \
        MaterialProperty getFallbackProperty(MaterialPropertyType type) const override;                      \
    }

ZK_DECLARE_MATERIAL_KIND(GeneralMaterial);
ZK_DECLARE_MATERIAL_KIND(PlasticMaterial);
ZK_DECLARE_MATERIAL_KIND(ShinyMetalMaterial);
ZK_DECLARE_MATERIAL_KIND(SubstrateMaterial);
ZK_DECLARE_MATERIAL_KIND(MirrorMaterial);
ZK_DECLARE_MATERIAL_KIND(TranslucentMaterial);
ZK_DECLARE_MATERIAL_KIND(TransparentMaterial);
ZK_DECLARE_MATERIAL_KIND(MatteMaterial);

#undef ZK_DECLARE_MATERIAL_KIND

// Carries Metal1 and Metal2 always, Roughness when isotropic and URoughness/VRoughness when anisotropic.
class IsotropicMetalMaterial : public Material
{
public:
    IsotropicMetalMaterial();
    std::int16_t which() const override;
    std::unique_ptr<Material> clone() const override { return std::make_unique<IsotropicMetalMaterial>(*this); }
    MaterialType getMaterialType() const override { return IsotropicMetal; }
    bool hasMaterialProperty(MaterialPropertyType type) const override;
    MaterialProperty getFallbackProperty(MaterialPropertyType type) const override;

    bool isAnisotropic() const { return mAnisotropic; }
    void setAnisotropic(bool anisotropic) { mAnisotropic = anisotropic; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    bool mAnisotropic = false;
};
