#include "ZKModel/Material/MaterialObject.h"

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/MaterialInterface.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Interfaces/SymbolOwner.h"
#include "ZKModel/Material/GetMaterialObjectVisitor.h"
#include "ZKModel/Material/PlanInformation.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Symbol/PartSymbol.h"

namespace material_object_detail {

const char* const sourcePath = "ZKModel/Material/MaterialObject";
// The least a stored description takes: its name's length and terminator and a few fixed fields.
constexpr std::size_t minimumDescriptionBytes = 16;

// Calls `action` with the object of every child symbol of an owner of symbols.
template <class Action>
void forEachChildObject(const SymbolOwner* symbols, Action action)
{
    if (symbols == nullptr)
        return;
    const int count = symbols->getNumberofSymbolParts();
    for (int part = 0; part < count; ++part)
        if (PartSymbol* symbol = symbols->getPartSymbol(part))
            if (lobject* child = symbol->getPartObject())
                action(*child);
}

// Calls `action` with the MaterialObject found for every child symbol. A child that stands for the owner itself
// (a molding whose parent is the owner) is left out, or a capture would run into itself without end.
template <class Action>
void forEachChildMaterialObject(MaterialObject& owner, Action action)
{
    forEachChildObject(dynamic_cast<SymbolOwner*>(&owner), [&](lobject& child) {
        MaterialObject* childMaterials = findMaterialObject(child);
        if (childMaterials != nullptr && childMaterials != &owner)
            action(*childMaterials);
    });
}

GenPlanInfoDLLInterface& tableOf(const genPlanInfo& info)
{
    return *GenPlanInfoDLLInterface::of(&info);
}

} // namespace material_object_detail

MaterialObject::MaterialObject() : descs(std::make_unique<std::vector<matDesc>>()) {}

MaterialObject::MaterialObject(const MaterialObject& other)
    : descs(std::make_unique<std::vector<matDesc>>(*other.descs))
{
}

MaterialObject& MaterialObject::operator=(const MaterialObject& other)
{
    if (this != &other)
        *descs = *other.descs;
    return *this;
}

MaterialObject::~MaterialObject() = default;

bool MaterialObject::operator==(const MaterialObject& other) const
{
    return *descs == *other.descs;
}

baseIOStream& MaterialObject::read(baseIOStream& stream)
{
    descs->clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, material_object_detail::minimumDescriptionBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        matDesc desc;
        desc.read(stream);
        descs->push_back(std::move(desc));
    }
    return stream;
}

baseIOStream& MaterialObject::write(baseIOStream& stream)
{
    stream << static_cast<std::int32_t>(descs->size());
    for (matDesc& desc : *descs)
        desc.write(stream);
    return stream;
}

void MaterialObject::updatePlanMaterials(genPlanInfo& info)
{
    if (descs->empty())
        return;
    GenPlanInfoDLLInterface& table = material_object_detail::tableOf(info);
    for (const matDesc& desc : *descs) {
        const std::int16_t index = table.findOrAddMaterial(desc);
        if (index >= 0)
            setObjectMaterial(desc.getIndex(), index);
    }
    descs->clear();
}

void MaterialObject::updateMaterialDesc(const genPlanInfo*) {}

void MaterialObject::setObjectMaterial(int, std::int16_t) {}

void MaterialObject::clearObjectMaterials()
{
    descs->clear();
}

int MaterialObject::getMaterialDescIndex(int number) const
{
    const auto found =
        std::find_if(descs->begin(), descs->end(), [number](const matDesc& desc) { return desc.getIndex() == number; });
    return found == descs->end() ? -1 : static_cast<int>(found - descs->begin());
}

const matDesc* MaterialObject::getMaterialDesc(int i) const
{
    return i >= 0 && static_cast<std::size_t>(i) < descs->size() ? &(*descs)[static_cast<std::size_t>(i)] : nullptr;
}

matDesc* MaterialObject::getMaterialDesc(int i)
{
    return const_cast<matDesc*>(static_cast<const MaterialObject&>(*this).getMaterialDesc(i));
}

bool MaterialObject::matDescEmpty() const
{
    return descs->empty();
}

std::size_t MaterialObject::getMaterialDescCount() const
{
    return descs->size();
}

void MaterialObject::addMaterialDesc(const matDesc& desc)
{
    const int existing = getMaterialDescIndex(desc.getIndex());
    if (existing >= 0)
        (*descs)[static_cast<std::size_t>(existing)] = desc;
    else
        descs->push_back(desc);
}

void MaterialObject::appendMaterialDesc(const matDesc& desc)
{
    descs->push_back(desc);
    descs->back().setIndex(static_cast<std::int16_t>(descs->size() - 1));
}

