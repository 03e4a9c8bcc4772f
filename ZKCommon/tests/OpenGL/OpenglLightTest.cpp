#include "ZKCommon/OpenGL/OpenglLight.h"
#include "ZKCommon/OpenGL/WriteOpenGLLightVisitor.h"
#include "ZKCommon/OpenGL/light_manager.h"

#include "ZKCommon/Colors/rgbColorF.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "tests/support/OpenGLTestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace opengl_light_test {

const rgbColorF white(1.0f, 1.0f, 1.0f);

std::array<float, 4> lightValue(GLenum light, GLenum name)
{
    std::array<float, 4> value{};
    glGetLightfv(light, name, value.data());
    return value;
}

#define SKIP_WITHOUT_GL(window)                                                                              \
    if (!(window).ok())                                                                                      \
    GTEST_SKIP() << "no OpenGL window"

} // namespace opengl_light_test

TEST(OpenglLight, PointLightCastsShadowsAboveSixtyInches)
{
    EXPECT_FALSE(OpenglPointLight({0.0f, 50.0f, 0.0f}, 1.0f, opengl_light_test::white).castsShadows);
    EXPECT_FALSE(OpenglPointLight({0.0f, 60.0f, 0.0f}, 1.0f, opengl_light_test::white).castsShadows);
    EXPECT_TRUE(OpenglPointLight({0.0f, 61.0f, 0.0f}, 1.0f, opengl_light_test::white).castsShadows);
    EXPECT_EQ(OpenglPointLight({1.0f, 2.0f, 3.0f}, 1.0f, opengl_light_test::white).position, (OpenglVector4{1.0f, 2.0f, 3.0f, 1.0f}));
}

