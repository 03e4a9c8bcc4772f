#include "ZKModel/Printing/pictframe.h"

#include <numbers>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Printing/sheetSetup.h"

namespace pictframe_detail {

constexpr const char* kSource = "PictFrame";
constexpr int kStraightenedLine = 100;
constexpr std::uint8_t kBlackPaletteIndex = 3;
// The drop shadow in paper inches: the long side goes right and down.
constexpr double kShadowLong = 0.375;
constexpr double kShadowShort = 0.125;
constexpr double kUprightTolerance = 10000.0;

// The turn that brings a base edge at `angle` to point along -y, in [0, 2π).
double turnToUpright(double angle)
{
    constexpr double fullTurn = 2.0 * std::numbers::pi;
    double turn = 1.5 * std::numbers::pi - angle;
    while (turn < 0.0)
        turn += fullTurn;
    while (turn >= fullTurn)
        turn -= fullTurn;
    return turn;
}

} // namespace pictframe_detail

pictframe::pictframe()
{
    setLayoutPage(0, false);
}

pictframe::pictframe(const pvector& edge, double depth)
{
    setAxis(edge);
    setWidth(depth);
    setLayoutPage(0, false);
}

pictframe::pictframe(const pvector& edge, double depth, picture& owner) : pictframe(edge, depth)
{
    owner.addA(this, -1, false);
}

pictframe pictframe::makePictframe(const sheetSetup& setup) const
{
    const double scale = setup.getDrawingScale().getScale();
    const double width = setup.getSheetSize().getWidthInches() * sm_exact / scale;
    const double height = setup.getSheetSize().getHeightInches() * sm_exact / scale;
    const double across = setup.isLandscape() ? height : width;
    const double along = setup.isLandscape() ? width : height;

    pictframe copy(*this);
    const double oldLength = copy.getLength();
    pvector edge = copy.getObjectPVector();
    // A negative length is kept as its size with the direction reversed.
    edge.vec.setvector(edge.vec.vGetx(), edge.vec.vGety(), along);
    copy.setAxis(edge);
    copy.setWidth(across);
    copy.move2D(vector(0.0, (along - oldLength) / 2.0));
    return copy;
}

bool pictframe::canRotate() const
{
    basePlan* const plan = getBasePlanPtr();
    if (plan == nullptr || dynamic_cast<const PlanDLLInterface*>(plan) == nullptr)
        return true;
    const auto* document =
        plan->isManaged() ? dynamic_cast<const CommonDocumentInterface*>(&plan->getManager()) : nullptr;
    return document == nullptr || !document->isLayout();
}

bool pictframe::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}

bool pictframe::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}

// ---- Visibility

const sheetSetup* pictframe::getPlanSheet() const
{
    const basePlan* const plan = getPicture() != nullptr ? getBasePlanPtr() : nullptr;
    return plan != nullptr ? &plan->getSheetSetupInfo() : nullptr;
}

bool pictframe::isSheetShown() const
{
    const sheetSetup* const sheet = getPlanSheet();
    return sheet != nullptr && sheet->getShowSheet();
}

bool pictframe::hidden() const
{
    return !(isSheetShown() && !mHidden);
}

bool pictframe::hiddenInView(const TrelmViewBase& view) const
{
    if (view.is3DView() && !view.isVector3DView())
        return true;
    if (getBasePlanPtr() != view.getBasePlanPtr())
        return true;
    if (view.isPrintPreviewBase())
        return false;
    return hidden();
}

bool pictframe::isIncludedInPlanBoundingBox(const basePlan& plan) const
{
    return plan.isFillScreenMode() && plan.getSheetSetupInfo().getShowSheet();
}

void pictframe::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    namespace detail = pictframe_detail;
    if (box.getType() == BoundingBox::modelOnly)
        return;
    BoxInterface::getBoundingBox(view, box);
    const sheetSetup* const sheet = getPlanSheet();
    if (sheet == nullptr)
        return;
    const double paperInch = sm_in / sheet->getDrawingScale().getScale();
    box.setXmax(box.getXmax() + detail::kShadowLong * paperInch);
    box.setYmax(box.getYmax() + detail::kShadowShort * paperInch);
    box.setXmin(box.getXmin() - detail::kShadowShort * paperInch);
    box.setYmin(box.getYmin() - detail::kShadowLong * paperInch);
}

// ---- Searching

bool pictframe::canBeFoundIn(const TrelmView* view) const
{
    if (view == nullptr || getPicture() == nullptr)
        return false;
    return view->isPrintPreviewBase() || isSheetShown();
}

void pictframe::findObject(const FindInfoParameters& parameters, FindInfoResult& result) const
{
    if (canBeFoundIn(parameters.mView))
        BoxInterface::findObject(parameters, result);
}

bool pictframe::findObjectRect(TrelmView& view, BoundingBox& area, int mode) const
{
    return canBeFoundIn(&view) && BoxInterface::findObjectRect(view, area, mode);
}

// ---- Drawing

void pictframe::draw(drawingContext& dc)
{
    const TrelmViewBase* const view = dc.getViewPtr();
    if (view == nullptr || hiddenInView(*view) || dc.exportLayerOverriden())
        return;
    ColorInfo black;
    black.setColorByIndex(pictframe_detail::kBlackPaletteIndex, true);
    setColorInfo(black);
    BoxInterface::draw(dc);
}

// ---- Dimensions

void pictframe::loadPoints(dimenLine& line, const TrelmView& view)
{
    if (!hiddenInView(view))
        BoxInterface::loadPoints(line, view);
}

// ---- Stream

baseIOStream& pictframe::read(baseIOStream& stream)
{
    BoxInterface::read(stream);
    setLayoutPage(0, true);
    if (!canRotate())
        straightenAfterReading();
    return stream;
}

void pictframe::straightenAfterReading()
{
    namespace detail = pictframe_detail;
    const double turn = detail::turnToUpright(getObjectPVector().vec.angleRad());
    if (isNearlyEqual(turn, 0.0, detail::kUprightTolerance))
        return;
    rotateAboutCenter(turn);
    error::MessagingSystem::control().notifySafely(detail::kSource, detail::kStraightenedLine, error::warningTrait,
                                                   kStraightenedMessage, "");
}
