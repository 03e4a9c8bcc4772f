// Roof: putting a hole plane that has left its outer plane back into the plane of the document that now
// contains it.

#include <cmath>

#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Roof/Roof.h"

namespace roof_holes {

// Target kinds of a re-homed hole: roof planes only, or sloped ceiling planes only.
constexpr int kRoofPlanesOnly = 1;
constexpr int kCeilingPlanesOnly = 2;
// Rim kinds of a re-homed hole.
constexpr int kSquareRim = 1;
constexpr int kPlumbRim = 2;
constexpr int kPlumbSquareRim = 3;

// The outer roof planes of every floor of the document, in floor and drawing order.
std::vector<Roof*> primaryPlanes(Document& document)
{
    std::vector<Roof*> planes;
    for (const std::shared_ptr<plan>& floor : document.getFloors()) {
        if (floor == nullptr)
            continue;
        floor->visitPictureObjects([&planes](lobject* object) {
            auto* const plane = dynamic_cast<Roof*>(object);
            if (plane != nullptr && plane->isOuterPlane() && !plane->isSoffit() && !plane->mIsCurveCopy)
                planes.push_back(plane);
        });
    }
    return planes;
}

// A plane takes the hole when it is no truss base, not smaller than the hole, holds the hole, has no hole
// of its own around the hole's centre and is of the kind asked for.
bool takesHole(const Roof& plane, const Roof& hole, int targetKind)
{
    if (&plane == &hole || plane.mIsTrussBase || std::fabs(plane.calcArea()) < std::fabs(hole.calcArea()) ||
        plane.isInPolyP(&hole) < 0.0)
        return false;
    const location centre = hole.getCenter();
    for (const Roof* other : plane.getHolePlanes()) {
        if (other != &hole && other->isInPoly(centre))
            return false;
    }
    return targetKind == kCeilingPlanesOnly ? plane.mIsCeilingPlane : !plane.mIsCeilingPlane;
}

} // namespace roof_holes

bool Roof::rehomeHole()
{
    using namespace roof_holes;
    if (mIsSoffit || mIsCurveCopy)
        return false;
    const Roof& outer = getOuterPlane();
    const bool inside = &outer == this || outer.isInPolyP(this) > 0.0;
    const bool turnedOver = &outer != this && calcArea() < 0.0;
    if (inside && !turnedOver)
        return true;
    Document* const document = getDocPtr();
    if (document == nullptr)
        return false;
    const bool skylight = mIsSkylight;
    disconnectPoly();
    if (!insertIntoPlane(*document, mIsCeilingPlane ? kCeilingPlanesOnly : kRoofPlanesOnly))
        return false;
    mIsSkylight = skylight;
    return true;
}

// The hole becomes a hole of the first plane that takes it, with that plane's definition and settings and
// its own hole settings.
bool Roof::insertIntoPlane(Document& document, int targetKind)
{
    Roof* target = nullptr;
    for (Roof* plane : roof_holes::primaryPlanes(document)) {
        if (roof_holes::takesHole(*plane, *this, targetKind)) {
            target = plane;
            break;
        }
    }
    if (target == nullptr)
        return false;
    makeCounterClockWise();
    const Roof kept(*this, false, false);
    copyPlaneData(*target);
    mCeilingHoleKind = kept.mCeilingHoleKind;
    mPlumbSquareSides = kept.mPlumbSquareSides;
    mIsSkylight = false;
    mSkylightFrameHeight = kept.mSkylightFrameHeight;
    mSkylightFrameWidth = kept.mSkylightFrameWidth;
    mSquareSides = kept.mSquareSides;
    mSkylightShaft = kept.mSkylightShaft;
    mMaterials[0] = kept.mMaterials[0];
    mMaterials[1] = kept.mMaterials[1];
    target->connectPoly(this, 1);
    resetLayers();
    return true;
}
