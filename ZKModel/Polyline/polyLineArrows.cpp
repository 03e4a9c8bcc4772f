// The arrows of a polyline: every edge carries the same arrow settings.

#include "ZKModel/Polyline/polyLine.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKModel/Arrow/ArrowDefaults.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace polyline_arrows_detail {

constexpr int kArrowDisplayOrder = 11;

} // namespace polyline_arrows_detail

bool polyLine::canHaveArrow() const
{
    return !isClosed() && which() == kPolyLineType;
}

bool polyLine::getArrowPresent() const
{
    const Line* first = firstEdge();
    return first != nullptr && first->getArrowPresent();
}

void polyLine::setArrowPresent(basePlan* plan, bool present)
{
    for (Line* edge : occupiedEdges())
        edge->setArrowPresent(plan, present);
}

std::uint8_t polyLine::getArrowType(basePlan* plan) const
{
    const Line* first = firstEdge();
    return first != nullptr ? first->getArrowType(plan) : getArrowTypeDefault(plan);
}

void polyLine::setArrowType(basePlan* plan, std::uint8_t type)
{
    for (Line* edge : occupiedEdges())
        edge->setArrowType(plan, type);
}

std::uint8_t polyLine::getArrowTypeDefault(basePlan*) const
{
    return static_cast<std::uint8_t>(arrowInfo().getArrowType());
}

const ColorInfo& polyLine::getArrowFillColor(basePlan* plan) const
{
    const Line* first = firstEdge();
    return first != nullptr ? first->getArrowFillColor(plan) : getArrowFillColorDefault(plan);
}

void polyLine::setArrowFillColor(basePlan* plan, const ColorInfo& colour)
{
    for (Line* edge : occupiedEdges())
        edge->setArrowFillColor(plan, colour);
}

const ColorInfo& polyLine::getArrowFillColorDefault(basePlan* plan) const
{
    // One value per thread: drawing threads ask for it too.
    thread_local ColorInfo defaultFill;
    const ArrowDefaults* const current = ArrowDefaults::currentOf(plan);
    defaultFill = (current != nullptr ? arrowInfo(*current) : arrowInfo()).getFillColor();
    return defaultFill;
}

std::int16_t polyLine::getArrowSize(basePlan* plan) const
{
    const Line* first = firstEdge();
    return first != nullptr ? first->getArrowSize(plan) : getArrowSizeDefault(plan);
}

void polyLine::setArrowSize(basePlan* plan, std::int16_t size)
{
    for (Line* edge : occupiedEdges())
        edge->setArrowSize(plan, size);
}

std::int16_t polyLine::getArrowSizeDefault(basePlan*) const
{
    return arrowInfo().getArrowSize();
}

std::uint16_t polyLine::getArrowLineWeight() const
{
    const Line* first = firstEdge();
    return first != nullptr ? first->getArrowLineWeight() : arrowInfo::kDefaultLineWeight;
}

void polyLine::setArrowLineWeight(std::uint16_t weight)
{
    for (Line* edge : occupiedEdges())
        edge->setArrowLineWeight(weight);
}

std::uint16_t polyLine::getArrowLineWeightDefault(basePlan*) const
{
    return arrowInfo::kDefaultLineWeight;
}

bool polyLine::getArrowBothEnds() const
{
    const Line* first = firstEdge();
    return first != nullptr && first->getArrowBothEnds();
}

void polyLine::setArrowBothEnds(bool bothEnds)
{
    for (Line* edge : occupiedEdges())
        edge->setArrowBothEnds(bothEnds);
}

bool polyLine::getSpecialUseArrow() const
{
    const Line* first = firstEdge();
    return first != nullptr && first->getSpecialUseArrow();
}

void polyLine::setSpecialUseArrow(bool special)
{
    for (Line* edge : occupiedEdges())
        edge->setSpecialUseArrow(special);
}

const RelativeReference& polyLine::getHeadReference() const
{
    const Line* first = firstEdge();
    return first != nullptr ? first->getHeadReference() : ArrowInterface::getHeadReference();
}

void polyLine::setHeadReference(const RelativeReference& reference)
{
    for (Line* edge : occupiedEdges())
        edge->setHeadReference(reference);
}

const RelativeReference& polyLine::getTailReference() const
{
    const Line* last = lastEdge();
    return last != nullptr ? last->getTailReference() : ArrowInterface::getTailReference();
}

void polyLine::setTailReference(const RelativeReference& reference)
{
    for (Line* edge : occupiedEdges())
        edge->setTailReference(reference);
}

location polyLine::getHeadLocation() const
{
    const Line* last = lastEdge();
    return last != nullptr ? last->getLoc(ENDV) : location(0.0, 0.0);
}

location polyLine::getTailLocation() const
{
    const Line* first = firstEdge();
    return first != nullptr ? first->getLoc(STARTV) : location(0.0, 0.0);
}

CADObject::DisplayOrder polyLine::getDisplayOrder() const
{
    if (getMaintainInBack())
        return kInBack;
    if (getMaintainInFront())
        return kInFront;
    if (getArrowPresent())
        return static_cast<DisplayOrder>(polyline_arrows_detail::kArrowDisplayOrder);
    return CADObject::getDisplayOrder();
}

bool polyLine::canConnect(const Line& line, short&) const
{
    // The arrow data of a polyline lives on its edges.
    const Line* first = firstEdge();
    if (which() == kPolyLineType && first != nullptr && first->hasArrowData() && hasLine(&line))
        return false;
    return !isClosed();
}
