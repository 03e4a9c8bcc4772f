#include "ZKModel/DrawingContext/DrawingContextCommon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <boost/optional.hpp>
#include <wx/dc.h>

#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Dimension/Edit3DBehavior.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Printing/sheetSetup.h"

namespace drawing_context_common_detail {

constexpr long kLayersStillSelected = 314002587;
constexpr long kPopOfEmptyLayerStack = 314002588;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwipsPerInch = 1440.0;
constexpr double kReferenceDPI = 300.0;

PrefSet& preferences()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
}

tRect<double> wholePlane()
{
    const double highest = std::numeric_limits<double>::max();
    return tRect<double>{-highest, highest, highest, -highest};
}

double squaredDistance(const location& a, double x, double y)
{
    return (a.pGetx() - x) * (a.pGetx() - x) + (a.pGety() - y) * (a.pGety() - y);
}

double angleDegrees(const location& from, const location& to)
{
    return std::atan2(to.pGety() - from.pGety(), to.pGetx() - from.pGetx()) * 180.0 / kPi;
}

} // namespace drawing_context_common_detail

// ---- Construction

DrawingContextCommon::DrawingContextCommon(layerGroup* group)
    : mLayerGroup(group), mDeviceClipRect(drawing_context_common_detail::wholePlane())
{
    init();
}

DrawingContextCommon::DrawingContextCommon(TrelmView& view)
    : mDevTrans(view.getView2DConv()), mView(&view),
      mDeviceClipRect(drawing_context_common_detail::wholePlane())
{
    if (view.getBasePlanPtr() != nullptr)
        mLayerGroup = &view.getLayerGroup();
    init();
}

DrawingContextCommon::DrawingContextCommon(const DrawingContextCommon& other)
    : drawingContext(other), mLayerGroup(other.mLayerGroup), mMoving(other.mMoving), mRefDisplay(other.mRefDisplay),
      mRefDisplaySimple(other.mRefDisplaySimple), mBackgroundColor(other.mBackgroundColor),
      mLineColor(other.mLineColor), mLineWeight(other.mLineWeight), mLineStyle(other.mLineStyle),
      mLayerNameExt(other.mLayerNameExt), mRawLinePatterns(other.mRawLinePatterns), mLocked(other.mLocked),
      mTransparency(other.mLocked ? false : other.mTransparency), mUseViewConversion(other.mUseViewConversion),
      mDevTrans(other.mDevTrans), mView(other.mView), mLineScale(other.mLineScale),
      mPatternScale(other.mPatternScale), mScaleDPI(other.mScaleDPI), mCurrentFontClass(other.mCurrentFontClass),
      mCurrentFont(other.mCurrentFont), m3DDrawMode(other.m3DDrawMode), mFillLineWeight(other.mFillLineWeight),
      mMovingDetail(other.mMovingDetail), mLineColorByLayer(other.mLineColorByLayer),
      mLineStyleByLayer(other.mLineStyleByLayer), mLineWeightByLayer(other.mLineWeightByLayer),
      m2DOnly(other.m2DOnly), mSelectedLayer(other.mSelectedLayer), mAssociatedData(other.mAssociatedData),
      mTempLayerGroup(other.mTempLayerGroup), mPixelsPerInch(other.mPixelsPerInch),
      mDeviceClipRect(other.mDeviceClipRect)
{
    copyOutputState(other);
    mAuxiliary = other.mAuxiliary;
}

DrawingContextCommon& DrawingContextCommon::operator=(const DrawingContextCommon& other)
{
    if (this == &other || isLocked())
        return *this;
    mCurrentFont = other.mCurrentFont;
    mMoving = other.mMoving;
    mDeviceClipRect = other.mDeviceClipRect;
    mLayerGroup = other.mLayerGroup;
    mLineColor = other.mLineColor;
    mLineWeight = other.mLineWeight;
    mLineStyle = other.mLineStyle;
    m3DDrawMode = other.m3DDrawMode;
    mFillLineWeight = other.mFillLineWeight;
    mView = other.mView;
    mDevTrans = other.mDevTrans;
    mPixelsPerInch = other.mPixelsPerInch;
    mMovingDetail = other.mMovingDetail;
    mLayerNameExt = other.mLayerNameExt;
    mRawLinePatterns = other.mRawLinePatterns;
    setTransparency(other.mTransparency);
    copyOutputState(other);
    return *this;
}

