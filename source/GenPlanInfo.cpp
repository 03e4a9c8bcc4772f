#include "source/GenPlanInfo.h"

#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Layer/LayerSetDefaults.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Edit/editGrid.h"
#include "ZKModel/Image/Backdrop.h"
#include "ZKModel/Material/matCategory.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/Schedule/schedule.h"
#include "ZKModel/Symbol/Sym3DDXF.h"
#include "ZKModel/Text/fontTable.h"
#include "source/Document.h"
#include "source/PlanDefaultsOwner.h"
#include "source/Wall/wallFrameSpec.h"

namespace gen_plan_info_detail {

constexpr const char* kSourcePath = "source/GenPlanInfo";
constexpr int kDefaultScheduleLine = 2541;
constexpr int kMissingPatternTableLine = 2177;
constexpr long kBadPatternIndexError = 314007943;
constexpr int kTakenSymbolIndexLine = 1765;
constexpr long kTakenSymbolIndexError = 314002358;
constexpr long kBackdropOnLayoutError = 88765;
constexpr int kBackdropOnLayoutLine = 1195;
constexpr unsigned kDesignerPreference = 175;

std::string applicationTitleText()
{
    const ApplicationManagerDLLInterface* const application = getApplicationManager();
    return application != nullptr ? application->getTitleText() : std::string();
}

} // namespace gen_plan_info_detail

genPlanInfo::genPlanInfo(Document& document)
    : Manageable<managedDocument, TrelmUUID>(static_cast<managedDocument&>(document)),
      mDocument(&document),
      defaultWallThickness(static_cast<std::int16_t>(4 * sm_inch)),
      ownerInfo(std::make_unique<userInfo>()),
      clientInfo(std::make_unique<userInfo>()),
      textMacros(std::make_unique<TextMacroManager>()),
      coarseGrid(std::make_unique<editGrid>()),
      fineGrid(std::make_unique<editGrid>()),
      layerGroup(std::make_unique<MainLayerGroup>(&document, true)),
      layerSetDefaults(std::make_unique<LayerSetDefaults>(document.isLayout())),
      defaults(std::make_unique<PlanDefaultsOwner>(static_cast<managedDocument&>(document))),
      temporaryDimensionDefaults(std::make_unique<TemporaryDimensionDefaults>()),
      numberFormat(std::make_unique<numberFormatter>()),
      backdrop(std::make_unique<Backdrop>())
{
    roleMaterials.fill(-1);
    setDefaultOptions();
    versionText = gen_plan_info_detail::applicationTitleText();
    dimensionSizeA = 12 * sm_in;
    dimensionSizeB = 18 * sm_in;
    smallSize = sRoundoff(2.0 * sm_inch);
    snapDistance = 5.5 * sm_in;
    setGSnapDist(snapDistance);
    byteA = static_cast<std::uint8_t>(sm_inch * 7 / 2);
    setDefaultGrids(document.isLayout());
    lineStyles.initialize(document.getFileVersion());
}

genPlanInfo::~genPlanInfo()
{
    filePatterns.reset();
    legacyFontTable.reset();
    mWallFrameSpec.reset();
    blocks.deleteAll();
    if (materialCategories)
        materialCategories->deleteAll();
}

void genPlanInfo::setDefaultOptions()
{
    bool const metric = sm_unit == 10;
    const std::uint32_t words[4] = {0x20C00000U | (metric ? 0U : 0x4U), 0xC0004400U | (metric ? 0x1U : 0U),
                                    0x00000001U, 0U};
    options.reset();
    for (unsigned bit = 0; bit < 128; ++bit)
        options.set(bit, ((words[bit / 32] >> (bit % 32)) & 1U) != 0);
}

std::uint32_t genPlanInfo::getOptionWord(unsigned word) const
{
    std::uint32_t value = 0;
    for (unsigned bit = 0; bit < 32; ++bit)
        if (options.test(word * 32 + bit))
            value |= 1U << bit;
    return value;
}

