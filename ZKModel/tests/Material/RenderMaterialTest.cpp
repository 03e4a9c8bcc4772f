#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Material/Material.h"

#include "tests/support/ByteBuilder.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

namespace render_material_test {

using testsupport::ByteBuilder;

MaterialProperty grey(float value)
{
    return MaterialProperty(value);
}

void readBack(Material& material, std::vector<unsigned char> bytes, int version)
{
    Dyn_BuffIOStream in(bytes, version, baseIOStream::in);
    material.read(in);
    EXPECT_EQ(in.getPosition(), bytes.size());
}

TEST(RenderMaterialTest, KindsCarryTheirPropertiesAndFallBackForOthers)
{
    struct Case
    {
        MaterialType kind;
        std::int16_t typeId;
        MaterialPropertyType type;
        bool carried;
        MaterialProperty expected;
    };
    const Case cases[] = {
        {General, 306, Diffuse, true, grey(1.0f)},
        {General, 306, IndexOfRefraction, false, grey(1.0f)},
        {Plastic, 308, Reflection, false, grey(0.0f)},
        {Plastic, 308, Diffuse, true, grey(0.6f)},
        {ShinyMetal, 311, Diffuse, false, grey(0.6f)},
        {ShinyMetal, 311, Specular, true, grey(0.3f)},
        {IsotropicMetal, 314, Metal1, true, MaterialProperty(rgbColorF(1.669f, 0.922f, 0.569f))},
        {IsotropicMetal, 314, URoughness, false, grey(1.0f)},
        {IsotropicMetal, 314, Specular, false, grey(0.3f)},
        {Substrate, 315, Roughness, false, grey(0.4f)},
        {Mirror, 309, Reflection, true, grey(1.0f)},
        {Mirror, 309, Roughness, false, grey(0.4f)},
        {Translucent, 307, Translucency, true, grey(1.0f)},
        {Translucent, 307, Reflection, false, grey(1.0f)},
        {Transparent, 313, Transparency, false, grey(1.0f)},
        {Transparent, 313, Emissive, false, grey(0.0f)},
        {Matte, 312, Specular, false, grey(0.0f)},
        {Matte, 312, Metal2, false, grey(1.0f)},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Material> material = createMaterial(c.kind);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->getMaterialType(), c.kind);
        EXPECT_EQ(material->which(), c.typeId) << c.kind;
        EXPECT_EQ(material->hasMaterialProperty(c.type), c.carried) << c.kind << " " << c.type;
        EXPECT_EQ(material->getProperty(c.type), c.expected) << c.kind << " " << c.type;
    }
    EXPECT_EQ(createMaterial(9), nullptr);
    EXPECT_EQ(createMaterial(-1), nullptr);
}

TEST(RenderMaterialTest, PropertiesOutsideTheKindAreNeitherStoredNorAdded)
{
    PlasticMaterial plastic;
    const Material::PropertyMap before = plastic.getProperties();
    EXPECT_EQ(plastic.getProperty(Reflection), grey(0.0f));
    plastic.setProperty(Reflection, grey(0.5f));
    EXPECT_EQ(plastic.getProperty(Reflection), grey(0.0f));
    EXPECT_EQ(plastic.getProperties(), before);
    plastic.setProperty(Diffuse, grey(0.9f));
    EXPECT_EQ(plastic.getProperty(Diffuse), grey(0.9f));
}

TEST(RenderMaterialTest, ConversionKeepsValuesBothKindsCarry)
{
    GeneralMaterial general;
    general.setProperty(Diffuse, grey(0.8f));
    general.setProperty(Specular, grey(0.1f));
    const std::shared_ptr<Material> matte = convertMaterial(Matte, &general);
    ASSERT_NE(matte, nullptr);
    EXPECT_EQ(matte->getMaterialType(), Matte);
    const Material::PropertyMap expected = {{Diffuse, grey(0.8f)}, {Roughness, grey(0.4f)}};
    EXPECT_EQ(matte->getProperties(), expected);
    EXPECT_EQ(convertMaterial(12, &general), nullptr);
    EXPECT_EQ(*convertMaterial(Mirror, nullptr), MirrorMaterial());
}

TEST(RenderMaterialTest, AnisotropicMetalReportsMeanRoughness)
{
    IsotropicMetalMaterial metal;
    metal.setAnisotropic(true);
    metal.setProperty(URoughness, grey(0.2f));
    metal.setProperty(VRoughness, grey(0.6f));
    EXPECT_EQ(metal.getProperty(Roughness), grey(0.4f));
    metal.setAnisotropic(false);
    EXPECT_EQ(metal.getProperty(Roughness), grey(0.4f));
    EXPECT_EQ(metal.getProperty(URoughness), grey(1.0f));
}

