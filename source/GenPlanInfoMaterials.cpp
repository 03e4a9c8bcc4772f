// The material table of the plan information: default materials, categories, material roles and their
// repairs, and the variants of a material.

#include "source/GenPlanInfo.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Material/ColorToMaterial.h"
#include "ZKModel/Material/matCategory.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/MaterialsList/matIO.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "source/Document.h"
#include "source/Plan.h"
#include "source/PlanDefaultsOwner.h"
#include "source/Wall/WallTypesManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

namespace gen_plan_info_materials_detail {

constexpr const char* kSourcePath = "source/GenPlanInfo";
constexpr long kCategoryNotAddedError = 314007734;
constexpr int kCategoryNotAddedLine = 2098;

constexpr unsigned kCategoryNamesString = 2756;
constexpr unsigned kPaintColorsString = 2759;
constexpr unsigned kSheathingString = 2620;
constexpr unsigned kFramingString = 8747;
constexpr unsigned kDefaultMaterialString = 2833;
constexpr unsigned kRoleNamesString = 2761;
constexpr long kMaterialRenamedMessage = 272032212;
// The roles whose material takes the role's name.
constexpr std::array<unsigned, 31> kNamedRoles{0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 32, 35, 42};
constexpr int kNumCategories = 23;

constexpr std::uint8_t kFramingKind = 0;
constexpr std::uint8_t kSheathingKind = 3;

// Kind code, old colour number and category of the default materials 0 to 64.
constexpr std::uint8_t kKinds[genPlanInfo::kNumDefaultMaterials] = {
    0, 0, 0, 0, 4, 3, 6, 3, 3, 3, 5, 5, 5, 8,  8,  3,  3, 2, 2, 2, 2, 2, 5, 1, 1, 1, 1, 1, 1, 1, 1, 7, 5,
    5, 10, 10, 10, 10, 8, 8, 2, 2, 9, 9, 11, 9, 2, 2, 5, 0, 3, 3, 3, 0, 3, 3, 3, 3, 3, 3, 3, 2, 2, 3, 6};
constexpr std::int16_t kColors[genPlanInfo::kNumDefaultMaterials] = {
    0,  0,  0, 0,  0,  0,  0,  0,  0,  0,  23, 27, 23, 25, 27, 6,  6,  0,  0,  0,  0,  0,
    10, 13, 13, 13, 10, 10, 10, 0, 14, 12, 5,  6,  1,  28, 17, 17, 1,  27, 1,  1,  19, 19,
    19, 34, 10, 20, 20, 17, 34, 37, 28, 15, 12, 9,  33, 9,  35, 35, 35, 1,  0,  32, 38};
constexpr std::int16_t kCategories[genPlanInfo::kNumDefaultMaterials] = {
    7,  7,  7,  7,  7,  9,  9,  15, 15, 15, 11, 17, 4,  18, 18, 13, 13, 16, 16, 16, 16, 16,
    16, 1,  1,  1,  0,  0,  0,  0,  17, 3,  4,  4,  2,  2,  6,  6,  6,  18, 5,  5,  14, 14,
    14, 14, 14, 14, 14, 10, 10, 10, 10, 10, 10, 11, 11, 11, 8,  8,  8,  16, 16, 17, 21};

// Pattern sizes of the kinds 1 (masonry), 2 (siding and roofing) and 8 (tile), in inches (imperial) or
// millimetres (metric): length, height, frame thickness and offset, taken in turn by the running count of
// materials of the kind.
struct PatternSizes
{
    double length;
    double height;
    double thickness;
    double offset;
};
constexpr PatternSizes kMasonryImperial[] = {{8, 2.75, 0.5, 4}, {16, 8, 0.5, 8}};
constexpr PatternSizes kMasonryMetric[] = {{200, 70, 10, 100}, {400, 200, 10, 200}};
constexpr PatternSizes kLapImperial[] = {{0, 8, 0, 0}, {0, 6, 0, 0}};
constexpr PatternSizes kLapMetric[] = {{0, 200, 0, 0}, {0, 150, 0, 0}};
constexpr PatternSizes kTileImperial[] = {{12, 12, 0.25, 0}, {6, 6, 0.25, 0}};
constexpr PatternSizes kTileMetric[] = {{300, 300, 6, 0}, {150, 150, 6, 0}};

template <std::size_t N>
const PatternSizes& inTurn(const PatternSizes (&table)[N], int count)
{
    return table[static_cast<std::size_t>(count) % N];
}

// The pattern sizes a default material of the kind gets; false for kinds without sizes.
bool tableSizes(std::uint8_t kind, int count, PatternSizes& sizes)
{
    bool const metric = sm_unit == 10;
    switch (kind) {
    case 1: sizes = metric ? inTurn(kMasonryMetric, count) : inTurn(kMasonryImperial, count); break;
    case 2: sizes = metric ? inTurn(kLapMetric, count) : inTurn(kLapImperial, count); break;
    case 8: sizes = metric ? inTurn(kTileMetric, count) : inTurn(kTileImperial, count); break;
    default: return false;
    }
    // The tables hold inches or millimetres; fractions are sixteenths or millimetres.
    double const scale = metric ? 1.0 : sm_inch;
    sizes = {sizes.length * scale, sizes.height * scale, sizes.thickness * scale, sizes.offset * scale};
    return true;
}

void setSizes(matDesc& desc, double length, double height, double thickness, double offset = 0)
{
    desc.setPatternSizes(sRoundoff(length), sRoundoff(height), sRoundoff(thickness));
    desc.setPatternGap(sRoundoff(offset));
}

// Sizes of a default material by its kind and the running count of materials of that kind before it.
void giveDefaultSizes(matDesc& desc, std::uint8_t kind, int count)
{
    bool const metric = sm_unit == 10;
    double const sheet = static_cast<double>(sm_unit) * sm_foot;
    PatternSizes sizes{};
    if (kind == 0) {
        double const first = metric ? (count % 2 == 0 ? 450 : 600) : (count % 2 == 0 ? 16 : 24) * sm_unit;
        setSizes(desc, first, sRoundoff(first * 0.75), metric ? 38 : 24);
    } else if (kind == kSheathingKind) {
        setSizes(desc, sheet * 4, sheet * 8, metric ? 18 : 12);
    } else if (kind == 7 || kind == 16 || kind == 17) {
        setSizes(desc, 0, 0, 4 * sm_unit);
    } else if (kind == 9) {
        setSizes(desc, 14 * sm_inch, 8 * sm_inch, 0, -7 * sm_inch);
    } else if (kind == 11) {
        setSizes(desc, 18 * sm_inch, 8 * sm_inch, 0, -9 * sm_inch);
    } else if (tableSizes(kind, count, sizes)) {
        setSizes(desc, sizes.length, sizes.height, sizes.thickness, sizes.offset);
    }
}

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Role links of a new plan, in order: the role takes the material of another role, or a material index.
struct RoleLink
{
    unsigned role;
    int source;
    bool fromRole;
};
constexpr RoleLink kFixedRoles[] = {{27, 2, true},   {28, 20, true},  {32, 0, true},   {7, 31, false},
                                    {30, 41, false}, {31, 4, false},  {29, 36, false}, {34, 7, true},
                                    {35, 14, true},  {36, 5, true},   {37, 34, true},  {38, 22, true},
                                    {39, 3, true},   {40, 30, true},  {41, 17, true},  {42, 8, true}};

constexpr unsigned kUnusedRoles[] = {1, 2, 29, 30, 33, 42};

} // namespace gen_plan_info_materials_detail

