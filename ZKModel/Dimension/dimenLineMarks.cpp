// The mark list of a dimension line: making marks from candidates and objects, re-measuring them, finding the
// orphaned ones and anchoring them on markers, and the small corrections of the list.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Dimension/isBetween.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallVertex.h"

namespace dimen_line_marks_detail {

// The markers of the plan's picture that were made for dimension lines.
std::vector<Marker*> dimensionMarkersOf(basePlan& plan)
{
    std::vector<Marker*> markers;
    const picture* const drawing = plan.getPicture();
    if (drawing == nullptr)
        return markers;
    const picture::CADList& objects = drawing->getCADList();
    for (long slot = 0; slot < objects.getCount(); ++slot)
        if (auto* const marker = dynamic_cast<Marker*>(objects.at(slot)); marker != nullptr && marker->getMarkerOption())
            markers.push_back(marker);
    return markers;
}

const DimensionableInterface* dimensionableOf(const lobject* object)
{
    return dynamic_cast<const DimensionableInterface*>(object);
}

bool validIndex(const std::vector<DimenMarkInfo*>& infos, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < infos.size() && infos[static_cast<std::size_t>(index)];
}

bool sameObject(const std::vector<DimenMarkInfo*>& infos, int a, int b)
{
    return infos[static_cast<std::size_t>(a)]->getMarkedObject() == infos[static_cast<std::size_t>(b)]->getMarkedObject();
}

} // namespace dimen_line_marks_detail

// ---- Making marks

dimenMark dimenLine::makeMarkFromInfo(const DimenMarkInfo& markInfo) const
{
    dimenMark mark;
    mark.setMarkedObject(markInfo.getMarkedObject());
    const DimensionableInterface* dimenObj = dimen_line_marks_detail::dimensionableOf(markInfo.getMarkedObject());
    ZK_THROW_IF_NULL(dimenObj);
    ZK_THROW_IF_NULL(markInfo.getMarkType());
    const DimenMarkType& type = *markInfo.getMarkType();
    mark.setMarkType(std::shared_ptr<DimenMarkType>(type.makeCopy()));
    mark.setNumOffset(vector(0.0, 0.0));
    mark.setDistanceFromDimenStart(dimenObj->dimenLoc(*this, type));
    mark.setDistToMark(dimenObj->dimenExtLoc(*this, type));
    if (getBasePlanPtr() == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "getBasePlanPtr() != NULL");
    if (const DimensionDefaultValues* defaults = getReferencedDimensionDefault()) {
        mark.setExtOffset(defaults->extensionGap);
        mark.setExtAbove(defaults->extensionOverhang);
        mark.setExtBelow(defaults->fixedExtensionLength);
        mark.setStretch(defaults->stretchExtensions);
    }
    mark.setIsCenterline(isCenterlineDimension() && dimenObj->markAsCenterline(type));
    return mark;
}

bool dimenLine::createDimenMarkForExistingDimenLine(lobject* object, dimenMark& out, const DimenMarkType& type) const
{
    if (!type.checkValidity() || dimen_line_marks_detail::dimensionableOf(object) == nullptr)
        return false;
    out = makeMarkFromInfo(DimenMarkInfo(object, type));
    return true;
}

// ---- Re-measuring and testing marks

bool dimenLine::resetDimenMark(dimenMark* mark, bool whenRejected)
{
    if (mark == nullptr)
        return true;
    const bool inList = std::any_of(dMark.begin(), dMark.end(), [mark](const dimenMark& m) { return &m == mark; });
    if (!dMark.empty() && !inList)
        return true;
    const DimensionableInterface* object = dimen_line_marks_detail::dimensionableOf(mark->getMarkedObject());
    if (object == nullptr || !mark->getMarkType())
        return true;
    const DimenMarkType& type = *mark->getMarkType();
    if (!object->acceptsDimenMark(*this, type))
        return whenRejected;
    mark->setDistToMark(object->dimenExtLoc(*this, type));
    object->dimenFlip(*this, *mark);
    mark->setDistanceFromDimenStart(object->dimenLoc(*this, type));
    return false;
}

bool dimenLine::isOrphanedMark(const dimenMark& mark) const
{
    return mark.getMarkedObject() == nullptr || !mark.getMarkType();
}

bool dimenLine::marksObject(const dimenMark& mark, const lobject* object)
{
    return mark.getMarkedObject() == object;
}

void dimenLine::remapMarkedObjects(const ObjectMap& remapped)
{
    for (dimenMark& mark : dMark)
        if (const lobject* marked = mark.getMarkedObject())
            if (lobject* copy = marked->dimensionRemap(remapped))
                mark.setMarkedObject(copy);
}

void dimenLine::updateObjectAfter(const ObjectMap& remapped)
{
    if (!remapped.empty())
        remapMarkedObjects(remapped);
}

