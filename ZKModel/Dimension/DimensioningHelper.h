#pragma once
// DimensioningHelper: makes the temporary dimensions of objects during an edit. The dimension lines and
// their placement belong to the dimension subsystem, which installs the maker at start-up; until one is
// installed no temporary dimension is made (tests install their own).

#include <functional>
#include <list>

class CADObject;
class Line;
class TrelmView;
class dimenLine;
class location;

class DimensioningHelper
{
public:
    using TempCADDimensionMaker = std::function<void(std::list<dimenLine*>& out, CADObject& object, TrelmView& view,
                                                     const location& at, Line* edge, long handle, bool markInside)>;

    // Appends the temporary dimensions of the CAD object for the pointer location, the edge being edited and
    // the handle index; with markInside CAD objects are dimensioned to their inside. The caller owns them.
    static void createTempCADDimension(std::list<dimenLine*>& out, CADObject& object, TrelmView& view,
                                       const location& at, Line* edge, long handle, bool markInside);
    // An empty maker uninstalls.
    static void installTempCADDimensionMaker(TempCADDimensionMaker maker);
};