void MaterialObject::removeMaterialDesc(int number)
{
    descs->erase(std::remove_if(descs->begin(), descs->end(),
                                [number](const matDesc& desc) { return desc.getIndex() == number; }),
                 descs->end());
}

void MaterialObject::getMaterialObjectAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents)
{
    for (matDesc& desc : *descs)
        static_cast<ExternalFileInterface&>(desc).getAssociatedExternalFiles(files, documents);
}

void MaterialObject::addMaterialDesc(const genPlanInfo& info, std::int16_t number, std::int16_t index)
{
    if (index >= 0) {
        if (std::shared_ptr<matDesc> found = material_object_detail::tableOf(info).getMaterialDesc(index)) {
            matDesc copy(*found);
            copy.setIndex(number);
            addMaterialDesc(copy);
        }
        return;
    }
    if (index != kDifferentMaterials)
        removeMaterialDesc(number);
}

void MaterialObject::captureFrom(const genPlanInfo& from)
{
    if (const MaterialInterface* const materials = dynamic_cast<const MaterialInterface*>(this)) {
        const unsigned count = materials->getNumberOfMaterials();
        for (unsigned i = 0; i < count; ++i)
            addMaterialDesc(from, static_cast<std::int16_t>(i), materials->getMaterial(&from, i, false, false));
    } else {
        error::MessagingSystem::control().notifyAssert(material_object_detail::sourcePath, 292, -1, "matI != NULL");
    }
    material_object_detail::forEachChildMaterialObject(*this, [&](MaterialObject& child) { child.captureFrom(from); });
}

void MaterialObject::reapplyIn(genPlanInfo& to)
{
    updatePlanMaterials(to);
    material_object_detail::forEachChildMaterialObject(*this, [&](MaterialObject& child) { child.reapplyIn(to); });
}

void MaterialObject::moveMaterialsBetweenPlans(genPlanInfo* from, genPlanInfo* to)
{
    if (from == to)
        return;
    if (from != nullptr)
        captureFrom(*from);
    if (to != nullptr)
        reapplyIn(*to);
}

void MaterialObject::placeInPlanImpl(basePlan& plan, const AssociatedData&, basePlan* oldPlan)
{
    genPlanInfo* const from = oldPlan != nullptr ? getPlanInformation(*oldPlan) : nullptr;
    moveMaterialsBetweenPlans(from, getPlanInformation(plan));
}

void MaterialObject::moveMaterialBetweenPlans(std::int16_t& index, basePlan* from, basePlan& to)
{
    genPlanInfo* const source = from != nullptr ? getPlanInformation(*from) : nullptr;
    genPlanInfo* const target = getPlanInformation(to);
    if (source == target || source == nullptr || target == nullptr)
        return;
    if (std::shared_ptr<matDesc> desc = material_object_detail::tableOf(*source).getMaterialDesc(index))
        index = material_object_detail::tableOf(*target).findOrAddMaterial(*desc);
}

void MaterialObject::moveMaterialsBetweenPlansStatic(lobject& object, genPlanInfo& from, genPlanInfo& to)
{
    if (&from == &to)
        return;
    GenPlanInfoDLLInterface& source = material_object_detail::tableOf(from);
    std::vector<matDesc> captured;
    const unsigned count = object.getNumberOfMaterials();
    for (unsigned i = 0; i < count; ++i) {
        const std::int16_t index = object.getMaterial(&from, i, false, false);
        std::shared_ptr<matDesc> desc = index >= 0 ? source.getMaterialDesc(index) : nullptr;
        if (desc) {
            captured.push_back(*desc);
            captured.back().setIndex(static_cast<std::int16_t>(i));
        }
    }
    GenPlanInfoDLLInterface& target = material_object_detail::tableOf(to);
    for (const matDesc& desc : captured) {
        const std::int16_t index = target.findOrAddMaterial(desc);
        if (index >= 0)
            object.setMaterial(static_cast<unsigned>(desc.getIndex()), index);
    }
    material_object_detail::forEachChildObject(dynamic_cast<SymbolOwner*>(&object),
                                               [&](lobject& child) { moveMaterialsBetweenPlansStatic(child, from, to); });
}

std::int16_t MaterialObject::getDefaultMaterialFromLibType(libType type) const
{
    switch (type) {
    case 0: case 16: case 18: case 22:
        return -12;
    case 1: case 17:
        return -16;
    case 2:
        return -27;
    case 3:
        return -4;
    case 4: case 7:
        return -5;
    case 11:
        return -3;
    case 13: case 21:
        return -26;
    case 14:
        return -6;
    default:
        return -10;
    }
}