// ---- Table operations

std::int16_t genPlanInfo::addMaterial(const matDesc& desc)
{
    int const found = materials.findEqual(desc);
    if (found >= 0)
        return static_cast<std::int16_t>(found);
    auto copy = std::make_shared<matDesc>(desc);
    return insertMaterial(copy, true) ? copy->getIndex() : kNoMaterial;
}

bool genPlanInfo::insertMaterial(const std::shared_ptr<matDesc>& material, bool reuseSlot)
{
    return materials.place(material, reuseSlot);
}

void genPlanInfo::setMaterialAt(std::int16_t index, const std::shared_ptr<matDesc>& material)
{
    materials.setAt(index, material);
}

void genPlanInfo::copyMaterialsFrom(const genPlanInfo& other)
{
    materials.copyFrom(other.materials);
}

void genPlanInfo::importMaterialIndex(std::int16_t& index, const GenPlanInfoDLLInterface& source)
{
    const std::shared_ptr<matDesc> material = source.getMaterialDesc(index);
    index = material ? addMaterial(*material) : kNoMaterial;
}

std::int16_t genPlanInfo::deriveMaterial(std::int16_t index, std::uint8_t kind, unsigned suffixString,
                                         bool sheathingSizes)
{
    const std::shared_ptr<matDesc> material = getMaterial(index);
    if (!material || material->getPatternKind() == kind)
        return index;
    matDesc variant(*material);
    variant.setPatternKind(kind);
    if (sheathingSizes) {
        double const sheet = static_cast<double>(sm_unit) * sm_foot;
        variant.setPatternSizes(sRoundoff(sheet * 4), sRoundoff(sheet * 8), variant.getFrameThickness());
    }
    variant.setMaterialName(material->getMaterialName() + " " + StringUtils::loadString(suffixString));
    return addMaterial(variant);
}

