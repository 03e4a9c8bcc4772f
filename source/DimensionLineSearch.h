#pragma once
// The search for the dimension lines that measure an object, inside one floor, CAD plan or CAD detail.

#include <list>

class DimensionableInterface;
class basePlan;
class dimenLine;

// Appends, in list order, the plan's dimension lines that have a mark on the object and are not in `found`
// yet; the first mark on the object of each line appended gets its moving flag set. Marks on nothing never
// match.
void collectDimensionLines(const DimensionableInterface* object, std::list<dimenLine*>& found, basePlan& plan);
