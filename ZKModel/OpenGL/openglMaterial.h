#pragma once
// openglMaterial: the four colours and the shininess that the OpenGL drawing hands to glMaterial for the front
// and back faces, computed from a material_object.

#include <array>
#include <cstdint>

class material_object;

class openglMaterial
{
public:
    using Color = std::array<float, 4>;

    // Everything 0.
    openglMaterial() = default;
    // With base = white when `white`, else the material's colour, and a = its alpha: diffuse and ambient are
    // the factors times base, specular the specular colour, emission `emission` (or the material's emission
    // factor when negative) times base; every alpha is a.
    openglMaterial(const material_object& material, bool white, float emission);

    Color diffuse{};
    Color ambient{};
    Color specular{};
    Color emission{};
    std::int32_t shininess = 0;
};
