#include "source/Roof/Roof.h"

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/Polyline/FixPolylineOverlaps.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Wall/Wall.h"

namespace roof_object {

constexpr const char* kPolyLineSource = "PolyLine";
constexpr int kCastAssertionLine = 700;

// Default layers of the plane kinds.
constexpr std::int32_t kRoofPlaneLayer = 10;
constexpr std::int32_t kCeilingPlaneLayer = 11;
constexpr std::int32_t kTrussBaseLayer = 12;
constexpr std::int32_t kHoleLayer = 13;
constexpr std::int32_t kSoffitPlaneLayer = 14;

// n inches in imperial plans, the plain number in metric ones.
double framingSize(double inches, double metric)
{
    return sm_index != 0 ? metric : inches * sm_in;
}

// A link of the hole chain as a roof plane; reported when it is another kind of outline.
Roof* asRoof(polyLine* link)
{
    if (link == nullptr)
        return nullptr;
    auto* const roof = dynamic_cast<Roof*>(link);
    if (roof == nullptr)
        error::MessagingSystem::control().notifyAssert(kPolyLineSource, kCastAssertionLine, -1, "temp != NULL");
    return roof;
}

moldingObject* copyOf(const moldingObject* molding)
{
    return molding != nullptr ? dynamic_cast<moldingObject*>(molding->makeCopy()) : nullptr;
}

} // namespace roof_object

Roof::Roof() : mSoffit(std::make_unique<RoofSoffit>()), mFascia(std::make_unique<RoofFascia>())
{
    setFramingDefaults();
    setRawLayerIndex(getDefaultLayerIndex());
    closePoly(true);
    mBaseline.setPvector(pvector(location(0.0, 0.0), vector(1.0, 0.0, 1.0)));
    mBaseline.setOwner(this);
    resetLayers();
    adoptParts();
    initialize(1);
}

Roof::Roof(const Roof& other, bool copyHoles, bool lineFlag)
    : polyLine(other, false, lineFlag), FaceObject(other), RoofDLLInterface(other), mLayers(other.mLayers),
      mSoffit(std::make_unique<RoofSoffit>(*other.mSoffit)), mFascia(std::make_unique<RoofFascia>(*other.mFascia)),
      mBaseline(other.mBaseline)
{
    copyPlaneFields(other);
    copySettingFields(other);
    mLegacyOuterMark = other.mLegacyOuterMark;
    mTrimObject.reset(roof_object::copyOf(other.mTrimObject.get()));
    mBaseline.setOwner(this);
    copyMoldings(other.mMoldings);
    copyBaseMoldings(other.mBaseMoldings);
    adoptParts();
    if (copyHoles && other.isOuterPlane())
        copyHolePlanes(other);
}

Roof::~Roof()
{
    if (!mIsSoffit)
        releaseSoffitPlanes();
    else
        leaveOwnerPlane();
    mMoldings.deleteAll();
    mBaseMoldings.deleteAll();
}

void Roof::setFramingDefaults()
{
    using roof_object::framingSize;
    mSkylightFrameHeight = static_cast<std::int16_t>(4 * sm_inch);
    mSkylightFrameWidth = static_cast<std::int16_t>(2 * sm_inch);
    mRafterWidth = framingSize(1.5, 3.8);
    mRafterDepth = framingSize(5.5, 14.0);
    mRidgeWidth = framingSize(1.5, 3.8);
    mRidgeDepth = framingSize(7.25, 18.4);
    mLookoutWidth = framingSize(3.5, 8.9);
    mLookoutDepth = framingSize(1.5, 3.8);
    mSubFasciaWidth = framingSize(1.5, 3.8);
    mSubFasciaDepth = framingSize(5.5, 14.0);
    mHeaderWidth = framingSize(1.5, 3.8);
    mHeaderDepth = framingSize(5.5, 14.0);
    mGableFasciaThickness = 0.75 * sm_in;
    mGableFasciaHeight = framingSize(7.25, 18.4);
    mEaveFasciaThickness = 0.75 * sm_in;
    mEaveFasciaHeight = framingSize(7.25, 18.4);
    mBlockingWidth = mRafterWidth;
    mBlockingDepth = mRafterDepth;
}

