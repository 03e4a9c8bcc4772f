#include "ZKModel/Material/matDesc.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/Numeric/ClampValue.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "ZKModel/Material/MatDescOld.h"

namespace mat_desc_detail {

const char* const sourcePath = "ZKModel/Material/matDesc";
constexpr long textureNameError = 314007973;
constexpr long bumpNameError = 314007974;
constexpr float levelTolerance = 0.01f;

struct Level
{
    float diffuse;
    float specular;
    float shininess;
    float emissive;
};

constexpr std::array<Level, 3> levels = {{{0.3f, 0.0f, 0.2f, 0.0f}, {0.6f, 0.3f, 0.6f, 0.2f}, {0.8f, 0.6f, 0.8f, 0.5f}}};

bool isPresetLevel(int level)
{
    return level >= materialLevelLow && level <= materialLevelHigh;
}

bool near(float a, float b)
{
    return std::fabs(a - b) <= levelTolerance;
}

std::string lowered(const std::string& text)
{
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

void reportAssertion(int line, const char* expression)
{
    error::MessagingSystem::control().notifyAssert(sourcePath, line, -1, expression);
}

template <class T>
void copyOwned(std::unique_ptr<T>& target, const std::unique_ptr<T>& source)
{
    if (!source)
        target.reset();
    else if (target)
        *target = *source;
    else
        target = std::make_unique<T>(*source);
}

template <class T>
bool sameOwned(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    return (!a && !b) || (a && b && *a == *b);
}

bool sameRenderData(const std::shared_ptr<Material>& a, const std::shared_ptr<Material>& b)
{
    return (!a && !b) || (a && b && a->getProperties() == b->getProperties());
}

fileString bareName(const fileObjectReference& file)
{
    return file.getFileName().name();
}

} // namespace mat_desc_detail

matDesc::matDesc() = default;

matDesc::matDesc(std::int16_t colorIndex, std::int16_t category, plan* pln)
    : mName("Color " + std::to_string(colorIndex + 1)), mCategory(category)
{
    const legacyPlanIOInfo* const state = findLegacyState(pln);
    mColor = state != nullptr ? state->convertOldColor(colorIndex) : RGBColor(255, 255, 0);
}

matDesc::matDesc(const matDesc& other)
    : Streamable(other),
      privilegedObject(other),
      PictIOStreamable(other),
      ManufacturerInterface(other),
      ExternalFileInterface(other),
      LibraryObject(other),
      MaterialAttributesInterface(other)
{
    copyFrom(other);
}

matDesc& matDesc::operator=(const matDesc& other)
{
    if (this == &other)
        return *this;
    privilegedObject::operator=(other);
    LibraryObject::operator=(other);
    copyFrom(other);
    return *this;
}

matDesc::~matDesc() = default;

void matDesc::copyFrom(const matDesc& other)
{
    mName = other.mName;
    mIndex = other.mIndex;
    mFlags = other.mFlags;
    mCategory = other.mCategory;
    mColor = other.mColor;
    mPatternKind = other.mPatternKind;
    mPatternColor = other.mPatternColor;
    mPatternWeight = other.mPatternWeight;
    mPatternSizes = other.mPatternSizes;
    mPatternGap = other.mPatternGap;
    mPatternDivisions = other.mPatternDivisions;
    mPatternAngle = other.mPatternAngle;
    mTextureXScale = other.mTextureXScale;
    mTextureYScale = other.mTextureYScale;
    mPatternName = other.mPatternName;
    mPattern = other.mPattern ? std::make_unique<pattern>(*other.mPattern) : nullptr;
    mCustomPattern = other.mCustomPattern;
    mPatternScale = other.mPatternScale;
    mShadeContrast = other.mShadeContrast;
    mGlobalMaterialMap = other.mGlobalMaterialMap;
    mBumpOption = other.mBumpOption;
    mBumpAmount = other.mBumpAmount;
    mTextureAngle = other.mTextureAngle;
    mTextureOffsetX = other.mTextureOffsetX;
    mTextureOffsetY = other.mTextureOffsetY;
    mPatternOffsetX = other.mPatternOffsetX;
    mPatternOffsetY = other.mPatternOffsetY;
    mHasLegacyTexture = other.mHasLegacyTexture;
    mPatternPending = other.mPatternPending;
    mIsBlank = other.mIsBlank;
    mIsUnavailable = other.mIsUnavailable;
    mMatListType = other.mMatListType;
    mDxfCode = other.mDxfCode;
    mTexture = other.mTexture;
    mBump = other.mBump;
    mClipMap = other.mClipMap;
    mat_desc_detail::copyOwned(mManufacturerInfo, other.mManufacturerInfo);
    mat_desc_detail::copyOwned(mEdgePattern, other.mEdgePattern);
    mTextureChecked = other.mTextureChecked;
    mTextureImage = other.mTextureImage;
    mMaterialData = other.mMaterialData ? std::shared_ptr<Material>(other.mMaterialData->clone()) : nullptr;
}

bool matDesc::operator==(const matDesc& other) const
{
    using namespace mat_desc_detail;
    return privilegedObject::operator==(other) && mName == other.mName && mFlags == other.mFlags && mCategory == other.mCategory &&
           mColor == other.mColor && mPatternKind == other.mPatternKind && mPatternColor == other.mPatternColor &&
           mPatternWeight == other.mPatternWeight && mPatternSizes == other.mPatternSizes &&
           mPatternGap == other.mPatternGap && mPatternDivisions == other.mPatternDivisions &&
           mPatternAngle == other.mPatternAngle && mTextureAngle == other.mTextureAngle &&
           mTextureXScale == other.mTextureXScale && mTextureYScale == other.mTextureYScale &&
           mPatternName == other.mPatternName && mPatternScale == other.mPatternScale &&
           mShadeContrast == other.mShadeContrast && mGlobalMaterialMap == other.mGlobalMaterialMap &&
           mBumpOption == other.mBumpOption && mBumpAmount == other.mBumpAmount &&
           bareName(mTexture) == bareName(other.mTexture) && mHasLegacyTexture == other.mHasLegacyTexture &&
           bareName(mBump) == bareName(other.mBump) && mIsBlank == other.mIsBlank &&
           mIsUnavailable == other.mIsUnavailable && mTextureOffsetX == other.mTextureOffsetX &&
           mTextureOffsetY == other.mTextureOffsetY && mPatternOffsetX == other.mPatternOffsetX &&
           mPatternOffsetY == other.mPatternOffsetY && sameOwned(mManufacturerInfo, other.mManufacturerInfo) &&
           sameOwned(mEdgePattern, other.mEdgePattern) && sameRenderData(mMaterialData, other.mMaterialData) &&
           static_cast<bool>(mClipMap) == static_cast<bool>(other.mClipMap);
}

void matDesc::setMatColor(const RGBColor& color)
{
    mColor = color;
    mTextureImage.reset();
}

void matDesc::setIsPainted(bool painted)
{
    mFlags = painted ? (mFlags | paintedFlag) : (mFlags & ~paintedFlag);
    mTextureImage.reset();
}

bool matDesc::isPainted() const
{
    return !getTextureNameConst().empty() && (mFlags & paintedFlag) != 0;
}

bool matDesc::isSolidColor() const
{
    return getTextureNameConst().empty();
}

bool matDesc::hasPattern() const
{
    switch (mPatternKind) {
    case 0: case 3: case 4: case 5: case 6: case 7: case 10:
        return false;
    default:
        return true;
    }
}

void matDesc::setPatternSizes(std::int16_t length, std::int16_t height, std::int16_t frameThickness)
{
    mPatternSizes = {length, height, frameThickness};
}

void matDesc::setPattern(std::unique_ptr<pattern> definition, bool custom)
{
    mPattern = std::move(definition);
    mCustomPattern = custom;
}

void matDesc::setPatternOffset(double x, double y)
{
    mPatternOffsetX = x;
    mPatternOffsetY = y;
}

bool matDesc::isDrywall() const
{
    const std::string name = mat_desc_detail::lowered(mName);
    return name.find("sheetrock") != std::string::npos || name.find("drywall") != std::string::npos;
}

bool matDesc::isSteelFraming() const
{
    return mPatternKind == framingKind && mat_desc_detail::lowered(mName).find("steel") != std::string::npos;
}

std::int16_t matDesc::wlUSEOC() const
{
    const double spacing = mPatternSizes[0] >= 1 ? mPatternSizes[0] : (sm_index != 0 ? 450.0 : 16.0 * sm_unit);
    return sRoundoff(spacing * 12 * 0.0625);
}

std::int16_t matDesc::wlFRAMETHK() const
{
    if (mPatternSizes[2] > 0)
        return mPatternSizes[2];
    return sm_index != 0 ? 38 : 24;
}

void matDesc::setTextureScales(double x, double y)
{
    mTextureXScale = x;
    mTextureYScale = y;
}

void matDesc::setTextureOffset(double x, double y)
{
    mTextureOffsetX = x;
    mTextureOffsetY = y;
}

fileString matDesc::getTextureNameConst() const
{
    if (!isValid()) {
        error::MessagingSystem::control().internalErrorDisplay(mat_desc_detail::sourcePath, 807,
                                                               mat_desc_detail::textureNameError);
        return fileString();
    }
    return mTexture.getFileName();
}

fileString matDesc::getBumpName() const
{
    if (!isValid()) {
        error::MessagingSystem::control().internalErrorDisplay(mat_desc_detail::sourcePath, 825,
                                                               mat_desc_detail::bumpNameError);
        return fileString();
    }
    return mBump.getFileName();
}

fileString matDesc::getTextureName()
{
    if (!isValid()) {
        error::MessagingSystem::control().internalErrorDisplay(mat_desc_detail::sourcePath, 791,
                                                               mat_desc_detail::textureNameError);
        return fileString();
    }
    if (!mTextureChecked) {
        validateImageFiles();
        mTextureChecked = error::MessagingSystem::control().getCurrentBehavior() != error::BehaviorIgnore;
    }
    return mTexture.getFileName();
}

namespace mat_desc_detail {

void searchImage(fileObjectReference& file)
{
    if (file.isValid())
        file.set(ImageUtils::findImageFile(file.getFileName(), true), FILE_TYPE_TEXTURE);
}

} // namespace mat_desc_detail

void matDesc::setTextureName(const fileString& name, bool search)
{
    mTexture.set(name, FILE_TYPE_TEXTURE);
    mTextureImage.reset();
    if (search)
        mat_desc_detail::searchImage(mTexture);
}

void matDesc::setBumpName(const fileString& name, bool search)
{
    mBump.set(name, FILE_TYPE_TEXTURE);
    if (search)
        mat_desc_detail::searchImage(mBump);
}

void matDesc::validateImageFiles()
{
    mat_desc_detail::searchImage(mTexture);
    mat_desc_detail::searchImage(mBump);
}

materialLevel matDesc::getBrite() const
{
    const float diffuse = getDiffuse();
    for (std::size_t level = 0; level < mat_desc_detail::levels.size(); ++level)
        if (mat_desc_detail::near(mat_desc_detail::levels[level].diffuse, diffuse))
            return static_cast<materialLevel>(level);
    return materialLevelNone;
}

void matDesc::setBrite(int level)
{
    if (mat_desc_detail::isPresetLevel(level))
        setDiffuse(mat_desc_detail::levels[static_cast<std::size_t>(level)].diffuse);
}

materialLevel matDesc::getShiny() const
{
    const float specular = getSpecular();
    const float shininess = getShininess();
    for (std::size_t level = 0; level < mat_desc_detail::levels.size(); ++level) {
        const mat_desc_detail::Level& preset = mat_desc_detail::levels[level];
        if (mat_desc_detail::near(preset.specular, specular) && mat_desc_detail::near(preset.shininess, shininess))
            return static_cast<materialLevel>(level);
    }
    return materialLevelNone;
}

void matDesc::setShiny(int level)
{
    if (!mat_desc_detail::isPresetLevel(level))
        return;
    setSpecular(mat_desc_detail::levels[static_cast<std::size_t>(level)].specular);
    setShininess(mat_desc_detail::levels[static_cast<std::size_t>(level)].shininess);
}

void matDesc::setEmissiveLevel(int level)
{
    if (mat_desc_detail::isPresetLevel(level))
        setEmissive(mat_desc_detail::levels[static_cast<std::size_t>(level)].emissive);
}

// Without any render data (a stream may store none) the assertion is reported and a General material is
// made, so that the value is not lost.
bool matDesc::makeSureHasProperty(MaterialPropertyType type, int line)
{
    if (!mMaterialData) {
        mat_desc_detail::reportAssertion(line, "mMaterialData");
        mMaterialData = std::make_shared<GeneralMaterial>();
    }
    if (!mMaterialData->hasMaterialProperty(type))
        changeMaterialType(General);
    return true;
}

void matDesc::setRenderProperty(MaterialPropertyType type, float value, int line)
{
    if (makeSureHasProperty(type, line))
        mMaterialData->setProperty(type, MaterialProperty(clampValue(value, 0.0f, 1.0f)));
}

void matDesc::setDiffuse(float value)
{
    setRenderProperty(Diffuse, value, 1453);
}

void matDesc::setSpecular(float value)
{
    setRenderProperty(Specular, value, 1461);
}

void matDesc::setRoughness(float value)
{
    setRenderProperty(Roughness, value, 1469);
}

void matDesc::setShininess(float value)
{
    setRenderProperty(Roughness, 1.0f - clampValue(value, 0.0f, 1.0f), 1477);
}

void matDesc::setEmissive(float value)
{
    setRenderProperty(Emissive, value, 1485);
}

void matDesc::setTransparency(float value)
{
    setRenderProperty(Transparency, value, 1493);
}

void matDesc::setReflectivity(float value)
{
    setRenderProperty(Reflection, value, 1501);
}

void matDesc::changeMaterialType(MaterialType type)
{
    if (!mMaterialData || mMaterialData->getMaterialType() != type)
        mMaterialData = convertMaterial(type, mMaterialData.get());
}

void matDesc::setMaterialData(const std::shared_ptr<Material>& material)
{
    if (!material) {
        mat_desc_detail::reportAssertion(1507, "materialData");
        return;
    }
    mMaterialData = material->clone();
}

// Without render data the General defaults are answered.
float matDesc::greyValue(MaterialPropertyType type) const
{
    if (!mMaterialData)
        return GeneralMaterial().getProperty(type).getGreyValue();
    return mMaterialData->getProperty(type).getGreyValue();
}

float matDesc::getDiffuse() const
{
    return greyValue(Diffuse);
}

float matDesc::getSpecular() const
{
    return greyValue(Specular);
}

float matDesc::getRoughness() const
{
    return greyValue(Roughness);
}

float matDesc::getShininess() const
{
    return 1.0f - greyValue(Roughness);
}

float matDesc::getEmissive() const
{
    return greyValue(Emissive);
}

float matDesc::getReflectivity() const
{
    return greyValue(Reflection);
}

// A Transparent render material takes its transparency from the brightness of the colour, 0 to 0.8.
float matDesc::getTransparency() const
{
    if (mMaterialData && mMaterialData->getMaterialType() == Transparent)
        return clampValue(brightness(rgbColorF(mColor)), 0.0f, 1.0f) * 0.8f;
    return greyValue(Transparency);
}

RGBColor matDesc::shade(const RGBColor& color, std::int16_t shadeValue) const
{
    if (shadeValue < 1 || shadeValue > 7)
        return color;
    const double factor = std::clamp(std::round(mShadeContrast / 100.0 * 32), 0.0, 32.0);
    const auto darker = [&](unsigned char channel) {
        const double darkened = channel - std::round(channel * shadeValue * factor / 256.0);
        return cRoundoff(std::clamp(darkened, 0.0, 255.0));
    };
    return RGBColor(darker(color.Red()), darker(color.Green()), darker(color.Blue()));
}

RGBColor matDesc::shadeMaterialColor(std::int16_t shadeValue) const
{
    return shade(mColor, shadeValue);
}

RGBColor matDesc::shadePatternColor(std::int16_t shadeValue) const
{
    return shade(mPatternColor, shadeValue);
}

void matDesc::takePatternOf(const matDesc& desc)
{
    mPatternName.clear();
    mPattern.reset();
    if (desc.mPatternName.isNULL() && !desc.mCustomPattern)
        return;
    if (!desc.mCustomPattern)
        mPatternName = desc.mPatternName;
    mCustomPattern = desc.mCustomPattern;
    if (desc.mPattern)
        mPattern = std::make_unique<pattern>(*desc.mPattern);
}

void matDesc::replaceData(const matDesc* desc)
{
    if (!desc) {
        mat_desc_detail::reportAssertion(979, "desc != NULL");
        return;
    }
    mPatternName.clear();
    mPattern.reset();
    mCustomPattern = false;
    *this = *desc;
    mTexture = desc->mTexture;
    validateImageFiles();
    takePatternOf(*desc);
}

std::unique_ptr<matDesc> matDesc::makeMaterialCopy() const
{
    auto copy = std::make_unique<matDesc>(*this);
    copy->mTexture = mTexture;
    copy->takePatternOf(*this);
    return copy;
}

void matDesc::setEdgePattern(const EdgePattern* edgePattern)
{
    mEdgePattern = edgePattern ? std::make_unique<EdgePattern>(*edgePattern) : nullptr;
}

void matDesc::setManufacturerObjectInfo(std::int32_t manufacturerId)
{
    mManufacturerInfo = std::make_unique<ManufacturerObjectInfo>(manufacturerId);
}

void matDesc::releaseLockedManufacturerInfo()
{
    if (hasManufacturerLock())
        mManufacturerInfo.reset();
}

std::shared_ptr<imageObj> matDesc::cachedTextureImage(const fileString& textureName) const
{
    if (mTextureImage || textureName.empty())
        return mTextureImage;
    auto image = std::make_shared<imageObj>(textureName, true);
    if (!image->isValid())
        return nullptr;
    if ((mFlags & paintedFlag) != 0)
        image->paintOver(mColor);
    mTextureImage = image;
    return mTextureImage;
}

std::shared_ptr<imageObj> matDesc::getTextureImage()
{
    return cachedTextureImage(getTextureName());
}

std::shared_ptr<imageObj> matDesc::getTextureImageConst() const
{
    return cachedTextureImage(getTextureNameConst());
}
