#include "ZKModel/Snapping/WallLayerSnapObject.h"

#include <limits>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnappingExtension.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallDefinitionInterface.h"

WallLayerSnapObject::WallLayerSnapObject(WallDLLInterface const& wall, WallLayerSnapList const& layers)
    : mWall(&wall), mLayers(layers)
{
}

WallDLLInterface const* WallLayerSnapObject::asWall(SnapObject const& object)
{
    return dynamic_cast<WallDLLInterface const*>(&object);
}

SnapObject const* WallLayerSnapObject::getWallSnapObject() const
{
    return dynamic_cast<SnapObject const*>(mWall);
}

basePlan* WallLayerSnapObject::getBasePlanPtr() const
{
    SnapObject const* wall = getWallSnapObject();
    return wall ? wall->getBasePlanPtr() : nullptr;
}

std::weak_ptr<SnapObject const> WallLayerSnapObject::getWeakPtr() const
{
    return std::static_pointer_cast<SnapObject const>(shared_from_this());
}

Surface WallLayerSnapObject::makeSnapEditSurfaceIMPL() const
{
    SnapObject const* wall = getWallSnapObject();
    return wall ? wall->makeSnapEditSurface() : Surface();
}

std::unique_ptr<Line> WallLayerSnapObject::makeLayerLine(WallLayerSnap layer) const
{
    WallDefinitionInterface const* definition = mWall->getWallDefinition(mWall->getDisplayedDefinitionSelector());
    if (!definition)
        return nullptr;
    std::unique_ptr<Line> line = definition->makeLayerLine(*mWall, layer);
    if (line)
        line->setPicture(getBasePlanPtr()->getPicture(), true);
    return line;
}

void WallLayerSnapObject::forEachLayerLine(LayerLineVisitor const& visit) const
{
    if (!getBasePlanPtr())
        return;
    for (WallLayerSnap layer : mLayers) {
        const std::unique_ptr<Line> line = makeLayerLine(layer);
        if (line)
            visit(*line);
    }
}

std::optional<Location3> WallLayerSnapObject::getSnapToPoint3D(SnapProjectionAlgorithm const& projection,
                                                               double tolerance, SnapFilter kind,
                                                               Location3 const& from) const
{
    const Surface surface = makeSnapEditSurface();
    const std::optional<location> onSurface = projection.projectToOtherSurface(surface, from);
    if (!onSurface)
        return std::nullopt;
    std::optional<Location3> result;
    double best = std::numeric_limits<double>::max();
    forEachLayerLine([&](Line const& line) {
        SnapObject const& segment = line;
        const std::optional<location> target = segment.getSnapToPoint2D(kind, *onSurface, tolerance);
        if (!target)
            return;
        const Location3 lifted = surface.fromParametric(*target);
        const double distance = projection.getDeviceDistBetween(from, lifted);
        if (!result || distance < best) {
            result = lifted;
            best = distance;
        }
    });
    return result;
}

SnapObject::ExtensionList WallLayerSnapObject::getSnapExtensions3D(SnapProjectionAlgorithm const& projection,
                                                                   SnapFilter kind, Location3 const& from) const
{
    const std::optional<location> onSurface = projection.projectToOtherSurface(makeSnapEditSurface(), from);
    if (!onSurface)
        return {};
    ExtensionList result;
    forEachLayerLine([&](Line const& line) {
        if (!result.empty())
            return;
        SnapObject const& segment = line;
        result = segment.getSnapExtensions2D(kind, *onSurface);
    });
    // The layer line that offered them is gone: the extensions belong to this object instead.
    for (auto const& extension : result)
        extension->setOwner(this);
    return result;
}

// The crossing queries of CAD objects replace what their list held: each layer line answers into a list of
// its own, which is then appended.
void WallLayerSnapObject::intersectWithObject(SnapObject const& other, std::vector<location>& out) const
{
    forEachLayerLine([&](Line const& line) {
        std::vector<location> crossings;
        other.intersectWithCADObject(line, crossings);
        out.insert(out.end(), crossings.begin(), crossings.end());
    });
}

void WallLayerSnapObject::intersectWithCADObject(CADObject const& other, std::vector<location>& out) const
{
    forEachLayerLine([&](Line const& line) {
        std::vector<location> crossings;
        other.intersectCADWithCAD(line, crossings);
        out.insert(out.end(), crossings.begin(), crossings.end());
    });
}
