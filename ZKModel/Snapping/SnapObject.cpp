#include "ZKModel/Snapping/SnapObject.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnappingExtension.h"

namespace snap_object_detail {
using ManagedObject = Manageable<managedDocument, TrelmUUID>;
// The place reported when the default edit surface is asked of an object that is not a model object.
constexpr const char* kSourcePath = "ZKModel/Snapping/SnapObject";
constexpr unsigned kNotModelObjectLine = 57;
} // namespace snap_object_detail

SnapObject::~SnapObject() = default;

bool SnapObject::canSnapToSelf() const
{
    return false;
}

void SnapObject::adjustSnapAlgorithms(SnapAlgorithmList&) const {}

std::weak_ptr<SnapObject const> SnapObject::getWeakPtr() const
{
    auto const* managed = dynamic_cast<snap_object_detail::ManagedObject const*>(this);
    if (!managed || !managed->isManaged())
        return {};
    const auto shared = managed->getManager().getIDManager().lock(managed->getID());
    return std::dynamic_pointer_cast<SnapObject const>(shared);
}

std::optional<Location3> SnapObject::getSnapToPoint3D(SnapProjectionAlgorithm const& projection, double tolerance,
                                                      SnapFilter kind, Location3 const& from) const
{
    const Surface surface = makeSnapEditSurface();
    const std::optional<location> onSurface = projection.projectToOtherSurface(surface, from);
    if (!onSurface)
        return std::nullopt;
    const std::optional<location> target = getSnapToPoint2D(kind, *onSurface, tolerance);
    if (!target)
        return std::nullopt;
    return surface.fromParametric(*target);
}

SnapObject::ExtensionList SnapObject::getSnapExtensions3D(SnapProjectionAlgorithm const& projection, SnapFilter kind,
                                                          Location3 const& from) const
{
    const std::optional<location> onSurface = projection.projectToOtherSurface(makeSnapEditSurface(), from);
    if (!onSurface)
        return {};
    return getSnapExtensions2D(kind, *onSurface);
}

void SnapObject::drawSnap(drawingContext&, genTrans const&, SnapFilter, location const&) const {}

Surface SnapObject::makeSnapEditSurface() const
{
    return makeSnapEditSurfaceIMPL();
}

std::optional<location> SnapObject::getSnapToPoint2D(SnapFilter, location const&, double) const
{
    return std::nullopt;
}

SnapObject::ExtensionList SnapObject::getSnapExtensions2D(SnapFilter, location const&) const
{
    return {};
}

Surface SnapObject::makeSnapEditSurfaceIMPL() const
{
    auto const* obj = dynamic_cast<lobject const*>(this);
    if (!obj)
        NullPointerRaiser::Throw("obj", snap_object_detail::kSourcePath, snap_object_detail::kNotModelObjectLine);
    return MakeEditSurface(*obj, EditSurfaceDefault);
}
