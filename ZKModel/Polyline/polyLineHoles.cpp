// polyLine: the hole chain. Linking and unlinking holes, walking and reordering the chain, and passing the
// container's place (picture, layout page, drawing order) on to its holes.

#include "ZKModel/Polyline/polyLine.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"

namespace polyline_holes_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";

bool sameClass(const polyLine& a, const polyLine& b)
{
    return typeid(a) == typeid(b);
}

} // namespace polyline_holes_detail

void polyLine::setContained(polyLine* next, bool skipTypeCheck)
{
    using namespace polyline_holes_detail;
    if (next == this) {
        error::assertionFailed(kSourcePath, __LINE__, "_contained != this");
        return;
    }
    if (!skipTypeCheck && next != nullptr && !sameClass(*next, *this))
        error::assertionFailed(kSourcePath, __LINE__, "!_contained || typeid(*_contained) == typeid(*this)");
    _contained = next;
    invalidatePolylineCache();
}

void polyLine::setContainer(polyLine& container, bool skipTypeCheck)
{
    using namespace polyline_holes_detail;
    if (!skipTypeCheck && !sameClass(container, *this))
        error::assertionFailed(kSourcePath, __LINE__, "typeid(_container) == typeid(*this)");
    _container = &container;
    invalidatePolylineCache();
}

void polyLine::clearContainedLink()
{
    _contained = nullptr;
    invalidatePolylineCache();
}

// The element whose _contained is this polyline, walking the container's chain; null when there is none.
polyLine* polyLine::findPredecessorInChain() const
{
    if (isNotContained())
        return nullptr;
    for (polyLine* element = _container; element != nullptr; element = element->_contained)
        if (element->_contained == this)
            return element;
    return nullptr;
}

short polyLine::connectPoly(polyLine* hole, short atEnd)
{
    if (hole == nullptr || hole == this || isContained())
        return 0;
    if (hole->isNotContained() && hole->_contained != nullptr)
        return 0;
    if (polyLine* previous = hole->findPredecessorInChain())
        previous->setContained(hole->_contained);
    hole->clearContainedLink();
    hole->setContainer(*this);
    if (atEnd != 0) {
        polyLine* last = this;
        while (last->_contained != nullptr)
            last = last->_contained;
        last->setContained(hole);
    } else {
        hole->setContained(_contained);
        setContained(hole);
    }
    return 1;
}

short polyLine::disconnectPoly()
{
    if (isNotContained())
        return 0;
    if (polyLine* previous = findPredecessorInChain()) {
        previous->setContained(_contained);
        clearContainedLink();
        setContainer(*this);
        return 1;
    }
    error::MessagingSystem::control().notifySafely(polyline_holes_detail::kSourcePath, __LINE__, error::warningTrait,
                                                   kBrokenHoleChainWarning, "");
    setContainer(*this);
    clearContainedLink();
    return 0;
}

void polyLine::disconnectObject()
{
    disconnectPoly();
}

unsigned polyLine::getNumHoles() const
{
    if (isContained())
        return 0;
    unsigned count = 0;
    for (const polyLine* hole = _contained; hole != nullptr; hole = hole->_contained)
        ++count;
    return count;
}

const polyLine* polyLine::getMatchingHole(const polyLine& other) const
{
    const location centre = other.getCenter();
    const polyLine* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (const polyLine* hole = _contained; hole != nullptr; hole = hole->_contained) {
        const double distance = hole->getCenter().DistToLoc(centre);
        if (best == nullptr || distance < bestDistance) {
            best = hole;
            bestDistance = distance;
        }
    }
    return best;
}

polyLine* polyLine::getPreviousContained()
{
    if (isNotContained())
        return nullptr;
    polyLine* previous = findPredecessorInChain();
    if (previous == nullptr)
        error::assertionFailed(polyline_holes_detail::kSourcePath, __LINE__, "c");
    return previous;
}

