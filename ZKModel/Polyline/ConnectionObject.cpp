// ConnectionObject: the default path, the arrow ends and the references to the connected objects.

#include "ZKModel/Polyline/ConnectionObject.h"

#include <memory>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/IDManager/RelativeReferenceable.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Snapping/SnapAlgorithm.h"

namespace connection_object_detail {

constexpr const char* kSourcePath = "Polyline/ConnectionObject";
constexpr unsigned kMakeSplineLine = 70;
// Locations closer than this many units in the last place count as the same.
constexpr double kCloseUlps = 100000.0;
constexpr short kAppend = 1;

ManagedObject* referencedObject(const RelativeReference& reference)
{
    if (!reference.isAttached())
        return nullptr;
    return dynamic_cast<ManagedObject*>(reference.getReferencedObject().get());
}

} // namespace connection_object_detail

ConnectionObject::ConnectionObject()
{
    polyLineS2::closePoly(false);
    setupArrowEnds();
}

ConnectionObject::ConnectionObject(const polyLine& src) : BaseObject(src), Streamable(src), polyLineS2(src, true)
{
    polyLineS2::closePoly(false);
    setupArrowEnds();
}

bool ConnectionObject::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || polyLineS2::accept(guest);
}

bool ConnectionObject::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || polyLineS2::accept(guest);
}

void ConnectionObject::setupConnectionObject(const location& start, const location& end)
{
    buildDefaultPath(start, end);
    setupArrowEnds();
}

// Two edges through the midpoint moved two feet to the left of the direction of travel, made a curve.
void ConnectionObject::buildDefaultPath(const location& start, const location& end)
{
    using namespace connection_object_detail;
    if (numEdges() != 0)
        return;
    const vector along(start, end);
    location middle = start.between(end);
    if (along.getVectorLength() > 0.0)
        middle += vector(along.unitVectLeft().vGetx(), along.unitVectLeft().vGety(), 2.0 * sm_foot);
    addPvector(pvector(start, middle), kAppend);
    addPvector(pvector(middle, end), kAppend);
    if (isSpline())
        return;
    std::unique_ptr<CADObject> reaper;
    if (makeSpline(reaper) != this)
        error::assertionFailed(kSourcePath, kMakeSplineLine, "this == makeSpline(reaper)");
}

void ConnectionObject::setupArrowEnds()
{
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty())
        return;
    basePlan* plan = getBasePlanPtr();
    for (Line* end : {edges.back(), edges.front()}) {
        end->setAsArrow(plan);
        end->setArrowType(plan, kConnectionArrowType);
    }
    if (edges.size() == 1)
        edges.front()->setArrowBothEnds(true);
    if (isManaged())
        for (arrowInfo* arrow : endArrows())
            arrow->setManager(getManager());
}

std::vector<arrowInfo*> ConnectionObject::endArrows() const
{
    std::vector<arrowInfo*> arrows;
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty())
        return arrows;
    for (Line* end : {edges.front(), edges.back()})
        if (arrowInfo* arrow = end->getArrowDataPtr())
            arrows.push_back(arrow);
    return arrows;
}

void ConnectionObject::setManager(managedDocument& document)
{
    polyLineS2::setManager(document);
    for (arrowInfo* arrow : endArrows())
        arrow->setManager(document);
}

void ConnectionObject::unManage()
{
    for (arrowInfo* arrow : endArrows())
        arrow->unManage();
    polyLineS2::unManage();
}

void ConnectionObject::legacy_setConnectionObjects(ManagedObject* tail, ManagedObject* head,
                                                   const location* tailLoc, const location* headLoc)
{
    if ((head == nullptr && headLoc == nullptr) || (tail == nullptr && tailLoc == nullptr) || tail == head)
        return;
    auto centreOf = [](ManagedObject* object, const location* given) -> std::optional<location> {
        if (given != nullptr)
            return *given;
        if (const auto* placed = dynamic_cast<const lobject*>(object))
            return placed->getCenter();
        return std::nullopt;
    };
    const std::optional<location> tailAt = centreOf(tail, tailLoc);
    const std::optional<location> headAt = centreOf(head, headLoc);
    if (!tailAt || !headAt)
        return;
    buildDefaultPath(*tailAt, *headAt);
    setupArrowEnds();
    connectHead(head, *headAt);
    connectTail(tail, *tailAt);
    onConnected();
}

ManagedObject* ConnectionObject::getHeadObject() const
{
    return connection_object_detail::referencedObject(getHeadReference());
}

ManagedObject* ConnectionObject::getTailObject() const
{
    return connection_object_detail::referencedObject(getTailReference());
}

void ConnectionObject::connectHead(ManagedObject* object, const location& at)
{
    RelativeReference reference(getHeadReference());
    if (object != nullptr) {
        reference.setReference(*object, *this, at, true);
        const std::vector<Line*> edges = occupiedEdges();
        if (!edges.empty())
            edges.back()->setLoc(ENDV, at);
    } else {
        reference.clearReference();
    }
    setHeadReference(reference);
}

void ConnectionObject::connectTail(ManagedObject* object, const location& at)
{
    RelativeReference reference(getTailReference());
    if (object != nullptr) {
        reference.setReference(*object, *this, at, true);
        const std::vector<Line*> edges = occupiedEdges();
        if (!edges.empty())
            edges.front()->setLoc(STARTV, at);
    } else {
        reference.clearReference();
    }
    setTailReference(reference);
}

void ConnectionObject::onConnected() {}

void ConnectionObject::disconnect()
{
    setHeadReference(RelativeReference());
    setTailReference(RelativeReference());
}

void ConnectionObject::fixBackwardsConnection()
{
    using connection_object_detail::kCloseUlps;
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.size() < 2)
        return;
    const location tail = getTailReference().getLocation();
    const location head = getHeadReference().getLocation();
    const location start = edges.front()->getLoc(STARTV);
    const location end = edges.back()->getLoc(ENDV);
    if (start.isCloseTo(end, kCloseUlps) || !head.isCloseTo(start, kCloseUlps) || !tail.isCloseTo(end, kCloseUlps))
        return;
    const RelativeReference oldTail(getTailReference());
    const RelativeReference oldHead(getHeadReference());
    disconnect();
    setHeadReference(oldTail);
    setTailReference(oldHead);
}

bool ConnectionObject::canEdit() const
{
    return !ApplicationStates::isViewerMode();
}

void ConnectionObject::setEndPoints(EditSurfacePtr, const location& start, const location& end)
{
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty())
        return;
    edges.front()->setLoc(STARTV, start);
    edges.back()->setLoc(ENDV, end);
    invalidatePolylineCache();
    updateMoved(*edges.front());
    updateMoved(*edges.back());
}

short ConnectionObject::updateObject(short how)
{
    const short result = polyLineS2::updateObject(how);
    setupArrowEnds();
    return result;
}

bool ConnectionObject::canConnect(const Line& line, short& end) const
{
    if (!polyLineS2::canConnect(line, end))
        return false;
    const RelativeReference& reference = end != 0 ? getHeadReference() : getTailReference();
    return !reference.isAttached();
}

void ConnectionObject::closePoly(bool)
{
    polyLineS2::closePoly(false);
}

void ConnectionObject::adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const
{
    algorithms.erase_if([](const SnapAlgorithm& algorithm) {
        return algorithm.isExtensionOrEndPointOrQuadrantSnappingType();
    });
}
