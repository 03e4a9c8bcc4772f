#include "ZKModel/Molding/MoldingGeometry.h"

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/3D/ViewSceneQueries.h"
#include "ZKModel/OtherObjects/ModelObject.h"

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
