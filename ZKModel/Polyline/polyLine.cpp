// polyLine: construction, copying, comparison, destruction, the closed state and the caches.

#include "ZKModel/Polyline/polyLine.h"

#include <cmath>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLineLegacyRead.h"

namespace polyline_core_detail {

constexpr double kSameAngleTolerance = 0.0001;

// Two edges match when they point the same way, the other's start lies on this edge's line and this edge is
// covered by the other within the tolerance.
bool edgesMatch(const Line& mine, const Line& theirs, double tolerance)
{
    const pvector& a = mine.getPvector();
    const pvector& b = theirs.getPvector();
    return a.vec.sameAngleAs(b.vec, kSameAngleTolerance) && std::fabs(a.distanceToSide(b.start)) < tolerance &&
           a.vec.getVectorLength() - a.overlapLength(b) < tolerance;
}

} // namespace polyline_core_detail

polyLine::polyLine()
{
    setup();
}

polyLine::polyLine(long n)
{
    if (n > 0)
        _lines.reserve(n);
    setup();
}

polyLine::polyLine(const polyLine& source, bool copyContained, bool copyEdges)
    : Streamable(source), CADObject(source), LibraryObject(source)
{
    _area = source._area;
    _areaValid = source.isAreaValid();
    _stateBits = source._stateBits;
    {
        std::lock_guard<std::mutex> guard(source._boundsLock);
        _bounds = source._bounds;
    }
    _isHole = source._isHole;
    _objectPVector = source._objectPVector;
    _frameWidth = source._frameWidth;
    _fill = source._fill;
    _libraryName = source._libraryName;
    invalidatePolylineCache();
    if (copyEdges)
        copyLines(source);
    _reservedA = source._reservedA;
    _reservedB = source._reservedB;
    _reservedInteger = source._reservedInteger;
    if (copyContained && source.isNotContained())
        takeHoleCopiesOf(source);
}

void polyLine::takeHoleCopiesOf(const polyLine& source)
{
    polyLine* tail = this;
    for (const polyLine* hole = source._contained; hole != nullptr; hole = hole->_contained) {
        auto* copy = new polyLine(*hole, false, true);
        tail->_contained = copy;
        copy->_container = this;
        tail = copy;
    }
    invalidatePolylineCache();
}

polyLine& polyLine::operator=(const polyLine& source)
{
    if (this == &source)
        return *this;
    CADObject::operator=(source);
    LibraryObject::operator=(source);
    _objectPVector = source._objectPVector;
    _frameWidth = source._frameWidth;
    _fill = source._fill;
    _libraryName = source._libraryName;
    copyLines(source);
    _reservedA = source._reservedA;
    _reservedB = source._reservedB;
    _reservedInteger = source._reservedInteger;
    const bool sourceAreaValid = source.isAreaValid();
    {
        std::lock_guard<std::mutex> guard(_areaLock);
        _area = source._area;
        _areaValid = sourceAreaValid;
    }
    _stateBits = source._stateBits;
    BoundingBox bounds;
    {
        std::lock_guard<std::mutex> guard(source._boundsLock);
        bounds = source._bounds;
    }
    {
        std::lock_guard<std::mutex> guard(_boundsLock);
        _bounds = bounds;
    }
    _isHole = source._isHole;
    return *this;
}

polyLine::~polyLine()
{
    polyline_legacy_read::forget(this);
    clearLines();
    if (isContained())
        disconnectPoly();
    else
        deleteHoleChain();
}

void polyLine::deleteHoleChain()
{
    polyLine* first = _contained;
    if (first == nullptr)
        return;
    first->deleteContained();
    delete first;
    invalidatePolylineCache();
}

bool polyLine::operator==(const polyLine& other) const
{
    const std::vector<Line*> mine = occupiedEdges();
    const std::vector<Line*> theirs = other.occupiedEdges();
    if (mine.size() != theirs.size() || isClosed() != other.isClosed())
        return false;
    for (std::size_t k = 0; k < mine.size(); ++k) {
        const pvector& a = mine[k]->getPvector();
        const pvector& b = theirs[k]->getPvector();
        if (a.start != b.start || a.getLoc(1) != b.getLoc(1))
            return false;
    }
    return true;
}

