#pragma once
// Hands a light's colour, position, direction and spot parameters to its OpenGL light, the colour scaled by
// the light's intensity. Attenuation is the light manager's business.

#include "ZKCommon/OpenGL/OpenglLight.h"

class WriteOpenGLLightVisitor : public OpenglLightVisitor
{
public:
    explicit WriteOpenGLLightVisitor(float scale) : mScale(scale) {}

    // OpenGL takes the direction towards a parallel light: the position is the negated direction, w 0.
    void visit(OpenglDirectionalLight* light) override;
    void visit(OpenglSpotLight* light) override;
    void visit(OpenglPointLight* light) override;

private:
    void writeCommon(const OpenglLight& light) const;

    float mScale;
};
