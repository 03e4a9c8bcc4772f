#pragma once
// The OpenGL lighting values of materials: material_object (one material, built from a material description
// or from plain values) and material_manager (a 3-D view's table from plan material id to material_object,
// with four built-in materials for missing ids, billboards and window glass by day and by night).

#include <cstdint>
#include <string>
#include <unordered_map>

#include "ZKCommon/Colors/rgbColorF.h"

class Face;
class matDesc;

class material_object
{
public:
    // Empty name and black colour, then the values of setupMaterial.
    material_object(const char* name, const rgbColorF* colour, bool translucent, bool selfLit, const matDesc* desc);
    explicit material_object(const matDesc& desc);

    std::string name;
    rgbColorF color;
    float ambientFactor = 0.0f;
    float diffuseFactor = 0.0f;
    rgbColorF specularColor;
    float emissionFactor = 0.0f;
    float alpha = 0.0f;
    float shadeContrast = 0.0f;
    std::int32_t shininess = 0;
    // Radians.
    double textureAngle = 0.0;
    // The description's texture repeat sizes as stored.
    double textureXScale = 0.0;
    double textureYScale = 0.0;

private:
    // The colour is `colour`, else the description's colour, else left as it was. Without a description the
    // standard lighting values apply (alpha 0.25 when translucent, emission 1 when self-lit).
    void setupMaterial(const char* name, const rgbColorF* colour, bool translucent, bool selfLit, const matDesc* desc);
    void setupStandardLighting(bool translucent, bool selfLit);
    void setupLightingOf(const matDesc& desc, bool translucent, bool selfLit);
};

class material_manager
{
public:
    // Ids that name the built-in materials; other negative ids answer the default material.
    static constexpr int kBillboardId = -2;
    static constexpr int kGlassDayId = -3;
    static constexpr int kGlassNightId = -4;
    // The material index that means none.
    static constexpr int kNoMaterial = -32768;

    static material_object kDef_mat;
    static material_object kDef_mat_billboard;
    static material_object kGlass_day;
    static material_object kGlass_night;

    // An empty table; names the built-in materials and gives the billboard material full ambient and diffuse
    // factors.
    material_manager();

    const material_object& get_material(int id) const;
    // Enters (or replaces) the material of a plan material id of 0 or more.
    void set_material(int id, const material_object& material);
    void clear() { mMaterials.clear(); }

    // The id a face is drawn with: -1 for none, the day or night glass for window glass when substituted,
    // else the material itself.
    static int get_material_id(const Face& face, int material, bool dayFlagA, bool dayFlagB, bool plainMaterials,
                               bool substituteGlass);

private:
    std::unordered_map<std::int32_t, material_object> mMaterials;
};
