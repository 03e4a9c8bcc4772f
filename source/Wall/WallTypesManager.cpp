#include "source/Wall/WallTypesManager.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"

#include <cmath>
#include <set>

namespace wall_types_manager_detail {

constexpr const char* kSourcePath = "source/Wall/WallTypesManager";
constexpr double kLeastWidth = 1.0 / 8388608.0; // 2^-23
constexpr unsigned kWallName = 8044;
constexpr unsigned kFoundationWallName = 8045;
constexpr unsigned kFootingName = 8046;
constexpr unsigned kRailingName = 8050;
constexpr unsigned kOrdinaryMaterialKind = 0;
constexpr unsigned kFoundationMaterialKind = 7;
constexpr unsigned kMainMaterialKind = 8;
const LayerID kLayerFillLayer{-21};

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return toUpper(a) == toUpper(b);
}

std::string nominalWidthText(double width)
{
    if (sm_index != 0)
        width *= 10.0;
    return std::to_string(static_cast<long long>(std::ceil(width)));
}

MaterialLayer lineAt(double offset, std::int16_t material)
{
    MaterialLayer line;
    line.offset = offset;
    line.material = material;
    return line;
}

// A type of the given lines (offset, material) and main layer, named by string `nameId`.
MaterialLayers typeOf(unsigned nameId, const std::vector<MaterialLayer>& lines, std::uint8_t mainLayer)
{
    MaterialLayers type;
    type.clearMaterialLayers();
    for (const MaterialLayer& line : lines)
        type.appendMaterialLayer(line);
    type.setMainLayer(mainLayer);
    setWallTypeName(type, StringUtils::loadString(nameId));
    return type;
}

std::set<std::string> upperCaseNames(const genPlanInfo& info)
{
    std::set<std::string> names;
    for (unsigned i = 0; i < info.getNumMaterialLayers(); ++i)
        names.insert(toUpper(info.getMaterialLayers(i).getName()));
    return names;
}

std::int16_t lastIndex(const genPlanInfo& info)
{
    return static_cast<std::int16_t>(info.getNumMaterialLayers() - 1);
}

std::optional<std::int16_t> findEqualType(const genPlanInfo& target, const genPlanInfo& source,
                                          const MaterialLayers& type, bool samePlan, bool includingName)
{
    for (unsigned i = 0; i < target.getNumMaterialLayers(); ++i) {
        const MaterialLayers& candidate = target.getMaterialLayers(i);
        const bool equal = includingName ? type.sameIncludingName(source, target, candidate, samePlan)
                                         : type.sameExceptName(source, target, candidate, samePlan);
        if (equal)
            return static_cast<std::int16_t>(i);
    }
    return std::nullopt;
}

void takeContents(MaterialLayers& target, const MaterialLayers& read)
{
    target.setAuxCodes(read.getAuxCode1(), read.getAuxCode2());
    target.clearMaterialLayers();
    for (unsigned i = 0; i < read.getLineCount(); ++i)
        target.appendMaterialLayer(read.getMaterialLayer(i));
    target.setMainLayer(read.getMainLayer());
    target.setName(read.getName());
    target.setFooting(read.isFooting());
}

void cleanDocumentNames(genPlanInfo& info)
{
    for (unsigned i = 0; i < info.getNumMaterialLayers(); ++i) {
        MaterialLayers& type = info.editMaterialLayers(i);
        std::string name = type.getName();
        collapseSpaces(name);
        setWallTypeName(type, name);
    }
}

MaterialLayers legacyOrdinaryType(const LegacyWallTypeRequest& request, std::int16_t mainMaterial)
{
    MaterialLayers type = typeOf(kWallName,
                                 {lineAt(0.0, request.outerMaterial), lineAt(0.5 * sm_in, mainMaterial),
                                  lineAt(0.5 * sm_in + request.width, request.innerMaterial),
                                  lineAt(request.width + sm_in, request.innerMaterial)},
                                 1);
    putWidthInWallTypeName(type, 0.0, request.width);
    return type;
}

MaterialLayers footingType(const genPlanInfo& info, double width, bool footing)
{
    const std::int16_t material = info.getDefaultMaterial(kFoundationMaterialKind);
    MaterialLayers type =
        typeOf(footing ? kFootingName : kFoundationWallName, {lineAt(0.0, material), lineAt(width, material)}, 0);
    type.setFooting(footing);
    putWidthInWallTypeName(type, 0.0, width);
    return type;
}

MaterialLayers railingType(const genPlanInfo& info, double width)
{
    const std::int16_t material = info.getDefaultMaterial(kMainMaterialKind);
    return typeOf(kRailingName, {lineAt(0.0, material), lineAt(width, material)}, 0);
}

MaterialLayers legacyType(const genPlanInfo& info, const LegacyWallTypeRequest& request)
{
    if (request.foundation)
        return footingType(info, request.width, request.footing);
    if (request.railing)
        return railingType(info, request.width);
    return legacyOrdinaryType(request, info.getDefaultMaterial(kMainMaterialKind));
}

} // namespace wall_types_manager_detail

void setWallTypeName(MaterialLayers& type, const std::string& text)
{
    type.setName(text.substr(0, MaterialLayers::kMaxNameLength));
}