// The layers, the soffit and the fascia are numbered for and point at this plane.
void Roof::adoptParts()
{
    for (std::size_t i = 0; i < mLayers.size(); ++i) {
        mLayers[i].setRoof(this);
        mLayers[i].setLayerIndex(static_cast<std::int32_t>(i));
    }
    mSoffit->setRoof(this);
    mFascia->setRoof(this);
}

void Roof::copyHolePlanes(const Roof& other)
{
    polyLine* previous = this;
    for (Roof* hole : other.getHolePlanes()) {
        auto* copy = new Roof(*hole, true, true);
        previous->setContained(copy);
        copy->setContainer(*this);
        previous = copy;
    }
}

// ---- Kind

short Roof::getObjectNameIndex() const
{
    if (mIsSoffit)
        return kSoffitPlaneName;
    if (mIsCeilingPlane)
        return isOuterPlane() ? kCeilingPlaneName : kCeilingHoleName;
    if (mIsTrussBase)
        return kTrussBaseName;
    if (mIsSkylight)
        return kSkylightHoleName;
    return isOuterPlane() ? kRoofPlaneName : kRoofHoleName;
}

LayerID Roof::getDefaultLayerIndex() const
{
    using namespace roof_object;
    if (mIsCeilingPlane)
        return kCeilingPlaneLayer;
    if (mIsTrussBase)
        return kTrussBaseLayer;
    if (mIsSoffit)
        return kSoffitPlaneLayer;
    if (!isOuterPlane() || mIsSkylight)
        return kHoleLayer;
    return kRoofPlaneLayer;
}

bool Roof::isPersistent() const
{
    return mIsSoffit ? mWritingAsSoffit : polyLine::isPersistent();
}

void Roof::setValid3D(bool valid)
{
    applyValid3D(valid);
    lobject::setValid3D(valid);
}

void Roof::make3DFaces(Build3D& builder)
{
    for (const RoofLayer& layer : mLayers)
        layer.makeFaces(builder);
    mSoffit->makeFaces(builder);
}

NVPublisher::NVPairMap& Roof::getNVPairMapImpl() const
{
    static NVPairMap table;
    return table;
}

void Roof::generateNVPsImpl(NVPairMap& table) const
{
    polyLine::generateNVPsImpl(table);
    removeNVP(table, "thickness");
    removeNVP(table, "volume");
}

bool Roof::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || polyLine::accept(guest);
}

bool Roof::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || polyLine::accept(guest);
}

const Roof& Roof::getOuterPlane() const
{
    const Roof* plane = this;
    while (!plane->isOuterPlane()) {
        const Roof* const outer = roof_object::asRoof(plane->getContainer());
        if (outer == nullptr)
            break;
        plane = outer;
    }
    return *plane;
}

std::vector<Roof*> Roof::getHolePlanes() const
{
    std::vector<Roof*> holes;
    if (!isOuterPlane())
        return holes;
    for (polyLine* link = getContained(); link != nullptr; link = link->getContained()) {
        if (Roof* const hole = roof_object::asRoof(link))
            holes.push_back(hole);
    }
    return holes;
}

bool Roof::addSoffitPlane(Roof* plane)
{
    const auto free = std::find(soffitPolyline.begin(), soffitPolyline.end(), nullptr);
    if (plane == nullptr || mIsSoffit || free == soffitPolyline.end())
        return false;
    *free = plane;
    plane->mIsSoffit = true;
    plane->mOwnerPlane = this;
    return true;
}

