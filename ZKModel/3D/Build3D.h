#pragma once
// Build3D: the builder through which an object puts its 3-D faces into a scene. It registers each face in the
// scene's face table, links it to the holder of the object's faces, gives it its object id, face type and
// surface id (which of the owner's materials it shows) and works out its material. While a scope object
// (holdTempTab, SurfaceMergeStackObject) records, the faces registered are also kept in a temporary table,
// which the scope hands to the scene's surface merge when it ends.
//
// Made on the stack for one build pass; owns nothing. Every access to the scene goes through the guard's
// lock, held only around that access.
//
// Face fields used: getOwnerNumber is the object id, getOwnerPart the surface id, getSurfaceId the face's
// index in the scene's face table, getMaterialFromDescription the own-material mark, getGlazing the glass
// mark, getOwnGlassMaterial the glass-material mark, getLayerGated the glass exclusion mark and
// getAlternatePart the second-material mark.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Face/FaceEnums.h"

class CADObject;
class Face;
class FaceInterface;
class FaceObject;
class Location3;
class MeshPatternHelper;
class MeshUVHelper;
class Plan3DGuard;
class genPlanInfo;
class location;
class Line;
class lobject;
class polyLine;
class pvector;
class pvector3f;

class Build3D
{
public:
    // Reads the scene's plan information under a shared lock.
    explicit Build3D(Plan3DGuard& guard);
    Build3D(const Build3D&) = delete;
    Build3D& operator=(const Build3D&) = delete;

    // ---- Registering faces
    // Registers the face: extent, owner link, face table entry and floor, the temporary table when recording,
    // the ids (type and surface id only when not 0), then the material when colour is set and the type is not
    // 0. A null face is ignored.
    void addFace(Face* face, std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId,
                 FaceInterface* owner, bool colour);
    // Registers the faces under one lock, without links, ids or materials. Null entries are skipped.
    void addFaces(const std::vector<Face*>& faces);
    // Sets the ids and, with colour, the material of a face without registering it.
    void setUpSurfaceMaterial(Face* face, std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId,
                              bool colour);

    // ---- Materials
    // The index of the owner's material that a face of the type shows.
    static std::int32_t genGetSurfObjectId(FaceEnums::Type type, const lobject* owner, std::int32_t surfaceId,
                                           bool secondMaterial);
    // The owner's own rule for the face first, then the face type.
    static std::int32_t getSurfObjectId(const Face& face, const lobject* owner);
    // The plan default material (0 to 42) that faces of the face's type take; -1 none.
    static int getSurfDefaultId(const Face& face);
    // Works out the face's material index.
    void colorSurface(Face& face);
    // Whether the face is window glass; with any set, the glass and glass-material marks are not looked at.
    static bool isWindowGlass(const Face& face, bool any);

    // ---- Surface makers (heights in model units; edge i runs from point i to point i + 1, the last to 0)
    // A face of the points (reversed on request); without flags every edge is drawn, else a non-zero flag
    // draws its edge.
    Face* makeGenSurf(const Location3 points[], const std::int16_t edgeFlags[], std::int32_t count, bool reverse,
                      std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId, FaceInterface* owner,
                      bool colour);
    // A cap of plan points at height z (at most 80 points), sloped along the slope line when one is given:
    // the height rises by its vector length per unit of run along it.
    Face* makeHorizSurface(const location points[], double z, std::int32_t count, bool reverse,
                           std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId,
                           const pvector* slopeLine, FaceInterface* owner);
    // The vertical sides of a point list from bottom to top, with optional caps. Flags: 1 bottom cap, 2 top cap,
    // 4 rotate the side textures, 0x10 slope the bottom, 0x20 slope the top along the slope line. surfaceIds
    // may be null, else one entry per face in the order sides, closing side, bottom, top (the top shares the
    // next entry without consuming it).
    void polyVertSurface(const location points[], std::int32_t count, double bottom, double top, bool close,
                         std::int16_t flags, std::int32_t objectId, FaceEnums::Type type,
                         const std::int32_t surfaceIds[], bool reverse, const pvector* slopeLine,
                         FaceInterface* owner);