TEST(OpenglLight, KindsAnswerTheirOwnValues)
{
    const OpenglDirectionalLight parallel({0.0f, 0.0f, -1.0f}, 1.0f, opengl_light_test::white);
    const OpenglPointLight point({0.0f, 10.0f, 0.0f}, 1.0f, opengl_light_test::white);
    const OpenglSpotLight spot({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 30.0f, 5.0f, 1.0f, opengl_light_test::white);
    EXPECT_EQ(parallel.get_light_name(), "Parallel Light");
    EXPECT_EQ(point.get_light_name(), "Point Light");
    EXPECT_EQ(spot.get_light_name(), "Spot Light");
    EXPECT_TRUE(parallel.castsShadows);
    EXPECT_FALSE(spot.castsShadows);
    EXPECT_EQ(parallel.range, 10000.0f);
    EXPECT_EQ(point.range, 3000.0f);
    EXPECT_FALSE(parallel.causes_tessellation());
    EXPECT_TRUE(point.causes_tessellation());
    EXPECT_EQ(point.get_opengl_direction(), (OpenglVector4{0.0f, 0.0f, -1.0f, 0.0f}));
    EXPECT_EQ(parallel.get_opengl_position(), (OpenglVector4{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(parallel.get_opengl_cutoff(), 180.0f);
    EXPECT_EQ(point.get_opengl_exponent(), 0.0f);
    EXPECT_EQ(spot.get_opengl_exponent(), 5.0f);
    EXPECT_EQ(parallel.get_opengl_constant_attenuation(), 1.0f);
    EXPECT_EQ(parallel.get_opengl_linear_attenuation(), 0.0f);
    std::unique_ptr<OpenglLight> copy = spot.clone();
    EXPECT_EQ(copy->getDrop_off(), 5.0f);
    EXPECT_EQ(copy->get_opengl_direction(), spot.direction);
}

TEST(OpenglLight, SpotCutoffIsLimitedToNinetyDegrees)
{
    for (const auto& [cutoff, expected] : std::vector<std::pair<float, float>>{{120.0f, 90.0f}, {-5.0f, 0.0f}, {45.0f, 45.0f}, {90.0f, 90.0f}})
        EXPECT_EQ(OpenglSpotLight({}, {}, cutoff, 0.0f, 1.0f, opengl_light_test::white).get_opengl_cutoff(), expected) << cutoff;
}

TEST(OpenglLight, ColourTermsAreScaledAndAmbientIsZero)
{
    const OpenglPointLight light({}, 1.0f, rgbColorF(0.5f, 0.25f, 1.0f));
    EXPECT_EQ(light.get_opengl_diffuse(2.0f), (OpenglVector4{1.0f, 0.5f, 2.0f, 0.0f}));
    EXPECT_EQ(light.get_opengl_specular(2.0f), light.get_opengl_diffuse(2.0f));
    EXPECT_EQ(light.get_opengl_ambient(2.0f), (OpenglVector4{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(OpenglLight, AttenuationPerMetreBecomesPerInch)
{
    EXPECT_NEAR(OpenglLight::getConversionToMetersScale(), 0.0254f, 1e-7f) << "before the unit table is loaded";
    theUnitConverter().loadConversions((std::filesystem::temp_directory_path() / "no units here.dat").string());
    OpenglPointLight light({}, 1.0f, opengl_light_test::white);
    light.linearAttenuation = 0.1f;
    light.quadraticAttenuation = 0.01f;
    EXPECT_NEAR(OpenglLight::getConversionToMetersScale(), 0.0254f, 1e-7f);
    EXPECT_NEAR(light.get_opengl_linear_attenuation(), 0.00254f, 1e-8f);
    EXPECT_NEAR(light.get_opengl_quadratic_attenuation(), 0.0000064516f, 1e-11f);
    EXPECT_EQ(light.get_opengl_constant_attenuation(), 0.6f);
}

TEST(OpenglLight, WriterHandsParametersToOpenGL)
{
    opengl_test_support::GLWindow window(true, 32, 32);
    SKIP_WITHOUT_GL(window);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    OpenglDirectionalLight parallel({0.0f, 0.0f, -1.0f}, 1.0f, rgbColorF(0.5f, 0.5f, 0.5f));
    parallel.openglIndex = 0;
    OpenglSpotLight spot({1.0f, 2.0f, 3.0f}, {0.0f, -1.0f, 0.0f}, 120.0f, 4.0f, 1.0f, opengl_light_test::white);
    spot.openglIndex = 1;
    WriteOpenGLLightVisitor writer(0.5f);
    parallel.accept(writer);
    spot.accept(writer);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_POSITION), (std::array<float, 4>{0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_DIFFUSE), (std::array<float, 4>{0.25f, 0.25f, 0.25f, 0.0f}));
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_SPECULAR), (std::array<float, 4>{0.25f, 0.25f, 0.25f, 0.0f}));
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_AMBIENT), (std::array<float, 4>{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT1, GL_POSITION), (std::array<float, 4>{1.0f, 2.0f, 3.0f, 1.0f}));
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT1, GL_SPOT_CUTOFF)[0], 90.0f);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT1, GL_SPOT_EXPONENT)[0], 4.0f);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT1, GL_SPOT_DIRECTION)[1], -1.0f);
}

TEST(OpenglLight, DestructionDisablesOnlyItsOwnLight)
{
    {
        OpenglPointLight outsideAnyContext({}, 1.0f, opengl_light_test::white);
        outsideAnyContext.openglIndex = 2; // no context: nothing to disable, nothing may crash
    }
    opengl_test_support::GLWindow window(true, 32, 32);
    SKIP_WITHOUT_GL(window);
    for (GLenum light : {GL_LIGHT0, GL_LIGHT3})
        glEnable(light);
    { OpenglPointLight unassigned({}, 1.0f, opengl_light_test::white); }
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT3));
    {
        OpenglPointLight third({}, 1.0f, opengl_light_test::white);
        third.openglIndex = 3;
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT3));
}

