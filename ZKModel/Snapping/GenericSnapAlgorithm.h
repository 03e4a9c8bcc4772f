#pragma once
// GenericSnapAlgorithm: asks each snap object for a target of one kind (end points, mid points, centres,
// quadrants, CAD points, outlines, the allowed angles, the grid) for every snapping point that uses the kind,
// and hands out the extensions the objects offer at a point.

#include "ZKModel/Snapping/SnapAlgorithm.h"

class GenericSnapAlgorithm : public SnapAlgorithm
{
public:
    explicit GenericSnapAlgorithm(SnapFilter const& kind) : mKind(kind) {}

    std::unique_ptr<SnapAlgorithm> makeCopy() const override;
    SnapFilter getSnapFilter() const override { return mKind; }
    bool isExtensionSnappingType() const override;
    bool isExtensionOrEndPointOrQuadrantSnappingType() const override;
    bool canFindExtensions() const override;

protected:
    // The nearest target over the snapping points; kAngleSnap accepts any pixel distance.
    bool executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const override;
    using SnapAlgorithm::executeIMPL;
    // Each object's extensions, owned by the object and anchored on its edit surface.
    ExtensionList findExtensionsIMPL(SnapInfo const& info, ObjectList const& objects,
                                     Location3 const& at) const override;
    // The glyph of the kind with the indicator pen: end, mid and CAD points, centres, quadrants and objects.
    // Extension kinds are drawn by their extension, the angle and the grid by nothing.
    void drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const override;

private:
    SnapFilter mKind;
};
