#include "ZKModel/Material/MatDescOld.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"

namespace mat_desc_old_detail {

const char* const sourcePath = "ZKModel/Material/MatDescOld";
constexpr int lastVersionWithoutPatternFields = 160;
constexpr int lastVersionWithoutPattern = 154;
constexpr int lastVersionWithoutPercentages = 186;
constexpr std::size_t nameWidth = 32;
constexpr std::size_t codeWidth = 6;
constexpr double defaultTextureScale = 20.0;
constexpr double smallestOldTextureScale = 0.1;
const RGBColor colorWithoutLegacyState(255, 255, 0);

// The record as stored, before conversion.
struct MatDescOld
{
    std::string name;
    std::int16_t index = 0;
    std::uint8_t color = 0;
    std::uint8_t patternColor = 0;
    std::uint8_t patternKind = 0;
    std::array<std::int16_t, 3> patternSizes{0, 0, 0};
    std::int16_t gap = 0;
    std::uint8_t divisions = 0;
    std::int16_t angle = 0;
    std::string code;
    std::int32_t hasTexture = 0;
    float textureXScale = 20.0f;
    float textureYScale = 20.0f;
    std::int32_t hasPattern = 0;
    float patternScale = 1.0f;
    std::array<std::uint8_t, 6> percent{60, 60, 30, 60, 0, 0};
};

LegacyStateFinder& legacyStateFinder()
{
    static LegacyStateFinder finder;
    return finder;
}

void reportAssertion(int line, const char* text)
{
    error::MessagingSystem::control().notifyAssert(sourcePath, line, -1, text);
}

MatDescOld readRecord(baseIOStream& stream)
{
    const int version = stream.getVersion();
    MatDescOld record;
    record.name = readFixedText(stream, nameWidth);
    stream >> record.index;
    stream.skip(3);
    stream >> record.color >> record.patternColor >> record.patternKind >> record.patternSizes[0] >>
        record.patternSizes[1] >> record.patternSizes[2] >> record.gap >> record.divisions;
    stream.skip(1);
    stream >> record.angle;
    record.code = readFixedText(stream, codeWidth);
    stream >> record.hasTexture >> record.textureXScale >> record.textureYScale;
    if (version > lastVersionWithoutPatternFields) {
        stream.skip(4);
        stream >> record.hasPattern >> record.patternScale;
    }
    if (version > lastVersionWithoutPercentages)
        for (std::uint8_t& value : record.percent)
            stream >> value;
    return record;
}

// The legacy-reading state of the stream's plan; a stream without a plan is reported.
const legacyPlanIOInfo* legacyStateOf(baseIOStream& stream)
{
    plan* const pln = stream.getReadingContext().currentPlan;
    if (pln == nullptr) {
        reportAssertion(125, "pln != NULL");
        return nullptr;
    }
    const LegacyStateFinder& finder = legacyStateFinder();
    return finder ? finder(*pln) : nullptr;
}

RGBColor convertColor(const legacyPlanIOInfo* state, std::int16_t color)
{
    return state != nullptr ? state->convertOldColor(color) : colorWithoutLegacyState;
}

} // namespace mat_desc_old_detail

std::string readFixedText(baseIOStream& stream, std::size_t width)
{
    if (width == 0)
        return std::string();
    std::vector<char> field(width);
    stream.readBytes(field.data(), static_cast<unsigned>(width));
    const auto end = std::find(field.begin(), field.end() - 1, '\0');
    return std::string(field.begin(), end);
}

void convMat(short& material, int version)
{
    if (version < 144 && material >= 46 && material <= 199)
        material = static_cast<short>(material + 19);
    if (version < 200 && material == 255)
        material = -32768;
}

const legacyPlanIOInfo* findLegacyState(plan* pln)
{
    const LegacyStateFinder& finder = mat_desc_old_detail::legacyStateFinder();
    return pln != nullptr && finder ? finder(*pln) : nullptr;
}

void setLegacyStateFinder(LegacyStateFinder finder)
{
    mat_desc_old_detail::legacyStateFinder() = std::move(finder);
}

void readLegacyMaterial(matDesc* desc, baseIOStream& stream)
{
    using namespace mat_desc_old_detail;
    if (desc == nullptr) {
        reportAssertion(173, "mat != NULL");
        return;
    }
    const int version = stream.getVersion();
    if (version > matDesc::lastOldRecordVersion) {
        reportAssertion(174, "s.getVersion() <= 190");
        return;
    }
    const MatDescOld record = readRecord(stream);
    const legacyPlanIOInfo* const state = legacyStateOf(stream);
    desc->mName = record.name;
    desc->mDxfCode = record.code;
    desc->mColor = convertColor(state, record.color);
    desc->mPatternColor = record.patternColor != 0 ? convertColor(state, record.patternColor - 1) : RGBColor(0, 0, 0);
    desc->mIndex = record.index;
    desc->mPatternKind = record.patternKind;
    desc->mPatternSizes = record.patternSizes;
    desc->mPatternGap = record.gap;
    desc->mPatternDivisions = record.divisions;
    desc->mPatternAngle = record.angle;
    desc->mHasLegacyTexture = record.hasTexture != 0;
    desc->mTextureXScale = record.textureXScale;
    desc->mTextureYScale = record.textureYScale;
    desc->mPatternScale = record.patternScale;
    desc->mPatternName.clear();
    desc->mPattern.reset();
    desc->setDiffuse((record.percent[0] + record.percent[1]) / 200.0f);
    desc->setSpecular(record.percent[2] / 100.0f);
    desc->setShininess(record.percent[3] / 100.0f);
    desc->setEmissive(record.percent[4] / 100.0f);
    desc->setTransparency(record.percent[5] / 100.0f);
    desc->mCategory = -1;
    desc->mFlags = 0;
    desc->mPatternPending = version > lastVersionWithoutPattern && record.hasPattern != 0;
    if (version <= lastVersionWithoutPattern)
        desc->mPatternScale = 1.0;
    if (version <= lastVersionWithoutPercentages) {
        if (desc->mTextureXScale < smallestOldTextureScale)
            desc->mTextureXScale = defaultTextureScale;
        if (desc->mTextureYScale < smallestOldTextureScale)
            desc->mTextureYScale = defaultTextureScale;
        desc->setBrite(materialLevelMedium);
        desc->setShiny(materialLevelMedium);
        desc->setTransparency(0.0f);
        desc->setEmissiveLevel(materialLevelLow);
    }
    desc->mShadeContrast = 31;
}
