#include "ZKModel/Plan/basePlan.h"

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Printing/sheetSetup.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Text/rootTextObject.h"

#include <algorithm>
#include <functional>

namespace base_plan_detail {

constexpr const char* kManageableSource = "idmanager/Manageable";
constexpr int kNoOwnerLine = 55;
constexpr const char* kPlanSource = "plan/basePlan";
constexpr int kFloorNumberLine = 209;
// Files up to this version kept no identity for a plan.
constexpr int kLastVersionWithoutPlanIdentity = 1061;
// The stream type of the text objects that old files kept among the angular dimensions.
constexpr std::int16_t kLegacyTextType = 66;
// Reported for a null entry of the dimension list met while gathering the dimensions to draw.
constexpr long kNullDimensionError = 314000995;

// A yes/no setting of an owner, read when the holder is made and written back when it goes, however the
// scope is left. A holder without a setter is refused at once, before anything changed.
template <class Owner>
class SavedSetting
{
public:
    using Getter = std::function<bool(Owner&)>;
    using Setter = std::function<void(Owner&, bool)>;

    SavedSetting(Owner& owner, const Getter& get, Setter set) : mOwner(owner), mSet(std::move(set))
    {
        if (!get || !mSet)
            throw std::bad_function_call();
        mValue = get(owner);
    }
    ~SavedSetting() { mSet(mOwner, mValue); }
    SavedSetting(const SavedSetting&) = delete;
    SavedSetting& operator=(const SavedSetting&) = delete;

private:
    Owner& mOwner;
    Setter mSet;
    bool mValue = false;
};

bool isOptionBit(int bit)
{
    if (bit >= 0 && bit < basePlan::kPlanOptionCount)
        return true;
    error::assertionFailed(__FILE__, __LINE__, "bit >= 0 && bit < 128");
    return false;
}

template <class List, class Item>
bool eraseFirst(List& list, const Item& item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace base_plan_detail

basePlan::basePlan(managedDocument& document) : Manageable(document)
{
    findDocument();
}

basePlan::basePlan(const basePlan& other)
    : LayerOwner(other),
      Streamable(other),
      Manageable(other),
      PictIOStreamable(other),
      BasePlanPointerInterface(other)
{
    findDocument();
}

basePlan& basePlan::operator=(const basePlan& other)
{
    Manageable::operator=(other);
    return *this;
}

basePlan::~basePlan() = default;

void basePlan::findDocument()
{
    mDocument = isManaged() ? dynamic_cast<CommonDocumentInterface*>(&getManager()) : nullptr;
    mDocumentViews = isManaged() ? dynamic_cast<DocumentDLLInterface*>(&getManager()) : nullptr;
    if (mDocument == nullptr)
        error::assertionFailed(base_plan_detail::kManageableSource, base_plan_detail::kNoOwnerLine, "owner != NULL");
}

// ---- Layers

void basePlan::setLayerUsage(std::set<LayerID>& used, std::set<LayerID>&)
{
    forEachObject([&used](lobject* object) { object->getAllLayerIndices(used); });
}

// ---- Document and contents

CommonDocumentInterface& basePlan::getCommonDocumentInterface()
{
    if (mDocument == nullptr)
        NullPointerRaiser::Throw("document", __FILE__, __LINE__);
    return *mDocument;
}

const CommonDocumentInterface& basePlan::getCommonDocumentInterface() const
{
    return const_cast<basePlan*>(this)->getCommonDocumentInterface();
}

DocumentDLLInterface& basePlan::getDocumentDLLInterface() const
{
    if (mDocumentViews == nullptr)
        NullPointerRaiser::Throw("document", __FILE__, __LINE__);
    return *mDocumentViews;
}

void basePlan::invalidateBoundingBox()
{
}

void basePlan::setFillScreenMode(bool on)
{
    mFillScreenMode = on;
}

void basePlan::setBuildingBoundsOnly(bool on)
{
    mBuildingBoundsOnly = on;
}

bool basePlan::isPlanOptionSet(int bit) const
{
    return base_plan_detail::isOptionBit(bit) && getPlanOptions().test(static_cast<std::size_t>(bit));
}

void basePlan::setPlanOption(int bit, bool on)
{
    if (!base_plan_detail::isOptionBit(bit))
        return;
    PlanOptions options = getPlanOptions();
    options.set(static_cast<std::size_t>(bit), on);
    setPlanOptions(options);
}

location basePlan::toParametric(const Location3& point) const
{
    return point.getPlanLoc();
}

Location3 basePlan::fromParametric(const location& point) const
{
    return Location3(point, 0.0);
}

// ---- Dimension lists

void basePlan::addDimList(dimenLine* dimension, std::int16_t atEnd)
{
    if (dimension == nullptr)
        return;
    if (atEnd == 0)
        getDimList().push_front(dimension);
    else
        getDimList().push_back(dimension);
    dimension->setBasePlanPtr(getObjectPlan());
}

void basePlan::remDimList(dimenLine* dimension)
{
    if (base_plan_detail::eraseFirst(getDimList(), dimension))
        dimension->setBasePlanPtr(nullptr);
}

void basePlan::addAngularDimensionList(lobject* object)
{
    if (object == nullptr)
        return;
    getAngularDimensionList().push_back(object);
    if (object->hasBasePlanPtr())
        object->setBasePlanPtr(getObjectPlan());
}

void basePlan::remAngularDimensionList(lobject* object)
{
    if (base_plan_detail::eraseFirst(getAngularDimensionList(), object) && object != nullptr)
        object->setBasePlanPtr(nullptr);
}

void basePlan::clearDimList()
{
    DimensionList& dimensions = getDimList();
    for (dimenLine* dimension : dimensions) {
        if (dimension == nullptr)
            continue;
        dimension->setBasePlanPtr(nullptr);
        delete dimension;
    }
    dimensions.clear();
    dimenLine::cleanUpOrphanedMarkers(*this, false);
}

bool basePlan::hasDimensions() const
{
    if (!getDimList().empty())
        return true;
    const picture* const drawing = getPicture();
    if (drawing == nullptr)
        return false;
    const picture::CADList& objects = drawing->getCADList();
    return std::any_of(objects.begin(), objects.end(), [](const CADObject* object) {
        const auto* instance = dynamic_cast<const cadBlockInst*>(object);
        return instance != nullptr && instance->hasDimensions();
    });
}

void basePlan::legacyCleanTextList()
{
    AngularDimensionList& angular = getAngularDimensionList();
    std::vector<lobject*> texts;
    for (lobject* object : angular)
        if (object != nullptr
            && (object->which() == base_plan_detail::kLegacyTextType || dynamic_cast<rootTextObject*>(object)))
            texts.push_back(object);
    for (lobject* text : texts)
        base_plan_detail::eraseFirst(angular, text);
}

// ---- Objects

void basePlan::forEachObject(const std::function<void(lobject*)>& function)
{
    forEachPlanObject([&function](lobject* object) {
        if (object != nullptr)
            function(object);
    });
    for (lobject* object : getAngularDimensionList())
        if (object != nullptr)
            function(object);
    for (dimenLine* dimension : getDimList())
        if (dimension != nullptr)
            function(dimension);
}

void basePlan::getAllObjects(std::vector<lobject*>& objects)
{
    objects.clear();
    forEachObject([&objects](lobject* object) { objects.push_back(object); });
}

std::int16_t basePlan::getCurrentFloor()
{
    return -1;
}

const basePlan* basePlan::getObjectPlan() const
{
    return this;
}

basePlan* basePlan::getObjectPlan()
{
    return this;
}

std::int16_t basePlan::getFloorNumber()
{
    error::assertionFailed(base_plan_detail::kPlanSource, base_plan_detail::kFloorNumberLine, "false");
    return -1;
}

bool basePlan::isObjectLocked(const lobject& object)
{
    return isLayerLocked(object.getLayerIndex()) || !isObjectOnEditablePage(object);
}

bool basePlan::isObjectDisplayed(const lobject& object)
{
    return object.isDisplayed(*this) && isObjectOnDisplayedPage(object);
}

bool basePlan::isObjectOnEditablePage(const lobject&)
{
    return true;
}

bool basePlan::isObjectOnDisplayedPage(const lobject&)
{
    return true;
}

bool basePlan::acceptsObjectInSearch(const lobject&) const
{
    return true;
}

void basePlan::findPlanObject(FindInfoParameters& search)
{
    FindInfoParameters copy(search);
    forEachObject([&copy](lobject* object) { copy(*object); });
}

void basePlan::getAssociatedExternalFiles(filePtrList&, std::list<Document*>&)
{
}

void basePlan::getBoundingBox(const TrelmView*, BoundingBox&) const
{
}

Surface basePlan::makeEditSurface()
{
    return Surface();
}

void basePlan::basePlanPointerChanged(basePlan*)
{
}

// ---- Other interface parts

baseIOStream& basePlan::write(baseIOStream& stream)
{
    Manageable::write(stream);
    return Streamable::write(stream);
}

baseIOStream& basePlan::read(baseIOStream& stream)
{
    if (stream.getVersion() > base_plan_detail::kLastVersionWithoutPlanIdentity)
        Manageable::read(stream); // joins the stream's document through setManager
    else if (managedDocument* document = stream.getManagedDocumentPtr())
        setManager(*document);
    return Streamable::read(stream);
}

void basePlan::setManager(managedDocument& document)
{
    Manageable::setManager(document);
    findDocument();
}

void basePlan::unManage()
{
    Manageable::unManage();
    mDocument = nullptr;
    mDocumentViews = nullptr;
}

bool basePlan::hasBasePlanPtr() const
{
    return true;
}

basePlan* basePlan::getBasePlanPtr() const
{
    return const_cast<basePlan*>(this);
}

void basePlan::setBasePlanPtr(basePlan* plan)
{
    if (hasBasePlanPtr())
        basePlanPointerChanged(plan);
    if (plan != nullptr && plan->isManaged())
        setManager(plan->getManager());
}

// ---- Fixed operations

void basePlan::updateAllViews(lobject* object, UpdateAllViewsState state, bool invalidate)
{
    getDocumentDLLInterface().updateAllViews(this, object, state, invalidate);
}

bool basePlan::isObjectEditable(const lobject& object)
{
    return object.canEdit() && isObjectDisplayed(object) && !isLayerLocked(object.getLayerIndex()) &&
           isObjectOnEditablePage(object);
}

void basePlan::includeInBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    BoundingBox own(box.getType(), box.getSloppy(), box.getParametric2D());
    getBoundingBox(view, own);
    box.include(own);
}

void basePlan::getBoundingBoxDimension(const TrelmView* view, BoundingBox& box) const
{
    const LayerOwner& owner = view != nullptr ? static_cast<const LayerOwner&>(*view) : *this;
    for (const dimenLine* dimension : getDimList())
        if (dimension != nullptr && dimension->isDisplayed(owner))
            dimension->includeInBoundingBox(view, box);
}

void basePlan::getBoundingBoxAngularDimensions(const TrelmView* view, BoundingBox& box) const
{
    for (const lobject* object : getAngularDimensionList())
        if (object != nullptr && isLayerDisplayed(object->getLayerIndex()))
            object->includeInBoundingBox(view, box);
}

void basePlan::getDrawAngularDimensions(std::vector<lobject*>& objects) const
{
    auto& self = const_cast<basePlan&>(*this);
    for (lobject* object : getAngularDimensionList())
        if (object != nullptr && self.isObjectDisplayed(*object))
            objects.push_back(object);
}

void basePlan::getDrawDimen(const LayerOwner& owner, bool byLayerOnly, std::vector<lobject*>& objects) const
{
    for (dimenLine* dimension : getDimList()) {
        if (dimension == nullptr) {
            error::MessagingSystem::control().internalErrorDisplay(base_plan_detail::kPlanSource, __LINE__,
                                                                   base_plan_detail::kNullDimensionError);
            continue;
        }
        bool const shown = byLayerOnly ? owner.isLayerDisplayed(dimension->getLayerIndex())
                                       : dimension->isDisplayed(owner);
        if (shown)
            objects.push_back(dimension);
    }
}

void basePlan::markDocumentChanged()
{
    getDocumentDLLInterface().markDocumentChanged();
}

void basePlan::setRectFillScreen(TrelmView& view, tRect<double>& rect, twoThreeTrans& trans)
{
    using base_plan_detail::SavedSetting;
    const SavedSetting<basePlan> fillScreen(
        *this, [](basePlan& plan) { return plan.isFillScreenMode(); },
        [](basePlan& plan, bool on) { plan.setFillScreenMode(on); });
    const SavedSetting<sheetSetup> sheetShown(
        getSheetSetupInfo(), [](sheetSetup& sheet) { return sheet.getShowSheet(); },
        [](sheetSetup& sheet, bool show) { sheet.setShowSheet(show); });
    setFillScreenMode(true);
    trans.setForFillScreen(true);
    if (view.isPrintPreviewBase())
        getSheetSetupInfo().setShowSheet(true);
    computeFillScreenRect(view, rect, trans);
}

RGBColor basePlan::getColor(const drawingContext& dc, LayerID layer, std::uint16_t& lineWeight,
                            std::uint16_t& lineType) const
{
    const layerSpec& spec = dc.getLayer(layer);
    // Reading the context's line-weight switch changes nothing in it.
    const bool drawsLineWeights = const_cast<drawingContext&>(dc).getUseLineWeights();
    lineWeight = drawsLineWeights ? spec.getLineWeight() : 1;
    lineType = spec.getLineType();
    return spec.getColor();
}

bool basePlan::getAutoLineWeightScaling() const
{
    return isPlanOptionSet(kAutoLineWeightScalingOption);
}

void basePlan::setAutoLineWeightScaling(bool on)
{
    setPlanOption(kAutoLineWeightScalingOption, on);
}

// ---- The document's unit system

bool basePlan::isMetric() const
{
    return getDocumentDLLInterface().isPlanOptionSet(kMetricOption);
}

std::int16_t basePlan::getUnitsPerInch() const
{
    return isMetric() ? 10 : 16;
}

double basePlan::getInchesPerUnit() const
{
    return isMetric() ? 0.1 : 0.0625;
}

double basePlan::getNominalInch() const
{
    return isMetric() ? 2.5 : 1.0;
}

double basePlan::getExactInch() const
{
    return isMetric() ? 2.54 : 1.0;
}

std::int16_t basePlan::getUnitsPerNominalFoot() const
{
    return isMetric() ? 30 : 12;
}

std::int16_t basePlan::getUnitsPerNominalInch() const
{
    return isMetric() ? 25 : 16;
}
