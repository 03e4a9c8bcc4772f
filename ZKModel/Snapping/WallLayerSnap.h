#pragma once
// WallLayerSnap: one of the parallel lines a wall is drawn with, as snapping sees it: the wall's own line, the
// two outer surfaces and the two faces of its main (structural) layer. A snapping point that stands for no
// layer holds 0.

#include <cstdint>
#include <vector>

enum WallLayerSnap : std::int32_t
{
    kWallLineSnap = 0,            // the wall's own line
    kFirstSurfaceSnap = 1,        // the boundary before the first material layer
    kMainLayerFirstFaceSnap = 2,  // the boundary before the main layer
    kMainLayerSecondFaceSnap = 3, // the boundary after the main layer
    kSecondSurfaceSnap = 4,       // the last boundary: the surface on the other side
    kNoWallLayerSnap = kWallLineSnap
};

using WallLayerSnapList = std::vector<WallLayerSnap>;

// The faces of the main layer (2, 3): what framing tools snap to.
inline WallLayerSnapList const& mainLayerOnlySnaps()
{
    static const WallLayerSnapList layers{kMainLayerFirstFaceSnap, kMainLayerSecondFaceSnap};
    return layers;
}

// The two outer surfaces (1, 4): what finishing tools snap to.
inline WallLayerSnapList const& surfaceLayerOnlySnaps()
{
    static const WallLayerSnapList layers{kFirstSurfaceSnap, kSecondSurfaceSnap};
    return layers;
}

// What a wall answers through when it is snapped to by itself (2, 3, 1, 4): the main layer faces first.
inline WallLayerSnapList const& wallOwnLayerSnaps()
{
    static const WallLayerSnapList layers{kMainLayerFirstFaceSnap, kMainLayerSecondFaceSnap, kFirstSurfaceSnap,
                                          kSecondSurfaceSnap};
    return layers;
}
