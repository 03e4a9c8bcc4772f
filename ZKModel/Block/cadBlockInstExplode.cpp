// Exploding a block instance: copies of the block's items and dimensions carried through the instance's map
// into the plan, and the solids that leave a block with their arcs divided into straight segments.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Block/cadBlockScopes.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Defaults/TrelmDefaultAssociatedData.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace cad_block_inst_explode_detail {

constexpr const char* kSource = "CADBlockInst";
constexpr int kSegmentsLine = 701;
constexpr int kNotAPolylineLine = 777;
constexpr int kNonUniformLine = 804;
constexpr int kTextInAngularListLine = 845;
// Scales whose ratio differs from 1 by at most this much count as uniform.
constexpr double kUniformTolerance = 0.001;
// The plan type code of plans whose objects never go on a layout page.
constexpr std::int16_t kNoLayoutPagePlanType = 2;
constexpr std::int16_t kTextObjectType = 25;
constexpr std::int16_t kIndependentSolidFlag = 0x0001;

constexpr std::array<std::int16_t, 27> kPolylineKinds{46,  47,  48,  49,  50,  51,  53,  56,  95,
                                                      108, 109, 119, 196, 197, 202, 203, 205, 209,
                                                      254, 255, 260, 261, 263, 269, 271, 277, 287};
constexpr std::int16_t kLastPolylineKind = 290;
constexpr std::array<std::int16_t, 3> kIndependentSolidKinds{109, 119, 263};

bool isPolylineKind(std::int16_t type)
{
    return type == kLastPolylineKind ||
           std::find(kPolylineKinds.begin(), kPolylineKinds.end(), type) != kPolylineKinds.end();
}

bool isIndependentSolidKind(std::int16_t type)
{
    return std::find(kIndependentSolidKinds.begin(), kIndependentSolidKinds.end(), type) !=
           kIndependentSolidKinds.end();
}

// The block's items in order (empty slots passed over): all of them, or only the independent solids.
void copyItems(const cadBlock& block, bool independentOnly, std::vector<lobject*>& out)
{
    for (const CADObject* item : block.getItems())
        if (item != nullptr && (!independentOnly || cadBlockInst::isIndependentSolid(*item)))
            out.push_back(item->makeCopy());
}

void copyDimensionLines(const cadBlock& block, const basePlan& plan,
                        const cadBlockInst::DimensionDefaultId& dimensionDefault, std::vector<lobject*>& out)
{
    for (const dimenLine* dimension : block.getDimensionLines()) {
        if (dimension == nullptr)
            continue;
        auto* const copy = static_cast<dimenLine*>(dimension->makeCopy());
        copy->prepForCadBlockExplode(plan);
        copy->setReferencedDimensionDefaultId(dimensionDefault);
        out.push_back(copy);
    }
}

// Angular dimensions are copied; a text object does not belong in that list and is reported.
void copyAngularDimensions(const cadBlock& block, std::vector<lobject*>& out)
{
    for (const lobject* object : block.getAngularDimensions()) {
        if (object == nullptr)
            continue;
        if (object->which() == kTextObjectType)
            error::assertionFailed(kSource, kTextInAngularListLine, "dynamic_cast<textObj*>(obj) == NULL");
        else if (dynamic_cast<const dimenArc*>(object) != nullptr)
            out.push_back(object->makeCopy());
    }
}

// Places the exploded objects in the plan under one copy remap of the plan's document.
void placeInPlan(basePlan& plan, const std::vector<lobject*>& objects)
{
    TrelmDefaultAssociatedData none;
    AssociatedData* const planData = plan.getAssociatedData();
    const AssociatedData& data = planData != nullptr ? *planData : none;
    cad_block_scopes::CopyRemapScope remap(plan.getManager());
    for (lobject* object : objects) {
        object->placeInPlan(plan, data, &plan);
        if (auto* const instance = dynamic_cast<cadBlockInst*>(object))
            instance->setOwnerCADBlock(nullptr);
    }
    remap.finish();
}

bool goesOnLayoutPage(const basePlan& plan)
{
    return plan.which() != kNoLayoutPagePlanType && plan.getCommonDocumentInterface().isLayout();
}

// The instance's map applied to one object: mirror in the block's y axis, resize about the origin, rotate,
// move to the base-line start.
struct InstanceMap
{
    bool mirrored;
    double xScale;
    double yScale;
    transform rotation;
    vector offset;

    void apply(lobject& object) const
    {
        const location origin(0.0, 0.0);
        if (mirrored)
            object.vreflect(pvector(origin, vector(0.0, 1.0)));
        object.vresize(origin, xScale, yScale);
        transform turn = rotation;
        object.rotate(turn);
        object.move2D(offset);
    }
};

transform rotationOf(const pvector& axis)
{
    return makeRotationTransform(location(0.0, 0.0), axis.vec.vGety(), -axis.vec.vGetx());
}

} // namespace cad_block_inst_explode_detail