void DrawingContextCommon::copyOutputState(const DrawingContextCommon& other)
{
    mPrinting = other.mPrinting;
    mExplodeDimensions = other.mExplodeDimensions;
    mThickLines = other.mThickLines;
    mDetailDisplay = other.mDetailDisplay;
    mPrintPreview = other.mPrintPreview;
    mMetafile = other.mMetafile;
    mBackgroundColor = other.mBackgroundColor;
}

DrawingContextCommon::~DrawingContextCommon()
{
    delete mCachedLayerSelect;
    if (!mLayerStack.empty())
        error::MessagingSystem::control().internalErrorDisplay(
            __FILE__, __LINE__, drawing_context_common_detail::kLayersStillSelected);
}

void DrawingContextCommon::init()
{
    m3DDrawMode = 0;
    mFillLineWeight = 1;
    setTransparency(false);
    mUseViewConversion = true;
    mRawLinePatterns = false;
    mPixelsPerInch = tPoint<double>{96.0, 96.0};
    mCachedLayerSelect = nullptr;
    mCacheInScope = false;
    mPrinting = mExplodeDimensions = mPrintPreview = mMetafile = mAuxiliary = false;
    mCurrentFontClass = nullptr;
    mLineWeight = 1;
    mLineStyle = 0;
    mLineColorByLayer = mLineStyleByLayer = mLineWeightByLayer = m2DOnly = false;
    mSelectedLayer = 0;
    mDetailDisplay = true;
    mAssociatedData = nullptr;
    mTempLayerGroup.reset();
    mLineScale = 1.0;
    mPatternScale = 1.0;
    mScaleDPI = mPixelsPerInch.x;
    PrefSet& prefs = drawing_context_common_detail::preferences();
    setThickLines(prefs.getValue<bool>(prefThickLines));
    if (mView != nullptr) {
        setViewPrintMode(mView->isPrintPreviewBase());
        if (isPrintOutput())
            setPrintInColor(prefs.getValue<bool>(prefPrintInColor));
        if (mView->isPrintPreviewBase())
            setThickLines(true);
    }
    setBackgroundColor(prefs.getValue<RGBColor>(prefBackgroundColor));
    mCurrentFont = LOGFONTA{};
    reInit();
}

// ---- Layers

const layerGroup& DrawingContextCommon::getLayerGroup() const
{
    if (mLayerGroup == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "layGroup != NULL");
        return layerGroup::getDefaultLayerGroup();
    }
    return *mLayerGroup;
}

layerGroup& DrawingContextCommon::getLayerGroup()
{
    if (mLayerGroup == nullptr)
        mLayerGroup = &layerGroup::getDefaultLayerGroup();
    return *mLayerGroup;
}

LayerID DrawingContextCommon::mapThroughAssociatedData(LayerID id) const
{
    if (mAssociatedData == nullptr)
        return id;
    if (mTempLayerGroup == nullptr)
        NullPointerRaiser::Throw("mTempLayerGroup.get()", __FILE__, __LINE__);
    return mTempLayerGroup->addLayerFromDocument(mAssociatedData->lookupLayer(id), id, {});
}

const layerSpec& DrawingContextCommon::getLayer(LayerID id) const
{
    return LayerOwner::getLayer(mapThroughAssociatedData(id));
}

layerSpec& DrawingContextCommon::getLayer(LayerID id)
{
    return LayerOwner::getLayer(mapThroughAssociatedData(id));
}

void DrawingContextCommon::selectLayer(layerSpec& layer, const std::string&)
{
    mSelectedLayer = layer.getLayerNumber();
}

LayerID DrawingContextCommon::pushLayer(LayerID layer)
{
    if (!isLocked())
        mLayerStack.push_back(layer);
    return getCurrentLayer();
}

LayerID DrawingContextCommon::popLayer()
{
    if (isLocked())
        return 0;
    if (mLayerStack.empty()) {
        error::MessagingSystem::control().internalErrorDisplay(
            __FILE__, __LINE__, drawing_context_common_detail::kPopOfEmptyLayerStack);
        return 0;
    }
    const LayerID top = mLayerStack.back();
    mLayerStack.pop_back();
    return top;
}

LayerID DrawingContextCommon::getCurrentLayer()
{
    return mLayerStack.empty() ? LayerID(0) : mLayerStack.back();
}

void DrawingContextCommon::setAssociatedData(const AssociatedData& data)
{
    mAssociatedData = &data;
    auto group = std::make_shared<MainLayerGroup>(this, false);
    group->addLayerSet(getLayerGroup().getActiveSharedLayerSetPtr()->makeCopy());
    mTempLayerGroup = group;
    setLayerGroup(*group);
}

