#include "ZKModel/Shape/ObjectLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Interfaces/WallSpecificationInterface.h"
#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Material/PlanInformation.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/MaterialsList/matIO.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/MaterialsList/materialManager.h"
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

constexpr const char* kSourceName = "ZKModel/Shape/ObjectLayer";

// Item numbers of the master list: two kinds of fasteners per sheet, and the area item.
constexpr int kFirstFastenerItem = 25;
constexpr int kSecondFastenerItem = 26;
constexpr int kAreaItem = 27;
constexpr std::int8_t kAreaBaseUnit = 5;
constexpr std::size_t kAreaItemField = 6;

// Sheets of 32 square feet, or of 2.88 square metres (288 display units of 0.01 m2).
constexpr double kImperialSheetArea = 32.0;
constexpr double kMetricSheetArea = 28800.0 / 100.0;

// The fastener-table row of a sheet category; 0 for a category without fasteners.
int fastenerRow(short category)
{
    switch (category) {
    case 5:
        return 9;
    case 7:
        return 10;
    case 9:
        return 12;
    default:
        return 0;
    }
}

bool reportUnless(bool holds, int line, const char* expression)
{
    if (!holds)
        error::MessagingSystem::control().notifyAssert(kSourceName, line, -1, expression);
    return holds;
}

// The item of the category's code as a record: its description and, from the item's next field, its size.
matRecord itemRecord(const std::string& code, int item)
{
    matIO& tables = matIO::getMatIO();
    matRecord record;
    record.type = item;
    record.typeStyle = tables.getItem(code.c_str(), item);
    record.setSize(tables.getItem(nullptr, 0));
    return record;
}

void registerItem(materialList& list, matRecord const& record, short category, std::int32_t amount)
{
    std::int32_t counter = 0;
    list.registerRecord(record, category, counter, amount, false, false, false);
}

// Rounded to the nearest whole number, halves to even.
std::int32_t roundedCount(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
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

void ObjectLayer::loadMatData(materialList& list) const
{
    ModelObject const* owner = getOwner();
    genPlanInfo* const gen = owner != nullptr ? owner->getGenPlanInfo() : nullptr;
    GenPlanInfoDLLInterface const* const table = GenPlanInfoDLLInterface::of(gen);
    if (table == nullptr)
        return;
    std::shared_ptr<matDesc> const material = table->getMaterialDesc(getMaterialIndex());
    if (!material || material->getMatListType() == 0)
        return;
    double const area = calcArea(list.getMatPoly());
    short const category = getMaterialCategory();
    auto const [code, text] = getMaterialRecordTypeStyle();
    double const t = getThickness();
    list.materialOut(category, code, material, area, lRoundoff(t * sm_unit), t,
                     text.empty() ? nullptr : text.c_str());
    if (hasSheetFasteners())
        loadSheetFastener(list, gen, category, area);
}

void ObjectLayer::loadSheetFastener(materialList& list, genPlanInfo* gen, short category, double area)
{
    using namespace object_layer_detail;
    int const row = fastenerRow(category);
    if (row == 0)
        return;
    if (!reportUnless(gen != nullptr, __LINE__, "gen != NULL"))
        return;
    GenPlanInfoDLLInterface const* const table = GenPlanInfoDLLInterface::of(gen);
    WallSpecificationInterface const* const wallSpec = table != nullptr ? table->getWallSpec() : nullptr;
    if (!reportUnless(wallSpec != nullptr, __LINE__, "gen->wallSpec != NULL"))
        return;
    WallSpecificationInterface::FastenerRow const fasteners = wallSpec->getFastenerRow(row);
    double const areaU = area / sm_sqfact;
    double const sheets = areaU / (sm_index == 0 ? kImperialSheetArea : kMetricSheetArea);
    std::string const code = materialManager::getMatCode(category);
    int const items[] = {kFirstFastenerItem, kSecondFastenerItem};
    for (std::size_t kind = 0; kind < 2; ++kind) {
        matRecord const record = itemRecord(code, items[kind]);
        std::int32_t const amount = roundedCount(fasteners[kind] * sheets);
        if (amount > 0)
            registerItem(list, record, category, amount);
    }
    if (fasteners[kAreaItemField] != 0) {
        matRecord record = itemRecord(code, kAreaItem);
        record.setBaseUnit(kAreaBaseUnit);
        registerItem(list, record, category, roundedCount(areaU));
    }
}