void collapseSpaces(std::string& text)
{
    std::string collapsed;
    for (const char c : text) {
        if (c == ' ' && (collapsed.empty() || collapsed.back() == ' '))
            continue;
        collapsed += c;
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    text = collapsed;
}

void putWidthInWallTypeName(MaterialLayers& type, double oldWidth, double newWidth)
{
    using namespace wall_types_manager_detail;
    const std::string oldText = nominalWidthText(oldWidth);
    const std::string newText = nominalWidthText(newWidth);
    if (oldText == newText)
        return;
    std::string name = type.getName();
    const std::size_t at = name.find(oldText);
    if (at != std::string::npos && oldText != "0")
        name.replace(at, oldText.size(), newText);
    else
        name += "-" + newText;
    setWallTypeName(type, name);
}

void mergeWallTypes(genPlanInfo& info, std::vector<MaterialLayers>& readTypes, bool replace)
{
    using namespace wall_types_manager_detail;
    cleanDocumentNames(info);
    for (MaterialLayers& read : readTypes) {
        for (unsigned i = 0; i < info.getNumMaterialLayers(); ++i) {
            MaterialLayers& existing = info.editMaterialLayers(i);
            if (!sameIgnoringCase(existing.getName(), read.getName()))
                continue;
            if (replace)
                takeContents(existing, read);
            read.setName(std::string());
            break;
        }
    }
    for (const MaterialLayers& read : readTypes)
        if (!read.getName().empty())
            info.addMaterialLayers(read);
}

std::int16_t findOrAddWallType(genPlanInfo& target, const genPlanInfo& source, const MaterialLayers& type,
                               bool samePlan, bool exactOnly)
{
    using namespace wall_types_manager_detail;
    if (const auto exact = findEqualType(target, source, type, samePlan, true))
        return *exact;
    if (!exactOnly)
        if (const auto alike = findEqualType(target, source, type, samePlan, false))
            return *alike;
    MaterialLayers copy = type;
    std::string name = copy.getName();
    createUniqueName(name, upperCaseNames(target));
    setWallTypeName(copy, name);
    copy.updateMaterialDesc(target, source);
    target.addMaterialLayers(copy);
    return lastIndex(target);
}

std::int16_t setWallTypeMainWidth(genPlanInfo& info, std::int16_t index, double newWidth)
{
    using namespace wall_types_manager_detail;
    if (newWidth < kLeastWidth)
        return index;
    MaterialLayers type = info.getMaterialLayers(static_cast<unsigned>(index));
    const double delta = newWidth - type.getTotalWidth();
    if (std::fabs(delta) < kLeastWidth)
        return index;
    const double oldMainWidth = type.getMainLayerWidth();
    if (oldMainWidth + delta < kLeastWidth) {
        error::MessagingSystem::control().notifySafely(kSourcePath, 846, error::userErrorTrait, 272032334, "");
        return index;
    }
    for (unsigned i = type.getMainLayer() + 1u; i < type.getLineCount(); ++i)
        type.setLineOffset(i, type.getLineOffset(i) + delta);
    putWidthInWallTypeName(type, oldMainWidth, oldMainWidth + delta);
    return findOrAddWallType(info, info, type, true, false);
}

MaterialLayers makeStandardWallType(const genPlanInfo& info, bool railing)
{
    using namespace wall_types_manager_detail;
    if (railing)
        return railingType(info, 3.5 * sm_in);
    const std::int16_t outer = info.getDefaultMaterial(kOrdinaryMaterialKind);
    MaterialLayers type = typeOf(kWallName,
                                 {lineAt(0.0, outer), lineAt(0.5 * sm_in, info.getDefaultMaterial(kMainMaterialKind)),
                                  lineAt(4.0 * sm_in, outer), lineAt(4.5 * sm_in, outer)},
                                 1);
    putWidthInWallTypeName(type, 0.0, 3.5 * sm_in);
    return type;
}

std::int16_t makeLegacyWallType(genPlanInfo& info, const LegacyWallTypeRequest& request)
{
    using namespace wall_types_manager_detail;
    if (request.current >= 1)
        return request.current;
    MaterialLayers type = legacyType(info, request);
    if (request.layerFill) {
        const unsigned mainLine = request.foundation || request.railing ? 0 : 1;
        fillFromLayerColor(info.getOwningDocument(), type.getMaterialLayer(mainLine));
    }
    return findOrAddWallType(info, info, type, true, false);
}

std::int16_t makeFootingWallType(genPlanInfo& info, double width, bool footing)
{
    return findOrAddWallType(info, info, wall_types_manager_detail::footingType(info, width, footing), true,
                             false);
}

void fillFromLayerColor(const Document* document, MaterialLayer& line)
{
    using namespace wall_types_manager_detail;
    if (document == nullptr || !document->isLayerDisplayed(kLayerFillLayer))
        return;
    const RGBColor& colour = document->getLayer(kLayerFillLayer).getColor();
    if (colour.isWhite())
        return;
    FillObject fill;
    fill.setStyle(1);
    fill.setColor(ColorInfo(colour));
    line.setFillObject(fill);
}

std::int16_t getDefaultWallTypeForCommand(const genPlanInfo& info, int command)
{
    switch (command) {
    case 360: // "Straight &Exterior Wall"
    case 362: // "Curved E&xterior Wall"
        return info.getExteriorWallType();
    case 791: // "Straight &Interior Wall"
    case 793: // "Curved I&nterior Wall"
        return info.getInteriorWallType();
    default:
        return 0;
    }
}

void setupDefaultWallTypes(genPlanInfo& info)
{
    if (info.getNumMaterialLayers() < 1)
        readWallTypesFile(info, std::nullopt, false);
    if (info.getNumMaterialLayers() < 1)
        info.addMaterialLayers(makeStandardWallType(info, false));
}