void DrawingContextCommon::clearAssociatedData()
{
    mAssociatedData = nullptr;
    mLayerGroup = nullptr;
    if (viewPlan() != nullptr)
        setLayerGroup(mView->getLayerGroup());
    mTempLayerGroup.reset();
}

void DrawingContextCommon::setCachedLayerSelect(layerSelect* selection)
{
    if (selection != nullptr && !mCacheInScope)
        error::assertionFailed(__FILE__, __LINE__, "dcLayerSelectCacheInScope");
    if (selection != mCachedLayerSelect)
        delete mCachedLayerSelect;
    mCachedLayerSelect = selection;
}

// ---- Line attributes

void DrawingContextCommon::setLineStyle(unsigned short style)
{
    if (isLocked())
        return;
    mLineStyle = style;
    mLineStyleByLayer = style == kByLayer;
}

void DrawingContextCommon::setLineWeight(unsigned short weight)
{
    if (isLocked())
        return;
    mLineWeight = weight;
    mLineWeightByLayer = weight == kByLayer;
}

void DrawingContextCommon::setLineColor(const RGBColor& colour)
{
    if (isLocked())
        return;
    mLineColor = RGBColor(colour.Red(), colour.Green(), colour.Blue());
    mLineColorByLayer = colour.isByLayer();
}

unsigned short DrawingContextCommon::getLineStyle() const
{
    return mLineStyleByLayer ? getLayer(mSelectedLayer).getLineType() : mLineStyle;
}

unsigned short DrawingContextCommon::getLineWeight() const
{
    return mLineWeightByLayer ? getLayer(mSelectedLayer).getLineWeight() : mLineWeight;
}

const RGBColor& DrawingContextCommon::getLineColor() const
{
    return mLineColorByLayer ? getLayer(mSelectedLayer).getColor() : mLineColor;
}

void DrawingContextCommon::setLineColorIsByLayer(bool byLayer)
{
    if (!isLocked())
        mLineColorByLayer = byLayer;
}

void DrawingContextCommon::setLineStyleIsByLayer(bool byLayer)
{
    if (!isLocked())
        mLineStyleByLayer = byLayer;
}

void DrawingContextCommon::setLineWeightIsByLayer(bool byLayer)
{
    if (!isLocked())
        mLineWeightByLayer = byLayer;
}

void DrawingContextCommon::setTransparency(bool transparent)
{
    if (!isLocked())
        mTransparency = transparent;
}

void DrawingContextCommon::setMoving(bool moving)
{
    if (!isLocked())
        mMoving = moving;
}

void DrawingContextCommon::setLayerNameExt(const std::string& nameExt)
{
    if (!isLocked())
        mLayerNameExt = nameExt;
}

bool DrawingContextCommon::getUseAutoLineWeightScale() const
{
    const basePlan* plan = viewPlan();
    return plan != nullptr && plan->isPlanOptionSet(basePlan::kAutoLineWeightScalingOption);
}

// ---- Scales

void DrawingContextCommon::setThickLines(bool on, double widthFactor)
{
    mThickLines = on;
    basePlan* plan = viewPlan();
    if (!on || plan == nullptr)
        return;
    // On paper, line weights follow the sheet: the resolution of the plan's line scale, and the view's scale
    // against the drawing scale (or the caller's factor in its place).
    const sheetSetup& sheet = plan->getSheetSetupInfo();
    mScaleDPI = sheet.getLineScale().getScaleDPI();
    mLineScale = sheet.calculateLineScale(mDevTrans.getScaleX(), widthFactor);
    calcPatternScale();
    setLineWeight(0);
}

void DrawingContextCommon::calcPatternScale()
{
    mPatternScale = mLineScale;
    const basePlan* plan = viewPlan();
    if (plan != nullptr && plan->isPlanOptionSet(basePlan::kAutoLineWeightScalingOption))
        mPatternScale = drawing_context_common_detail::kReferenceDPI / getLineStyleDPI() * mLineScale;
}

void DrawingContextCommon::setLineWeightScale(double scale)
{
    mLineScale = scale;
    calcPatternScale();
    setLineWeight(0);
}

// ---- Colours

void DrawingContextCommon::setBackgroundColor(const RGBColor& colour)
{
    mBackgroundColor = RGBColor(colour.Red(), colour.Green(), colour.Blue());
}

RGBColor DrawingContextCommon::getBackgroundColor()
{
    return backgroundColorForOutput(mBackgroundColor);
}

// ---- Coordinates

