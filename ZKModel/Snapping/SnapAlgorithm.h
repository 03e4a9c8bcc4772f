#pragma once
// SnapAlgorithm: one way of finding a snap target (end points, intersections, the grid ...). A request
// (SnapInfo) runs its algorithms in priority order over the candidate snap objects; the first that finds a
// target wins. Algorithms are value-like: every holder owns its own copies, made through makeCopy.
//
// Running over many objects, the base loop asks each object in turn and keeps the target nearest its
// snapping point in device pixels (on equal distances the later object wins). It stops after 0.1 s of wall
// time and keeps what it has, writing "Snapping took too long\n" to the debugger output.

#include <list>
#include <memory>
#include <vector>

#include <boost/ptr_container/ptr_vector.hpp>

#include "ZKModel/Snapping/SnapFilter.h"

class Location3;
class SnapInfo;
class SnapObject;
class SnapToPoint;
class SnappingExtension;
class drawingContext;
class genTrans;

class SnapAlgorithm
{
public:
    using ExtensionList = std::list<std::shared_ptr<SnappingExtension>>;
    using ObjectList = std::vector<SnapObject const*>;

    // The wall-clock budget of one loop over candidates, in seconds.
    static constexpr double kTimeBudget = 0.1;

    virtual ~SnapAlgorithm();

    virtual std::unique_ptr<SnapAlgorithm> makeCopy() const = 0;
    virtual SnapFilter getSnapFilter() const = 0;
    virtual bool isExtensionSnappingType() const = 0;
    virtual bool isExtensionOrEndPointOrQuadrantSnappingType() const = 0;
    // Whether findExtensions may ask this algorithm.
    virtual bool canFindExtensions() const = 0;

    bool execute(SnapInfo const& info, ObjectList const& objects, SnapToPoint& result) const;
    bool execute(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const;
    // The extensions the objects offer at the location; empty unless canFindExtensions.
    ExtensionList findExtensions(SnapInfo const& info, ObjectList const& objects, Location3 const& at) const;
    // Draws the indicator of a target this algorithm found (the glyph of its kind).
    void drawSnap(drawingContext& dc, genTrans const& view, Location3 const& target) const;

protected:
    SnapAlgorithm() = default;
    SnapAlgorithm(SnapAlgorithm const&) = default;
    SnapAlgorithm& operator=(SnapAlgorithm const&) = default;

    virtual bool executeIMPL(SnapInfo const& info, ObjectList const& objects, SnapToPoint& result) const;
    virtual bool executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const = 0;
    virtual ExtensionList findExtensionsIMPL(SnapInfo const& info, ObjectList const& objects,
                                             Location3 const& at) const = 0;
    virtual void drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const = 0;

    // Writes the out-of-time note to the debugger output.
    static void reportSnappingTookTooLong();
};

// Lets boost pointer containers own deep copies of algorithms.
struct SnapAlgorithmCloneAllocator
{
    static SnapAlgorithm* allocate_clone(SnapAlgorithm const& algorithm);
    static void deallocate_clone(SnapAlgorithm const* algorithm);
};

using SnapAlgorithmList = boost::ptr_vector<SnapAlgorithm, SnapAlgorithmCloneAllocator>;

// Moves the first middle-point algorithm to just before the first end-point algorithm when both exist and it
// stands after it (arrow lines and arrow polylines snap to middles first); otherwise leaves the list alone.
void moveMidPointSnapBeforeEndPointSnap(SnapAlgorithmList& algorithms);