TEST(light_manager, TooManyLightsDropTheWeakest)
{
    opengl_test_support::GLWindow window(true, 32, 32);
    SKIP_WITHOUT_GL(window);
    std::vector<std::unique_ptr<OpenglPointLight>> owned;
    light_manager manager(8);
    for (int i = 1; i <= 10; ++i) {
        owned.push_back(std::make_unique<OpenglPointLight>(OpenglVector3{}, static_cast<float>(i), opengl_light_test::white));
        manager.lights.push_back(owned.back().get());
    }
    EXPECT_TRUE(manager.turn_on_lights(true));
    EXPECT_EQ(manager.getOnCount(), 8);
    EXPECT_TRUE(manager.needsTessellation());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(owned[i]->isOn, i >= 2) << "intensity " << i + 1;
        EXPECT_EQ(owned[i]->openglIndex, i >= 2 ? i - 2 : -1) << "intensity " << i + 1;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0 + i));
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_DIFFUSE)[0], 3.0f) << "the colour is scaled by the intensity";
    manager.turn_off_lights();
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(glIsEnabled(GL_LIGHT0 + i));
}

TEST(light_manager, IntensitiesUnstatedCountAndTooDarkAreSkipped)
{
    opengl_test_support::GLWindow window(true, 32, 32);
    SKIP_WITHOUT_GL(window);
    OpenglPointLight unstated({}, -1.0f, opengl_light_test::white);
    OpenglPointLight tooDark({}, 0.005f, opengl_light_test::white);
    OpenglDirectionalLight passedOver({0.0f, 0.0f, -1.0f}, 1.0f, opengl_light_test::white);
    passedOver.usage = 0;
    passedOver.openglIndex = 5;
    OpenglDirectionalLight disabled({0.0f, 0.0f, -1.0f}, 1.0f, opengl_light_test::white);
    disabled.enabled = false;
    light_manager manager(8);
    manager.lights = {&tooDark, &passedOver, &disabled, &unstated};
    EXPECT_TRUE(manager.turn_on_lights(true));
    EXPECT_EQ(unstated.openglIndex, 0);
    EXPECT_EQ(tooDark.openglIndex, -1);
    EXPECT_EQ(disabled.openglIndex, -1);
    EXPECT_EQ(passedOver.openglIndex, 5) << "usage 0 is left alone";
    EXPECT_FLOAT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_DIFFUSE)[0], 0.45f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    passedOver.openglIndex = -1;
}

TEST(light_manager, AttenuationIsTheLightsOwnOnlyWhenAsked)
{
    opengl_test_support::GLWindow window(true, 32, 32);
    SKIP_WITHOUT_GL(window);
    OpenglPointLight light({}, 1.0f, opengl_light_test::white);
    light.constantAttenuation = 0.5f;
    light.linearAttenuation = 0.1f;
    light_manager manager(8);
    manager.lights = {&light};
    manager.turn_on_lights(true);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_CONSTANT_ATTENUATION)[0], 0.5f);
    EXPECT_NEAR(opengl_light_test::lightValue(GL_LIGHT0, GL_LINEAR_ATTENUATION)[0], 0.00254f, 1e-8f);
    manager.turn_on_lights(false);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_CONSTANT_ATTENUATION)[0], 1.0f);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_LINEAR_ATTENUATION)[0], 0.0f);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_QUADRATIC_ATTENUATION)[0], 0.0f);
    light.attenuated = false;
    manager.turn_on_lights(true);
    EXPECT_EQ(opengl_light_test::lightValue(GL_LIGHT0, GL_CONSTANT_ATTENUATION)[0], 1.0f);
}

TEST(light_manager, DefaultMaximumIsAtLeastEight)
{
    EXPECT_GE(light_manager().getMaximumLights(), 8);
    light_manager empty(8);
    EXPECT_EQ(empty.getOnCount(), 0);
    EXPECT_FALSE(empty.needsTessellation());
}