void Roof::releaseSoffitPlanes()
{
    for (auto slot = soffitPolyline.rbegin(); slot != soffitPolyline.rend(); ++slot) {
        Roof* const plane = std::exchange(*slot, nullptr);
        if (plane == nullptr)
            continue;
        plane->mOwnerPlane = nullptr;
        delete plane;
    }
}

// The owner's later soffit planes move down one place, so that its list keeps no gaps.
void Roof::leaveOwnerPlane()
{
    if (mOwnerPlane == nullptr)
        return;
    auto& planes = mOwnerPlane->soffitPolyline;
    const auto found = std::find(planes.begin(), planes.end(), this);
    if (found == planes.end())
        return;
    std::move(found + 1, planes.end(), found);
    planes.back() = nullptr;
    mOwnerPlane = nullptr;
}

// ---- Layers

double Roof::getSoffitThickness() const
{
    return mSoffit->getThickness();
}

// ---- Copies

void Roof::copyPlaneFields(const Roof& other)
{
    mBaseline.setPvector(other.mBaseline.getPvector());
    mBaselineHeight = other.mBaselineHeight;
    mPlaneOffset = other.mPlaneOffset;
    mNormal = other.mNormal;
    mPitchDegrees = other.mPitchDegrees;
    mBaselineTiltDegrees = other.mBaselineTiltDegrees;
    mBaselineRefEnd = other.mBaselineRefEnd;
    mFloorNumber = other.mFloorNumber;
    mPlumbSquareSides = other.mPlumbSquareSides;
    mIsCeilingPlane = other.mIsCeilingPlane;
    mIsTrussBase = other.mIsTrussBase;
    mUserEdited = other.mUserEdited;
    mUserMoved = other.mUserMoved;
    mIsRoofReturn = other.mIsRoofReturn;
    mBaselineEndMarks = other.mBaselineEndMarks;
    mThinFasciaMark = other.mThinFasciaMark;
    mMaterials = other.mMaterials;
    mSkylightFrameHeight = other.mSkylightFrameHeight;
    mSkylightFrameWidth = other.mSkylightFrameWidth;
    mIsSoffit = other.mIsSoffit;
    mIsSkylight = other.mIsSkylight;
    mCeilingHoleKind = other.mCeilingHoleKind;
    mSkylightShaft = other.mSkylightShaft;
    mWritingAsSoffit = other.mWritingAsSoffit;
    mFitUnplacedNeighbours = other.mFitUnplacedNeighbours;
    mIsCurveCopy = other.mIsCurveCopy;
    mFasciaBuilderMark = other.mFasciaBuilderMark;
    mCurveOffset = other.mCurveOffset;
}

void Roof::copySettingFields(const Roof& other)
{
    mSquareSides = other.mSquareSides;
    mSoffitOptionA = other.mSoffitOptionA;
    mSoffitOptionB = other.mSoffitOptionB;
    mBuildTrim = other.mBuildTrim;
    mHasFascia = other.mHasFascia;
    mHasSoffit = other.mHasSoffit;
    mFasciaOnEaves = other.mFasciaOnEaves;
    mStyleOptionD = other.mStyleOptionD;
    mStyleOptionE = other.mStyleOptionE;
    mCeilingFromRooms = other.mCeilingFromRooms;
    mSoffitOptionCount = other.mSoffitOptionCount;
    mRafterWidth = other.mRafterWidth;
    mRafterDepth = other.mRafterDepth;
    mRidgeWidth = other.mRidgeWidth;
    mRidgeDepth = other.mRidgeDepth;
    mLookoutWidth = other.mLookoutWidth;
    mLookoutDepth = other.mLookoutDepth;
    mSubFasciaWidth = other.mSubFasciaWidth;
    mSubFasciaDepth = other.mSubFasciaDepth;
    mHeaderWidth = other.mHeaderWidth;
    mHeaderDepth = other.mHeaderDepth;
    mGableFasciaThickness = other.mGableFasciaThickness;
    mGableFasciaHeight = other.mGableFasciaHeight;
    mEaveFasciaThickness = other.mEaveFasciaThickness;
    mEaveFasciaHeight = other.mEaveFasciaHeight;
    mBlockingWidth = other.mBlockingWidth;
    mBlockingDepth = other.mBlockingDepth;
}

