#pragma once
// TrelmViewDLLInterface: the questions the model library asks a view beyond its transforms, without knowing
// the program's view classes. The program's views implement it beside TrelmView; model code reaches it from
// a TrelmView through viewServices(), and a view that does not implement it answers as a plain 2-D view
// (no elevation scene, no CAD plan being edited).

class TrelmView;
class basePlan;

class TrelmViewDLLInterface
{
public:
    virtual ~TrelmViewDLLInterface() = default;

    // The view shows a scene of the elevation kinds (4 to 6).
    virtual bool isElevationView() const { return false; }
    // The view edits a CAD plan.
    virtual bool isCadPlanView() const { return false; }
    // The plan of the object the view currently edits (tested for being a CAD plan); null when none.
    virtual basePlan* getCurrentEditPlan() const { return nullptr; }

    // The services of the view, or null when it offers none.
    static const TrelmViewDLLInterface* viewServices(const TrelmView& view);
};
