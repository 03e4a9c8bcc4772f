#include "ZKModel/Material/Material.h"

#include <array>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/StoredCount.h"

namespace render_material_detail {

using PropertyMap = Material::PropertyMap;

constexpr std::int32_t lastPropertyType = Translucency;
constexpr int firstColourVersion = 1734;
constexpr int lastInvertedTransparencyVersion = 1828;
constexpr int firstAnisotropicVersion = 1740;
// The smallest stored entry: type and one float (old records add a skipped colour).
constexpr unsigned smallestEntrySize = 2 * sizeof(std::int32_t);

// What a kind stores, its stream type id, and what it reports for properties it does not carry
// (everything not listed falls back to white).
struct KindInfo
{
    std::int16_t typeId;
    PropertyMap defaults;
    PropertyMap fallbacks;
};

const PropertyMap zeroes = {{Reflection, 0.0f}, {Transparency, 0.0f}, {Emissive, 0.0f}};

PropertyMap with(PropertyMap base, const PropertyMap& extra)
{
    for (const auto& [type, value] : extra)
        base.insert_or_assign(type, value);
    return base;
}

const KindInfo& kindInfo(MaterialType kind)
{
    static const std::array<KindInfo, 9> kinds = {{
        {306,
         {{Diffuse, 1.0f}, {Specular, 0.3f}, {Reflection, 0.0f}, {Transparency, 0.0f}, {Roughness, 0.4f},
          {Emissive, 0.0f}},
         {}},
        {308, {{Diffuse, 0.6f}, {Specular, 0.3f}, {Roughness, 0.4f}}, zeroes},
        {311, {{Specular, 0.3f}, {Reflection, 0.0f}, {Roughness, 0.4f}}, with(zeroes, {{Diffuse, 0.6f}})},
        {314,
         {{Roughness, 0.4f}, {URoughness, 0.4f}, {VRoughness, 0.4f},
          {Metal1, rgbColorF(1.669f, 0.922f, 0.569f)}, {Metal2, rgbColorF(8.0195f, 6.5645f, 5.22925f)}},
         with(zeroes, {{Diffuse, 0.6f}, {Specular, 0.3f}})},
        {315, {{Diffuse, 0.6f}, {Specular, 0.3f}, {URoughness, 0.4f}, {VRoughness, 0.4f}}, zeroes},
        {309, {{Reflection, 1.0f}}, with(zeroes, {{Diffuse, 0.6f}, {Specular, 0.3f}, {Roughness, 0.4f}})},
        {307, {{Diffuse, 0.6f}, {Specular, 0.3f}, {Roughness, 0.4f}, {Translucency, 1.0f}},
         with(zeroes, {{Reflection, 1.0f}})},
        {313, {{IndexOfRefraction, 1.0f}},
         {{Diffuse, 0.6f}, {Specular, 0.3f}, {Reflection, 1.0f}, {Transparency, 1.0f}, {Roughness, 0.4f},
          {Emissive, 0.0f}}},
        {312, {{Diffuse, 0.6f}, {Roughness, 0.4f}}, with(zeroes, {{Specular, 0.0f}})},
    }};
    return kinds.at(static_cast<std::size_t>(kind));
}

bool carries(MaterialType kind, MaterialPropertyType type)
{
    return kindInfo(kind).defaults.count(type) != 0;
}

MaterialProperty fallback(MaterialType kind, MaterialPropertyType type)
{
    const PropertyMap& fallbacks = kindInfo(kind).fallbacks;
    const auto found = fallbacks.find(type);
    return found == fallbacks.end() ? MaterialProperty() : found->second;
}

MaterialProperty readValue(baseIOStream& stream)
{
    float channels[3] = {0.0f, 0.0f, 0.0f};
    if (stream.getVersion() >= firstColourVersion) {
        stream >> channels[0] >> channels[1] >> channels[2];
        return MaterialProperty(rgbColorF(channels[0], channels[1], channels[2]));
    }
    float grey = 0.0f;
    stream >> grey >> channels[0] >> channels[1] >> channels[2];
    return MaterialProperty(grey);
}

} // namespace render_material_detail

