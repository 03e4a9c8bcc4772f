#include "ZKModel/Dimension/dimenLine.h"

#include <cmath>
#include <utility>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/DrawingContext/HighlightDrawing.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Thread/ThreadManager.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Shape/Surface.h"

double dimenLine::fDimenLimit = 0.0;

void dimenLine::setDimenLimit(double limit)
{
    if (!getThreadManager().isUIThread())
        error::assertionFailed("ZKModel/Dimension/dimenLine", 16, "getThreadManager().isUIThread()");
    fDimenLimit = limit;
}

// ---- Candidate marks

DimenMarkInfo::DimenMarkInfo(lobject* object, const DimenMarkType& type)
    : mMarkedObject(object), mOwner(object), mMarkType(type.makeCopy())
{
}

DimenMarkInfo::DimenMarkInfo(const DimenMarkInfo& other)
    : mMarkedObject(other.mMarkedObject),
      mOwner(other.mOwner),
      mLocation(other.mLocation),
      mMarkType(other.mMarkType ? other.mMarkType->makeCopy() : nullptr)
{
}

DimenMarkInfo& DimenMarkInfo::operator=(const DimenMarkInfo& other)
{
    DimenMarkInfo copy(other);
    std::swap(mMarkedObject, copy.mMarkedObject);
    std::swap(mOwner, copy.mOwner);
    std::swap(mLocation, copy.mLocation);
    std::swap(mMarkType, copy.mMarkType);
    return *this;
}

DimenMarkInfo::~DimenMarkInfo() = default;

void DimenMarkInfo::setMarkType(std::unique_ptr<DimenMarkType> type)
{
    mMarkType = std::move(type);
}

void DimenMarkInfo::clear()
{
    *this = DimenMarkInfo();
}

namespace dimen_line_detail {

dimenLine::MarkInfoList deepCopy(const dimenLine::MarkInfoList& infos)
{
    dimenLine::MarkInfoList copy;
    copy.reserve(infos.size());
    for (const auto& info : infos)
        copy.push_back(info ? std::make_unique<DimenMarkInfo>(*info) : nullptr);
    return copy;
}

const DimensionDefaultValues& requireCurrentDefaults(genPlanInfo* info)
{
    ZK_THROW_IF_NULL(info);
    const DimensionDefaultValues* dimenDefaultsObj = DimensionDefaultsLookup::current(info);
    ZK_THROW_IF_NULL(dimenDefaultsObj);
    return *dimenDefaultsObj;
}

// The layer of the automatic dimensions of the document: that of its automatic dimension defaults, or their
// built-in layer when the document has none.
LayerID automaticDimensionLayer(genPlanInfo* info)
{
    GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(info);
    DefaultsOwner* const owner = planInfo != nullptr ? planInfo->getDefaultsOwner() : nullptr;
    const auto* const defaults = owner != nullptr ? dynamic_cast<const AutomaticDimensionDefaults*>(
                                                        owner->getDefaultObject(DefaultObjectType::AutomaticDimensions))
                                                  : nullptr;
    return defaults != nullptr ? defaults->getLayerIndex() : LayerID(AutomaticDimensionDefaults::kAutomaticDimensionLayer);
}

constexpr int kNoBasePlanLine = 121;
constexpr std::uint32_t kNoBasePlanError = 314003333;

} // namespace dimen_line_detail

// ---- Construction

dimenLine::dimenLine() : dimenLine(pvector(location(0.0, 0.0), vector(1.0, 0.0, 0.0)))
{
}

dimenLine::dimenLine(const pvector& planLine)
    : line(planLine, 0.0), objectPVector(), mType(kUnlisted), layoutPage(ApplicationStates::getCurrentLayoutPage())
{
}