TEST(RenderMaterialTest, StoredLayout)
{
    MatteMaterial matte;
    matte.setProperty(Roughness, MaterialProperty(rgbColorF(0.1f, 0.2f, 0.3f)));
    EXPECT_EQ(stream_test_support::objectBytes(matte),
              ByteBuilder().i32(2).i32(Diffuse).f32(0.6f).f32(0.6f).f32(0.6f).i32(Roughness).f32(0.1f).f32(0.2f).f32(0.3f).bytes());

    IsotropicMetalMaterial metal;
    metal.setAnisotropic(true);
    const std::vector<unsigned char> bytes = stream_test_support::objectBytes(metal);
    ASSERT_EQ(bytes.size(), 4u + 5u * 16u + 1u);
    EXPECT_EQ(bytes.back(), 1);
    IsotropicMetalMaterial back;
    readBack(back, bytes, currentStreamVersion);
    EXPECT_TRUE(back.isAnisotropic());
    EXPECT_EQ(back, metal);
}

TEST(RenderMaterialTest, OldTransparencyIsInvertedAndMovedToTranslucency)
{
    const std::vector<unsigned char> record = ByteBuilder().i32(1).i32(Transparency).f32(0.25f).f32(0.25f).f32(0.25f).bytes();
    TranslucentMaterial translucent;
    readBack(translucent, record, 1800);
    EXPECT_EQ(translucent.getProperty(Translucency), grey(0.75f));
    EXPECT_EQ(translucent.getProperties().count(Transparency), 0u);
    EXPECT_EQ(translucent.getProperty(Diffuse), grey(0.6f));

    GeneralMaterial general;
    readBack(general, record, 1800);
    EXPECT_EQ(general.getProperty(Transparency), grey(0.75f));

    GeneralMaterial current;
    readBack(current, record, 1829);
    EXPECT_EQ(current.getProperty(Transparency), grey(0.25f));

    TranslucentMaterial both;
    readBack(both,
             ByteBuilder().i32(2).i32(Transparency).f32(0.25f).f32(0.25f).f32(0.25f).i32(Translucency).f32(0.5f).f32(0.5f).f32(0.5f).bytes(),
             1800);
    EXPECT_EQ(both.getProperty(Translucency), grey(0.5f));
    EXPECT_EQ(both.getProperties().count(Transparency), 0u);
}

TEST(RenderMaterialTest, OldValueRecordIsOneFloatAndSkippedColour)
{
    MatteMaterial matte;
    readBack(matte, ByteBuilder().i32(1).i32(Diffuse).f32(0.7f).f32(0.1f).f32(0.2f).f32(0.3f).bytes(), 1700);
    EXPECT_EQ(matte.getProperty(Diffuse), grey(0.7f));
    EXPECT_EQ(matte.getProperty(Roughness), grey(0.4f));

    IsotropicMetalMaterial metal;
    readBack(metal, ByteBuilder().i32(0).bytes(), 1739);
    EXPECT_FALSE(metal.isAnisotropic());
}

TEST(RenderMaterialTest, BadCountsAreRefused)
{
    for (std::int32_t count : {-1, 2}) {
        GeneralMaterial general;
        std::vector<unsigned char> bytes = ByteBuilder().i32(count).i32(Diffuse).f32(0.5f).bytes();
        Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
        EXPECT_THROW(general.read(in), baseIOStream::exception) << count;
        EXPECT_EQ(general, GeneralMaterial()) << count;
    }
}

TEST(RenderMaterialTest, TypeNames)
{
    EXPECT_EQ(MaterialProperty::getTypeString(Diffuse), "Diffuse");
    EXPECT_EQ(MaterialProperty::getTypeString(Transparency), "Transparency");
    EXPECT_EQ(MaterialProperty::getTypeString(Metal1), "Metal");
    EXPECT_EQ(MaterialProperty::getTypeString(Metal2), "Metal");
    EXPECT_EQ(MaterialProperty::getTypeString(IndexOfRefraction), "Index of Refraction");
    EXPECT_EQ(MaterialProperty::getTypeString(Translucency), "Translucency");
    EXPECT_EQ(MaterialProperty::getTypeString(static_cast<MaterialPropertyType>(12)), "");
}

} // namespace render_material_test