void genPlanInfo::setDefaultGrids(bool layout)
{
    fineGrid->setColor(RGBColor(206, 206, 206));
    fineGrid->setFirstFlag(false);
    fineGrid->setSnapping(true);
    fineGrid->setThirdFlag(false);
    coarseGrid->setColor(RGBColor(180, 180, 255));
    coarseGrid->setFirstFlag(false);
    coarseGrid->setSnapping(false);
    coarseGrid->setThirdFlag(false);
    // Spacings are in fractions; the grid takes them in base units.
    double const fine = layout ? 1.0 : sm_unit;
    double const coarse = layout ? sm_unit : (sm_unit == 10 ? 1000.0 : 12.0 * sm_unit);
    fineGrid->setLogicalSpacing(fine / sm_unit);
    coarseGrid->setLogicalSpacing(coarse / sm_unit);
}

bool genPlanInfo::ensureWallFrameSpec()
{
    if (mWallFrameSpec)
        return false;
    mWallFrameSpec = std::make_unique<wallFrameSpec>();
    return true;
}

SparsePtrArray<cadBlock*>* genPlanInfo::getCadBlockList() const
{
    return const_cast<SparsePtrArray<cadBlock*>*>(&blocks);
}

DefaultsOwner* genPlanInfo::getDefaultsOwner() const
{
    return defaults.get();
}

bool genPlanInfo::moveFillPattern(FillObject&, const GenPlanInfoDLLInterface&)
{
    // This plan information keeps no patterns read from pattern files, so no fill refers to one.
    return false;
}

bool genPlanInfo::matchFillPattern(FillObject&, const GenPlanInfoDLLInterface&) const
{
    return false;
}

bool genPlanInfo::addLegacyMaterial(std::shared_ptr<matDesc>& desc, pictIO&, bool)
{
    return insertMaterial(desc, false);
}

// ---- 3-D symbols read from DXF files

const sym3DDxf* genPlanInfo::getDxfSymbol(std::int32_t index) const
{
    auto const found = dxfSymbols.find(index);
    return found != dxfSymbols.end() ? found->second.get() : nullptr;
}

void genPlanInfo::setDxfSymbol(const sym3DDxf& symbol, std::int32_t index)
{
    if (dxfSymbols.count(index) != 0) {
        error::MessagingSystem::control().internalErrorDisplay(gen_plan_info_detail::kSourcePath,
                                                               gen_plan_info_detail::kTakenSymbolIndexLine,
                                                               gen_plan_info_detail::kTakenSymbolIndexError);
        return;
    }
    std::unique_ptr<sym3DDxf> copy(symbol.makeCopy());
    copy->setIndex(index);
    dxfSymbols.emplace(index, std::move(copy));
}

// ---- Backdrop and user records

void genPlanInfo::setBackdrop(const Backdrop& other)
{
    *backdrop = other;
}

fileString genPlanInfo::getBackdropImageFile() const
{
    const fileString name = backdrop->getFileName();
    return name.empty() ? fileString() : ImageUtils::findImageFile(name, true);
}

void genPlanInfo::setBackdropFile(const fileString& name)
{
    namespace d = gen_plan_info_detail;
    if (mDocument->isLayout() && !name.empty()) {
        error::MessagingSystem::control().internalErrorDisplay(d::kSourcePath, d::kBackdropOnLayoutLine,
                                                               d::kBackdropOnLayoutError);
        backdrop->setFileName(fileString(), Backdrop::keepName);
        return;
    }
    backdrop->setFileName(name, Backdrop::findFile);
}

void genPlanInfo::resetDesignerAndClientInfo()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    *ownerInfo = prefs.contains(gen_plan_info_detail::kDesignerPreference)
                     ? prefs.getValue<userInfo>(gen_plan_info_detail::kDesignerPreference)
                     : userInfo();
    *clientInfo = userInfo();
}

// ---- Fill patterns read from pattern files