void Roof::copyPlaneData(const Roof& other)
{
    if (&other == this)
        return;
    copyPlaneFields(other);
    copySettings(other);
    mLegacyOuterMark = other.mLegacyOuterMark;
    invalidateSurfaces();
}

void Roof::copySettings(const Roof& other)
{
    if (&other == this)
        return;
    copySettingFields(other);
    if (other.mTrimObject.get() != mTrimObject.get())
        mTrimObject.reset(roof_object::copyOf(other.mTrimObject.get()));
    copyMoldings(other.mMoldings);
    copyBaseMoldings(other.mBaseMoldings);
    mLayers = other.mLayers;
    *mSoffit = *other.mSoffit;
    mFascia->assignFrom(*other.mFascia);
    adoptParts();
}

void Roof::copyMoldings(const MoldingList& moldings)
{
    copyMoldingList(mMoldings, moldings);
}

void Roof::copyBaseMoldings(const MoldingList& moldings)
{
    copyMoldingList(mBaseMoldings, moldings);
}

void Roof::clearBaseMoldings()
{
    mBaseMoldings.deleteAll();
}

void Roof::copyMoldingList(MoldingList& target, const MoldingList& source)
{
    if (&target == &source)
        return;
    target.deleteAll();
    target.resize(source.getCount());
    for (long i = 0; i < source.getCount(); ++i) {
        if (moldingObject* const copy = roof_object::copyOf(source.getAt(i)))
            target.setAt(i, copy);
    }
}

void Roof::fixPolylineOverlaps(PlaneList& planes)
{
    std::vector<std::shared_ptr<polyLine>> outlines(planes.begin(), planes.end());
    FixPolylineOverlapsImplementation(outlines);
    planes.clear();
    for (const std::shared_ptr<polyLine>& outline : outlines) {
        if (auto plane = std::dynamic_pointer_cast<Roof>(outline))
            planes.push_back(std::move(plane));
    }
}

// ---- Walls

void Roof::addSupportWall(const Wall& wall)
{
    const ProxySmartID reference(static_cast<const lobject*>(&wall));
    const bool listed = std::any_of(mSupportWalls.begin(), mSupportWalls.end(), [&reference](const ProxySmartID& entry) {
        return entry.getCachedPointer() == reference.getCachedPointer() ||
               (entry.isManaged() && entry.resolve() == reference.getCachedPointer());
    });
    if (!listed)
        mSupportWalls.push_back(reference);
}

// ---- Invalidation and surfaces

void Roof::invalidateObject()
{
    polyLine::invalidateObject();
    for (RoofLayer& layer : mLayers)
        layer.invalidateSolid();
    mSoffit->invalidateSolid();
    mFascia->invalidateSolid();
    invalidateSurfaces();
    if (Document* const document = getDocPtr()) {
        document->clearGenInfoStatusBit0();
        document->clearGenInfoStatusBit1();
    }
    mPendingRebuild = false;
}

void Roof::invalidateSurfaces()
{
    const std::lock_guard<std::mutex> lock(mSurfaceMutex);
    for (SurfacePtr& surface : mSurfaceCache)
        surface.reset();
}

Roof::SurfacePtr Roof::getSurface(int kind) const
{
    const int index = kind >= TOP_SURFACE && kind <= SOFFIT_SURFACE ? kind : STRUCTURE_SURFACE;
    const std::lock_guard<std::mutex> lock(mSurfaceMutex);
    SurfacePtr& cached = mSurfaceCache[static_cast<std::size_t>(index)];
    if (cached == nullptr)
        cached = makeSurface(getSurfaceOffset(index, true, 0.0));
    return cached;
}
