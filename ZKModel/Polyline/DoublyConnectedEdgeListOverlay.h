#pragma once
// The top-to-bottom plane sweep that overlays the inputs of an edge list. Events are the vertices, taken by
// decreasing y and, at equal y, from left to right; the status is the left-to-right order of the edges that
// cross the sweep line just below the current event. At every event the half-edges around the vertex are
// re-linked by angle and every half-edge in the status learns, for every input, whether the region on its
// right is inside it. Edges are cut at all crossings before each run, so an edge found passing through a
// vertex is a failure.
//
// With both settings below off, the sweep runs in its general mode instead: crossings are found during the
// sweep between edges that become neighbours in the status and added as new events; an edge passing through
// a vertex that is more than a crossing point, or two coincident edges at a vertex, cut what is needed and
// ask for another run.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

// Edges are cut at all crossings before each run.
extern bool gbPresubdivideSegments;
// The event range is found by a left-to-right walk and no new events are searched during the sweep.
extern bool gbSimpleEventHandling;
// Both settings off: crossings are found during the sweep.
bool isGeneralSweepMode();

class EventPoint
{
public:
    explicit EventPoint(DCELVertex* vertex);
    DCELVertex* getVertex() const { return _vertex; }
    const std::vector<DCELEdgePair*>& getUpperEndEdges() const { return _upperEnd; }
    void addEdgeForWhichThisIsUpperEndpt(DCELEdgePair* pair);
    // Adds the upper-end edges of an event at the same position.
    void merge(const EventPoint& other);

private:
    void sortAndUnique();

    DCELVertex* _vertex;
    std::vector<DCELEdgePair*> _upperEnd;
};

// The order of events: greater y first, then smaller x; positions equal under the relative test are one key.
struct EventOrder
{
    bool operator()(const location& a, const location& b) const;
};

// The status order: true when a lies left of b just below the sweep line at the current vertex.
class EdgeAboutVertexSorter
{
public:
    explicit EdgeAboutVertexSorter(DCELVertex* const* vertex) : mpVtx(vertex) {}
    bool operator()(DCELEdgePair* a, DCELEdgePair* b) const;

private:
    DCELVertex* const* mpVtx;
};

using SweepStatus = std::set<DCELEdgePair*, EdgeAboutVertexSorter>;
using EventQueue = std::map<location, std::shared_ptr<EventPoint>, EventOrder>;

class EventPointHandler
{
public:
    virtual ~EventPointHandler() = default;
    virtual void OnHandleEventPoint(EventPoint& event, SweepStatus& status, SweepStatus::iterator begin,
                                    SweepStatus::iterator end, const std::vector<DCELEdgePair*>& upperEdges,
                                    std::vector<DCELEdgePair*>& passingEdges);
    virtual void OnUpdateAttributes(SweepStatus& status, SweepStatus::iterator first, SweepStatus::iterator end);
    virtual void OnVertexCreated(DCELVertex* vertex);

    bool mustRerun() const { return _mustRerun; }
    void clearMustRerun() { _mustRerun = false; }
    // A crossing of pairA and pairB was found at the existing vertex (the first of found): each pair that has
    // none of the found vertices as an end is split there, and another run is asked for.
    void setMustRerun(DCELVertex* vertex, const std::vector<DCELVertex*>& found, DCELEdgePair* pairA,
                      DCELEdgePair* pairB, DCEL& list);

protected:
    void setMustRerun() { _mustRerun = true; }

private:
    bool _mustRerun = false;
};

class AttributeUpdateHandler : public EventPointHandler
{
public:
    explicit AttributeUpdateHandler(DCEL& list) : _list(list) {}
    void OnUpdateAttributes(SweepStatus& status, SweepStatus::iterator first, SweepStatus::iterator end) override;
    // The passes before every run: arcs cut at extremes, edges at crossings, coincident edges merged.
    void prepareRun();
    // After a run that needs no repetition: arc pieces joined again.
    void finishRun();

protected:
    DCEL& _list;
};

class OverlayHandler : public AttributeUpdateHandler
{
public:
    using AttributeUpdateHandler::AttributeUpdateHandler;
    void OnHandleEventPoint(EventPoint& event, SweepStatus& status, SweepStatus::iterator begin,
                            SweepStatus::iterator end, const std::vector<DCELEdgePair*>& upperEdges,
                            std::vector<DCELEdgePair*>& passingEdges) override;
};

// General mode: the crossings of a and b below the event become new events (or, at existing vertices, splits
// and a rerun request).
void findNewEvent(DCELEdgePair* a, DCELEdgePair* b, EventPoint& event, EventPointHandler& handler,
                  EventQueue& queue, DCEL& list);

// Handles one event of a run.
void HandleEventPoint(EventPoint& event, SweepStatus& status, DCELVertex*& statusVertex, EventQueue& queue,
                      DCEL& list, EventPointHandler& handler);
