#include "ZKCommon/Views/TrelmViewBase.h"

TrelmViewBase::~TrelmViewBase() = default;

void TrelmViewBase::setBasePlanShared(std::shared_ptr<basePlan> plan)
{
    mPlan = std::move(plan);
}