float MaterialProperty::getGreyValue() const
{
    return brightness(mColor);
}

std::string MaterialProperty::getTypeString(MaterialPropertyType type)
{
    static const std::array<unsigned, render_material_detail::lastPropertyType + 1> stringIds = {
        10490, 10491, 10492, 8394, 10494, 10497, 10497, 10496, 10498, 10499, 10495, 10493};
    if (type < 0 || type > render_material_detail::lastPropertyType)
        return std::string();
    return StringUtils::loadString(stringIds[static_cast<std::size_t>(type)]);
}

Material::~Material() = default;

MaterialProperty Material::getProperty(const MaterialPropertyType& type) const
{
    if (!hasMaterialProperty(type))
        return getFallbackProperty(type);
    const auto iter = mProperties.find(type);
    if (iter == mProperties.end())
        StdRaiser<std::runtime_error>::Throw("iter != mProperties.end()", "ZKModel/Material/Material", 75);
    return iter->second;
}

void Material::setProperty(const MaterialPropertyType& type, MaterialProperty value)
{
    if (hasMaterialProperty(type))
        mProperties.insert_or_assign(type, value);
}

bool Material::operator==(const Material& other) const
{
    return mProperties == other.mProperties;
}

bool Material::hasMaterialProperty(MaterialPropertyType) const
{
    return false;
}

MaterialProperty Material::getFallbackProperty(MaterialPropertyType) const
{
    return MaterialProperty();
}

MaterialProperty Material::meanRoughness() const
{
    const float mean = (getProperty(URoughness).getGreyValue() + getProperty(VRoughness).getGreyValue()) / 2.0f;
    return MaterialProperty(mean);
}

Material::PropertyMap Material::readPropertyMap(baseIOStream& stream) const
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, render_material_detail::smallestEntrySize);
    PropertyMap properties;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t type = 0;
        stream >> type;
        properties.insert_or_assign(static_cast<MaterialPropertyType>(type), render_material_detail::readValue(stream));
    }
    return properties;
}

void Material::convertOldTransparency(PropertyMap& properties) const
{
    const auto stored = properties.find(Transparency);
    if (stored == properties.end())
        return;
    const rgbColorF& old = stored->second.getColor();
    stored->second = MaterialProperty(rgbColorF(1.0f - old.red(), 1.0f - old.green(), 1.0f - old.blue()));
    if (!hasMaterialProperty(Translucency))
        return;
    properties.insert({Translucency, stored->second});
    properties.erase(Transparency);
}

baseIOStream& Material::read(baseIOStream& stream)
{
    PropertyMap properties = readPropertyMap(stream);
    if (stream.getVersion() <= render_material_detail::lastInvertedTransparencyVersion)
        convertOldTransparency(properties);
    properties.insert(mProperties.begin(), mProperties.end());
    mProperties = std::move(properties);
    return stream;
}

baseIOStream& Material::write(baseIOStream& stream)
{
    stream << static_cast<std::int32_t>(mProperties.size());
    for (const auto& [type, value] : mProperties) {
        const rgbColorF& color = value.getColor();
        stream << static_cast<std::int32_t>(type) << color.red() << color.green() << color.blue();
    }
    return stream;
}

#define ZK_DEFINE_MATERIAL_KIND(ClassName, Kind)                                                             \
    ClassName::ClassName() : Material(render_material_detail::kindInfo(Kind).defaults) {}                   \
    std::int16_t ClassName::which() const { return render_material_detail::kindInfo(Kind).typeId; }        \
    MaterialType ClassName::getMaterialType() const { return Kind; }                                         \
    bool ClassName::hasMaterialProperty(MaterialPropertyType type) const                                     \
    {                                                                                                        \
        return render_material_detail::carries(Kind, type);                                                  \
    }

