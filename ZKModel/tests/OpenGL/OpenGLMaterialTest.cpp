#include <gtest/gtest.h>

#include <memory>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/OpenGL/material_manager.h"
#include "ZKModel/OpenGL/openglMaterial.h"
#include "ZKModel/OtherObjects/FaceObjectDisplayList.h"

namespace opengl_material_test {

using Color = openglMaterial::Color;

TEST(material_manager, BuiltInMaterialsAndMissingIds)
{
    const messaging_test_support::OwnProgramFolder strings("8937 \"default material\"\n8938 \"default tree\"\n"
                                                          "8939 \"glass (day)\"\n8940 \"glass (night)\"\n");
    material_manager manager;
    const matDesc desc;
    manager.set_material(5, material_object("five", nullptr, false, false, &desc));
    EXPECT_EQ(&manager.get_material(-1), &material_manager::kDef_mat);
    EXPECT_EQ(&manager.get_material(-7), &material_manager::kDef_mat);
    EXPECT_EQ(&manager.get_material(6), &material_manager::kDef_mat);
    EXPECT_EQ(&manager.get_material(-2), &material_manager::kDef_mat_billboard);
    EXPECT_EQ(&manager.get_material(-3), &material_manager::kGlass_day);
    EXPECT_EQ(&manager.get_material(-4), &material_manager::kGlass_night);
    EXPECT_EQ(manager.get_material(5).name, "five");

    struct Expected
    {
        const material_object* material;
        const char* name;
        rgbColorF color;
        float alpha, emission, ambient, diffuse;
    };
    const Expected table[] = {
        {&material_manager::kDef_mat, "default material", rgbColorF(1.0f), 1.0f, 0.0f, 0.8f, 0.5f},
        {&material_manager::kDef_mat_billboard, "default tree", rgbColorF(1.0f), 1.0f, 0.0f, 1.0f, 1.0f},
        {&material_manager::kGlass_day, "glass (day)", rgbColorF(0.0f), 0.25f, 0.0f, 0.8f, 0.5f},
        {&material_manager::kGlass_night, "glass (night)", rgbColorF(1.0f), 0.25f, 1.0f, 0.8f, 0.5f},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.material->name, e.name);
        EXPECT_EQ(e.material->color, e.color);
        EXPECT_FLOAT_EQ(e.material->alpha, e.alpha);
        EXPECT_FLOAT_EQ(e.material->emissionFactor, e.emission);
        EXPECT_FLOAT_EQ(e.material->ambientFactor, e.ambient);
        EXPECT_FLOAT_EQ(e.material->diffuseFactor, e.diffuse);
        EXPECT_EQ(e.material->specularColor, rgbColorF(0.3f));
        EXPECT_EQ(e.material->shininess, 100);
        EXPECT_EQ(e.material->textureAngle, 0.0);
        EXPECT_EQ(e.material->textureXScale, 0.0);
    }
}