filePattern* genPlanInfo::getFilePattern(int index) const
{
    namespace d = gen_plan_info_detail;
    if (!filePatterns) {
        error::MessagingSystem::control().notifyAssert(d::kSourcePath, d::kMissingPatternTableLine, -1,
                                                       std::string("filePat != NULL"));
        return nullptr;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= filePatterns->size()) {
        error::MessagingSystem::control().internalErrorDisplay(d::kSourcePath, __LINE__, d::kBadPatternIndexError);
        return nullptr;
    }
    return &(*filePatterns)[static_cast<std::size_t>(index)];
}

FilePatternTable& genPlanInfo::getFilePatterns()
{
    if (!filePatterns)
        filePatterns = std::make_unique<FilePatternTable>();
    return *filePatterns;
}

// ---- Wall types

const MaterialLayers& genPlanInfo::getMaterialLayers(unsigned index) const
{
    return index < materialLayers.size() ? materialLayers[index] : MaterialLayers::getDefaultMaterialLayers();
}

void genPlanInfo::removeMaterialLayers(unsigned index)
{
    if (index < materialLayers.size())
        materialLayers.erase(materialLayers.begin() + index);
}

void genPlanInfo::setExteriorWallType(std::int16_t index)
{
    // Dormer defaults follow the exterior wall type once dormers exist; none is held yet.
    exteriorWallType = index;
}

// ---- Defaults

schedule* genPlanInfo::getDefaultSchedule(int kind)
{
    auto* const found = dynamic_cast<schedule*>(defaults->getDefaultObject(static_cast<DefaultObjectType>(kind)));
    if (found == nullptr)
        error::MessagingSystem::control().notifyAssert(gen_plan_info_detail::kSourcePath,
                                                       gen_plan_info_detail::kDefaultScheduleLine, -1,
                                                       std::string("defSched != NULL"));
    return found;
}

// ---- Command tables of the defaults dialogs

namespace gen_plan_info_detail {

struct CommandKind
{
    int command;
    int kind;
};

constexpr CommandKind kDefaultsCommands[] = {{579, 1},  {578, 2},  {515, 3},  {751, 25}, {752, 5},
                                             {754, 6},  {753, 7},  {750, 33}, {756, 8},  {755, 9},
                                             {746, 43}, {743, 44}, {745, 46}, {744, 45}};
constexpr CommandKind kSaveableCommands[] = {{585, 1}};
constexpr CommandKind kSaveableKindCommands[] = {{120, 1}};

template <std::size_t N>
int kindOf(const CommandKind (&table)[N], int command, int absent)
{
    for (const CommandKind& entry : table)
        if (entry.command == command)
            return entry.kind;
    return absent;
}

template <std::size_t N>
int commandOf(const CommandKind (&table)[N], int kind)
{
    for (const CommandKind& entry : table)
        if (entry.kind == kind)
            return entry.command;
    return -1;
}

constexpr unsigned kDefaultsListString = 8770;
constexpr unsigned kAnnotationDefaultsListString = 8787;

} // namespace gen_plan_info_detail

int genPlanInfo::defaultsCommandToKind(int command)
{
    return gen_plan_info_detail::kindOf(gen_plan_info_detail::kDefaultsCommands, command, 0);
}

int genPlanInfo::defaultsKindToCommand(int kind)
{
    return gen_plan_info_detail::commandOf(gen_plan_info_detail::kDefaultsCommands, kind);
}

int genPlanInfo::saveableCommandToKind(int command)
{
    return gen_plan_info_detail::kindOf(gen_plan_info_detail::kSaveableCommands, command, 0);
}

int genPlanInfo::saveableKindToCommand(int kind)
{
    return gen_plan_info_detail::commandOf(gen_plan_info_detail::kSaveableKindCommands, kind);
}

std::string genPlanInfo::defaultsListName(int index)
{
    return StringUtils::loadStringListIndex(gen_plan_info_detail::kDefaultsListString, index, ',');
}

std::string genPlanInfo::annotationDefaultsListName(int index)
{
    return StringUtils::loadStringListIndex(gen_plan_info_detail::kAnnotationDefaultsListString, index, ',');
}