bool polyLine::isCongruent(const polyLine& other, double tolerance) const
{
    const long count = numEdges();
    if (count != other.numEdges())
        return false;
    if (count == 0)
        return true;
    auto matches = [&](long mineIndex, long theirIndex) {
        const Line* mine = getEdgePtr(mineIndex);
        const Line* theirs = other.getEdgePtr(theirIndex);
        if (mine == nullptr || theirs == nullptr)
            return mine == theirs;
        return polyline_core_detail::edgesMatch(*mine, *theirs, tolerance);
    };
    long shift = 0;
    while (shift < count && !matches(0, shift))
        ++shift;
    for (long k = 0; k < count; ++k)
        if (!matches(k, (k + shift) % count))
            return false;
    return true;
}

void polyLine::setup()
{
    _reservedA = -1.0f;
    _reservedB = -1.0f;
    _reservedInteger = 0;
    _objectPVector = pvector(location(0.0, 0.0), vector(0.0, 1.0, 1.0));
    _frameWidth = 1.0;
    invalidatePolylineCache();
}

void polyLine::initialize(short resetReserved)
{
    for (Line* edge : occupiedEdges())
        edge->setPolyLinePtr(this);
    if (resetReserved != 0) {
        _reservedA = -1.0f;
        _reservedB = -1.0f;
    }
    setupRect();
}

short polyLine::getObjectNameIndex() const
{
    constexpr short kGableRoofLineName = 6242;
    constexpr short kBearingPolylineName = 6244;
    constexpr short kStandardPolylineName = 6036;
    if (hasFlagA(kGableRoofLine))
        return kGableRoofLineName;
    if (hasFlagA(kBearingLine))
        return kBearingPolylineName;
    return kStandardPolylineName;
}

// ---- Library item

void polyLine::displayInLibraryBrowser(drawingContext&, const tRect<long>&, bool) {}

LibraryTypeBit polyLine::getLibraryTypeBit() const
{
    return LibraryTypeBit{1} << getAddToLibraryType();
}

libType polyLine::getAddToLibraryType() const
{
    constexpr libType kPolylineLibraryType = 11;
    constexpr libType kNoLibraryType = 255;
    const std::int16_t type = which();
    return type == kPolyLineType || type == kSpecialPolyLineType ? kPolylineLibraryType : kNoLibraryType;
}

std::vector<libType> polyLine::getLibraryTypes() const
{
    return {getAddToLibraryType()};
}

bool polyLine::canAddToLibrary() const
{
    return !hasFlagA(kBearingLine | kJoistDirectionLine | kGableRoofLine);
}

// ---- Closed state

void polyLine::closePoly(bool closed)
{
    if (closed)
        _stateBits |= kClosedBit;
    else
        _stateBits &= static_cast<std::uint8_t>(~kClosedBit);
    _closedValidationSuspended = false;
}

void polyLine::setReservedFlag(bool on)
{
    if (on)
        _stateBits |= kReservedBit;
    else
        _stateBits &= static_cast<std::uint8_t>(~kReservedBit);
}

// ---- Caches

void polyLine::invalidatePolylineCache()
{
    if (isContained())
        _container->invalidatePolylineCache();
    _fillPieces.clear();
    _fillPieceTolerance = 0.0;
    setAreaValid(false);
    std::lock_guard<std::mutex> guard(_boundsLock);
    _bounds = BoundingBox();
}

void polyLine::setAreaValid(bool valid)
{
    std::lock_guard<std::mutex> guard(_areaLock);
    _areaValid = valid;
}

bool polyLine::isAreaValid() const
{
    std::lock_guard<std::mutex> guard(_areaLock);
    return _areaValid;
}

void polyLine::invalidateObject()
{
    CADObject::invalidateObject();
    invalidatePolylineCache();
}

void polyLine::setupRect()
{
    BoundingBox box;
    calcBoundingBox(nullptr, box);
    const double height = box.getYSize();
    const location base((box.getXmin() + box.getXmax()) / 2.0, box.getYmin());
    _objectPVector = pvector(base, vector(0.0, height < 0.0 ? -1.0 : 1.0, std::fabs(height)));
    _frameWidth = box.getXSize();
}

void polyLine::setFRect(tRect<double>& rect)
{
    const double left = _objectPVector.start.pGetx() - _frameWidth / 2.0;
    const double bottom = _objectPVector.start.pGety();
    rect.left = left;
    rect.right = left + _frameWidth;
    rect.bottom = bottom;
    rect.top = bottom + _objectPVector.vec.getVectorLength();
}

// ---- Copies

polyLine* polyLine::makeCopy() const
{
    return new polyLine(*this, true, true);
}

polyLine* polyLine::makeCopyNoLines() const
{
    return new polyLine(*this, false, false);
}

polyLine* polyLine::toPolyLineS() const
{
    return new polyLine(*this, true, true);
}
