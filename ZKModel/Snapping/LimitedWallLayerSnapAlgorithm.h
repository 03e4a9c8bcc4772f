#pragma once
// LimitedWallLayerSnapAlgorithm: wraps any algorithm so that it sees walls only through a chosen list of
// their layer lines (the main layer for framing tools, the surfaces for finishing tools). Each wall among
// the candidates is replaced for the call by a temporary WallLayerSnapObject; in what comes back, the
// temporaries are named by their walls again. Every other snap object reaches the wrapped algorithm
// unchanged. The wrapper answers the wrapped algorithm's kind, so wrapping changes no priority.

#include <memory>

#include "ZKModel/Snapping/SnapAlgorithm.h"
#include "ZKModel/Snapping/WallLayerSnap.h"

class LimitedWallLayerSnapAlgorithm : public SnapAlgorithm
{
public:
    LimitedWallLayerSnapAlgorithm(std::unique_ptr<SnapAlgorithm> wrapped, WallLayerSnapList const& layers);
    // The wrapped algorithm is copied with makeCopy.
    LimitedWallLayerSnapAlgorithm(LimitedWallLayerSnapAlgorithm const& other);
    LimitedWallLayerSnapAlgorithm& operator=(LimitedWallLayerSnapAlgorithm const&) = delete;

    std::unique_ptr<SnapAlgorithm> makeCopy() const override;
    SnapFilter getSnapFilter() const override;
    bool isExtensionSnappingType() const override;
    bool isExtensionOrEndPointOrQuadrantSnappingType() const override;
    bool canFindExtensions() const override;

    WallLayerSnapList const& getLayers() const { return mLayers; }
    // Null only while the wrapper is being set up.
    SnapAlgorithm const* getWrappedAlgorithm() const { return mSnapAlgorithm.get(); }

    // The kinds that snap to wall lines: end point, mid point, quadrant, angle-line intersection,
    // intersection and object.
    static bool filterAppliesToWallLayers(SnapFilter const& kind);
    // Wraps, in place and in list order, every algorithm whose kind applies to wall layers, whatever its class;
    // wrapping twice nests the wrappers.
    static void replaceGenericSnapAlgorithmsWithLimitedAlgorithms(SnapAlgorithmList& algorithms,
                                                                  WallLayerSnapList const& layers);
    static void replaceGenericSnapAlgorithmsWithMainLayerOnly(SnapAlgorithmList& algorithms);
    static void replaceGenericSnapAlgorithmsWithSurfaceLayerOnly(SnapAlgorithmList& algorithms);

protected:
    bool executeIMPL(SnapInfo const& info, ObjectList const& objects, SnapToPoint& result) const override;
    bool executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const override;
    ExtensionList findExtensionsIMPL(SnapInfo const& info, ObjectList const& objects,
                                     Location3 const& at) const override;
    void drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const override;

private:
    // The wrapped algorithm; throws the null-pointer error with the line of the asking operation when unset.
    SnapAlgorithm const& wrapped(unsigned line) const;

    WallLayerSnapList mLayers;
    std::unique_ptr<SnapAlgorithm> mSnapAlgorithm;
};
