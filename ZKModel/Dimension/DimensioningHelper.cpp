#include "ZKModel/Dimension/DimensioningHelper.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace dimensioning_helper_detail {

DimensioningHelper::TempCADDimensionMaker& installedMaker()
{
    static DimensioningHelper::TempCADDimensionMaker maker;
    return maker;
}

// Calls visit(arc, markIndex) for both marks of every angular dimension of the plan.
template <class Visit>
void forEachArcMark(basePlan& plan, Visit visit)
{
    // A copy: the views told about an arc may change the plan's list.
    const basePlan::AngularDimensionList angular = plan.getAngularDimensionList();
    for (lobject* object : angular)
        if (auto* arc = dynamic_cast<dimenArc*>(object))
            for (short i = 0; i < 2; ++i)
                visit(*arc, i);
}

} // namespace dimensioning_helper_detail

std::vector<dimenMark> DimensioningHelper::marksOfTypes(const dimenLine& line, lobject* object,
                                                       const std::vector<LegacyDimenMarkType>& types)
{
    std::vector<dimenMark> marks;
    for (const LegacyDimenMarkType& type : types) {
        dimenMark mark;
        if (line.createDimenMarkForExistingDimenLine(object, mark, type))
            marks.push_back(mark);
    }
    return marks;
}

void DimensioningHelper::createTempCADDimension(std::list<dimenLine*>& out, CADObject& object, Edit& edit,
                                                const char* sourceFile, unsigned sourceLine)
{
    const genPlanInfo* info = edit.getGenInfo();
    if (info == nullptr)
        NullPointerRaiser::Throw("edit.getGenInfo()", sourceFile, sourceLine);
    const TemporaryDimensionDefaults* defaults = TemporaryDimensionDefaults::of(*info);
    const bool markInside = defaults != nullptr && defaults->getMarkCADInside();
    TrelmView* view = edit.getView();
    if (view == nullptr)
        return;
    createTempCADDimension(out, object, *view, edit.getCurrentLocation(), edit.getEditedLine(),
                           edit.getActiveEdgeIndex(), markInside);
}

void DimensioningHelper::createTempCADDimension(std::list<dimenLine*>& out, CADObject& object, TrelmView& view,
                                                const location& at, Line* edge, long handle, bool markInside)
{
    if (const TempCADDimensionMaker& maker = dimensioning_helper_detail::installedMaker())
        maker(out, object, view, at, edge, handle, markInside);
}

void DimensioningHelper::installTempCADDimensionMaker(TempCADDimensionMaker maker)
{
    dimensioning_helper_detail::installedMaker() = std::move(maker);
}

pvector DimensioningHelper::getTempDimenCADPVector(const CADObject& object, Line* edge, long edgeIndex)
{
    pvector along = object.getObjectPVector();
    if (edge != nullptr)
        along = edge->getObjectPVector();
    else if (edgeIndex >= 0 && edgeIndex < object.numEdges())
        along = object.getEdge(edgeIndex);
    return -along;
}

void DimensioningHelper::updateIdsForRecentlyUnblockedMarks(ArcMarkList& marks, basePlan& plan)
{
    if (!plan.isManaged())
        return;
    for (auto& [arc, index] : marks)
        if (arc != nullptr)
            arc->getMark(index).setManager(plan.getManager());
}

void DimensioningHelper::updateIdsForRecentlyBlockedMarks(basePlan& plan, std::vector<ManagedObject*>& moved,
                                                         managedDocument& target)
{
    dimensioning_helper_detail::forEachArcMark(plan, [&moved, &target](dimenArc& arc, short i) {
        sPtr& mark = arc.getMark(i);
        const std::shared_ptr<lobject> marked = mark.getMarkedObject();
        auto* managed = dynamic_cast<ManagedObject*>(marked.get());
        if (managed != nullptr && std::find(moved.begin(), moved.end(), managed) != moved.end())
            mark.blockPrepare(target, *managed);
    });
}

void DimensioningHelper::addBlockForRecentlyBlockedMarkedObjects(basePlan& plan, const cadBlockInst& instance)
{
    const cadBlock* block = instance.getBlock();
    if (block == nullptr)
        return;
    const cadBlock::ItemList& items = block->getItems();
    dimensioning_helper_detail::forEachArcMark(plan, [&items, &instance](dimenArc& arc, short i) {
        sPtr& mark = arc.getMark(i);
        const std::shared_ptr<lobject> marked = mark.getMarkedObject();
        if (marked != nullptr && std::find(items.begin(), items.end(), marked.get()) != items.end())
            mark.block(instance, *marked);
    });
}

void DimensioningHelper::removeOldBlockFromMarkedObjectList(ArcMarkList& out, basePlan& plan, cadBlockInst* instance)
{
    if (instance == nullptr)
        return;
    dimensioning_helper_detail::forEachArcMark(plan, [&out, &plan, instance](dimenArc& arc, short i) {
        sPtr& mark = arc.getMark(i);
        const std::shared_ptr<lobject> marked = mark.getMarkedObject();
        if (marked == nullptr || marked.get() != static_cast<lobject*>(instance))
            return;
        mark.unblock(*instance);
        out.emplace_back(&arc, i);
        plan.updateAllViews(&arc, kUpdateFull, true);
    });
}