dimenLine::dimenLine(TrelmViewBase& view, const location& start, const location& end, basePlan* pln)
    : ModelObject(findManagedDocument(view.getViewDoc())),
      mType(kAutomatic),
      layoutPage(ApplicationStates::getCurrentLayoutPage())
{
    setBasePlanPtr(pln);
    if (getBasePlanPtr() == nullptr)
        error::MessagingSystem::control().internalErrorDisplay(
            "ZKModel/Dimension/dimenLine", dimen_line_detail::kNoBasePlanLine, dimen_line_detail::kNoBasePlanError);
    genPlanInfo* const info = DimensionDefaultsLookup::planInfoOf(pln);
    const DimensionDefaultValues& defaults = dimen_line_detail::requireCurrentDefaults(info);
    takeDefaults(defaults);
    suppressWallWidths = defaults.getLocateObjectSetting(kLocateSuppressWallWidths);
    setRawDimLayerIndex(dimen_line_detail::automaticDimensionLayer(info));
    setDimenLimit(0.0);
    const Surface& plane = getSurface();
    line = PVector3(plane.fromParametric(start), plane.fromParametric(end));
    const location origin(0.0, 0.0);
    sideVector = Vector3(plane.fromParametric(origin), plane.fromParametric(origin + (end - start).unitVectLeft()));
}

dimenLine::dimenLine(const Vector3& side, const Location3& start, const Location3& end, double limit, basePlan* pln,
                     TrelmView& view, dimensionType kind)
    : dimenLine(limit, pln, view, kind)
{
    line = PVector3(start, end);
    sideVector = side;
    pln->addDimList(this, 0);
}

dimenLine::dimenLine(double limit, basePlan* pln, TrelmView&, dimensionType kind)
    : line(), mType(kManual), layoutPage(ApplicationStates::getCurrentLayoutPage())
{
    ZK_THROW_IF_NULL(pln);
    takeDefaults(dimen_line_detail::requireCurrentDefaults(DimensionDefaultsLookup::planInfoOf(pln)));
    applyRequestedKind(kind, pln);
    setDimenLimit(limit);
    clearMoving();
}

dimenLine::dimenLine(Document*, basePlan* pln)
    : line(), mType(kUnlisted), ownerPlan(pln), layoutPage(ApplicationStates::getCurrentLayoutPage())
{
    if (const DimensionDefaultValues* defaults = DimensionDefaultsLookup::current(DimensionDefaultsLookup::planInfoOf(pln)))
        takeDefaults(*defaults);
}

dimenLine::dimenLine(const dimenLine& other)
    : Streamable(other),
      ModelObject(other),
      Dimension(other),
      PictIOStreamable(other),
      refDefaultsId(other.refDefaultsId),
      line(other.line),
      sideVector(other.sideVector),
      mType(other.mType),
      flags(other.flags),
      ownerPlan(other.getBasePlanPtr()),
      distToFixedMark(other.distToFixedMark),
      layoutPage(other.layoutPage),
      suppressWallWidths(other.suppressWallWidths)
{
    dMark = other.dMark;
    markTemp = dimen_line_detail::deepCopy(other.markTemp);
}

dimenLine& dimenLine::operator=(const dimenLine& other)
{
    if (this == &other)
        return *this;
    ModelObject::operator=(other);
    Dimension::operator=(other);
    MarkInfoList infos = dimen_line_detail::deepCopy(other.markTemp);
    markTemp.swap(infos);
    refDefaultsId = other.refDefaultsId;
    line = other.line;
    sideVector = other.sideVector;
    mType = other.mType;
    dMark = other.dMark;
    flags = other.flags;
    inEditDraw = other.inEditDraw;
    distToFixedMark = other.distToFixedMark;
    layoutPage = other.layoutPage;
    suppressWallWidths = other.suppressWallWidths;
    setBasePlanPtr(other.getBasePlanPtr());
    return *this;
}

dimenLine::~dimenLine()
{
    if (mType != kUnlisted)
        clearMoving();
    // An unlisted line is normally in no list, where leaving changes nothing; one that a reader put there
    // anyway must not stay behind as a dangling entry.
    leavePlanList();
}

