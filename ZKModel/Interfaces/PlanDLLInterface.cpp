// PlanDLLInterface: the conversion from the program's floor plan, installed by the program.

#include "ZKModel/Interfaces/PlanDLLInterface.h"

#include <utility>

namespace plan_dll_interface_detail {

PlanDLLInterface::FloorPlanResolver& installedResolver()
{
    static PlanDLLInterface::FloorPlanResolver resolver;
    return resolver;
}

} // namespace plan_dll_interface_detail

PlanDLLInterface::FloorPlanResolver PlanDLLInterface::setFloorPlanResolver(FloorPlanResolver resolver)
{
    return std::exchange(plan_dll_interface_detail::installedResolver(), std::move(resolver));
}

PlanDLLInterface* PlanDLLInterface::fromFloorPlan(plan* floor)
{
    const FloorPlanResolver& resolver = plan_dll_interface_detail::installedResolver();
    return floor != nullptr && resolver ? resolver(floor) : nullptr;
}
