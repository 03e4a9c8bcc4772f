#include "ZKModel/OpenGL/openglMaterial.h"

#include "ZKModel/OpenGL/material_manager.h"

namespace opengl_material_detail {

openglMaterial::Color scaled(float factor, const rgbColorF& base, float alpha)
{
    return {factor * base.red(), factor * base.green(), factor * base.blue(), alpha};
}

} // namespace opengl_material_detail

openglMaterial::openglMaterial(const material_object& material, bool white, float emissionValue)
{
    using opengl_material_detail::scaled;
    const rgbColorF base = white ? rgbColorF(1.0f, 1.0f, 1.0f) : material.color;
    const float alpha = material.alpha;
    diffuse = scaled(material.diffuseFactor, base, alpha);
    ambient = scaled(material.ambientFactor, base, alpha);
    specular = scaled(1.0f, material.specularColor, alpha);
    emission = scaled(emissionValue >= 0.0f ? emissionValue : material.emissionFactor, base, alpha);
    shininess = material.shininess;
}
