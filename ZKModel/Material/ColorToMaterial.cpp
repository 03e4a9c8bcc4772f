#include "ZKModel/Material/ColorToMaterial.h"

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"

namespace color_to_material_detail {

const char* const sourcePath = "ZKModel/Material/ColorToMaterial";
constexpr long badColorError = 314004258;

} // namespace color_to_material_detail

colorToMaterial& colorToMaterial::GetColorToMaterial()
{
    static colorToMaterial instance;
    return instance;
}

void colorToMaterial::mapColor(unsigned char color, short* material)
{
    using namespace color_to_material_detail;
    if (material == nullptr) {
        error::MessagingSystem::control().notifyAssert(sourcePath, 26, -1, "material != NULL");
        return;
    }
    if (color >= kNumColors) {
        error::MessagingSystem::control().internalErrorDisplay(sourcePath, 32, badColorError);
        *material = kNoMaterial;
        return;
    }
    *material = color;
    if (mHasMapping)
        mapField(material);
    else
        mPending.push_back(material);
}

void colorToMaterial::setMapping(const short table[kNumColors])
{
    std::copy(table, table + kNumColors, mTable.begin());
    mHasMapping = true;
    for (short* material : mPending)
        mapField(material);
    mPending.clear();
}

void colorToMaterial::clear()
{
    mPending.clear();
    mHasMapping = false;
}

void colorToMaterial::replaceColor(short* oldField, short* newField)
{
    std::replace(mPending.begin(), mPending.end(), oldField, newField);
}

void colorToMaterial::mapField(short* material) const
{
    const short color = *material;
    if (color < 0 || color >= kNumColors) {
        error::MessagingSystem::control().internalErrorDisplay(color_to_material_detail::sourcePath, 73,
                                                               color_to_material_detail::badColorError);
        return;
    }
    *material = mTable[static_cast<std::size_t>(color)];
}

ColorToMaterialScope::ColorToMaterialScope()
{
    colorToMaterial::GetColorToMaterial().clear();
}

ColorToMaterialScope::~ColorToMaterialScope()
{
    colorToMaterial::GetColorToMaterial().clear();
}
