#pragma once
// WallLayerSnapObject: a wall seen by snapping through a chosen list of its layer lines (its own line, the
// faces of its main layer, its surfaces). Each question builds the layer lines afresh from the definition
// the wall shows, one at a time in list order, attaches each to the CAD drawing of the wall's plan so that it
// answers like a drawn line, and throws it away. A wall without a plan answers nothing.
//
// Made for the length of one snapping call (by LimitedWallLayerSnapAlgorithm, or by a wall answering for
// itself) and always owned by a std::shared_ptr. It keeps its own copy of the layer list, so it never reads
// a list its creator has already dropped.

#include <functional>
#include <memory>

#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/Snapping/WallLayerSnap.h"

class Line;
class WallDLLInterface;

class WallLayerSnapObject : public SnapObject, public std::enable_shared_from_this<WallLayerSnapObject>
{
public:
    WallLayerSnapObject(WallDLLInterface const& wall, WallLayerSnapList const& layers);

    // The wall's plan: the plan of the wall's own snap object; null when it has none.
    basePlan* getBasePlanPtr() const override;
    std::weak_ptr<SnapObject const> getWeakPtr() const override;

    // The nearest target in device pixels over the layer lines; on equal distances the earlier layer wins.
    std::optional<Location3> getSnapToPoint3D(SnapProjectionAlgorithm const& projection, double tolerance,
                                              SnapFilter kind, Location3 const& from) const override;
    // The first layer line that offers extensions at the point; they are owned by this object.
    ExtensionList getSnapExtensions3D(SnapProjectionAlgorithm const& projection, SnapFilter kind,
                                      Location3 const& from) const override;
    // The crossings of every layer line with the other object, in layer order.
    void intersectWithObject(SnapObject const& other, std::vector<location>& out) const override;
    void intersectWithCADObject(CADObject const& other, std::vector<location>& out) const override;

    WallDLLInterface const& getWall() const { return *mWall; }
    // The wall as a snap object of its own; null when the wall is not one.
    SnapObject const* getWallSnapObject() const;
    WallLayerSnapList const& getLayers() const { return mLayers; }

    // A wall among snap objects: the snap object as a wall, or null.
    static WallDLLInterface const* asWall(SnapObject const& object);

private:
    using LayerLineVisitor = std::function<void(Line const&)>;

    // The wall's edit surface (that of its own snap object).
    Surface makeSnapEditSurfaceIMPL() const override;
    // The layer line of the displayed definition, attached to the plan's drawing; null when there is none.
    std::unique_ptr<Line> makeLayerLine(WallLayerSnap layer) const;
    // Builds each layer line in list order, hands it to the visitor and deletes it; nothing without a plan.
    void forEachLayerLine(LayerLineVisitor const& visit) const;

    WallDLLInterface const* mWall;
    WallLayerSnapList mLayers;
};
