#pragma once
// IntersectionSnapAlgorithm: crosses the snap objects pairwise (each unordered pair once) and keeps the
// crossing nearest a snapping point that uses kIntersectionSnap, strictly within the snap distance. Crowded
// neighbourhoods (kMaxObjects candidates or more) are not searched at all.

#include "ZKModel/Snapping/SnapAlgorithm.h"

class IntersectionSnapAlgorithm : public SnapAlgorithm
{
public:
    static constexpr std::size_t kMaxObjects = 40;
    using ObjectIterator = ObjectList::const_iterator;

    std::unique_ptr<SnapAlgorithm> makeCopy() const override;
    SnapFilter getSnapFilter() const override { return kIntersectionSnap; }
    bool isExtensionSnappingType() const override { return false; }
    bool isExtensionOrEndPointOrQuadrantSnappingType() const override { return false; }
    bool canFindExtensions() const override { return false; }

    // Crosses one snap object with the others of [first, last); the nearest crossing strictly within the snap
    // distance wins (the first of equal ones).
    bool intersectWithOthers(SnapInfo const& info, SnapObject const& snap, ObjectIterator first, ObjectIterator last,
                             SnapToPoint& result) const;

protected:
    bool executeIMPL(SnapInfo const& info, ObjectList const& objects, SnapToPoint& result) const override;
    bool executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const override;
    ExtensionList findExtensionsIMPL(SnapInfo const& info, ObjectList const& objects,
                                     Location3 const& at) const override;
    // The X glyph with the indicator pen.
    void drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const override;

private:
    // Offers one crossing point to every snapping point of the kind; true when it improved on best.
    bool offerCrossing(SnapInfo const& info, SnapObject const& snap, SnapObject const& other, Location3 const& point,
                       double& best, SnapToPoint& result) const;
};