std::int16_t genPlanInfo::deriveSheathingMaterial(std::int16_t index)
{
    return deriveMaterial(index, gen_plan_info_materials_detail::kSheathingKind,
                          gen_plan_info_materials_detail::kSheathingString, true);
}

std::int16_t genPlanInfo::deriveFramingMaterial(std::int16_t index)
{
    return deriveMaterial(index, gen_plan_info_materials_detail::kFramingKind,
                          gen_plan_info_materials_detail::kFramingString, false);
}

// ---- Default materials and categories

void genPlanInfo::setupNewPlanMaterials()
{
    makeDefaultMaterials(nullptr);
    ensureWallFrameSpec();
    makeDefaultCategories();
    setupRoleMaterials(nullptr);
}

std::shared_ptr<matDesc> genPlanInfo::makeDefaultMaterial(unsigned i, const std::string& name,
                                                          const std::string& dxfName, plan* colorSource,
                                                          std::array<int, 19>& kindCounts) const
{
    using namespace gen_plan_info_materials_detail;
    auto desc = colorSource != nullptr ? std::make_shared<matDesc>(kColors[i], -1, colorSource)
                                       : std::make_shared<matDesc>();
    if (colorSource == nullptr)
        desc->setMatColor(RGBColor(0, 0, 0));
    desc->setMaterialName(name);
    desc->setDxfCode(dxfName);
    desc->setIndex(static_cast<std::int16_t>(i));
    std::uint8_t const kind = kKinds[i];
    desc->setPatternKind(kind);
    desc->setIsPainted(true);
    desc->setPatternAngle(i == 46 || i == 47 || i == 61 || i == 62 ? 90 : 0);
    desc->setTextureAngle(0);
    desc->setTextureScales(20.0, 20.0);
    giveDefaultSizes(*desc, kind, kindCounts.at(kind)++);
    return desc;
}

void genPlanInfo::makeDefaultMaterials(plan* colorSource)
{
    int const count = static_cast<int>(kNumDefaultMaterials);
    const std::vector<std::string> names = matIO::readListStatic(sm_unit == 10 ? "WALLLAYERSM" : "WALLLAYERS", count);
    const std::vector<std::string> dxfNames = matIO::readListStatic("WALLDXFCODE", count);
    std::array<int, 19> kindCounts{};
    for (unsigned i = 0; i < kNumDefaultMaterials; ++i)
        insertMaterial(makeDefaultMaterial(i, names[i], dxfNames[i], colorSource, kindCounts), false);
    matIO::stringReset();
}

bool genPlanInfo::addMaterialCategory(matCategory* category)
{
    if (category == nullptr)
        return false;
    if (!materialCategories)
        materialCategories = std::make_unique<SparsePtrArray<matCategory*>>();
    return materialCategories->setAt(materialCategories->getCount(), category) != -1;
}

std::int16_t genPlanInfo::findMaterialCategory(const std::string& name) const
{
    if (!materialCategories || name.empty())
        return -1;
    for (long i = 0; i < materialCategories->getCount(); ++i) {
        const matCategory* const category = materialCategories->getAt(i);
        if (category != nullptr && category->hasName() &&
            gen_plan_info_materials_detail::equalIgnoringCase(*category->getName(), name))
            return static_cast<std::int16_t>(i);
    }
    return -1;
}

