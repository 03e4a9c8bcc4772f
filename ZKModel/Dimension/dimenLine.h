#pragma once
// dimenLine: a dimension line of a plan. Plans keep their dimension lines in a list of their own beside the
// other objects (basePlan::getDimList); a line takes that plan as its plan.

#include "ZKModel/Defaults/lobject.h"

class dimenLine : public lobject
{
};