void dimenLine::leavePlanList()
{
    if (ownerPlan != nullptr)
        ownerPlan->remDimList(this);
}

lobject* dimenLine::makeCopy() const
{
    return new dimenLine(*this);
}

bool dimenLine::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && lobject::accept(guest));
}

bool dimenLine::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && lobject::accept(guest));
}

void dimenLine::setManager(managedDocument& document)
{
    ModelObject::setManager(document);
    for (dimenMark& mark : dMark)
        mark.setManager(document);
}

void dimenLine::unManage()
{
    const managedDocument* const previous = isManaged() ? &getManager() : nullptr;
    ModelObject::unManage();
    if (previous != nullptr)
        for (dimenMark& mark : dMark)
            mark.unManage(*previous);
}

void dimenLine::takeDefaults(const DimensionDefaultValues& defaults)
{
    refDefaultsId = defaults.id;
    setRawDimLayerIndex(defaults.layer);
    distToFixedMark = defaults.proximityDistance;
}

void dimenLine::applyRequestedKind(dimensionType kind, basePlan* plan)
{
    switch (kind) {
    case kUnlisted:
        mType = kSuppressedA;
        suppressWallWidths = true;
        break;
    case kTemporary:
        mType = kSuppressedB;
        suppressWallWidths = true;
        break;
    case kTemporaryAlt:
        mType = kCenterline;
        break;
    default:
        mType = kManual;
        break;
    }
    const DimensionDefaultValues* defaults = referencedDefaultsFor(plan);
    if (defaults != nullptr && defaults->getLocateObjectSetting(DimensionDefaultValues::kSuppressWallWidthsBit))
        suppressWallWidths = true;
}

const DimensionDefaultValues* dimenLine::getReferencedDimensionDefault() const
{
    return referencedDefaultsFor(getBasePlanPtr());
}

const DimensionDefaultValues* dimenLine::referencedDefaultsFor(const basePlan* plan) const
{
    genPlanInfo* info = DimensionDefaultsLookup::planInfoOf(plan);
    if (refDefaultsId)
        if (const DimensionDefaultValues* referenced = DimensionDefaultsLookup::withId(info, *refDefaultsId))
            return referenced;
    return DimensionDefaultsLookup::current(info);
}

// ---- Arrows

std::uint8_t dimenLine::getArrowTypeDefault(basePlan* plan) const
{
    const DimensionDefaultValues* defaults = referencedDefaultsFor(plan);
    return defaults != nullptr ? defaults->arrowType : 0;
}

const ColorInfo& dimenLine::getArrowFillColorDefault(basePlan* plan) const
{
    static const ColorInfo plainColour;
    const DimensionDefaultValues* defaults = referencedDefaultsFor(plan);
    return defaults != nullptr ? defaults->arrowFillColor : plainColour;
}

std::int16_t dimenLine::getArrowSizeDefault(basePlan* plan) const
{
    const DimensionDefaultValues* defaults = referencedDefaultsFor(plan);
    return defaults != nullptr ? defaults->arrowSize : 0;
}

location dimenLine::getHeadLocation() const
{
    return getViewParametricPVector().getLoc(0);
}

location dimenLine::getTailLocation() const
{
    return getViewParametricPVector().getLoc(1);
}

// ---- Identity and persistence

bool dimenLine::isPersistent() const
{
    return dMark.size() > 1 && !isTemporary();
}

// ---- Kind

bool dimenLine::isTemporary() const
{
    return mType == kTemporary || mType == kTemporaryAlt || mType == kTemporaryHorizontal ||
           mType == kTemporaryVertical;
}

bool dimenLine::isCenterlineDimension() const
{
    return mType == kCenterline || mType == kCenterlineHorizontal || mType == kCenterlineVertical;
}

