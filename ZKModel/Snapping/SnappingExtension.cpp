#include "ZKModel/Snapping/SnappingExtension.h"

namespace snapping_extension_detail {
// What an extension without a valid anchor answers.
Surface const& emptySurface()
{
    static const Surface surface;
    return surface;
}
const Location3 kOrigin3;
const location kOrigin2;
} // namespace snapping_extension_detail

SnappingExtension::SnappingExtension() = default;
SnappingExtension::SnappingExtension(SnappingExtension const& other)
    : SnapObject(other), std::enable_shared_from_this<SnappingExtension>(), mAnchor(other.mAnchor),
      mOwner(other.mOwner)
{
}
SnappingExtension::~SnappingExtension() = default;

basePlan* SnappingExtension::getBasePlanPtr() const
{
    return mOwner ? mOwner->getBasePlanPtr() : nullptr;
}

std::weak_ptr<SnapObject const> SnappingExtension::getWeakPtr() const
{
    return std::static_pointer_cast<SnapObject const>(shared_from_this());
}

SnapObject::ExtensionList SnappingExtension::getSnapExtensions3D(SnapProjectionAlgorithm const&, SnapFilter,
                                                                 Location3 const&) const
{
    return {};
}

Surface const& SnappingExtension::getAnchorSurface() const
{
    return mAnchor.isValid() ? mAnchor.getSurface() : snapping_extension_detail::emptySurface();
}

Location3 const& SnappingExtension::getAnchorPoint3D() const
{
    return mAnchor.isValid() ? mAnchor.getPoint3D() : snapping_extension_detail::kOrigin3;
}

location const& SnappingExtension::getAnchorParametric() const
{
    return mAnchor.isValid() ? mAnchor.getParametric() : snapping_extension_detail::kOrigin2;
}

Surface SnappingExtension::makeSnapEditSurfaceIMPL() const
{
    return getAnchorSurface();
}
