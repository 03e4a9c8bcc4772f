#include "ZKModel/Shape/ObjectLayer.h"

#include <algorithm>
#include <vector>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Material/PlanInformation.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Shape/LoftedSolid.h"
#include "ZKModel/Shape/Surface.h"

namespace object_layer_detail {

constexpr double kThinLayer = 1e-7;

matDesc const& defaultMaterial()
{
    static matDesc const material;
    return material;
}

Surface horizontalPlane(double height)
{
    return Surface::makePlane(Location3(0.0, 0.0, height), Vector3(0.0, 0.0, 1.0), Vector3(1.0, 0.0, 0.0));
}

double volumeOf(TopoDS_Shape const& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties, Standard_False);
    return properties.Mass();
}

} // namespace object_layer_detail

ObjectLayer::ObjectLayer() : thickness(sm_in) {}

ObjectLayer::ObjectLayer(ObjectLayer const& other)
    : layerIndex(other.layerIndex), thickness(other.thickness), materialIndex(other.materialIndex),
      fill(other.fill), layerAttribute(other.layerAttribute), layerFlag(other.layerFlag)
{
}

ObjectLayer::~ObjectLayer() = default;

bool ObjectLayer::operator==(ObjectLayer const& other) const
{
    return thickness == other.thickness && materialIndex == other.materialIndex && fill == other.fill &&
           layerAttribute == other.layerAttribute && layerFlag == other.layerFlag;
}

void ObjectLayer::invalidateSolid()
{
    stateFlag = false;
    solidBuilt = false;
}

void ObjectLayer::read(baseIOStream& stream)
{
    if (stream.getVersion() > kLastVersionWithoutLayerIndex)
        stream >> layerIndex;
    stream >> thickness >> materialIndex;
    fill.read(stream);
    std::uint8_t state = 0;
    std::uint8_t flag = 0;
    stream >> state >> layerAttribute >> flag;
    stateFlag = state != 0;
    layerFlag = flag != 0;
}

void ObjectLayer::write(baseIOStream& stream) const
{
    stream << layerIndex << thickness << materialIndex;
    fill.write(stream);
    stream << static_cast<std::uint8_t>(stateFlag ? 1 : 0) << layerAttribute
           << static_cast<std::uint8_t>(layerFlag ? 1 : 0);
}

Shape const& ObjectLayer::getSolid() const
{
    buildSolid();
    return solid;
}

void ObjectLayer::setShape(TopoDS_Shape const& shape) const
{
    solid = Shape();
    solid.setShape(shape);
}

matDesc const& ObjectLayer::getMaterial() const
{
    ModelObject const* owner = getOwner();
    GenPlanInfoDLLInterface const* table =
        owner != nullptr ? GenPlanInfoDLLInterface::of(owner->getGenPlanInfo()) : nullptr;
    if (table != nullptr)
        if (std::shared_ptr<matDesc> const material = table->getMaterialDesc(materialIndex))
            return *material;
    return object_layer_detail::defaultMaterial();
}

void ObjectLayer::placeInPlanImpl(basePlan& newPlan, AssociatedData const&, basePlan* oldPlan)
{
    MaterialObject::moveMaterialBetweenPlans(materialIndex, oldPlan, newPlan);
    if (oldPlan == nullptr)
        return;
    GenPlanInfoDLLInterface* const target = GenPlanInfoDLLInterface::of(getPlanInformation(newPlan));
    GenPlanInfoDLLInterface const* const source = GenPlanInfoDLLInterface::of(getPlanInformation(*oldPlan));
    if (target != nullptr && source != nullptr)
        target->moveFillPattern(fill, *source);
}

double ObjectLayer::calcArea(polyLine* clip) const
{
    // Thin layers hand the work to their neighbours; a chain of thin neighbours that comes back to a layer
    // already asked ends with the thin-layer area instead of going round for ever.
    std::vector<ObjectLayer const*> asked;
    ObjectLayer const* layer = this;
    while (layer->getThickness() < object_layer_detail::kThinLayer) {
        asked.push_back(layer);
        ObjectLayer const* neighbour = layer->getNeighbourLayer();
        if (neighbour == nullptr || std::find(asked.begin(), asked.end(), neighbour) != asked.end())
            return layer->calcAreaOfThinLayer(clip);
        layer = neighbour;
    }
    return layer->calcAreaOfSolid(clip);
}

double ObjectLayer::calcAreaOfSolid(polyLine* clip) const
{
    try {
        Shape const& body = getSolid();
        if (clip == nullptr)
            return body.calcVolume() / getThickness();
        BoundingBox box;
        body.getBoundingBox(box);
        Surface bottom = object_layer_detail::horizontalPlane(box.getZmin());
        Surface top = object_layer_detail::horizontalPlane(box.getZmax());
        LoftedSolid const prism(clip, clip, &bottom, &top);
        BRepAlgoAPI_Common common(body.getShape(), prism.getSolid());
        return object_layer_detail::volumeOf(common.Shape()) / getThickness();
    } catch (Standard_Failure const&) {
        return 0.0;
    }
}
