// cadBlockContext: turns what is drawn through it into CAD objects and packs them into a block.

#include "ZKModel/DrawingContext/cadBlockContext.h"

#include <cmath>

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/LineProperties.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Text/textObj.h"

namespace block_context_detail {

// Below this measured width a text's reference point lies straight above its insertion point.
constexpr double kNarrowTextWidth = 0.001;
// The side cirArc::setup is given: counterclockwise from the chord's start.
constexpr short kCounterClockwise = 1;

std::shared_ptr<CapturedObjectMaker>& installedMaker()
{
    static std::shared_ptr<CapturedObjectMaker> maker;
    return maker;
}

// The reference point of a text of measured width `width` drawn at `at` with `height`: half the width along
// the font direction and the height at right angles to it.
location textReferencePoint(const location& at, double width, double height, double fontAngle)
{
    double const reach = std::sqrt(width * width / 4.0 + height * height);
    double const turn = std::fabs(width) < kNarrowTextWidth ? 0.0 : std::atan(2.0 * height / width);
    return location(at.pGetx() + reach * std::cos(fontAngle + turn), at.pGety() + reach * std::sin(fontAngle + turn));
}

// The program's document of the plan; null for a plan without one.
Document* documentOf(const basePlan& plan)
{
    DocumentInterface* const program = plan.isManaged() ? getDocumentInterface(plan.getManager()) : nullptr;
    return program != nullptr ? &program->getDocument() : nullptr;
}

} // namespace block_context_detail

CapturedObjectMaker::~CapturedObjectMaker() = default;

cadBlockContext::cadBlockContext(layerGroup* layers, basePlan* plan) : DrawingContextCommon(layers), mPlan(plan)
{
}

cadBlockContext::~cadBlockContext() = default;

std::shared_ptr<CapturedObjectMaker> cadBlockContext::setObjectMaker(std::shared_ptr<CapturedObjectMaker> maker)
{
    std::swap(block_context_detail::installedMaker(), maker);
    return maker;
}

std::unique_ptr<cadBlock> cadBlockContext::getCadBlock()
{
    if (mObjects.empty() || mPlan == nullptr)
        return nullptr;
    std::vector<lobject*> objects;
    objects.reserve(mObjects.size());
    for (std::unique_ptr<lobject>& object : mObjects)
        objects.push_back(object.release());
    mObjects.clear();
    auto block = std::make_unique<cadBlock>(*mPlan, nullptr, objects, nullptr);
    block->setLayerIndex(0);
    return block;
}

void cadBlockContext::takeLayerAndColour(lobject& object)
{
    object.setLayerIndex(getCurrentLayer());
    object.setColorInfo(ColorInfo(getLineColor(), false));
}

void cadBlockContext::addObject(std::unique_ptr<lobject> object)
{
    takeLayerAndColour(*object);
    if (auto* properties = dynamic_cast<LineProperties*>(object.get()))
        properties->setRawLineType(static_cast<std::int16_t>(getLineStyle()));
    if (mPlan != nullptr)
        object->setBasePlanPtr(mPlan);
    mObjects.push_back(std::move(object));
}

void cadBlockContext::drawLine(const location& from, const location& to)
{
    addObject(std::make_unique<Line>(pvector(from, to)));
}

void cadBlockContext::drawArc(const location& centre, double radius, const location& start, const location& end,
                              bool reversed)
{
    auto arc = std::make_unique<cirArc>();
    arc->setCenterPoint(centre);
    pvector const chord = reversed ? pvector(end, start) : pvector(start, end);
    arc->setup(chord, centre, block_context_detail::kCounterClockwise);
    addObject(std::move(arc));
}

void cadBlockContext::drawCircle(const location& centre, double radius, short, RGBColor, short, short, short,
                                 unsigned short)
{
    const std::shared_ptr<CapturedObjectMaker> maker = block_context_detail::installedMaker();
    if (!maker)
        return;
    pvector const diameter(location(centre.pGetx() - radius, centre.pGety()),
                           location(centre.pGetx() + radius, centre.pGety()));
    if (std::unique_ptr<lobject> circle = maker->makeCircle(diameter))
        addObject(std::move(circle));
}

void cadBlockContext::drawEllipse(const EllipseC&)
{
}

void cadBlockContext::drawText(const location& at, const std::string& text, double height, double width, bool,
                               text::HorizontalAlignment, boost::optional<const textObj&>)
{
    Document* const document = mPlan != nullptr ? block_context_detail::documentOf(*mPlan) : nullptr;
    if (document == nullptr)
        return;
    std::unique_ptr<textObj> object(textObj::makeTextObj(at, text, height, *document, mPlan, false));
    takeLayerAndColour(*object);
    layOutText(*object, at, height, width);
    mObjects.push_back(std::move(object));
}

// The box wraps at the width (or 100000 for width 0) and takes the size its text measures; it reads along
// the font direction from the reference point.
void cadBlockContext::layOutText(textObj& text, const location& at, double height, double width)
{
    text.setBoxWidth(width == 0.0 ? kUnboundedTextWidth : width);
    tRect<double> measured{};
    text.setUpRect(measured);
    const double measuredWidth = measured.right - measured.left;
    text.setBoxWidth(measuredWidth);
    text.setBoxHeight(std::fabs(measured.top - measured.bottom));
    text.setTransparentPattern(getTransparency());
    const double fontAngle = getFontAngleRad();
    const location reference = block_context_detail::textReferencePoint(at, measuredWidth, height, fontAngle);
    // The box axis runs down the text, a quarter turn clockwise from the reading direction.
    text.setAxis(pvector(reference, vector(std::cos(fontAngle - M_PI / 2.0), std::sin(fontAngle - M_PI / 2.0),
                                           text.getBoxHeight())));
}

void cadBlockContext::drawTextBox(TextBox&, RichTextRenderer&)
{
    error::assertionFailed("ZKModel/Symbol/CADBlockContext", __LINE__,
                           "!\"No Implementation for cadBlockContext::drawTextBox.\"");
}

void cadBlockContext::insertBlock(cadBlockInst& instance)
{
    addObject(std::unique_ptr<lobject>(instance.makeCopy()));
}