location DrawingContextCommon::toDevice(const location& point)
{
    return mDevTrans.toDev(point);
}

double DrawingContextCommon::toDeviceDist(double length) const
{
    return length * std::fabs(mDevTrans.getScaleX());
}

double DrawingContextCommon::toDeviceRotateDeg(double degrees) const
{
    return degrees + mDevTrans.getToDevice().getRotDegrees();
}

double DrawingContextCommon::toDeviceRotateRad(double radians) const
{
    return radians + mDevTrans.getToDevice().getRotRadians();
}

location DrawingContextCommon::toLogical(const location& devicePoint)
{
    return mDevTrans.toLog(devicePoint);
}

double DrawingContextCommon::toLogicalDist(double deviceLength) const
{
    return mDevTrans.toLogDist(deviceLength);
}

tPoint<double> DrawingContextCommon::twipsToDevicePixels(const tPoint<double>& twips)
{
    const double perInch = drawing_context_common_detail::kTwipsPerInch;
    return tPoint<double>{twips.x / perInch * mPixelsPerInch.x, twips.y / perInch * mPixelsPerInch.y};
}

tPoint<double> DrawingContextCommon::devicePixelsToTwips(const tPoint<double>& pixels)
{
    const double perInch = drawing_context_common_detail::kTwipsPerInch;
    return tPoint<double>{pixels.x / mPixelsPerInch.x * perInch, pixels.y / mPixelsPerInch.y * perInch};
}

void DrawingContextCommon::setDevTrans(const devTrans& transform)
{
    mDevTrans = transform;
    setThickLines(getUseLineWeights());
}

void DrawingContextCommon::rotateTransform(const location& pivot, double radians)
{
    transform rotation(transform::Translation, -pivot.pGetx(), -pivot.pGety());
    rotation.settrans(transform::Rotation, std::cos(radians), std::sin(radians));
    rotation.settrans(transform::Translation, pivot.pGetx(), pivot.pGety());
    devTrans rotated = mDevTrans;
    rotated.setToDevice(mDevTrans.getToDevice() * rotation);
    setDevTrans(rotated);
}

double DrawingContextCommon::getFontAngleDeg() const
{
    return mCurrentFont.lfEscapement * 0.1;
}

double DrawingContextCommon::getFontAngleRad() const
{
    return getFontAngleDeg() * drawing_context_common_detail::kPi / 180.0;
}

// ---- Geometry

bool DrawingContextCommon::trivialRejectCircle(const location& centre, double radius, const tRect<double>& rect)
{
    const location c = toDevice(centre);
    const double growX = radius * std::fabs(mDevTrans.getScaleX());
    const double growY = radius * std::fabs(mDevTrans.getScaleY());
    if (c.pGetx() < rect.left - growX || c.pGetx() > rect.right + growX || c.pGety() < rect.top - growY || c.pGety() > rect.bottom + growY)
        return true;
    const double rd = toDeviceDist(radius);
    const double rd2 = rd * rd;
    using drawing_context_common_detail::squaredDistance;
    return rd2 >= squaredDistance(c, rect.left, rect.top) && rd2 >= squaredDistance(c, rect.right, rect.top) &&
           rd2 >= squaredDistance(c, rect.left, rect.bottom) && rd2 >= squaredDistance(c, rect.right, rect.bottom);
}

int DrawingContextCommon::drawArcSquash(location centre, double, location start, location end, location* points)
{
    using drawing_context_common_detail::angleDegrees;
    double sweep = angleDegrees(centre, end) - angleDegrees(centre, start);
    if (sweep < 0.0)
        sweep += 360.0;
    const int chords = static_cast<int>(std::lround(std::max(3.0, sweep / 6.0)));
    const double step = sweep / chords * drawing_context_common_detail::kPi / 180.0;
    const double dx = start.pGetx() - centre.pGetx();
    const double dy = start.pGety() - centre.pGety();
    location previous = start;
    if (points != nullptr)
        points[0] = start;
    for (int index = 1; index <= chords; ++index) {
        const double angle = step * index;
        const location next(centre.pGetx() + dx * std::cos(angle) - dy * std::sin(angle),
                            centre.pGety() + dx * std::sin(angle) + dy * std::cos(angle));
        if (points != nullptr)
            points[index] = next;
        else
            drawLine(previous, next);
        previous = next;
    }
    return chords + 1;
}

