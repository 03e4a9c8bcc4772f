// Roof: the surfaces of a plane at an offset square to it and their mapping, the layer stack as offsets, and
// raising the plane square to itself.

#include <cmath>
#include <numbers>

#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <gp_GTrsf2d.hxx>
#include <gp_XY.hxx>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Shape/ParametricTransform.h"
#include "ZKModel/Shape/Surface.h"
#include "source/Roof/Roof.h"

namespace roof_surfaces {

constexpr double kTrimMargin = 1.1920928955078125e-7;

// Marks of an edge line that keep it out of the structure run: extended by the fascia builder, and pinned.
constexpr std::uint8_t kExtendedEdgeMark = 0x80;
constexpr std::uint8_t kPinnedEdgeFlag = CADObject::kJoistDirectionLine;

constexpr double kSurfaceThicknessInches = 0.125;
constexpr double kSheathingThicknessInches = 0.5;
constexpr double kCeilingThicknessInches = 0.5;

std::vector<RoofLayer::Kind> defaultKinds(const Roof& plane)
{
    if (plane.mIsTrussBase)
        return {};
    if (plane.mIsCeilingPlane || !plane.isOuterPlane())
        return {RoofLayer::STRUCTURE, RoofLayer::CEILING};
    return {RoofLayer::SURFACE, RoofLayer::SHEATHING, RoofLayer::STRUCTURE};
}

double defaultThickness(const Roof& plane, RoofLayer::Kind kind)
{
    switch (kind) {
    case RoofLayer::STRUCTURE: return plane.mRafterDepth;
    case RoofLayer::SURFACE: return kSurfaceThicknessInches * sm_in;
    case RoofLayer::SHEATHING: return kSheathingThicknessInches * sm_in;
    case RoofLayer::CEILING: return kCeilingThicknessInches * sm_in;
    default: return sm_in;
    }
}

} // namespace roof_surfaces

void setRoofSurfaceMapping(Surface& surface)
{
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(surface.getSurface());
    if (plane.IsNull())
        return;
    const gp_Ax3& axes = plane->Position();
    const gp_Pnt& origin = axes.Location();
    const gp_Dir& x = axes.XDirection();
    const gp_Dir& y = axes.YDirection();
    gp_GTrsf2d toPlan;
    toPlan.SetValue(1, 1, x.X());
    toPlan.SetValue(1, 2, y.X());
    toPlan.SetValue(2, 1, x.Y());
    toPlan.SetValue(2, 2, y.Y());
    toPlan.SetTranslationPart(gp_XY(origin.X(), origin.Y()));
    auto mapping = std::make_shared<ParametricTransform>();
    mapping->setTransform(toPlan.Inverted());
    surface.setParametricMapping(mapping);
}

void trimCurvedRoofSurface(Surface& surface)
{
    using roof_surfaces::kTrimMargin;
    surface.setSurface(new Geom_RectangularTrimmedSurface(surface.getSurface(), -kTrimMargin,
                                                          std::numbers::pi + kTrimMargin, true, true));
}

std::shared_ptr<Surface> Roof::makeTopSurface() const
{
    return makeSurface(getTopLayerOffset());
}

// ---- Layers

int Roof::resetLayers()
{
    const std::vector<RoofLayer::Kind> kinds = roof_surfaces::defaultKinds(*this);
    mLayers.resize(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        mLayers[i].setKind(kinds[i]);
        mLayers[i].setThickness(roof_surfaces::defaultThickness(*this, kinds[i]));
        mLayers[i].invalidateSolid();
    }
    adoptParts();
    return static_cast<int>(mLayers.size());
}

int Roof::setLayers(const std::vector<RoofLayer>& layers)
{
    mLayers = layers;
    adoptParts();
    return static_cast<int>(mLayers.size());
}

double Roof::getTopLayerOffset() const
{
    const std::vector<RoofLayer>& layers = getOuterPlane().mLayers;
    return layers.empty() ? 0.0 : layers.front().getOffset(true);
}

double Roof::getBottomLayerOffset() const
{
    const std::vector<RoofLayer>& layers = getOuterPlane().mLayers;
    return layers.empty() ? 0.0 : layers.back().getOffset(false);
}

double Roof::getStructureBottomOffset() const
{
    const std::vector<RoofLayer>& layers = getOuterPlane().mLayers;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->getKind() == RoofLayer::STRUCTURE)
            return layer->getOffset(false);
    }
    return 0.0;
}

double Roof::getCeilingOffset(double ceilingThickness) const
{
    const Roof& outer = getOuterPlane();
    if (outer.mCeilingFromRooms)
        return getStructureBottomOffset() - ceilingThickness;
    return getBottomLayerOffset();
}

double Roof::getStructureRunAcross(const Line* line, bool usePlaneNormal) const
{
    using namespace roof_surfaces;
    if (line == nullptr || line->hasLineMark(kExtendedEdgeMark) || line->hasFlagA(kPinnedEdgeFlag) ||
        line->getMaintainInBack())
        return 0.0;
    const pvector& segment = line->getPvector();
    const Vector3 normal =
        usePlaneNormal ? mNormal.unitVector() : getNormalAt(segment.getLoc(0), STRUCTURE_SURFACE, true);
    const vector direction = segment.vec.unitVector();
    return -(normal.getDX() * direction.getDX() + normal.getDY() * direction.getDY()) * mRafterDepth;
}

void Roof::raiseBy(double amount)
{
    const Vector3 offset = mNormal * amount;
    mBaseline.move2D(vector(offset.getDX(), offset.getDY()));
    mBaselineHeight += offset.getDZ();
    updatePlane();
}
