#include "ZKModel/Edit/MakeEditSurfaceFactory.h"

#include <atomic>

#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKModel/Shape/Surface.h"

namespace edit_surface_factory_detail {

std::atomic<MakeEditSurfaceFactory*>& installedFactory()
{
    static std::atomic<MakeEditSurfaceFactory*> factory{nullptr};
    return factory;
}

} // namespace edit_surface_factory_detail

Surface MakeEditSurfaceFactory::makeBasePlanEditSurface(const basePlan*)
{
    // Plans are edited on their floor plane, the default surface.
    return Surface();
}

void MakeEditSurfaceFactory::setFactory(MakeEditSurfaceFactory* factory)
{
    edit_surface_factory_detail::installedFactory() = factory;
}

MakeEditSurfaceFactory* MakeEditSurfaceFactory::getFactory()
{
    return edit_surface_factory_detail::installedFactory();
}

Surface MakeEditSurface(const lobject& object, std::shared_ptr<EditSurfaceData> surfaceIndex)
{
    MakeEditSurfaceFactory* factory = MakeEditSurfaceFactory::getFactory();
    if (factory == nullptr)
        throw NoEditSurfaceFactory();
    return factory->makeSurface(object, std::move(surfaceIndex));
}
