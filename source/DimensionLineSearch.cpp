#include "source/DimensionLineSearch.h"

#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/basePlan.h"

#include <algorithm>

void collectDimensionLines(const DimensionableInterface* object, std::list<dimenLine*>& found, basePlan& plan)
{
    for (dimenLine* line : plan.getDimList()) {
        auto const mark = std::find_if(line->dMark.begin(), line->dMark.end(), [object](const dimenMark& item) {
            return item.getMarkedObjectAsDimensionableInterface() == object;
        });
        if (mark == line->dMark.end() || std::find(found.begin(), found.end(), line) != found.end())
            continue;
        mark->setMoving(true);
        found.push_back(line);
    }
}
