#pragma once
// Plan information whose defaults owner keeps the document's defaults and saveable sets.

#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

namespace owner_plan_info_test_support {

class OwnerPlanInfo : public material_test_support::FakePlanInfo
{
public:
    explicit OwnerPlanInfo(DefaultsOwner* defaultsOwner) : owner(defaultsOwner) {}
    DefaultsOwner* getDefaultsOwner() const override { return owner; }
    DefaultsOwner* owner;
};

} // namespace owner_plan_info_test_support
