#pragma once
// The run-time classes of the DWG layer: every toolkit object answers its class descriptor (isA); classes are
// registered by name with their parent and a maker, and a class can carry protocol extensions: an object
// registered on a class for another class, which objects of the class (or of its descendants) answer when
// queried for that other class (queryX).
//
// OdDbEntity_Importer is the protocol extension by which an importer is registered for an entity class: an
// entity hands itself to the importer that its class carries (importEntityInto). Nothing registers an
// importer yet.
//
// Errors: OdError with a result code (254: the class is not registered; 312: it is registered already), and
// OdError_NotThatKindOfClass when an object is not of the class asked for. User-interface thread only.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace DWGDirectToolkit {

class OdError : public std::runtime_error
{
public:
    static constexpr int kNotRegistered = 254;
    static constexpr int kAlreadyRegistered = 312;

    OdError(int code, const std::string& description);
    int code() const { return mCode; }

private:
    int mCode;
};

class OdError_NotThatKindOfClass : public OdError
{
public:
    OdError_NotThatKindOfClass(const std::string& className, const std::string& wantedName);
};

class OdRxObject;
using OdRxObjectPtr = std::shared_ptr<OdRxObject>;

// A class descriptor.
class OdRxClass
{
public:
    using Maker = std::function<OdRxObjectPtr()>;

    OdRxClass(std::string name, const OdRxClass* parent, Maker maker);

    const std::string& name() const { return mName; }
    const OdRxClass* parent() const { return mParent; }
    // Whether this class is the other or descends from it.
    bool isDerivedFrom(const OdRxClass* other) const;
    // A new object of the class; none without a maker.
    OdRxObjectPtr create() const;
    // Registers the object as this class's extension for the other class (an empty pointer removes it).
    void addX(const OdRxClass* extensionClass, OdRxObjectPtr extension);
    // The extension for the other class registered on this class or its nearest ancestor; none without.
    OdRxObjectPtr getX(const OdRxClass* extensionClass) const;

    // ---- The registry of classes by name
    // Throws OdError 312 when the name is registered already.
    static OdRxClass* registerClass(const std::string& name, const OdRxClass* parent, Maker maker);
    // Throws OdError 254 when the name is not registered.
    static void unregisterClass(const std::string& name);
    static OdRxClass* find(const std::string& name);

private:
    std::string mName;
    const OdRxClass* mParent;
    Maker mMaker;
    std::map<const OdRxClass*, OdRxObjectPtr> mExtensions;
};

class OdRxObject : public std::enable_shared_from_this<OdRxObject>
{
public:
    virtual ~OdRxObject() = default;

    // The root class, registered for the life of the process.
    static const OdRxClass* desc();
    virtual const OdRxClass* isA() const { return desc(); }
    // The object itself when it is of the class; else the extension its class carries for the class.
    virtual OdRxObjectPtr queryX(const OdRxClass* wanted) const;
};

class OdDbEntity : public OdRxObject
{
public:
    static const OdRxClass* desc();
    const OdRxClass* isA() const override { return desc(); }
};

class DWGDirectImportProcessorData;

// The receiver of imported entities.
class DWGDirectImportProcessor
{
public:
    virtual ~DWGDirectImportProcessor() = default;
};

class OdDbEntity_Importer : public OdRxObject
{
public:
    // Registers the class "OdDbEntity_Importer" (OdError 312 when it is), without a maker.
    static void rxInit();
    // Removes it (OdError 254 when it is not registered).
    static void rxUninit();
    // The descriptor; null before rxInit.
    static const OdRxClass* desc();
    const OdRxClass* isA() const override { return desc(); }
    // The object's importer extension; null for a null object.
    static std::shared_ptr<OdDbEntity_Importer> cast(const OdRxObject* object);
    // A new importer through the descriptor: OdError 254 before rxInit; the kind error for an object of
    // another class; none without a maker.
    static std::shared_ptr<OdDbEntity_Importer> createObject();

    // The base lets go of the entity and imports nothing.
    virtual void importEntity(std::shared_ptr<OdDbEntity> entity, DWGDirectImportProcessor& processor,
                              DWGDirectImportProcessorData* data);
};

// Hands the entity to the importer its class carries; the kind error when it carries none.
void importEntityInto(const std::shared_ptr<OdDbEntity>& entity, DWGDirectImportProcessor& processor,
                      DWGDirectImportProcessorData* data);

} // namespace DWGDirectToolkit