    // ---- Surface makers on plan outlines (Build3DOutlineSurfaces.cpp). Every face made is also appended to
    // out when out is given, in creation order. Hidden edges (CADObject::kArcReplacedEdge) are never drawn.
    // Arcs are cut into facets of at most this angle:
    static const double kOutlineFacetAngle;
    // Faces of these types take the cabinet surface ids (top 8, bottom 9, rim by the cabinet's front).
    static bool isCabinetSurfaceType(int type);
    // Splits a planar face into convex faces: 0 when it is convex and stays, 1 when it was replaced by its
    // pieces (which take its ids, owner and properties) or removed because nothing was left of it. A face
    // whose first two vertices coincide has no frame and stays (0). The pieces are appended to pieces when
    // given.
    std::int16_t makeConvex3D(Face* face, std::vector<Face*>* pieces = nullptr);
    // The vertical band under an outline (a polyline, a single line or an arc) from top - depth to top: one
    // quad per visible edge, seams drawn between them except where arc facets continue each other smoothly.
    void polyLineRim(const CADObject* outline, FaceInterface* owner, FaceEnums::Type type, std::int32_t objectId,
                     double top, double depth, bool rotateTexture, std::vector<Face*>* out);
    // The top or bottom of a closed outline at z; rectangular notches bridged by a hidden edge become quads
    // of their own.
    void makePolySurf3D(const polyLine* outline, FaceInterface* owner, double z, std::int32_t objectId,
                        FaceEnums::Type type, std::int32_t surfaceId, bool reverse, std::vector<Face*>* out);
    // The top or bottom of an outline as convex faces (or as one face when convex is set), flat at z or on the
    // plane (its normal vector at a point on it) when the plane is not (nearly) vertical.
    void makePolySurf3D2(const polyLine* outline, FaceInterface* owner, double z, std::int32_t objectId,
                         FaceEnums::Type type, bool convex, std::int32_t surfaceId, bool reverse,
                         const pvector3f* plane, std::vector<Face*>* out);
    // A slab of an outline. Flags: 1 top, 2 bottom, 4 rotate the rim texture, 8 rim. Throws the null-pointer
    // exception for a null outline.
    void polyLineSurf(const polyLine* outline, FaceInterface* owner, FaceEnums::Type type, std::int32_t objectId,
                      double top, double depth, std::int16_t flags, std::vector<Face*>* out);

    // ---- Temporary face table
    // Appends the faces of the holder (and of its child objects that hold faces, in child order) to the
    // temporary table when the holder's include test allows it; the scene is not touched.
    void addTemporaryFaces(FaceObject& holder);
    bool isRecording() const { return recording; }
    void setRecording(bool value) { recording = value; }
    std::vector<Face*>& getTempTab() { return tempTab; }
    Plan3DGuard& getGuard() { return guard; }

    std::shared_ptr<MeshPatternHelper> getPatternHelper() const { return patternHelper; }
    void setPatternHelper(std::shared_ptr<MeshPatternHelper> helper) { patternHelper = std::move(helper); }
    std::shared_ptr<MeshUVHelper> getUVHelper() const { return uvHelper; }
    void setUVHelper(std::shared_ptr<MeshUVHelper> helper) { uvHelper = std::move(helper); }

private:
    void registerInScene(const std::vector<Face*>& faces);
    void assignIds(Face& face, std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId, bool colour);
    bool applyGlassShortcut(Face& face);
    void applyOwnerMaterial(Face& face);
    void applyDefaultMaterial(Face& face);
    Face* makeSideQuad(const location& from, const location& to, double bottom, double top,
                       const pvector* bottomSlope, const pvector* topSlope, bool reverse, std::int32_t objectId,
                       FaceEnums::Type type, std::int32_t surfaceId, FaceInterface* owner, bool rotateTexture);
    Face* makeCap(const location points[], std::int32_t count, double z, bool reverse, std::int32_t objectId,
                  FaceEnums::Type type, std::int32_t surfaceId, const pvector* slopeLine, FaceInterface* owner);

    // Outline surface helpers (Build3DOutlineSurfaces.cpp).
    Face* makeRimQuad(const Line& edge, FaceInterface* owner, FaceEnums::Type type, std::int32_t objectId,
                      double bottom, double top, bool rotateTexture);
    void makeNotchQuad(const Line& p, const Line& h, const Line& n, const Line& nn,
                       FaceInterface* owner, double z, std::int32_t objectId, FaceEnums::Type type,
                       std::int32_t surfaceId, bool reverse, std::vector<Face*>* out);
    void removeFace(Face* face);

    Plan3DGuard& guard;
    genPlanInfo* planInformation = nullptr;
    bool recording = false;
    std::vector<Face*> tempTab;
    std::shared_ptr<MeshPatternHelper> patternHelper;
    std::shared_ptr<MeshUVHelper> uvHelper;
};
