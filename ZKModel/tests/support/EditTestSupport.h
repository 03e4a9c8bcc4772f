#pragma once
// Test doubles for edits: FakeEdit answers the queries of the edit controller from plain values and records
// what model objects ask it to draw; CornerRecordingPolyLine records every vertex displacement a polyline
// reports through its cornerMoved hook.

#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Polyline/polyLine.h"

namespace edit_test_support {

class FakeEdit : public Edit
{
public:
    struct DrawnEdge
    {
        pvector segment;
        double offset;
    };

    genPlanInfo* genInfo = nullptr;
    TrelmView* view = nullptr;
    lobject* editedObject = nullptr;
    // The handle index the edit reports; -1 when none.
    int activeEdgeIndex = -1;
    std::vector<DrawnEdge> drawnEdges;
    std::vector<dimenLine*> temporaryDimensions;
    std::vector<lobject*> updatedObjects;

    genPlanInfo* getGenInfo() const override { return genInfo; }
    TrelmView* getView() const override { return view; }
    lobject* getEditedObject() const override { return editedObject; }
    int getActiveEdgeIndex() const override { return activeEdgeIndex; }
    void drawEdge(drawingContext&, const Line& edge, double offset) override
    {
        drawnEdges.push_back({edge.getObjectPVector(), offset});
    }
    void addTemporaryDimension(dimenLine* dimension) override { temporaryDimensions.push_back(dimension); }
    void updateAllViews(lobject* object) override { updatedObjects.push_back(object); }
};

struct CornerMove
{
    long vertex;
    vector delta;
};

class CornerRecordingPolyLine : public polyLine
{
public:
    std::vector<CornerMove> moves;

    void cornerMoved(long vertex, const vector& delta) override { moves.push_back({vertex, delta}); }
};

// A closed or open outline of straight edges through the points, of the recording kind.
inline std::unique_ptr<CornerRecordingPolyLine> recordingOutline(const std::vector<location>& points,
                                                                 bool close = true)
{
    auto result = std::make_unique<CornerRecordingPolyLine>();
    result->createFrom(points, false, close);
    return result;
}

} // namespace edit_test_support
