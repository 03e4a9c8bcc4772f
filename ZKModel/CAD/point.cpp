#include "ZKModel/CAD/point.h"

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/DrawingContext/PixelLines.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/CAD/pointList.h"
#include "ZKModel/Plan/basePlan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace cad_point_detail {

constexpr const char* kSourceName = "point";
constexpr int kRectAssertLine = 120;
constexpr int kDeleteAssertLine = 160;
constexpr int kSaturationLine = 40;
constexpr long kOutOfRangeId = 314004325;
// The last version whose points do not store their selection.
constexpr int kLastWithoutSelection = 1664;
// The margin around the indicator that the point's rectangle adds, in pixels.
constexpr double kRectMargin = 3.0;

// The half size of the drawn X, in pixels.
int indicatorSize()
{
    return static_cast<int>(
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<long>(prefCadSnapIndicatorSize));
}

std::int32_t saturate(double value, bool report)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const bool inRange = value >= static_cast<double>(Limits::min()) && value <= static_cast<double>(Limits::max());
    if (inRange)
        return static_cast<std::int32_t>(std::round(value));
    if (report)
        error::MessagingSystem::control().notifySafely(kSourceName, kSaturationLine, error::errorTrait,
                                                       kOutOfRangeId, std::string());
    return std::isnan(value) || value < 0.0 ? Limits::min() : Limits::max();
}

RGBColor colourPreference(prefs id)
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(id);
}

// The two diagonals of the square of half size `half` around the device point, in the pen selected.
void drawX(drawingContext& dc, const POINT& centre, int half)
{
    HDC device = dc.getLegacyDC();
    if (device == nullptr)
        return;
    pixel_lines::lineOrPixel(*device, POINT{centre.x - half, centre.y - half}, POINT{centre.x + half, centre.y + half});
    pixel_lines::lineOrPixel(*device, POINT{centre.x - half, centre.y + half}, POINT{centre.x + half, centre.y - half});
}

void drawXWithPen(drawingContext& dc, const POINT& centre, int half, int width, const RGBColor& colour)
{
    drawingContext::penSelector pen(dc, static_cast<int>(gdi::PS_SOLID), width, colour);
    drawX(dc, centre, half);
}

// The point's rectangle in the view, through the view's plan transform.
tRect<double> rectInView(const point& marker, TrelmView& view)
{
    const devTrans& planTransform = view.getView2DConv();
    const twoThreeTrans trans(&planTransform, &planTransform, nullptr);
    tRect<double> rect;
    marker.setObjectRectImpl(view, rect, trans);
    return rect;
}

void invalidateInView(const tRect<double>& rect, TrelmView& view)
{
    if (coreWindow* window = view.getWindow())
        window->invalidateRect(wholePixelRect(rect, true), true);
}

} // namespace cad_point_detail

tRect<std::int32_t> wholePixelRect(const tRect<double>& rect, bool report)
{
    using cad_point_detail::saturate;
    return tRect<std::int32_t>{saturate(std::floor(rect.left), report), saturate(std::floor(rect.top), report),
                               saturate(std::ceil(rect.right), report), saturate(std::ceil(rect.bottom), report)};
}

point::point() = default;

point::point(const location& position) : mPosition(position)
{
}

point::point(const point& other)
    : Streamable(other), ModelObject(other), SnapObject(other), mPosition(other.mPosition), mSelected(other.mSelected),
      mLine(other.mLine), mEnd(other.mEnd), mList(other.mList)
{
}

point::~point()
{
    if (mList == nullptr || std::find(mList->getPoints().begin(), mList->getPoints().end(), this) ==
                                mList->getPoints().end())
        return;
    PointList& list = *mList;
    list.release(this);
    if (mSelected) {
        mSelected = false;
        if (!list.getPoints().empty())
            list.getPoints().front()->setSelected(true);
    }
}

lobject* point::makeCopy() const
{
    return new point(*this);
}

int point::getObjectHelpIndex() const
{
    return kNameIndex;
}

short point::getObjectNameIndex() const
{
    return kNameIndex;
}

void point::move3(const Vector3& offset)
{
    mPosition = location(mPosition.pGetx() + offset.getDX(), mPosition.pGety() + offset.getDY());
}