bool dimenLine::isElevationDimension() const
{
    return isHorizontalElevationDim() || isVerticalElevationDim();
}

bool dimenLine::isHorizontalElevationDim() const
{
    return mType == kElevationHorizontal || mType == kCenterlineHorizontal || mType == kTemporaryHorizontal;
}

bool dimenLine::isVerticalElevationDim() const
{
    return mType == kElevationVertical || mType == kCenterlineVertical || mType == kTemporaryVertical;
}

LayerID dimenLine::getDefaultLayerIndex() const
{
    return mType == kAutomatic ? LayerID(-2) : LayerID(-1);
}

void dimenLine::makeAutoDimenManual()
{
    if (mType != kAutomatic)
        return;
    const LayerID shown = getLayerIndex();
    mType = kManual;
    setLayerIndex(shown);
}

// ---- Geometry

void dimenLine::setDimenLine(const Location3& start, const Location3& end)
{
    line = PVector3(start, end);
}

const Surface& dimenLine::getSurface() const
{
    if (!surface)
        surface = std::make_unique<Surface>(MakeEditSurfaceFactory::makeBasePlanEditSurface(getBasePlanPtr()));
    return *surface;
}

pvector dimenLine::getViewParametricPVector() const
{
    const Surface& plane = getSurface();
    return pvector(plane.toParametric(line.getLoc(0)), plane.toParametric(line.getLoc(1)));
}

const pvector& dimenLine::getObjectPVector() const
{
    objectPVector = getViewParametricPVector();
    return objectPVector;
}

void dimenLine::setPlanLine(const pvector& planLine)
{
    const Surface& plane = getSurface();
    line = PVector3(plane.fromParametric(planLine.getLoc(0)), plane.fromParametric(planLine.getLoc(1)));
}

double dimenLine::getVectorLength() const
{
    return line.getVector3().getVectorLength();
}

vector dimenLine::unitVector() const
{
    return getViewParametricPVector().unitVector();
}

double dimenLine::distAlong(short end, const location& point) const
{
    return getViewParametricPVector().distAlong(end, point);
}

double dimenLine::distanceToSide(const location& point) const
{
    return getViewParametricPVector().distanceToSide(point);
}

location dimenLine::cross(const pvector& segment, std::int16_t& flag, double tolerance) const
{
    return getViewParametricPVector().cross(segment, flag, tolerance);
}

bool dimenLine::isPerpendicularTo(const vector& direction, double tolerance) const
{
    return std::fabs(unitVector().coswith(direction)) < tolerance;
}

bool dimenLine::isParallelTo(const vector& direction, double tolerance) const
{
    return std::fabs(unitVector().sinewith(direction)) < tolerance;
}

location dimenLine::getCenter() const
{
    const pvector flat = getViewParametricPVector();
    return flat.locAlong(flat.vec.getVectorLength() / 2.0, 0);
}

void dimenLine::getAttachPoints(std::vector<location>& points, bool) const
{
    getViewParametricPVector().getAttachPoints(points);
}

void dimenLine::showCircle(drawingContext& dc) const
{
    highlight::pvShowCircle(dc, getViewParametricPVector());
}

void dimenLine::flattenFromPlanSurface(const basePlan& plan)
{
    const Surface edit = MakeEditSurfaceFactory::makeBasePlanEditSurface(&plan);
    const Surface flat;
    line = PVector3(flat.fromParametric(edit.toParametric(line.getLoc(0))),
                    flat.fromParametric(edit.toParametric(line.getLoc(1))));
}

void dimenLine::liftOntoPlanSurface(const basePlan& plan)
{
    const Surface edit = MakeEditSurfaceFactory::makeBasePlanEditSurface(&plan);
    const Surface flat;
    line = PVector3(edit.fromParametric(flat.toParametric(line.getLoc(0))),
                    edit.fromParametric(flat.toParametric(line.getLoc(1))));
}