TEST(material_manager, MaterialIdOfAFace)
{
    Face glass(3);
    glass.setFaceType(FaceEnums::WindowGlass);
    glass.setGlazing(true);
    Face wall(3);
    struct Case
    {
        const Face* face;
        int material;
        bool dayA, dayB, plain, substitute;
        int expected;
    };
    const Case cases[] = {
        {&glass, 12, true, false, true, true, 12},
        {&glass, 12, true, false, false, true, -3},
        {&glass, 12, false, true, false, true, -3},
        {&glass, 12, false, false, false, true, -4},
        {&glass, 12, false, false, false, false, 12},
        {&wall, 12, false, false, false, true, 12},
        {&glass, -32768, false, false, true, true, -1},
        {&glass, -32768, false, false, false, true, -1},
        {&wall, -5, false, false, true, false, -1},
        {&wall, -5, false, false, false, false, -1},
        {&glass, -5, true, false, false, true, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(material_manager::get_material_id(*c.face, c.material, c.dayA, c.dayB, c.plain, c.substitute),
                  c.expected)
            << c.material << " plain " << c.plain << " substitute " << c.substitute;
}

TEST(material_object, LightingFromADescription)
{
    matDesc desc;
    desc.setMatColor(RGBColor(255, 0, 51));
    desc.setDiffuse(0.6f);
    desc.setEmissive(0.2f);
    desc.setTransparency(0.4f);
    desc.setTextureAngle(90);
    struct Case
    {
        float shininess;
        std::int32_t expected;
    };
    for (const Case c : {Case{0.01f, 2}, Case{0.5f, 64}, Case{1.0f, 128}}) {
        desc.setShininess(c.shininess);
        EXPECT_EQ(material_object(desc).shininess, c.expected) << c.shininess;
    }
    const material_object plain(desc);
    EXPECT_EQ(plain.color, rgbColorF(1.0f, 0.0f, 0.2f));
    EXPECT_FLOAT_EQ(plain.diffuseFactor, 0.6f);
    EXPECT_FLOAT_EQ(plain.ambientFactor, 0.6f);
    EXPECT_FLOAT_EQ(plain.emissionFactor, 0.2f);
    EXPECT_FLOAT_EQ(plain.alpha, 0.6f);
    EXPECT_NEAR(plain.textureAngle, 1.5707963267948966, 1e-12);
    EXPECT_EQ(plain.textureXScale, desc.getStoredTextureXScale());
    EXPECT_FLOAT_EQ(plain.shadeContrast, 0.31f);
    EXPECT_EQ(plain.specularColor, desc.getMaterialData()->getProperty(Specular).getColor());

    const rgbColorF green(0.0f, 1.0f, 0.0f);
    const material_object lit("lamp", &green, true, true, &desc);
    EXPECT_EQ(lit.name, "lamp");
    EXPECT_EQ(lit.color, green);
    EXPECT_FLOAT_EQ(lit.emissionFactor, 1.0f);
    EXPECT_FLOAT_EQ(lit.alpha, 0.25f);
}

TEST(openglMaterial, ColoursFromAMaterial)
{
    const material_manager manager;
    const openglMaterial night(material_manager::kGlass_night, false, -1.0f);
    EXPECT_EQ(night.emission, (Color{1.0f, 1.0f, 1.0f, 0.25f}));
    EXPECT_EQ(night.diffuse, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(night.ambient, (Color{0.8f, 0.8f, 0.8f, 0.25f}));
    EXPECT_EQ(night.specular, (Color{0.3f, 0.3f, 0.3f, 0.25f}));
    EXPECT_EQ(night.shininess, 100);
    const openglMaterial dark(material_manager::kGlass_night, false, 0.0f);
    EXPECT_EQ(dark.emission, (Color{0.0f, 0.0f, 0.0f, 0.25f}));

    const openglMaterial day(material_manager::kGlass_day, false, 0.5f);
    EXPECT_EQ(day.diffuse, (Color{0.0f, 0.0f, 0.0f, 0.25f}));
    const openglMaterial whiteDay(material_manager::kGlass_day, true, 0.5f);
    EXPECT_EQ(whiteDay.diffuse, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(whiteDay.emission, (Color{0.5f, 0.5f, 0.5f, 0.25f}));

    const openglMaterial empty;
    EXPECT_EQ(empty.diffuse, (Color{}));
    EXPECT_EQ(empty.shininess, 0);
}

TEST(DisplayList, DeleteListWithoutAContextOrNameOnlyInvalidates)
{
    for (std::uint32_t name : {0u, 17u}) {
        DisplayList list;
        list.setBuilt(name);
        list.DeleteList(); // no OpenGL context is current in this test: no OpenGL call may be made
        EXPECT_FALSE(list.isValid());
        EXPECT_EQ(list.getListName(), name);
    }
}

} // namespace opengl_material_test
