#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"

#include <stdexcept>

namespace gen_plan_info_interface_detail {

GenPlanInfoDLLInterface::Resolver& installedResolver()
{
    static GenPlanInfoDLLInterface::Resolver resolver;
    return resolver;
}

} // namespace gen_plan_info_interface_detail

GenPlanInfoDLLInterface::~GenPlanInfoDLLInterface() = default;

LayerID GenPlanInfoDLLInterface::getCurrentLayer() const
{
    return LayerID(0);
}

std::int16_t GenPlanInfoDLLInterface::getDefaultMaterial(unsigned) const
{
    return static_cast<std::int16_t>(-32768);
}

std::uint8_t GenPlanInfoDLLInterface::getPlanInfoFlags() const
{
    return 0;
}

DefaultsOwner* GenPlanInfoDLLInterface::getDefaultsOwner() const
{
    return nullptr;
}

GenPlanInfoDLLInterface* GenPlanInfoDLLInterface::of(const genPlanInfo* info)
{
    if (info == nullptr)
        return nullptr;
    const Resolver& resolver = gen_plan_info_interface_detail::installedResolver();
    if (!resolver)
        throw std::logic_error("no plan information resolver is installed");
    return resolver(info);
}

void GenPlanInfoDLLInterface::installResolver(Resolver resolver)
{
    gen_plan_info_interface_detail::installedResolver() = std::move(resolver);
}

const WallSpecificationInterface* GenPlanInfoDLLInterface::getWallSpec() const
{
    return nullptr;
}