bool genPlanInfo::makeDefaultCategories()
{
    using namespace gen_plan_info_materials_detail;
    if (materialCategories)
        return false;
    materialCategories = std::make_unique<SparsePtrArray<matCategory*>>();
    std::vector<std::string> names;
    StringUtils::loadStringList(kCategoryNamesString, kNumCategories, names, ',');
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        auto* const category = new matCategory(name.c_str());
        if (!addMaterialCategory(category)) {
            delete category;
            error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kCategoryNotAddedLine,
                                                                   kCategoryNotAddedError);
            return false;
        }
    }
    for (unsigned i = 0; i < kNumDefaultMaterials && i < materials.size(); ++i) {
        const std::shared_ptr<matDesc> material = getMaterial(static_cast<std::int16_t>(i));
        if (material && material->getCategory() < 0)
            material->setCategory(kCategories[i]);
    }
    return true;
}

// ---- Material roles

std::int16_t genPlanInfo::getRoleMaterialIndex(unsigned role) const
{
    return role < kNumRoles ? roleMaterials[role] : kNoMaterial;
}

void genPlanInfo::setRoleMaterialIndex(unsigned role, std::int16_t index)
{
    if (role < kNumRoles)
        roleMaterials[role] = index;
}

void genPlanInfo::clearUnusedRoles()
{
    for (unsigned role : gen_plan_info_materials_detail::kUnusedRoles)
        roleMaterials[role] = -1;
}

std::array<std::int16_t, 40> genPlanInfo::makeColorMaterials()
{
    std::int16_t const category =
        findMaterialCategory(StringUtils::loadString(gen_plan_info_materials_detail::kPaintColorsString));
    std::array<std::int16_t, colorToMaterial::kNumColors> colors{};
    for (int color = 0; color < colorToMaterial::kNumColors; ++color) {
        auto material = std::make_shared<matDesc>(static_cast<std::int16_t>(color), category, nullptr);
        colors[static_cast<std::size_t>(color)] = insertMaterial(material, false) ? material->getIndex() : -1;
    }
    colorToMaterial::GetColorToMaterial().setMapping(colors.data());
    return colors;
}

void genPlanInfo::giveRolesTheirLegacyColors(const plan& legacyPlan, const std::array<std::int16_t, 40>& colors)
{
    const legacyPlanIOInfo* const legacy = legacyPlan.getLegacyIOInfo();
    if (legacy == nullptr)
        return;
    for (unsigned role = 0; role < 32; ++role) {
        std::uint8_t const color = legacy->getLegacyDefaultColor(static_cast<int>(role));
        if (color < colors.size())
            roleMaterials[role] = colors[color];
    }
}

void genPlanInfo::giveUnsetRolesDefaultMaterial()
{
    std::int16_t shared = -1;
    for (std::int16_t& role : roleMaterials) {
        if (role != -1)
            continue;
        if (shared == -1) {
            auto white = std::make_shared<matDesc>();
            white->setMatColor(RGBColor(255, 255, 255));
            white->setMaterialName(StringUtils::loadString(gen_plan_info_materials_detail::kDefaultMaterialString));
            shared = insertMaterial(white, false) ? white->getIndex() : kNoMaterial;
        }
        role = shared;
    }
}

void genPlanInfo::linkFixedRoles()
{
    roleMaterials[8] = deriveFramingMaterial(roleMaterials[0]);
    for (const auto& link : gen_plan_info_materials_detail::kFixedRoles)
        roleMaterials[link.role] =
            link.fromRole ? roleMaterials[static_cast<unsigned>(link.source)] : static_cast<std::int16_t>(link.source);
}

void genPlanInfo::nameRoleMaterials()
{
    using namespace gen_plan_info_materials_detail;
    std::vector<std::string> roleNames;
    StringUtils::loadStringList(kRoleNamesString, static_cast<int>(kNumRoles), roleNames);
    std::map<std::int16_t, int> roleCounts;
    for (std::int16_t index : roleMaterials)
        ++roleCounts[index];
    for (unsigned role : kNamedRoles) {
        const std::shared_ptr<matDesc> material = getMaterial(roleMaterials[role]);
        if (material != nullptr && !roleNames[role].empty() && roleCounts[roleMaterials[role]] == 1)
            material->setMaterialName(material->getMaterialName() + "' " + roleNames[role]);
    }
}

