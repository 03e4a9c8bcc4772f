#pragma once
// The light sources of a scene as OpenGL sees them: parallel, point and spot lights with colour, intensity,
// position or direction (in the OpenGL frame, y up), attenuation and the switches the light manager reads.
// The program builds them from its light objects and then sets owner, ownerTag, attenuation and switches.

#include <array>
#include <memory>
#include <string>

class rgbColorF;
class OpenglLightVisitor;

using OpenglVector4 = std::array<float, 4>;
using OpenglVector3 = std::array<float, 3>;

class OpenglLight
{
public:
    // Releases the OpenGL light it was given, when a context is current.
    virtual ~OpenglLight();

    virtual std::unique_ptr<OpenglLight> clone() const = 0;
    virtual void accept(OpenglLightVisitor& visitor) = 0;
    virtual std::string get_light_name() const = 0;
    // The marker drawn where the light is (lighting switched off meanwhile); nothing for a parallel light.
    virtual void draw_position() const = 0;
    virtual float getDrop_off() const { return 0.0f; }
    // Point and spot lights need finely tessellated surfaces to light them well.
    virtual bool causes_tessellation() const = 0;
    virtual OpenglVector4 get_opengl_position() const { return position; }
    virtual OpenglVector4 get_opengl_direction() const = 0;
    virtual float get_opengl_cutoff() const { return 180.0f; }
    virtual float get_opengl_exponent() const { return getDrop_off(); }
    // Model-unit attenuation: constant as stored, linear and quadratic turned from metres to model units.
    virtual float get_opengl_constant_attenuation() const { return constantAttenuation; }
    virtual float get_opengl_linear_attenuation() const;
    virtual float get_opengl_quadratic_attenuation() const;

    // GL_LIGHT0 plus openglIndex.
    unsigned int get_opengl_id() const;
    void reset_is_on() { isOn = enabled; }
    // (red, green, blue) times scale, alpha 0; specular light is the same as diffuse.
    OpenglVector4 get_opengl_diffuse(float scale) const;
    OpenglVector4 get_opengl_specular(float scale) const { return get_opengl_diffuse(scale); }
    OpenglVector4 get_opengl_ambient(float scale) const { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // One model unit in metres (0.0254 while the model unit is the inch), from the unit converter; the fixed
    // factor of the unit mode while the converter has no table yet.
    static float getConversionToMetersScale();

    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float intensity = -1.0f; // negative: none given
    OpenglVector4 position{0.0f, 0.0f, 0.0f, 0.0f};
    OpenglVector4 direction{0.0f, 0.0f, 0.0f, 0.0f};
    float constantAttenuation = 0.6f;
    float linearAttenuation = 0.0001f;     // per metre
    float quadraticAttenuation = 0.00001f; // per square metre
    float range = 0.0f;                    // model units; the shadow pass passes over lights below 1
    bool showPosition = false;
    bool enabled = true;
    bool isOn = true;
    bool attenuated = true;
    bool castsShadows = false;
    int openglIndex = -1; // -1: no OpenGL light
    const void* owner = nullptr;
    int ownerTag = 0;
    float storedValue = 0.0f;
    int storedNumber = 0;
    int usage = 2; // 0: the light manager passes the light over

protected:
    OpenglLight(float lightIntensity, const rgbColorF& colour, float lightRange);
    OpenglLight(const OpenglLight&) = default;
    OpenglLight& operator=(const OpenglLight&) = default;

    // The red cross of point and spot lights, `arm` model units each way along each axis.
    void drawCross(float arm) const;
};

class OpenglDirectionalLight : public OpenglLight
{
public:
    // Shines along `lightDirection`; casts shadows.
    OpenglDirectionalLight(const OpenglVector3& lightDirection, float lightIntensity, const rgbColorF& colour);

    std::unique_ptr<OpenglLight> clone() const override;
    void accept(OpenglLightVisitor& visitor) override;
    std::string get_light_name() const override;
    void draw_position() const override {}
    bool causes_tessellation() const override { return false; }
    OpenglVector4 get_opengl_position() const override { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    OpenglVector4 get_opengl_direction() const override;
    float get_opengl_constant_attenuation() const override { return 1.0f; }
    float get_opengl_linear_attenuation() const override { return 0.0f; }
    float get_opengl_quadratic_attenuation() const override { return 0.0f; }
};

class OpenglPointLight : public OpenglLight
{
public:
    // Casts shadows when it hangs higher than 60 inches.
    OpenglPointLight(const OpenglVector3& lightPosition, float lightIntensity, const rgbColorF& colour);

    std::unique_ptr<OpenglLight> clone() const override;
    void accept(OpenglLightVisitor& visitor) override;
    std::string get_light_name() const override;
    void draw_position() const override;
    bool causes_tessellation() const override { return true; }
    OpenglVector4 get_opengl_direction() const override { return {0.0f, 0.0f, -1.0f, 0.0f}; }
};

class OpenglSpotLight : public OpenglLight
{
public:
    OpenglSpotLight(const OpenglVector3& lightPosition, const OpenglVector3& lightDirection, float cutoffDegrees,
                    float dropOffExponent, float lightIntensity, const rgbColorF& colour);

    std::unique_ptr<OpenglLight> clone() const override;
    void accept(OpenglLightVisitor& visitor) override;
    std::string get_light_name() const override;
    // The red cross and a blue arrow along the direction.
    void draw_position() const override;
    float getDrop_off() const override { return dropOff; }
    bool causes_tessellation() const override { return true; }
    OpenglVector4 get_opengl_direction() const override { return direction; }
    // The cutoff limited to 0 to 90 degrees, the range OpenGL takes for spot lights.
    float get_opengl_cutoff() const override;

    float dropOff = 0.0f;
    float cutoff = 0.0f; // degrees
};

class OpenglLightVisitor
{
public:
    virtual ~OpenglLightVisitor() = default;
    virtual void visit(OpenglDirectionalLight* light) = 0;
    virtual void visit(OpenglSpotLight* light) = 0;
    virtual void visit(OpenglPointLight* light) = 0;
};
