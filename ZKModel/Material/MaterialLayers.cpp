#include "ZKModel/Material/MaterialLayers.h"

#include <algorithm>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/MatDescOld.h"
#include "ZKModel/Material/PlanInformation.h"

namespace material_layers_detail {

const char* const sourcePath = "ZKModel/Material/MaterialLayers";
constexpr long tooManyLinesError = 314007835;
constexpr const char* indexAssertion = "index >= 0 && index < getLineCount()";
constexpr int firstVersionWithModernHeader = 300;
constexpr int firstVersionWithElevenRecords = 340;
constexpr int lastVersionWithoutInsulationBytes = 612;
constexpr int firstVersionWithAuxCode1 = 617;
constexpr int firstVersionWithLineList = 1004;
constexpr int firstVersionWithAuxCode2 = 1076;
constexpr int lastVersionWithLegacyFlagOnTwoLines = 1364;
constexpr int lastVersionRepairingEmptySets = 1462;
constexpr int firstVersionWithFootingNames = 1600;
constexpr int firstVersionWithFootingFlag = 1752;
constexpr unsigned footingTextId = 8046;
constexpr std::size_t legacyRecordSlots = 11;
constexpr std::size_t oldLegacyRecordSlots = 8;
// The least a stored line takes (its offset).
constexpr std::size_t minimumLineBytes = 8;
constexpr double degenerateWidth = 0.00001;
const std::string foundationWallTypePrefix = "Foundation Wall Type";

// The default-material id of the layers of wall types and floor and ceiling structures.
constexpr unsigned buildUpDefaultMaterialId = 31;

// The plan's default material of new layers; none when the plan has no plan information.
std::int16_t newLayerMaterialOf(const basePlan& plan)
{
    const GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(getPlanInformation(plan));
    return planInfo != nullptr ? planInfo->getDefaultMaterial(buildUpDefaultMaterialId) : MaterialLayer::kNoMaterial;
}

void reportAssertion(int line, const char* text)
{
    error::MessagingSystem::control().notifyAssert(sourcePath, line, -1, text);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace material_layers_detail

MaterialLayers::MaterialLayers()
{
    resetToDefaultLines();
}

const MaterialLayers& MaterialLayers::getDefaultMaterialLayers()
{
    static const MaterialLayers defaults;
    return defaults;
}

void MaterialLayers::resetToDefaultLines()
{
    MaterialLayer closing;
    closing.offset = 4.0 * sm_in;
    materialLayers.assign({MaterialLayer(), closing});
}

std::uint8_t MaterialLayers::getLastLayerIndex() const
{
    if (materialLayers.empty()) {
        material_layers_detail::reportAssertion(0, "!materialLayers.empty()");
        return 0;
    }
    return static_cast<std::uint8_t>(materialLayers.size() - 1);
}

const MaterialLayer& MaterialLayers::getMaterialLayer(unsigned i) const
{
    return i < materialLayers.size() ? materialLayers[i] : MaterialLayer::getDefaultMaterialLayer();
}

MaterialLayer& MaterialLayers::getMaterialLayer(unsigned i)
{
    if (i < materialLayers.size())
        return materialLayers[i];
    static MaterialLayer scratch;
    scratch = MaterialLayer::getDefaultMaterialLayer();
    return scratch;
}

double MaterialLayers::getLineOffset(unsigned i) const
{
    return getMaterialLayer(i).offset;
}

void MaterialLayers::setLineOffset(unsigned i, double offset)
{
    if (i < materialLayers.size())
        materialLayers[i].offset = offset;
}

bool MaterialLayers::isInsulation(unsigned i) const
{
    return getMaterialLayer(i).insulation;
}

void MaterialLayers::setInsulation(unsigned i, bool insulation)
{
    if (i < materialLayers.size())
        materialLayers[i].insulation = insulation;
}

double MaterialLayers::getTotalWidth() const
{
    return materialLayers.empty() ? 0.0 : materialLayers.back().offset;
}

double MaterialLayers::getLayerWidth(unsigned i) const
{
    if (static_cast<std::size_t>(i) + 1 >= materialLayers.size())
        return 0.0;
    return materialLayers[i + 1].offset - materialLayers[i].offset;
}

double MaterialLayers::getMainLayerWidth() const
{
    return getLayerWidth(_main);
}

std::int16_t MaterialLayers::getLineMaterial(unsigned i) const
{
    const long long count = static_cast<long long>(materialLayers.size());
    const long long entry = static_cast<long long>(i) >= count - 1 ? static_cast<long long>(i) - 1 : i;
    if (entry < 0 || entry >= count)
        return MaterialLayer::kNoMaterial;
    return materialLayers[static_cast<std::size_t>(entry)].material;
}

bool MaterialLayers::materialInUse(std::int16_t material) const
{
    for (unsigned i = 0; i < getLineCount(); ++i)
        if (getLineMaterial(i) == material)
            return true;
    return false;
}

void MaterialLayers::replaceMaterial(std::int16_t oldMaterial, std::int16_t newMaterial)
{
    for (std::size_t i = 0; i + 1 < materialLayers.size(); ++i)
        if (materialLayers[i].material == oldMaterial)
            materialLayers[i].material = newMaterial;
}

void MaterialLayers::getAllMaterials(genPlanInfo*, std::set<std::int16_t>& materials) const
{
    for (unsigned i = 0; i + 1 < getLineCount(); ++i)
        materials.insert(getLineMaterial(i));
}

bool MaterialLayers::bothSidesSame() const
{
    const std::size_t count = materialLayers.size();
    if (count % 2 != 0 || static_cast<std::size_t>(_main) + 1 != count / 2)
        return false;
    for (unsigned k = 1; k <= _main; ++k) {
        const unsigned before = _main - k;
        const unsigned after = _main + k;
        if (getLayerWidth(before) != getLayerWidth(after) ||
            materialLayers[before].material != materialLayers[after].material)
            return false;
    }
    return true;
}

void MaterialLayers::setName(const std::string& newName)
{
    name = newName.substr(0, kMaxNameLength);
}

void MaterialLayers::setMainLayer(std::uint8_t mainLayer)
{
    if (mainLayer >= materialLayers.size()) {
        material_layers_detail::reportAssertion(0, "_main >= 0 && _main < getLineCount()");
        return;
    }
    _main = mainLayer;
}

void MaterialLayers::setAuxCodes(std::int16_t code1, std::int16_t code2)
{
    auxCode1 = code1;
    auxCode2 = code2;
}

void MaterialLayers::clearMaterialLayers()
{
    materialLayers.clear();
}

bool MaterialLayers::reportTooManyLines(int line) const
{
    if (materialLayers.size() < kMaxLines)
        return false;
    error::MessagingSystem::control().internalErrorDisplay(material_layers_detail::sourcePath, line,
                                                           material_layers_detail::tooManyLinesError);
    return true;
}

bool MaterialLayers::appendMaterialLayer(const MaterialLayer& layer)
{
    if (reportTooManyLines(595))
        return false;
    materialLayers.push_back(layer);
    return true;
}

bool MaterialLayers::insertMaterialLayerLine(unsigned index, const MaterialLayer& layer, double width)
{
    if (index >= materialLayers.size()) {
        material_layers_detail::reportAssertion(727, material_layers_detail::indexAssertion);
        return false;
    }
    if (reportTooManyLines(731))
        return false;
    const double start = materialLayers[index].offset;
    const auto inserted = materialLayers.insert(materialLayers.begin() + index, layer);
    inserted->offset = start;
    for (auto behind = inserted + 1; behind != materialLayers.end(); ++behind)
        behind->offset += width;
    if (_main >= index)
        ++_main;
    return true;
}

bool MaterialLayers::insertMaterialLayerLine(TrelmView* view, unsigned index)
{
    const basePlan* const plan = view != nullptr ? view->getBasePlanPtr() : nullptr;
    if (plan == nullptr) {
        material_layers_detail::reportAssertion(707, "pPtr != NULL");
        return false;
    }
    MaterialLayer layer = std::as_const(*this).getMaterialLayer(index);
    layer.material = material_layers_detail::newLayerMaterialOf(*plan);
    layer.highlighted = false;
    layer.insulation = false;
    layer.fill.setStyle(0);
    ColorInfo fillColor = layer.fill.getStoredColor();
    fillColor.setDefaultColor(true);
    layer.fill.setColor(fillColor);
    return insertMaterialLayerLine(index, layer, 2 * sm_in);
}

void MaterialLayers::deleteMaterialLayerLine(unsigned i)
{
    const std::size_t count = materialLayers.size();
    if (count < 2 || i >= count) {
        material_layers_detail::reportAssertion(0, material_layers_detail::indexAssertion);
        return;
    }
    if (i < count - 1)
        ++i;
    const double width = getLayerWidth(i - 1);
    for (std::size_t j = i; j < count; ++j) {
        materialLayers[j - 1] = materialLayers[j];
        materialLayers[j - 1].offset -= width;
    }
    materialLayers.pop_back();
    if (_main > 0 && (i - 1 < _main || _main >= materialLayers.size() - 1))
        --_main;
}

void MaterialLayers::updateMaterialDesc(genPlanInfo& target, const genPlanInfo& source)
{
    for (MaterialLayer& layer : materialLayers)
        layer.updateMaterialDesc(target, source);
}

bool MaterialLayers::sameExceptName(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayers& other,
                                    bool skipLineAndFill) const
{
    if (auxCode1 != other.auxCode1 || auxCode2 != other.auxCode2 || _main != other._main ||
        footing != other.footing || materialLayers.size() != other.materialLayers.size())
        return false;
    for (std::size_t i = 0; i < materialLayers.size(); ++i) {
        const bool closingLine = i + 1 == materialLayers.size();
        if (!materialLayers[i].equal(planA, planB, other.materialLayers[i], closingLine, skipLineAndFill))
            return false;
    }
    return true;
}

bool MaterialLayers::sameIncludingName(const genPlanInfo& planA, const genPlanInfo& planB,
                                       const MaterialLayers& other, bool skipLineAndFill) const
{
    return sameExceptName(planA, planB, other, skipLineAndFill) && name == other.name;
}

baseIOStream& MaterialLayers::write(baseIOStream& stream)
{
    stream.writeString(name);
    stream << _main << static_cast<std::int32_t>(materialLayers.size());
    for (const MaterialLayer& layer : materialLayers)
        layer.write(stream);
    stream << auxCode1 << auxCode2 << static_cast<std::uint8_t>(footing);
    return stream;
}

baseIOStream& MaterialLayers::read(baseIOStream& stream)
{
    using namespace material_layers_detail;
    const int version = stream.getVersion();
    readName(stream);
    std::uint8_t linesInUse = 0;
    if (version < firstVersionWithLineList)
        stream >> linesInUse;
    stream >> _main;
    if (version < firstVersionWithModernHeader)
        stream.skip(1);
    readLines(stream, linesInUse);
    if (version <= lastVersionRepairingEmptySets &&
        (materialLayers.empty() || materialLayers.back().offset <= degenerateWidth)) {
        resetToDefaultLines();
        _main = 0;
        auxCode1 = auxCode2 = 0;
    }
    if (version > lastVersionWithoutInsulationBytes && version < firstVersionWithLineList)
        for (std::size_t i = 0; i < legacyRecordSlots; ++i) {
            std::uint8_t insulation = 0;
            stream >> insulation;
            if (i < materialLayers.size())
                materialLayers[i].insulation = insulation != 0;
        }
    if (version <= lastVersionWithLegacyFlagOnTwoLines && materialLayers.size() == 2)
        materialLayers[0].legacyFlag = true;
    auxCode1 = auxCode2 = 0;
    if (version >= firstVersionWithAuxCode1)
        stream >> auxCode1;
    if (version >= firstVersionWithAuxCode2)
        stream >> auxCode2;
    readFooting(stream);
    if (!materialLayers.empty() && _main >= materialLayers.size())
        _main = static_cast<std::uint8_t>(materialLayers.size() - 1);
    return stream;
}

void MaterialLayers::readName(baseIOStream& stream)
{
    if (stream.getVersion() >= material_layers_detail::firstVersionWithLineList) {
        stream.readString(name);
        return;
    }
    setName(readFixedText(stream, kMaxNameLength));
}

void MaterialLayers::readLines(baseIOStream& stream, std::uint8_t linesInUse)
{
    using namespace material_layers_detail;
    if (stream.getVersion() < firstVersionWithLineList) {
        readLegacyLines(stream, linesInUse);
        return;
    }
    materialLayers.clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, minimumLineBytes);
    materialLayers.resize(static_cast<std::size_t>(count));
    for (MaterialLayer& layer : materialLayers)
        layer.read(stream);
}

// Old files kept a fixed array of records, of which the first `linesInUse` were in use (a larger count is
// cut to the array).
void MaterialLayers::readLegacyLines(baseIOStream& stream, std::uint8_t linesInUse)
{
    using namespace material_layers_detail;
    const std::size_t slots =
        stream.getVersion() < firstVersionWithElevenRecords ? oldLegacyRecordSlots : legacyRecordSlots;
    std::vector<MaterialLayer> records(slots);
    for (MaterialLayer& record : records)
        record.read(stream);
    records.resize(std::min<std::size_t>(linesInUse, slots));
    materialLayers = std::move(records);
}

void MaterialLayers::readFooting(baseIOStream& stream)
{
    using namespace material_layers_detail;
    const int version = stream.getVersion();
    footing = false;
    if (version >= firstVersionWithFootingFlag) {
        std::uint8_t flag = 0;
        stream >> flag;
        footing = flag != 0;
        return;
    }
    if (version < firstVersionWithFootingNames)
        return;
    const std::string footingText = StringUtils::loadString(footingTextId);
    if (startsWith(name, foundationWallTypePrefix)) {
        name = footingText + name.substr(foundationWallTypePrefix.size());
        footing = true;
    } else if (startsWith(name, footingText)) {
        footing = true;
    }
}