// ---- Orphaned marks

location dimenLine::pointBeside(double along, double beside) const
{
    const pvector flat = getViewParametricPVector();
    const vector right = flat.vec.unitVectRight();
    const location onLine = flat.locAlong(along, 0);
    return location(onLine.pGetx() + right.getDX() * beside, onLine.pGety() + right.getDY() * beside);
}

void dimenLine::anchorMarkOnMarker(dimenMark& mark)
{
    std::unique_ptr<Marker> marker(
        createMarker(getBasePlanPtr(), pointBeside(mark.getDistance(), mark.getDistToMark())));
    // A marker that no picture took would never be seen, picked or cleaned up: the mark stays orphaned.
    if (marker == nullptr || marker->getPicture() == nullptr)
        return;
    mark.setMarkedObject(marker.release());
}

void dimenLine::anchorOrphanedMarks()
{
    const bool eraseOrphans = getBasePlanPtr() == nullptr || isTemporary();
    for (dimenMark& mark : dMark)
        if (!eraseOrphans && isOrphanedMark(mark) && mark.getMarkType())
            anchorMarkOnMarker(mark);
    // A mark that found no marker (or has no type to anchor) cannot be measured any more.
    removeOrphanedMarks();
}

void dimenLine::removeOrphanedMarks()
{
    std::erase_if(dMark, [this](const dimenMark& mark) { return isOrphanedMark(mark); });
}

Marker* dimenLine::createMarker(basePlan* bPlan, const location& at)
{
    ZK_THROW_IF_NULL(bPlan);
    return bPlan->createDimensionMarker(at, getLayerIndex());
}

void dimenLine::cleanUpOrphanedMarkers(basePlan& plan, bool redraw)
{
    const std::vector<Marker*> markers = dimen_line_marks_detail::dimensionMarkersOf(plan);
    if (markers.empty())
        return;
    std::set<const lobject*> used;
    for (const dimenLine* line : plan.getDimList())
        if (line != nullptr)
            for (const dimenMark& mark : line->dMark)
                used.insert(mark.getMarkedObject());
    for (Marker* marker : markers)
        if (!used.contains(marker)) {
            plan.updateAllViews(marker, kUpdateObjectArea, true);
            marker->doEditDelete();
        }
    if (redraw)
        plan.updateAllViews(nullptr, kUpdateFull, true);
}

void dimenLine::doEditDelete()
{
    basePlan* const plan = getBasePlanPtr();
    ModelObject::doEditDelete();
    if (plan != nullptr)
        cleanUpOrphanedMarkers(*plan, false);
}

void dimenLine::postCopyCreate()
{
    anchorOrphanedMarks();
}

// ---- Candidate marks

bool dimenLine::setDimenMarkInfo(double tolerance, lobject* object, const DimenMarkType& type)
{
    const DimensionableInterface* dimensionable = dimen_line_marks_detail::dimensionableOf(object);
    if (!type.checkValidity() || dimensionable == nullptr)
        return false;
    const double tol = std::max(tolerance, 100000.0 * std::numeric_limits<double>::epsilon());
    const pvector flat = getViewParametricPVector();
    const double along = dimensionable->dimenLoc(*this, type);
    if (!isBetween(along, 0.0, flat.vec.getVectorLength(), tol))
        return false;
    if (markTemp.size() > kCandidateLimit)
        pruneExcessMarks(*this, markTemp);
    auto info = std::make_unique<DimenMarkInfo>(object, type);
    info->setLocation(pointBeside(along, dimensionable->dimenExtLoc(*this, type)));
    markTemp.push_back(std::move(info));
    return true;
}

dimenLine::InfoIterator dimenLine::findMarkedEdge(InfoIterator from, const lobject* object)
{
    if (object == nullptr)
        return markTemp.end();
    return std::find_if(from, markTemp.end(),
                        [object](const auto& info) { return info && info->getMarkedObject() == object; });
}

dimenLine::InfoIterator dimenLine::findLastMarkOnObject(InfoIterator from, const lobject& object)
{
    InfoIterator found = from;
    for (InfoIterator it = from; it != markTemp.end(); ++it)
        if (*it && (*it)->getOwnerOrMarked() == &object)
            found = it;
    return found;
}

bool dimenLine::markInfoCompare(const DimenMarkInfo* a, const DimenMarkInfo* b) const
{
    const pvector flat = getViewParametricPVector();
    return flat.distAlong(0, b->getLocation()) > flat.distAlong(0, a->getLocation());
}

bool dimenLine::sameMarkPoint(const DimenMarkInfo& a, const DimenMarkInfo& b)
{
    const double dx = a.getLocation().pGetx() - b.getLocation().pGetx();
    const double dy = a.getLocation().pGety() - b.getLocation().pGety();
    return a.getMarkedObject() == b.getMarkedObject() &&
           a.getOwnerOrMarked() == b.getOwnerOrMarked() &&
           dx * dx + dy * dy < 10000.0 * std::numeric_limits<double>::epsilon();
}