ZK_DEFINE_MATERIAL_KIND(GeneralMaterial, General)
ZK_DEFINE_MATERIAL_KIND(PlasticMaterial, Plastic)
ZK_DEFINE_MATERIAL_KIND(ShinyMetalMaterial, ShinyMetal)
ZK_DEFINE_MATERIAL_KIND(SubstrateMaterial, Substrate)
ZK_DEFINE_MATERIAL_KIND(MirrorMaterial, Mirror)
ZK_DEFINE_MATERIAL_KIND(TranslucentMaterial, Translucent)
ZK_DEFINE_MATERIAL_KIND(TransparentMaterial, Transparent)
ZK_DEFINE_MATERIAL_KIND(MatteMaterial, Matte)

#undef ZK_DEFINE_MATERIAL_KIND

#define ZK_DEFINE_PLAIN_FALLBACK(ClassName, Kind)                                                            \
    MaterialProperty ClassName::getFallbackProperty(MaterialPropertyType type) const                         \
    {                                                                                                        \
        return render_material_detail::fallback(Kind, type);                                                \
    }

ZK_DEFINE_PLAIN_FALLBACK(GeneralMaterial, General)
ZK_DEFINE_PLAIN_FALLBACK(PlasticMaterial, Plastic)
ZK_DEFINE_PLAIN_FALLBACK(ShinyMetalMaterial, ShinyMetal)
ZK_DEFINE_PLAIN_FALLBACK(MirrorMaterial, Mirror)
ZK_DEFINE_PLAIN_FALLBACK(TranslucentMaterial, Translucent)
ZK_DEFINE_PLAIN_FALLBACK(TransparentMaterial, Transparent)
ZK_DEFINE_PLAIN_FALLBACK(MatteMaterial, Matte)

#undef ZK_DEFINE_PLAIN_FALLBACK

MaterialProperty SubstrateMaterial::getFallbackProperty(MaterialPropertyType type) const
{
    return type == Roughness ? meanRoughness() : render_material_detail::fallback(Substrate, type);
}

IsotropicMetalMaterial::IsotropicMetalMaterial() : Material(render_material_detail::kindInfo(IsotropicMetal).defaults)
{
}

std::int16_t IsotropicMetalMaterial::which() const
{
    return render_material_detail::kindInfo(IsotropicMetal).typeId;
}

bool IsotropicMetalMaterial::hasMaterialProperty(MaterialPropertyType type) const
{
    switch (type) {
    case Metal1:
    case Metal2:
        return true;
    case Roughness:
        return !mAnisotropic;
    case URoughness:
    case VRoughness:
        return mAnisotropic;
    default:
        return false;
    }
}

MaterialProperty IsotropicMetalMaterial::getFallbackProperty(MaterialPropertyType type) const
{
    if (type == Roughness && mAnisotropic)
        return meanRoughness();
    return render_material_detail::fallback(IsotropicMetal, type);
}

baseIOStream& IsotropicMetalMaterial::read(baseIOStream& stream)
{
    Material::read(stream);
    if (stream.getVersion() >= render_material_detail::firstAnisotropicVersion)
        stream >> mAnisotropic;
    return stream;
}

baseIOStream& IsotropicMetalMaterial::write(baseIOStream& stream)
{
    Material::write(stream);
    return stream << mAnisotropic;
}

std::unique_ptr<Material> createMaterial(std::int32_t type)
{
    switch (type) {
    case General: return std::make_unique<GeneralMaterial>();
    case Plastic: return std::make_unique<PlasticMaterial>();
    case ShinyMetal: return std::make_unique<ShinyMetalMaterial>();
    case IsotropicMetal: return std::make_unique<IsotropicMetalMaterial>();
    case Substrate: return std::make_unique<SubstrateMaterial>();
    case Mirror: return std::make_unique<MirrorMaterial>();
    case Translucent: return std::make_unique<TranslucentMaterial>();
    case Transparent: return std::make_unique<TransparentMaterial>();
    case Matte: return std::make_unique<MatteMaterial>();
    default: return nullptr;
    }
}

std::shared_ptr<Material> convertMaterial(std::int32_t type, const Material* old)
{
    std::shared_ptr<Material> converted = createMaterial(type);
    if (!converted || !old)
        return converted;
    for (auto& [property, value] : converted->mProperties)
        if (old->hasMaterialProperty(property))
            value = old->getProperty(property);
    return converted;
}