// Every polyline after this one in the chain gets container as its _container.
void polyLine::relinkFollowersTo(polyLine& container)
{
    for (polyLine* element = _contained; element != nullptr; element = element->_contained)
        element->_container = &container;
}

// Two holes of one container exchange their places in the chain; two other polylines exchange their links
// (two containers thus exchange their hole chains). A mixed pair is reported and left alone.
void polyLine::swapPolys(polyLine& other)
{
    if (isContained() != other.isContained()) {
        error::assertionFailed(polyline_holes_detail::kSourcePath, __LINE__,
                               "p1.isNotContained() && p2.isNotContained() || p2.isContained() && p1.isContained()");
        return;
    }
    if (&other == this)
        return;
    if (isContained() && _container == other._container) {
        swapHolesOfOneChain(other);
        return;
    }
    polyLine* myPrevious = findPredecessorInChain();
    polyLine* otherPrevious = other.findPredecessorInChain();
    polyLine* myNext = _contained;
    polyLine* myContainer = _container;
    _contained = other._contained;
    if (myPrevious != nullptr) {
        myPrevious->_contained = &other;
        _container = other._container;
    } else {
        relinkFollowersTo(*this);
    }
    other._contained = myNext;
    if (otherPrevious != nullptr) {
        otherPrevious->_contained = this;
        other._container = myContainer;
    } else {
        other.relinkFollowersTo(other);
    }
    invalidatePolylineCache();
    other.invalidatePolylineCache();
}

void polyLine::swapHolesOfOneChain(polyLine& other)
{
    polyLine* container = _container;
    std::vector<polyLine*> chain;
    for (polyLine* hole = container->_contained; hole != nullptr; hole = hole->_contained)
        chain.push_back(hole);
    std::iter_swap(std::find(chain.begin(), chain.end(), this), std::find(chain.begin(), chain.end(), &other));
    polyLine* previous = container;
    for (polyLine* hole : chain) {
        previous->_contained = hole;
        previous = hole;
    }
    previous->_contained = nullptr;
    container->invalidatePolylineCache();
}

void polyLine::deleteContained()
{
    if (_contained == nullptr)
        return;
    _contained->deleteContained();
    delete _contained;
    invalidatePolylineCache();
}

void polyLine::addToDeletedPolylines(std::vector<polyLine*>& deleted)
{
    deleted.push_back(this);
}

bool polyLine::canPutInCADBlock() const
{
    return isNotContained() && CADObject::canPutInCADBlock();
}

// ---- State passed along the edges and holes

void polyLine::setPicture(picture* owner, bool manage)
{
    CADObject::setPicture(owner, manage);
    for (Line* edge : occupiedEdges())
        edge->setPicture(owner, manage);
    if (_contained != nullptr)
        _contained->setPicture(owner, manage);
}

void polyLine::addedToPicture(picture* owner, bool flag)
{
    CADObject::addedToPicture(owner, flag);
}

void polyLine::removedFromPicture(picture* owner, bool manage)
{
    if (owner == nullptr)
        return;
    for (Line* edge : occupiedEdges())
        edge->removedFromPicture(owner, manage);
    CADObject::removedFromPicture(owner, manage);
}

void polyLine::setLayoutPage(short page, bool redraw)
{
    CADObject::setLayoutPage(page, redraw);
    for (Line* edge : occupiedEdges())
        edge->setLayoutPage(page, redraw);
    if (_contained != nullptr)
        _contained->setLayoutPage(page, redraw);
}

void polyLine::moveToFront()
{
    CADObject::moveToFront();
    if (isContained())
        return;
    for (polyLine* hole = _contained; hole != nullptr; hole = hole->_contained)
        hole->moveToFront();
}

void polyLine::setRawLayerIndex(LayerID layer)
{
    CADObject::setRawLayerIndex(layer);
    for (Line* edge : occupiedEdges())
        edge->setRawLayerIndex(layer);
}
