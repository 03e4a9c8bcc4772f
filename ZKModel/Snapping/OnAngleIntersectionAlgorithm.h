#pragma once
// OnAngleIntersectionAlgorithm: crosses the angle lines through the start point of the current edit with the
// snap objects. The snapping points must use kIntersectionSnap for a crossing to count.

#include <array>
#include <memory>

#include "ZKModel/Snapping/SnapAlgorithm.h"

class OnAngleIntersectionAlgorithm : public SnapAlgorithm
{
public:
    using AngleLine = std::shared_ptr<SnappingExtension>;

    // Either line may be empty; copies share the lines.
    OnAngleIntersectionAlgorithm(AngleLine const& first, AngleLine const& second);

    std::unique_ptr<SnapAlgorithm> makeCopy() const override;
    SnapFilter getSnapFilter() const override { return kOnAngleIntersectionSnap; }
    bool isExtensionSnappingType() const override { return false; }
    bool isExtensionOrEndPointOrQuadrantSnappingType() const override { return false; }
    bool canFindExtensions() const override { return false; }

protected:
    bool executeIMPL(SnapInfo const& info, ObjectList const& objects, SnapToPoint& result) const override;
    bool executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const override;
    ExtensionList findExtensionsIMPL(SnapInfo const& info, ObjectList const& objects,
                                     Location3 const& at) const override;
    // What an intersection draws: the X glyph with the indicator pen.
    void drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const override;

private:
    std::array<AngleLine, 2> mLines;
};
