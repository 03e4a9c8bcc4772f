#pragma once
// TrelmViewDLLInterface: the questions the model library asks a view beyond its transforms, without knowing
// the program's view classes. The program's views implement it beside TrelmView; model code reaches it from
// a TrelmView through viewServices(), and a view that does not implement it answers as a plain 2-D view
// (no elevation scene, no CAD plan being edited).

#include <optional>

#include "ZKCommon/Geometry/pvector.h"

class FindInfoParameters;
class FindInfoResult;
class TrelmView;
class basePlan;
class genPlanInfo;
class lobject;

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

    // ---- Dimension points (closers round 12)
    // Whether the dimension points of the object are loaded in this view: true without a plan, else the
    // plan's display test of the object (displayed in the view, its layer shown).
    virtual bool showsObject(const lobject* object) const
    {
        (void)object;
        return true;
    }
    // Whether the view shows the object; a view without services shows every object.
    static bool viewShowsObject(const TrelmView& view, const lobject* object);
    // ---- end of dimension points

    // ---- Elevation scenes of dimension lines
    // The kind of the scene the view shows (4 to 6: the elevation kinds); 0 when it shows none.
    virtual int getViewSceneKind() const { return 0; }
    // The reference line of the object the view's scene holds for its cut, in plan coordinates; none when
    // the view shows no scene or the scene holds no object.
    virtual std::optional<pvector> getSceneReferenceLine() const { return std::nullopt; }
    // ---- end of elevation scenes of dimension lines

    // ---- Numbers along lines
    // Whether numbers along lines and arcs are left out while objects are moved in this view.
    virtual bool hidesNumbersWhileMoving() const { return false; }
    // ---- end of numbers along lines

    // ---- Object search for snapping
    // Runs the view's object search with the parameters: the objects found are left in the parameters'
    // result list, and the best one may also come back in `result`. A view without a search finds nothing.
    virtual void findObjects(FindInfoParameters& parameters, FindInfoResult& result) const
    {
        (void)parameters;
        (void)result;
    }
    // ---- end of object search for snapping

    // ---- Layout pages
    // Told that the current layout page changed: the view redraws itself when `redraw` and brings its
    // frame's controls up to date. Nothing by default.
    virtual void layoutPageChanged(bool redraw) const { (void)redraw; }
    // ---- end of layout pages

    // ---- Plan information
    // The general plan information of the view's document; null when it has none.
    virtual genPlanInfo* getGenInfo() const { return nullptr; }

    // The services of the view, or null when it offers none.
    static const TrelmViewDLLInterface* viewServices(const TrelmView& view);
};
