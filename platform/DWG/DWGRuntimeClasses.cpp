// The class registry, protocol extensions and the entity importer of the DWG layer.
#include "platform/DWG/DWGRuntimeClasses.h"

#include <utility>

namespace DWGDirectToolkit {

namespace runtime_classes_detail {

std::map<std::string, std::unique_ptr<OdRxClass>>& registry()
{
    static std::map<std::string, std::unique_ptr<OdRxClass>> classes;
    return classes;
}

const OdRxClass* registeredOnce(const char* name, const OdRxClass* parent)
{
    OdRxClass* found = OdRxClass::find(name);
    return found != nullptr ? found : OdRxClass::registerClass(name, parent, nullptr);
}

constexpr const char* kImporterName = "OdDbEntity_Importer";

} // namespace runtime_classes_detail

OdError::OdError(int code, const std::string& description) : std::runtime_error(description), mCode(code)
{
}

OdError_NotThatKindOfClass::OdError_NotThatKindOfClass(const std::string& className, const std::string& wantedName)
    : OdError(0, "object of class " + className + " is not a " + wantedName)
{
}

OdRxClass::OdRxClass(std::string name, const OdRxClass* parent, Maker maker)
    : mName(std::move(name)), mParent(parent), mMaker(std::move(maker))
{
}

bool OdRxClass::isDerivedFrom(const OdRxClass* other) const
{
    for (const OdRxClass* c = this; c != nullptr; c = c->mParent)
        if (c == other)
            return true;
    return false;
}

OdRxObjectPtr OdRxClass::create() const
{
    return mMaker ? mMaker() : nullptr;
}

void OdRxClass::addX(const OdRxClass* extensionClass, OdRxObjectPtr extension)
{
    if (extension)
        mExtensions[extensionClass] = std::move(extension);
    else
        mExtensions.erase(extensionClass);
}

OdRxObjectPtr OdRxClass::getX(const OdRxClass* extensionClass) const
{
    for (const OdRxClass* c = this; c != nullptr; c = c->mParent) {
        const auto found = c->mExtensions.find(extensionClass);
        if (found != c->mExtensions.end())
            return found->second;
    }
    return nullptr;
}

OdRxClass* OdRxClass::registerClass(const std::string& name, const OdRxClass* parent, Maker maker)
{
    auto& classes = runtime_classes_detail::registry();
    if (classes.count(name) != 0)
        throw OdError(OdError::kAlreadyRegistered, "class " + name + " is registered already");
    auto& entry = classes[name];
    entry = std::make_unique<OdRxClass>(name, parent, std::move(maker));
    return entry.get();
}

void OdRxClass::unregisterClass(const std::string& name)
{
    if (runtime_classes_detail::registry().erase(name) == 0)
        throw OdError(OdError::kNotRegistered, "class " + name + " is not registered");
}

OdRxClass* OdRxClass::find(const std::string& name)
{
    auto& classes = runtime_classes_detail::registry();
    const auto found = classes.find(name);
    return found != classes.end() ? found->second.get() : nullptr;
}

const OdRxClass* OdRxObject::desc()
{
    static const OdRxClass* const root = runtime_classes_detail::registeredOnce("OdRxObject", nullptr);
    return root;
}

OdRxObjectPtr OdRxObject::queryX(const OdRxClass* wanted) const
{
    if (wanted == nullptr)
        return nullptr;
    const OdRxClass* mine = isA();
    if (mine != nullptr && mine->isDerivedFrom(wanted))
        return std::const_pointer_cast<OdRxObject>(shared_from_this());
    return mine != nullptr ? mine->getX(wanted) : nullptr;
}

const OdRxClass* OdDbEntity::desc()
{
    static const OdRxClass* const entity = runtime_classes_detail::registeredOnce("OdDbEntity", OdRxObject::desc());
    return entity;
}

void OdDbEntity_Importer::rxInit()
{
    OdRxClass::registerClass(runtime_classes_detail::kImporterName, OdRxObject::desc(), nullptr);
}

void OdDbEntity_Importer::rxUninit()
{
    OdRxClass::unregisterClass(runtime_classes_detail::kImporterName);
}

const OdRxClass* OdDbEntity_Importer::desc()
{
    return OdRxClass::find(runtime_classes_detail::kImporterName);
}

std::shared_ptr<OdDbEntity_Importer> OdDbEntity_Importer::cast(const OdRxObject* object)
{
    return object != nullptr ? std::dynamic_pointer_cast<OdDbEntity_Importer>(object->queryX(desc())) : nullptr;
}

std::shared_ptr<OdDbEntity_Importer> OdDbEntity_Importer::createObject()
{
    const OdRxClass* descriptor = desc();
    if (descriptor == nullptr)
        throw OdError(OdError::kNotRegistered, std::string(runtime_classes_detail::kImporterName) + " is not registered");
    const OdRxObjectPtr made = descriptor->create();
    if (!made)
        return nullptr;
    auto importer = std::dynamic_pointer_cast<OdDbEntity_Importer>(made);
    if (!importer)
        throw OdError_NotThatKindOfClass(made->isA() != nullptr ? made->isA()->name() : "?", descriptor->name());
    return importer;
}

void OdDbEntity_Importer::importEntity(std::shared_ptr<OdDbEntity> entity, DWGDirectImportProcessor&,
                                       DWGDirectImportProcessorData*)
{
    entity.reset();
}

void importEntityInto(const std::shared_ptr<OdDbEntity>& entity, DWGDirectImportProcessor& processor,
                      DWGDirectImportProcessorData* data)
{
    const std::shared_ptr<OdDbEntity_Importer> importer = OdDbEntity_Importer::cast(entity.get());
    if (!importer)
        throw OdError_NotThatKindOfClass(entity->isA()->name(), runtime_classes_detail::kImporterName);
    importer->importEntity(entity, processor, data);
}

} // namespace DWGDirectToolkit
