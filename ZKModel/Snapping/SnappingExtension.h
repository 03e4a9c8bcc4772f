#pragma once
// SnappingExtension: a temporary snap object that continues a feature of a real object (rays through one of
// its points, a circle around a point, the angle lines of a drawing tool) so that the cursor can snap onto it
// and the intersection algorithms can cross it with real objects. Always owned by a std::shared_ptr: its weak
// reference comes from that ownership (asking it of an extension not so owned throws std::bad_weak_ptr).
//
// The anchor is the point the extension goes through, on the surface of the object that offered it.

#include <memory>

#include "ZKModel/Shape/PointOnSurface.h"
#include "ZKModel/Snapping/SnapObject.h"

class SnappingExtension : public SnapObject, public std::enable_shared_from_this<SnappingExtension>
{
public:
    ~SnappingExtension() override;

    // The owner's plan; null without owner.
    basePlan* getBasePlanPtr() const override;
    std::weak_ptr<SnapObject const> getWeakPtr() const override;
    // Extensions offer no extensions.
    ExtensionList getSnapExtensions3D(SnapProjectionAlgorithm const& projection, SnapFilter kind,
                                      Location3 const& from) const override;

    SnapObject const* getOwner() const { return mOwner; }
    void setOwner(SnapObject const* owner) { mOwner = owner; }
    PointOnSurface& getAnchor() { return mAnchor; }
    PointOnSurface const& getAnchor() const { return mAnchor; }
    // The anchor's parts; an empty surface, the origin and (0, 0) while the anchor is not valid.
    Surface const& getAnchorSurface() const;
    Location3 const& getAnchorPoint3D() const;
    location const& getAnchorParametric() const;

    // The snap onto the extension: the glyph of extension kinds at the target and, for perpendicular kinds,
    // a right-angle mark at the anchor, both with the solid extension pen; then the line from the target to
    // the anchor in XOR mode, so that drawing it again removes it.
    void drawSnap(drawingContext& dc, genTrans const& view, SnapFilter kind,
                  location const& deviceTarget) const override;
    // The anchor ring, with the solid extension pen.
    void drawSnapIndicator(drawingContext& dc, genTrans const& view) const;
    // The whole extension, in the pen and line style the caller selected; nothing by default.
    virtual void drawExtension(drawingContext& dc, genTrans const& view) const;

protected:
    SnappingExtension();
    SnappingExtension(SnappingExtension const& other);

private:
    // A copy of the anchor's surface.
    Surface makeSnapEditSurfaceIMPL() const override;

    PointOnSurface mAnchor;
    SnapObject const* mOwner = nullptr;
};
