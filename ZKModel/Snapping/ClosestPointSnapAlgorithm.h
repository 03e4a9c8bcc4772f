#pragma once
// ClosestPointSnapAlgorithm: the point of an object's outline nearest a fixed reference point (the start of
// a measuring tool), with no distance limit along the object; the cursor must still be near it on screen.

#include "ZKCommon/Geometry/Location3.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapAlgorithm.h"

class ClosestPointSnapAlgorithm : public SnapAlgorithm
{
public:
    ClosestPointSnapAlgorithm(Location3 const& reference, Surface const& surface);

    std::unique_ptr<SnapAlgorithm> makeCopy() const override;
    SnapFilter getSnapFilter() const override { return kClosestPointSnap; }
    bool isExtensionSnappingType() const override { return false; }
    bool isExtensionOrEndPointOrQuadrantSnappingType() const override { return false; }
    bool canFindExtensions() const override { return false; }

    Location3 const& getReferencePoint() const { return mReference; }
    Surface const& getReferenceSurface() const { return mSurface; }

protected:
    bool executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const override;
    using SnapAlgorithm::executeIMPL;
    ExtensionList findExtensionsIMPL(SnapInfo const& info, ObjectList const& objects,
                                     Location3 const& at) const override;
    // The hourglass with the indicator pen, then the extension line from the reference point to the target.
    void drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const override;

private:
    Location3 mReference;
    Surface mSurface;
};