void genPlanInfo::setupRoleMaterials(plan* legacyPlan)
{
    if (roleMaterialsReady != 0)
        return;
    roleMaterials.fill(-1);
    const std::array<std::int16_t, 40> colors = makeColorMaterials();
    if (legacyPlan != nullptr)
        giveRolesTheirLegacyColors(*legacyPlan, colors);
    giveUnsetRolesDefaultMaterial();
    linkFixedRoles();
    nameRoleMaterials();
    roleMaterialsReady = 1;
    if (legacyPlan == nullptr)
        setupDefaultWallTypes(*this);
}

void genPlanInfo::repairRoleMaterials(int v)
{
    auto& r = roleMaterials;
    if (v > 0 && v < 226)
        r[31] = 4;
    if (v < 492) {
        r[34] = r[7];
        r[35] = r[14];
    }
    if (v <= 638)
        r[36] = r[5];
    if (v >= 188 && v <= 666)
        r[4] = r[3];
    if ((v <= 400 && v != 233) || MaterialTable::isNoMaterial(r[32]))
        r[32] = r[0];
    if (v < 809)
        r[37] = r[34];
    if (v <= 810)
        r[38] = r[22];
    if (v < 1074)
        r[39] = r[3];
    if (v <= 1100) {
        r[40] = r[30];
        r[41] = r[17];
    }
    if (v < 1339)
        r[42] = r[8];
}

// ---- Materials in use

void genPlanInfo::collectUsedMaterials(Document& document, std::set<std::int16_t>& used)
{
    used.insert(roleMaterials.begin(), roleMaterials.end());
    for (const MaterialLayers& layers : materialLayers)
        for (unsigned i = 0; i < layers.getNumMaterialLayers(); ++i)
            used.insert(layers.getMaterialLayer(i).material);
    for (std::int32_t kind = 1; kind < static_cast<std::int32_t>(DefaultNumDefaults); ++kind)
        if (const DefaultObject* held = defaults->getDefaultObject(static_cast<DefaultObjectType>(kind)))
            held->getAllMaterials(this, used);
    for (const std::shared_ptr<plan>& floor : document.getFloors())
        if (floor)
            floor->forEachPlanObject([this, &used](lobject* object) { object->getAllMaterials(this, used); });
}

// ---- Repairs after loading older files

void genPlanInfo::repairMaterialKinds()
{
    for (const std::shared_ptr<matDesc>& material : materials.entries())
        if (material && !material->isBlank() && material->getPatternKind() > 18 && !material->isUnavailable())
            material->setPatternKind(5);
}

void genPlanInfo::makeMaterialNamesUnique()
{
    const std::vector<std::shared_ptr<matDesc>>& entries = materials.entries();
    auto const usable = [](const std::shared_ptr<matDesc>& m) { return m && !m->isBlank() && !m->isUnavailable(); };
    std::set<std::string> lowerNames;
    auto const lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    for (const auto& material : entries)
        if (material)
            lowerNames.insert(lower(material->getMaterialName()));
    for (std::size_t j = 1; j < entries.size(); ++j) {
        if (!usable(entries[j]))
            continue;
        for (std::size_t i = 0; i < j; ++i) {
            if (!usable(entries[i]) || !(*entries[i] == *entries[j]))
                continue;
            const std::string base = entries[j]->getMaterialName();
            std::string unique = base;
            for (int n = 2; lowerNames.count(lower(unique)) != 0; ++n)
                unique = base + " (" + std::to_string(n) + ")";
            lowerNames.insert(lower(unique));
            entries[j]->setMaterialName(unique);
            error::MessagingSystem::control().notifySafelyFormatted(
                gen_plan_info_materials_detail::kSourcePath, __LINE__, error::informationTrait,
                gen_plan_info_materials_detail::kMaterialRenamedMessage, "", base, unique);
            break;
        }
    }
}
