#include "ZKModel/OtherObjects/ModelObject.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace model_object_detail {

// A missing manager is reported as the identity code reports it.
constexpr const char* kManageableSource = "idmanager/Manageable";
constexpr int kNoOwnerLine = 55;
constexpr const char* kModelObjectSource = "ZKModel/OtherObjects/ModelObject";
constexpr int kNoDocumentLine = 71;
// updateObject's kind for a relative-reference update.
constexpr short kReferenceUpdate = 0;

void reportNoOwner()
{
    error::assertionFailed(kManageableSource, kNoOwnerLine, "owner != NULL");
}

Document* documentOf(managedDocument& registry)
{
    DocumentInterface* const program = getDocumentInterface(registry);
    return program != nullptr ? &program->getDocument() : nullptr;
}

} // namespace model_object_detail

ModelObject::ModelObject() = default;

ModelObject::ModelObject(managedDocument& document) : Manageable(document) {}

ModelObject::ModelObject(managedDocument* document) : Manageable(document) {}

ModelObject::ModelObject(const ModelObject& other) = default;

ModelObject& ModelObject::operator=(const ModelObject& other) = default;

ModelObject::~ModelObject() = default;

managedDocument* ModelObject::getDocumentRegistry() const
{
    if (basePlan* const plan = getBasePlanPtr()) {
        if (plan->isManaged())
            return &plan->getManager();
        model_object_detail::reportNoOwner();
        return nullptr;
    }
    return isManaged() ? &getManager() : nullptr;
}

Document* ModelObject::getDocPtr() const
{
    managedDocument* const registry = getDocumentRegistry();
    return registry != nullptr ? model_object_detail::documentOf(*registry) : nullptr;
}

Document& ModelObject::getDoc() const
{
    Document* const d = getDocPtr();
    if (d == nullptr)
        NullPointerRaiser::Throw("d", model_object_detail::kModelObjectSource, model_object_detail::kNoDocumentLine);
    return *d;
}

genPlanInfo* ModelObject::getGenPlanInfo() const
{
    managedDocument* const registry = getDocumentRegistry();
    DocumentInterface* const program = registry != nullptr ? getDocumentInterface(*registry) : nullptr;
    return program != nullptr ? program->getGenPlanInfo() : nullptr;
}

void ModelObject::unManage()
{
    Manageable::unManage();
}

void ModelObject::setManager(managedDocument& document)
{
    Manageable::setManager(document);
}

void ModelObject::associateWithDocumentImpl(Document& document, Document*)
{
    if (!isManaged() || model_object_detail::documentOf(getManager()) == &document)
        return;
    if (managedDocument* const target = findManagedDocument(document))
        setManager(*target);
}

void ModelObject::getAttachPoints(std::vector<location>& points, bool) const
{
    points.push_back(getCenter());
}

vector ModelObject::getReferenceDirection() const
{
    return getObjectPVector().vec;
}

void ModelObject::update()
{
    updateObject(model_object_detail::kReferenceUpdate);
}

void ModelObject::postEdit(EditBehavior& behavior, bool skip)
{
    if (skip)
        return;
    auto* const owner = isManaged() ? dynamic_cast<CommonDocumentInterface*>(&getManager()) : nullptr;
    if (owner != nullptr)
        owner->updateRelativeReferenceOwners(behavior, *this);
    else
        model_object_detail::reportNoOwner();
    lobject::postEdit(behavior, false);
}

baseIOStream& ModelObject::read(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithIdentifier)
        Manageable::read(stream);
    return mOptionalData.read(stream);
}

baseIOStream& ModelObject::write(baseIOStream& stream)
{
    Manageable::write(stream);
    return mOptionalData.write(stream);
}
