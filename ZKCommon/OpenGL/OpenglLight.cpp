#include "ZKCommon/OpenGL/OpenglLight.h"

#include "ZKCommon/Colors/rgbColorF.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/OpenGL/OglContext.h"
#include "ZKCommon/OpenGL/OglState.h"
#include "ZKCommon/OpenGL/OpenGLCurrentContext.h"

#include <GL/gl.h>

#include <algorithm>

namespace opengl_light_detail {

constexpr unsigned parallelLightName = 2869;
constexpr unsigned pointLightName = 2870;
constexpr unsigned spotLightName = 2871;
constexpr float parallelRange = 10000.0f;
constexpr float pointRange = 3000.0f;

OpenglVector4 withW(const OpenglVector3& v, float w)
{
    return {v[0], v[1], v[2], w};
}

// A line pair from position + from to position + to.
void lineFromPosition(const OpenglVector4& position, const OpenglVector3& from, const OpenglVector3& to)
{
    OglContext::vertex3f(position[0], position[1], position[2], from[0], from[1], from[2]);
    OglContext::vertex3f(position[0], position[1], position[2], to[0], to[1], to[2]);
}

} // namespace opengl_light_detail

// ---------------------------------------------------------------------------------------------------------

OpenglLight::OpenglLight(float lightIntensity, const rgbColorF& colour, float lightRange)
    : red(colour.red()), green(colour.green()), blue(colour.blue()), intensity(lightIntensity), range(lightRange)
{
}

OpenglLight::~OpenglLight()
{
    if (openglIndex >= 0 && hasCurrentOpenGLContext())
        OglState::disable(get_opengl_id());
}

float OpenglLight::get_opengl_linear_attenuation() const
{
    return linearAttenuation * getConversionToMetersScale();
}

float OpenglLight::get_opengl_quadratic_attenuation() const
{
    const float scale = getConversionToMetersScale();
    return quadraticAttenuation * scale * scale;
}

unsigned int OpenglLight::get_opengl_id() const
{
    return GL_LIGHT0 + static_cast<unsigned int>(openglIndex);
}

OpenglVector4 OpenglLight::get_opengl_diffuse(float scale) const
{
    return {red * scale, green * scale, blue * scale, 0.0f};
}

float OpenglLight::getConversionToMetersScale()
{
    unitConverter& converter = theUnitConverter();
    const std::string modelUnit = converter.getTrelmUnit();
    const std::string metres = converter.getUnit(unitConverter::Meter);
    double scale = 0.0;
    // Before the program has loaded its unit table the converter knows no names: the model unit of the
    // unit mode (inch or centimetre) then gives the factor itself.
    if (!converter.convert(modelUnit, metres, 1.0, scale))
        scale = sm_index == 0 ? 0.0254 : 0.01;
    return static_cast<float>(scale);
}

void OpenglLight::drawCross(float arm) const
{
    using opengl_light_detail::lineFromPosition;
    glColor3f(1.0f, 0.0f, 0.0f);
    lineFromPosition(position, {-arm, 0.0f, 0.0f}, {arm, 0.0f, 0.0f});
    lineFromPosition(position, {0.0f, -arm, 0.0f}, {0.0f, arm, 0.0f});
    lineFromPosition(position, {0.0f, 0.0f, -arm}, {0.0f, 0.0f, arm});
}

// ---------------------------------------------------------------------------------------------------------

OpenglDirectionalLight::OpenglDirectionalLight(const OpenglVector3& lightDirection, float lightIntensity,
                                               const rgbColorF& colour)
    : OpenglLight(lightIntensity, colour, opengl_light_detail::parallelRange)
{
    direction = opengl_light_detail::withW(lightDirection, 0.0f);
    castsShadows = true;
}

std::unique_ptr<OpenglLight> OpenglDirectionalLight::clone() const
{
    return std::make_unique<OpenglDirectionalLight>(*this);
}

void OpenglDirectionalLight::accept(OpenglLightVisitor& visitor)
{
    visitor.visit(this);
}

std::string OpenglDirectionalLight::get_light_name() const
{
    return StringUtils::loadString(opengl_light_detail::parallelLightName);
}

OpenglVector4 OpenglDirectionalLight::get_opengl_direction() const
{
    return {direction[0], direction[1], direction[2], 0.0f};
}

// ---------------------------------------------------------------------------------------------------------

OpenglPointLight::OpenglPointLight(const OpenglVector3& lightPosition, float lightIntensity,
                                   const rgbColorF& colour)
    : OpenglLight(lightIntensity, colour, opengl_light_detail::pointRange)
{
    position = opengl_light_detail::withW(lightPosition, 1.0f);
    castsShadows = lightPosition[1] > 60.0 * sm_in;
}

std::unique_ptr<OpenglLight> OpenglPointLight::clone() const
{
    return std::make_unique<OpenglPointLight>(*this);
}

void OpenglPointLight::accept(OpenglLightVisitor& visitor)
{
    visitor.visit(this);
}

std::string OpenglPointLight::get_light_name() const
{
    return StringUtils::loadString(opengl_light_detail::pointLightName);
}

void OpenglPointLight::draw_position() const
{
    OglState::disable(GL_LIGHTING);
    glBegin(GL_LINES);
    drawCross(8.0f);
    glEnd();
    OglState::enable(GL_LIGHTING);
}

// ---------------------------------------------------------------------------------------------------------

OpenglSpotLight::OpenglSpotLight(const OpenglVector3& lightPosition, const OpenglVector3& lightDirection,
                                 float cutoffDegrees, float dropOffExponent, float lightIntensity,
                                 const rgbColorF& colour)
    : OpenglLight(lightIntensity, colour, opengl_light_detail::pointRange), dropOff(dropOffExponent),
      cutoff(cutoffDegrees)
{
    position = opengl_light_detail::withW(lightPosition, 1.0f);
    direction = opengl_light_detail::withW(lightDirection, 0.0f);
}

std::unique_ptr<OpenglLight> OpenglSpotLight::clone() const
{
    return std::make_unique<OpenglSpotLight>(*this);
}

void OpenglSpotLight::accept(OpenglLightVisitor& visitor)
{
    visitor.visit(this);
}

std::string OpenglSpotLight::get_light_name() const
{
    return StringUtils::loadString(opengl_light_detail::spotLightName);
}

float OpenglSpotLight::get_opengl_cutoff() const
{
    return std::clamp(cutoff, 0.0f, 90.0f);
}

void OpenglSpotLight::draw_position() const
{
    using opengl_light_detail::lineFromPosition;
    OglState::disable(GL_LIGHTING);
    glBegin(GL_LINES);
    drawCross(4.0f);
    glColor3f(0.0f, 0.0f, 1.0f);
    const OpenglVector3 tip{12.0f * direction[0], 12.0f * direction[1], 12.0f * direction[2]};
    const OpenglVector3 base{8.0f * direction[0], 8.0f * direction[1], 8.0f * direction[2]};
    lineFromPosition(position, {0.0f, 0.0f, 0.0f}, tip);
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-2.0f, 2.0f}) {
            OpenglVector3 barb = base;
            barb[axis] += side;
            lineFromPosition(position, tip, barb);
        }
    glEnd();
    OglState::enable(GL_LIGHTING);
}
