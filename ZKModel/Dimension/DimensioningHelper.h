#pragma once
// DimensioningHelper: the helpers of the dimension subsystem that belong to no one dimension class: the
// temporary dimensions of a CAD object during an edit, and keeping the marks of angular dimensions valid while
// marked objects move into or out of CAD blocks.
//
// The temporary dimension lines themselves are made by the dimension tools (moving dimensions along an edited
// object), which install the maker at start-up; until one is installed no temporary dimension is made (tests
// install their own).

#include <functional>
#include <list>
#include <utility>
#include <vector>

#include "ZKCommon/IDManager/Manageable.h"

class CADObject;
class LegacyDimenMarkType;
class dimenMark;
class lobject;
class Edit;
class Line;
class TrelmView;
class basePlan;
class cadBlockInst;
class dimenArc;
class dimenLine;
class location;
class managedDocument;
class pvector;

class DimensioningHelper
{
public:
    using TempCADDimensionMaker = std::function<void(std::list<dimenLine*>& out, CADObject& object, TrelmView& view,
                                                     const location& at, Line* edge, long handle, bool markInside)>;
    // An angular dimension and the index (0 or 1) of one of its marks.
    using ArcMarkList = std::vector<std::pair<dimenArc*, short>>;

    // Appends the temporary dimensions of the CAD object for the pointer location, the edge being edited and
    // the handle index; with markInside CAD objects are dimensioned to their inside. The caller owns them.
    static void createTempCADDimension(std::list<dimenLine*>& out, CADObject& object, TrelmView& view,
                                       const location& at, Line* edge, long handle, bool markInside);
    // The temporary dimensions of the CAD object while the edit runs, at the edit's pointer, edited edge and
    // handle; none without a view. Without plan information it raises the null-pointer error, reported at the
    // caller's source place.
    static void createTempCADDimension(std::list<dimenLine*>& out, CADObject& object, Edit& edit,
                                       const char* sourceFile, unsigned sourceLine);
    // The marks the dimension line makes on the object for the mark types, in their order; a type the line
    // cannot mark the object with is skipped.
    static std::vector<dimenMark> marksOfTypes(const dimenLine& line, lobject* object,
                                               const std::vector<LegacyDimenMarkType>& types);
    // An empty maker uninstalls.
    static void installTempCADDimensionMaker(TempCADDimensionMaker maker);
    // The line temporary dimensions of the object run along: the edge's, else that of edge edgeIndex when it
    // exists, else the object's own; reversed.
    static pvector getTempDimenCADPVector(const CADObject& object, Line* edge, long edgeIndex);

    // The listed marks join the plan's document (after a block's contents came back into the plan).
    static void updateIdsForRecentlyUnblockedMarks(ArcMarkList& marks, basePlan& plan);
    // Before objects move into a block's document: the marks of the plan's angular dimensions on those objects
    // move their identifiers to that document.
    static void updateIdsForRecentlyBlockedMarks(basePlan& plan, std::vector<ManagedObject*>& moved,
                                                 managedDocument& target);
    // After the block instance is placed: marks on objects of its block lead through the instance.
    static void addBlockForRecentlyBlockedMarkedObjects(basePlan& plan, const cadBlockInst& instance);
    // When the instance is exploded or removed: marks that lead through it are taken off it and listed in out
    // (arc, mark index); the arcs are redrawn.
    static void removeOldBlockFromMarkedObjectList(ArcMarkList& out, basePlan& plan, cadBlockInst* instance);
};
