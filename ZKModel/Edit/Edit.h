#pragma once
// Edit: the edit controller of one view, as the model library sees it. The program's controller derives from
// this class and overrides the queries with its view, selection and pointer state; the model objects receive
// the Edit as an argument of their editing operations (moveCorner, moveEdge, getMoveEdge, editDraw,
// createTempDimension, ...) and read it back through these members. The base keeps plain values so that an
// Edit can also be used on its own (tests, edits without a view).

#include "ZKCommon/Geometry/EditSurfaceData.h"
#include <memory>
#include <optional>
#include <utility>

#include "ZKCommon/Geometry/location.h"

class Line;
class SnapObject;
class Surface;
class dimenLine;
class drawingContext;
class genPlanInfo;
class lobject;
class TrelmView;

class Edit
{
public:
    Edit();
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;
    virtual ~Edit();

    // The kind of surface the selection is edited on (default, top, bottom, a side, a polyline side face).
    virtual EditSurfacePtr getEditSurface() const { return mEditSurface; }
    virtual void setEditSurface(EditSurfacePtr surface) { mEditSurface = std::move(surface); }
    // The surface in space the edit works on (an elevation, a wall face, a roof plane): a copy in `surface`,
    // which stays empty for an edit in the plan itself.
    virtual void getEditSurface(std::optional<Surface>& surface) const;
    void setEditSurface(const Surface& surface);

    // The general plan information of the view's document; null when there is none.
    virtual genPlanInfo* getGenInfo() const { return nullptr; }
    // The view the edit runs in; null when the edit has no view.
    virtual TrelmView* getView() const { return nullptr; }

    // Where the pointer is, in model coordinates on the current edit surface.
    virtual location getCurrentLocation() const { return mCurrentLocation; }
    virtual void setCurrentLocation(const location& at) { mCurrentLocation = at; }

    // The selected edge of the edited object; -1 when none.
    virtual int getSelectedEdge() const { return mSelectedEdge; }
    virtual void setSelectedEdge(int edge) { mSelectedEdge = edge; }
    // The edge of the current handle: the active handle of the current behaviour when it has several handles,
    // else the selected edge; -1 when there is none.
    virtual int getActiveEdgeIndex() const { return getSelectedEdge(); }

    // The edited line; null when none.
    virtual Line* getEditedLine() const { return mEditedLine; }
    virtual void setEditedLine(Line* line) { mEditedLine = line; }
    // The single selected object; null in a multiple selection or without a selection.
    virtual lobject* getEditedObject() const { return nullptr; }

    // Whether the "S" and "E" marks of the edited line are drawn.
    virtual bool getShowStartEndIndicators() const { return mShowStartEndIndicators; }
    virtual void setShowStartEndIndicators(bool show) { mShowStartEndIndicators = show; }
    virtual void drawStartEndIndicators(drawingContext& dc, Line& line, double offset);

    // Draws one edge of the edited object as the edge being worked on, shifted by offset along its normal.
    virtual void drawEdge(drawingContext& dc, const Line& edge, double offset);

    // Takes over a temporary dimension made for the edit.
    virtual void addTemporaryDimension(dimenLine* dimension);
    // Tells every view of the plan that the object changed.
    virtual void updateAllViews(lobject* object);

    // ---- Snapping
    // Whether the cursor may snap to the object in this edit: every object but the edited one by default.
    virtual bool acceptsSnapObject(const SnapObject& object) const;
    // ---- end of snapping

private:
    EditSurfacePtr mEditSurface = EditSurfaceDefault;
    location mCurrentLocation;
    int mSelectedEdge = -1;
    Line* mEditedLine = nullptr;
    bool mShowStartEndIndicators = true;
    std::unique_ptr<Surface> mSurfaceInSpace;
};