bool dimenLine::isEmptyInfo(const DimenMarkInfo& info)
{
    return info.getMarkedObject() == nullptr && info.getOwner() == nullptr &&
           info.getLocation() == location(0.0, 0.0) && info.getMarkType() == nullptr;
}

bool dimenLine::trimEndCandidates(const std::vector<DimenMarkInfo*>& infos, int& first, int& last) const
{
    namespace detail = dimen_line_marks_detail;
    if (!detail::validIndex(infos, 0) || !detail::validIndex(infos, 1) || !detail::validIndex(infos, last) ||
        !detail::validIndex(infos, last - 1))
        return false;
    const pvector flat = getViewParametricPVector();
    const double length = flat.vec.getVectorLength();
    auto along = [&flat, &infos](int i) { return flat.distAlong(0, infos[static_cast<std::size_t>(i)]->getLocation()); };
    if (along(1) < std::fabs(along(0)))
        ++first;
    if (std::fabs(length - along(last - 1)) < std::fabs(length - along(last)))
        --last;
    return last > first;
}

bool dimenLine::candidatesPairUp(const std::vector<DimenMarkInfo*>& infos, int& first, int& last)
{
    namespace detail = dimen_line_marks_detail;
    for (int i = std::min(first, last); i <= std::max(first, last); ++i)
        if (!detail::validIndex(infos, i))
            return false;
    if (first + 1 <= last && detail::sameObject(infos, first, first + 1))
        ++first;
    if (last - 1 >= first && detail::sameObject(infos, last, last - 1))
        --last;
    if (last - first < 1)
        return false;
    for (int i = first + 1; i + 1 <= last - 1; i += 2)
        if (!detail::sameObject(infos, i, i + 1))
            return false;
    return true;
}

// ---- Mark list corrections

int dimenLine::findMarkOnWall(int from, int to, WallDLLInterface& wall) const
{
    constexpr double kCrossingTolerance = 0.01;
    std::vector<const WallDLLInterface*> walls{&wall};
    for (const std::shared_ptr<WallVertex>& vertex : wall.getVertexList())
        if (vertex)
            for (const WallDLLInterface* joined : vertex->getWalls())
                if (std::find(walls.begin(), walls.end(), joined) == walls.end())
                    walls.push_back(joined);
    const pvector flat = getViewParametricPVector();
    const int step = to >= from ? 1 : -1;
    int lastHit = to;
    for (int i = from; i != to; i += step) {
        const auto* marked = dynamic_cast<const WallDLLInterface*>(dMark.at(static_cast<std::size_t>(i)).getMarkedObject());
        if (marked == nullptr || std::find(walls.begin(), walls.end(), marked) == walls.end())
            continue;
        lastHit = i;
        const std::optional<location> crossing = marked->crossingWith(flat, kCrossingTolerance, false);
        if (crossing && marked->acceptsCrossing(*crossing))
            return i;
    }
    return lastHit;
}

void dimenLine::delMark(long i)
{
    if (i >= 0 && static_cast<std::size_t>(i) < dMark.size() && dMark.size() > 1)
        dMark.erase(dMark.begin() + i);
}

void dimenLine::clearMoving()
{
    for (dimenMark& mark : dMark)
        mark.setMoving(false);
}

void dimenLine::swapMarks(dimenMark* marks, long count)
{
    long i = 1;
    while (i < count) {
        if (marks[i - 1].getDistance() > marks[i].getDistance()) {
            std::swap(marks[i - 1], marks[i]);
            if (i > 1) {
                --i;
                continue;
            }
        }
        ++i;
    }
}

void dimenLine::fixLength()
{
    if (dMark.empty())
        return;
    double first = dMark.front().getDistance();
    if (std::fabs(first) > 0.1 * sm_in) {
        for (dimenMark& mark : dMark)
            mark.setDistanceFromDimenStart(mark.getDistance() - first);
    } else {
        first = 0.0;
    }
    const double last = dMark.back().getDistance() + first;
    line = PVector3(line.locAlong(first, 0), line.locAlong(last, 0));
}

void dimenLine::lockProximityToNearest()
{
    if (dMark.empty())
        return;
    auto nearer = [](const dimenMark& a, const dimenMark& b) {
        return std::fabs(a.getDistToMark()) < std::fabs(b.getDistToMark());
    };
    dimenMark& nearest = *std::min_element(dMark.begin(), dMark.end(), nearer);
    for (dimenMark& mark : dMark)
        mark.setProximityFixed(false);
    if (std::fabs(nearest.getDistToMark()) > 0.0) {
        distToFixedMark = nearest.getDistToMark();
        nearest.setProximityFixed(true);
    }
}
