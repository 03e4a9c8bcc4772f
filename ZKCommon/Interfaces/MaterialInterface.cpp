#include "ZKCommon/Interfaces/MaterialInterface.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <algorithm>

namespace material_interface_detail {

constexpr const char* kSourceName = "Interfaces/MaterialInterface";
constexpr int kSetMaterialsLine = 39;
constexpr int kCompareMaterialsLine = 74;
constexpr int kCopyMaterialsLine = 99;
constexpr long kSlotCountsDiffer = 314004717;

// Reports objects whose slot counts differ; true when they agree.
bool haveSameSlotCount(const MaterialInterface& first, const MaterialInterface& second, int line)
{
    if (first.getNumberOfMaterials() == second.getNumberOfMaterials())
        return true;
    error::MessagingSystem::control().internalErrorDisplay(kSourceName, line, kSlotCountsDiffer);
    return false;
}

} // namespace material_interface_detail

MaterialPainterBehaviorInterface::~MaterialPainterBehaviorInterface() = default;

std::optional<std::int16_t> MaterialPainterBehaviorInterface::getPaintedMaterial(const MaterialInterface&, unsigned,
                                                                                  std::int16_t) const
{
    return std::nullopt;
}

MaterialInterface::~MaterialInterface() = default;

bool MaterialInterface::isMaterialSlotUsed(unsigned) const
{
    return false;
}

bool MaterialInterface::hasMaterials() const
{
    return false;
}

bool MaterialInterface::hasPaintableMaterials() const
{
    return hasMaterials();
}

MaterialInterface* MaterialInterface::getPartMaterialInterface(int)
{
    return nullptr;
}

const MaterialInterface* MaterialInterface::getPartMaterialInterface(int) const
{
    return nullptr;
}

std::int16_t MaterialInterface::getMaterial(const genPlanInfo*, unsigned, bool, bool) const
{
    return kNoMaterial;
}

void MaterialInterface::setMaterial(unsigned, std::int16_t)
{
}

std::int32_t MaterialInterface::getSurfaceIdOfFace(const Face&) const
{
    return -1;
}

std::int16_t MaterialInterface::getDefaultMaterial(const genPlanInfo*, unsigned) const
{
    return kNoMaterial;
}

void MaterialInterface::getMaterialNames(std::vector<std::string>&) const
{
}

unsigned MaterialInterface::getNumberOfMaterials() const
{
    return 0;
}

std::string MaterialInterface::getMaterialName(int) const
{
    return std::string();
}

void MaterialInterface::setMaterialName(const std::string&, int)
{
}

void MaterialInterface::getAllMaterials(genPlanInfo*, std::set<std::int16_t>&) const
{
}

bool MaterialInterface::isLockedMaterialIndex(int) const
{
    return false;
}

int MaterialInterface::getMaterialGroup(int) const
{
    return -1;
}

bool MaterialInterface::compareMaterialNames(MaterialInterface& other)
{
    std::vector<std::string> mine;
    std::vector<std::string> theirs;
    getMaterialNames(mine);
    other.getMaterialNames(theirs);
    return mine == theirs;
}

void MaterialInterface::compareMaterials(genPlanInfo* info, const MaterialInterface& other)
{
    using namespace material_interface_detail;
    if (!haveSameSlotCount(*this, other, kCompareMaterialsLine))
        return;
    const unsigned count = getNumberOfMaterials();
    for (unsigned slot = 0; slot < count; ++slot) {
        const std::int16_t material = getMaterial(info, slot, false, false);
        if (material != kDifferentMaterials && material != other.getMaterial(info, slot, false, false))
            setMaterial(slot, kDifferentMaterials);
    }
}

void MaterialInterface::copyMaterials(genPlanInfo* info, const MaterialInterface& other)
{
    using namespace material_interface_detail;
    if (!haveSameSlotCount(*this, other, kCopyMaterialsLine))
        return;
    const unsigned count = getNumberOfMaterials();
    for (unsigned slot = 0; slot < count; ++slot) {
        const std::int16_t material = other.getMaterial(info, slot, false, false);
        if (material != kDifferentMaterials)
            setMaterial(slot, material);
        const std::string name = other.getMaterialName(static_cast<int>(slot));
        if (!name.empty())
            setMaterialName(name, static_cast<int>(slot));
    }
}

void MaterialInterface::getCompositeMaterials(genPlanInfo* info, std::set<std::int16_t>& materials)
{
    getAllMaterials(info, materials);
}

const MaterialPainterBehaviorInterface& MaterialInterface::getMaterialPainterBehaviorInterface() const
{
    static const MaterialPainterBehaviorInterface sharedBehavior;
    return sharedBehavior;
}

void MaterialInterface::replaceMaterial(std::int16_t from, std::int16_t to)
{
    const unsigned count = getNumberOfMaterials();
    for (unsigned slot = 0; slot < count; ++slot)
        if (getMaterial(nullptr, slot, false, false) == from)
            setMaterial(slot, to);
}

void MaterialInterface::setMaterials(const std::vector<std::int16_t>& materials)
{
    using namespace material_interface_detail;
    const unsigned count = getNumberOfMaterials();
    if (materials.size() != count)
        error::assertionFailed(kSourceName, kSetMaterialsLine, "sz == numMaterials");
    const std::size_t common = std::min<std::size_t>(materials.size(), count);
    for (std::size_t slot = 0; slot < common; ++slot)
        setMaterial(static_cast<unsigned>(slot), materials[slot]);
}

void MaterialInterface::getMaterials(genPlanInfo* info, std::vector<std::int16_t>& materials) const
{
    const unsigned count = getNumberOfMaterials();
    for (unsigned slot = 0; slot < count; ++slot)
        materials.push_back(getMaterial(info, slot, false, false));
}
