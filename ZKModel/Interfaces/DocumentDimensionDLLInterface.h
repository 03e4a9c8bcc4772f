#pragma once
// DocumentDimensionDLLInterface: the document as the dimension code of the model library sees it. The
// program's Document implements it; tests use fakes.

#include <functional>
#include <list>

class DimensionableInterface;
class basePlan;
class dimenLine;

class DocumentDimensionDLLInterface
{
public:
    virtual ~DocumentDimensionDLLInterface() = default;

    // Appends to out the dimension lines of the document that mark the object; a null object adds nothing.
    virtual void findDimensions(const DimensionableInterface* object, std::list<dimenLine*>& out) = 0;
    // Calls the function for every plan of the document that can hold dimension lines: the plans the
    // document enumerates, then its floor plans by floor number.
    virtual void forEachDimensionedPlan(const std::function<void(basePlan&)>& function) = 0;
    // Calls the function for every floor plan of the document, by floor number.
    virtual void forEachFloorPlan(const std::function<void(basePlan&)>& function) = 0;
};
