#include "ZKModel/Molding/MoldingGeometry.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/3D/ViewSceneQueries.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Plan/basePlan.h"

MoldingGeometry::~MoldingGeometry() = default;

bool MoldingGeometry::shouldDrawFaceInViewScene(const Face& face, const viewScene& scene) const
{
    if (face.getFaceType() != FaceEnums::CabinetMolding || !view_scene_queries::isPerObjectDisplay(scene))
        return true;
    const ValidateableInterface* const object = view_scene_queries::findObject(scene, face.getOwnerNumber());
    return object != nullptr && object->shouldDrawInViewScene(scene);
}

MoldingGeometry::MoldingGeometry(const MoldingGeometry& other)
    : Streamable(other), DeprecatedLObject(other), FaceObject(other), ManufacturerInterface(other),
      mManufacturerInfo(other.mManufacturerInfo ? std::make_unique<ManufacturerObjectInfo>(*other.mManufacturerInfo)
                                                : nullptr),
      mManufacturerText(other.mManufacturerText)
{
}

bool MoldingGeometry::getSymbolSize(double&, double&) const
{
    return false;
}

void MoldingGeometry::setValid3D(bool valid)
{
    applyValid3D(valid);
    DeprecatedLObject::setValid3D(valid);
}

void MoldingGeometry::unManage()
{
    if (ModelObject* symbol = getSymbol())
        symbol->unManage();
}

void MoldingGeometry::setManager(managedDocument& document)
{
    if (ModelObject* symbol = getSymbol())
        symbol->setManager(document);
}

namespace molding_geometry_detail {

constexpr char const* kSourcePath = "ZKModel/Molding/MoldingGeometry";

// The program's document that manages the plan; null for a plan outside one.
DocumentInterface* programDocumentOf(const basePlan* plan)
{
    return plan != nullptr && plan->isManaged() ? getDocumentInterface(plan->getManager()) : nullptr;
}

} // namespace molding_geometry_detail

void MoldingGeometry::placeInPlanImpl(basePlan& plan, const AssociatedData&, basePlan* from)
{
    using namespace molding_geometry_detail;
    if (plan.isManaged())
        setManager(plan.getManager());
    if (plan.getFloorPlan() == nullptr) {
        error::MessagingSystem::control().notifyAssert(kSourcePath, __LINE__, -1, "pln != NULL");
        return;
    }
    DocumentInterface* const target = programDocumentOf(&plan);
    if (target == nullptr)
        return;
    if (ModelObject* symbol = getSymbol()) {
        DocumentInterface* const source = programDocumentOf(from);
        symbol->associateWithDocument(target->getDocument(), source != nullptr ? &source->getDocument() : nullptr);
    }
    if (genPlanInfo* const information = target->getGenPlanInfo())
        bindToPlanInformation(*information);
}

void MoldingGeometry::placeInDocument(Document& document)
{
    setUpForDocument(document);
    managedDocument* const registry = findManagedDocument(document);
    DocumentInterface* const program = registry != nullptr ? getDocumentInterface(*registry) : nullptr;
    genPlanInfo* const information = program != nullptr ? program->getGenPlanInfo() : nullptr;
    if (information == nullptr)
        NullPointerRaiser::Throw("doc.getGenInfo()", molding_geometry_detail::kSourcePath, __LINE__);
    bindToPlanInformation(*information);
}

void MoldingGeometry::bindToPlanInformation(genPlanInfo&) {}

void MoldingGeometry::setUpForDocument(Document&) {}

void MoldingGeometry::setBasePlanPtrImpl(basePlan* plan)
{
    if (ModelObject* symbol = getSymbol())
        symbol->setBasePlanPtr(plan);
}

void MoldingGeometry::setManufacturerObjectInfo(std::int32_t manufacturerId)
{
    mManufacturerInfo = std::make_unique<ManufacturerObjectInfo>(manufacturerId);
}

void MoldingGeometry::removeManufacturerLock()
{
    if (hasManufacturerLock())
        mManufacturerInfo.reset();
}

baseIOStream& MoldingGeometry::read(baseIOStream& stream)
{
    int const version = stream.getVersion();
    if (version < kFirstVersionWithText)
        return stream;
    if (version >= kFirstVersionWithBasePart)
        DeprecatedLObject::read(stream);
    stream.readString(mManufacturerText);
    std::uint8_t present = 0;
    stream >> present;
    if (present != 0) {
        auto info = std::make_unique<ManufacturerObjectInfo>();
        info->read(stream);
        mManufacturerInfo = std::move(info);
    }
    return stream;
}

baseIOStream& MoldingGeometry::write(baseIOStream& stream)
{
    DeprecatedLObject::write(stream);
    stream.writeString(mManufacturerText);
    stream << static_cast<std::uint8_t>(mManufacturerInfo ? 1 : 0);
    if (mManufacturerInfo)
        mManufacturerInfo->write(stream);
    return stream;
}