bool point::isInView(const basePlan* plan, bool any3D) const
{
    const picture* drawing = getDrawing();
    if (drawing == nullptr)
        return false;
    if (plan != nullptr && plan->getPicture() == drawing)
        return true;
    return lobject::isInView(plan, any3D);
}

void point::setObjectRectImpl(const TrelmView&, tRect<double>& rect, const twoThreeTrans& trans) const
{
    using namespace cad_point_detail;
    const devTrans* planTransform = trans.get2DTrans();
    if (planTransform == nullptr) {
        error::assertionFailed(kSourceName, kRectAssertLine, "transform.t2d != NULL");
        return;
    }
    const location device = planTransform->toDev(mPosition);
    const double half = indicatorSize() + kRectMargin;
    rect = tRect<double>{device.pGetx() - half, device.pGety() - half, device.pGetx() + half, device.pGety() + half};
}

basePlan* point::getBasePlanPtr() const
{
    const picture* drawing = getDrawing();
    return drawing ? drawing->getBasePlanPtr() : nullptr;
}

void point::intersectWithObject(const SnapObject&, std::vector<location>&) const
{
}

void point::intersectWithCADObject(const CADObject&, std::vector<location>&) const
{
}

std::optional<location> point::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    if (kind != kPointSnap)
        return std::nullopt;
    const double distance = std::hypot(mPosition.pGetx() - from.pGetx(), mPosition.pGety() - from.pGety());
    if (distance < tolerance)
        return mPosition;
    return std::nullopt;
}

baseIOStream& point::write(baseIOStream& stream)
{
    ModelObject::write(stream);
    stream << mPosition.pGetx() << mPosition.pGety() << static_cast<std::uint8_t>(mSelected ? 1 : 0);
    return stream;
}

baseIOStream& point::read(baseIOStream& stream)
{
    basePlan* plan = stream.getReadingContext().currentBasePlan;
    if (plan == nullptr)
        throw baseIOStream::badFormat;
    ModelObject::read(stream);
    double x = 0.0;
    double y = 0.0;
    stream >> x >> y;
    mPosition = location(x, y);
    mSelected = false;
    if (stream.getVersion() > cad_point_detail::kLastWithoutSelection) {
        std::uint8_t selected = 0;
        stream >> selected;
        mSelected = selected != 0;
    }
    if (const picture* drawing = plan->getPicture(); drawing != nullptr && drawing->isManaged())
        setManager(drawing->getManager());
    return stream;
}

void point::setLine(Line* line, std::int16_t end)
{
    mLine = line;
    mEnd = end;
}

picture* point::getDrawing() const
{
    return mList ? &mList->getDrawing() : nullptr;
}

void point::setPointList(PointList* list)
{
    mList = list;
    if (list != nullptr && list->getDrawing().isManaged())
        setManager(list->getDrawing().getManager());
}

void point::deletePoint(point* doomed, TrelmView* view)
{
    using namespace cad_point_detail;
    if (doomed == nullptr) {
        error::assertionFailed(kSourceName, kDeleteAssertLine, "_point != NULL");
        return;
    }
    if (view == nullptr)
        return;
    const tRect<double> area = rectInView(*doomed, *view);
    delete doomed;
    invalidateInView(area, *view);
}

void point::invalidateWindow(TrelmView* view) const
{
    if (view != nullptr)
        cad_point_detail::invalidateInView(cad_point_detail::rectInView(*this, *view), *view);
}

void point::movePoint(TrelmView* view, const location& to)
{
    invalidateWindow(view);
    mPosition = to;
    invalidateWindow(view);
    if (mList == nullptr)
        return;
    for (point* other : mList->getPoints()) {
        const double manhattan =
            std::fabs(other->mPosition.pGetx() - to.pGetx()) + std::fabs(other->mPosition.pGety() - to.pGety());
        if (other != this && manhattan < kMergeDistance) {
            deletePoint(other, view);
            return;
        }
    }
}

void point::draw(drawingContext& dc)
{
    namespace detail = cad_point_detail;
    const location device = dc.toDevice(mPosition);
    const POINT centre{detail::saturate(device.pGetx(), false), detail::saturate(device.pGety(), false)};
    const int half = detail::indicatorSize();
    detail::drawXWithPen(dc, centre, half, 4, detail::colourPreference(prefMovingColor));
    if (!mSelected)
        detail::drawXWithPen(dc, centre, half, 2, detail::colourPreference(prefHandleFillColor));
}