std::vector<POINT> DrawingContextCommon::makeDevicePoints(const std::vector<location>& points)
{
    std::vector<POINT> devicePoints;
    if (points.size() < 2)
        return devicePoints;
    devicePoints.reserve(points.size());
    for (const location& point : points) {
        const location d = toDevice(point);
        devicePoints.push_back(POINT{static_cast<std::int32_t>(std::lround(d.pGetx())),
                                     static_cast<std::int32_t>(std::lround(d.pGety()))});
    }
    return devicePoints;
}

POINT* DrawingContextCommon::makePoints(const std::vector<location>& points)
{
    const std::vector<POINT> devicePoints = makeDevicePoints(points);
    if (devicePoints.empty())
        return nullptr;
    POINT* array = new POINT[devicePoints.size()];
    std::copy(devicePoints.begin(), devicePoints.end(), array);
    return array;
}

void DrawingContextCommon::drawText2D(const location& at, const std::string& text, double size, double width,
                                      text::HorizontalAlignment alignment)
{
    drawText(at, text, size, width, false, alignment, boost::none);
}

// The font of the current dimension defaults of the view's plan; a default font while the plan, its general
// information or its current defaults are missing.
fontObj DrawingContextCommon::getDimensionFont()
{
    const DimensionDefaultValues* const defaults =
        DimensionDefaultsLookup::current(DimensionDefaultsLookup::planInfoOf(viewPlan()));
    return defaults != nullptr ? defaults->font : fontObj();
}

void DrawingContextCommon::drawDimen3D(Edit& edit, const Location3& at, const Vector3& first,
                                       const Vector3& second, bool flag)
{
    Edit3DBehavior::drawDimen3D(*this, edit, at, first, second, flag ? 1 : 0);
}

// ---- View

basePlan* DrawingContextCommon::viewPlan() const
{
    return mView == nullptr ? nullptr : mView->getBasePlanPtr();
}

plan* DrawingContextCommon::getPlanPtr() const
{
    basePlan* shown = viewPlan();
    return shown == nullptr ? nullptr : shown->getFloorPlan();
}

const genTrans& DrawingContextCommon::getViewConv() const
{
    const auto* view = dynamic_cast<const TrelmViewTransformInterface*>(mView);
    if (view != nullptr && mUseViewConversion)
        return view->getViewConv();
    return mDevTrans;
}

const devTrans& DrawingContextCommon::getView2DConv() const
{
    const auto* view = dynamic_cast<const TrelmViewTransformInterface*>(mView);
    if (view != nullptr && mUseViewConversion)
        return view->getView2DConv();
    return mDevTrans;
}

void DrawingContextCommon::updateFromView(TrelmView& view)
{
    setViewPtr(&view);
    setDevTrans(view.getView2DConv());
    if (view.getWindow() == nullptr || view.getBasePlanPtr() == nullptr)
        StdRaiser<std::runtime_error>::Throw("mViewBase->getWindow() && mViewBase->getBasePlanPtr() != NULL",
                                             __FILE__, __LINE__);
    setLayerGroup(view.getLayerGroup());
    setThickLines(drawing_context_common_detail::preferences().getValue<bool>(prefThickLines));
}

// ---- Diagnostics

std::string DrawingContextCommon::getDCInfo()
{
    std::ostringstream info;
    info << "-- DC Info " << static_cast<const void*>(this) << "--\n";
    const wxSharedDC dc = getDC();
    if (dc != nullptr && dc->IsOk()) {
        const wxSize ppi = dc->GetPPI();
        const wxSize size = dc->GetSize();
        const wxSize sizeMM = dc->GetSizeMM();
        double userX = 0.0, userY = 0.0, logicalX = 0.0, logicalY = 0.0;
        dc->GetUserScale(&userX, &userY);
        dc->GetLogicalScale(&logicalX, &logicalY);
        info << " Map Mode " << static_cast<int>(dc->GetMapMode()) << "\n";
        info << " PPI " << ppi.x << "," << ppi.y << "\n";
        info << " Size " << size.x << "," << size.y << "\n";
        info << " SizeMM " << sizeMM.x << "," << sizeMM.y << "\n";
        info << " MaxXY " << dc->MaxX() << "," << dc->MaxY() << "\n";
        info << " MinXY " << dc->MinX() << "," << dc->MinY() << "\n";
        info << " IsOK() " << (dc->IsOk() ? 1 : 0) << "\n";
        info << " UserScale " << userX << "," << userY << "\n";
        info << " Logical Scale " << logicalX << "," << logicalY << "\n";
    } else {
        info << "Not wxdc\n";
    }
    info << "-- End DC Info --\n";
    return info.str();
}