bool cadBlockInst::isIndependentSolid(const CADObject& item)
{
    namespace detail = cad_block_inst_explode_detail;
    if (!detail::isIndependentSolidKind(item.which()))
        return false;
    const auto* const solid = dynamic_cast<const polyLineS2*>(&item);
    return solid != nullptr && (solid->getPolyFlags() & detail::kIndependentSolidFlag) != 0;
}

long cadBlockInst::explode(basePlan& plan, std::vector<lobject*>& out, bool independentOnly,
                           bool nonUniformAllowed)
{
    namespace detail = cad_block_inst_explode_detail;
    cadBlock* const block = getBlock();
    if (block == nullptr)
        return 0;
    double xScale = 1.0;
    double yScale = 1.0;
    short mirrored = 0;
    getScale(xScale, yScale, mirrored);
    if (std::fabs(xScale / yScale - 1.0) <= detail::kUniformTolerance) {
        yScale = 0.0; // resize by xScale in both directions
    } else if (!nonUniformAllowed) {
        error::MessagingSystem::control().notifySafely(detail::kSource, detail::kNonUniformLine,
                                                       error::warningTrait, kNonUniformExplodeMessage, "");
        return 0;
    }

    DimensioningHelper::ArcMarkList marks;
    {
        cad_block_scopes::CopyRemapScope blockRemap(block->getBlockManager());
        detail::copyItems(*block, independentOnly, out);
        if (!independentOnly) {
            detail::copyDimensionLines(*block, plan, getReferencedDimensionDefault(), out);
            detail::copyAngularDimensions(*block, out);
        }
        DimensioningHelper::removeOldBlockFromMarkedObjectList(marks, plan, this);
        blockRemap.finish();
    }
    if (!independentOnly)
        detail::placeInPlan(plan, out);
    DimensioningHelper::updateIdsForRecentlyUnblockedMarks(marks, plan);

    const pvector& axis = getObjectPVector();
    const detail::InstanceMap map{mirrored != 0, xScale, yScale, detail::rotationOf(axis),
                                  axis.start - location(0.0, 0.0)};
    const bool onLayoutPage = detail::goesOnLayoutPage(plan);
    for (lobject* object : out) {
        map.apply(*object);
        if (onLayoutPage)
            object->setLayoutPage(ApplicationStates::getCurrentLayoutPage(), false);
    }
    return static_cast<long>(out.size());
}

void cadBlockInst::explodeIndependentObjects(polyLine* solid) const
{
    namespace detail = cad_block_inst_explode_detail;
    if (getBlock() == nullptr || solid == nullptr)
        return;
    double xScale = 1.0;
    double yScale = 1.0;
    short mirrored = 0;
    getScale(xScale, yScale, mirrored);
    if (!detail::isPolylineKind(solid->which())) {
        error::MessagingSystem::control().internalErrorDisplay(detail::kSource, detail::kNotAPolylineLine,
                                                               kNotAPolylineError);
        return;
    }
    arcsToSegments(*solid);
    // Scaled once through the full transforms (holes follow): the combined polyline transform scales the
    // edges a second time by the horizontal factor.
    const pvector& axis = getObjectPVector();
    const detail::InstanceMap map{false, xScale, yScale, detail::rotationOf(axis), axis.start - location(0.0, 0.0)};
    map.apply(*solid);
}

void cadBlockInst::arcsToSegments(polyLine& outline)
{
    // A broken hole chain that loops back is walked once.
    std::set<const polyLine*> visited;
    for (polyLine* current = &outline; current != nullptr && visited.insert(current).second;
         current = current->getContained()) {
        std::vector<std::unique_ptr<Line>> edges;
        for (const Line* edge : current->occupiedEdges())
            edges.emplace_back(edge->makeCopyLine());
        current->clearLines();
        for (const auto& edge : edges)
            addEdgeAsSegments(current, edge.get(), kArcSegments);
    }
}

void cadBlockInst::addEdgeAsSegments(polyLine* outline, const Line* edge, int count)
{
    namespace detail = cad_block_inst_explode_detail;
    if (outline == nullptr || edge == nullptr) {
        error::assertionFailed(detail::kSource, detail::kSegmentsLine, "pl != NULL && cobj != NULL");
        return;
    }
    const auto* const arc = dynamic_cast<const cirArc*>(edge);
    if (arc == nullptr || count < 1) {
        outline->pAdd(new Line(pvector(edge->getLoc(STARTV), edge->getLoc(ENDV))));
        return;
    }
    const double step = arc->getLineLength() / count;
    for (int i = 0; i < count; ++i) {
        auto* const segment = new Line(pvector(arc->locAlongC(i * step, STARTV), arc->locAlongC((i + 1) * step, STARTV)));
        segment->setFlagA(CADObject::kArcReplacedEdge, true);
        outline->pAdd(segment);
    }
}
