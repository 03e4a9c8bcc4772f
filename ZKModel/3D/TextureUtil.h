#pragma once
// TextureUtil: texture coordinates of the faces of the 3-D scene: the wood-grain mapping of beams and boards,
// the default coordinates of one face, coordinates that run on across smoothly joined faces (so that a
// texture continues over curved or folded surfaces without jumps), smoothed vertex normals, and the
// coordinates written for export.
//
// Faces are given as a list; a face's adjacency entries (the neighbour across each edge, -1 none) index
// that list. Coordinates computed for smooth regions are stored in each face's texture record as model
// lengths, with the face's texture-done and transform-done marks.

#include <vector>

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/xyzCoord.h"

class Face;
class matDesc;
class openglCoord;
class pvector3f;

// What the texture code asks of the document the faces belong to.
class TextureDocument
{
public:
    // The material description a face shows; null when it has none.
    virtual const matDesc* getFaceMaterialDescription(const Face& face) const = 0;
    // Whether the document has general plan information.
    virtual bool hasPlanInformation() const = 0;
    // Whether the plan option that switches the wood-grain mapping off is set.
    virtual bool isWoodGrainMappingOff() const = 0;
    // The material's texture repeat sizes in model units, as the plan information gives them.
    virtual double getTextureXScale(const matDesc& material) const = 0;
    virtual double getTextureYScale(const matDesc& material) const = 0;

protected:
    TextureDocument() = default;
    TextureDocument(const TextureDocument&) = default;
    TextureDocument& operator=(const TextureDocument&) = default;
    ~TextureDocument() = default;
};

class TextureUtil
{
public:
    // A texture size below this counts as none.
    static constexpr double kSmallestSize = 1.0;
    static constexpr double kSizeInstead = 20.0;
    // How far propagation runs from the face it starts at.
    static constexpr int kMaximumDepth = 500;
    // How many faces a smoothed normal gathers on each side of a vertex.
    static constexpr int kMaximumNormalFaces = 20;

    // Lays the texture along the grain: the given direction, else the longer of the first two edges of the
    // faces. Nothing happens when the document switches the wood-grain mapping off.
    static void textureMapWoodBeam(std::vector<Face*>& faces, const pvector3f* grain, const TextureDocument* document);
    // The face's own coordinates (material angle and offsets applied) into coords, one per vertex. Always true.
    static bool static_set_default_texture_coords_for_surf(const TextureDocument& document, Face& face,
                                                           openglCoord* coords);
    // The face's coordinates, run on to its smooth neighbours of the same material when the face is smooth;
    // a size below 1 on a smooth face makes the whole region span 0 to 1 on that axis. False when a face of
    // the region has no stored texture information. `rotated` does not change the result.
    static bool static_set_texture_coords_for_surf(const std::vector<Face*>& faces, const TextureDocument& document,
                                                   Face& face, openglCoord* coords, const tPoint<double>& size,
                                                   bool rotated);
    // The neighbour of a smooth face across the edge; null when there is none.
    static Face* getAdjacentSurf(const Face* face, long edge, const std::vector<Face*>& faces);
    // The normal at the vertex averaged over the smooth faces around it (the face's own normal when more
    // than 20 would be gathered on one side); vertex -1 looks one way only.
    static xyzCoord getNormal(const Face* face, bool flip, int vertex, const std::vector<Face*>& faces);
    // One coordinate per vertex for export; `material` is set to the face's material description (null for
    // trees and faces without one).
    static std::vector<openglCoord> generateExportTextureCoords(Face& face, const matDesc*& material,
                                                                const TextureDocument& document,
                                                                const std::vector<Face*>& faces, bool textured);
};
