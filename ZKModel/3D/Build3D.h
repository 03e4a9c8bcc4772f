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

class Face;
class FaceInterface;
class Location3;
class MeshPatternHelper;
class MeshUVHelper;
class Plan3DGuard;
class genPlanInfo;
class location;
class lobject;
class pvector;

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

    // ---- Temporary face table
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

    Plan3DGuard& guard;
    genPlanInfo* planInformation = nullptr;
    bool recording = false;
    std::vector<Face*> tempTab;
    std::shared_ptr<MeshPatternHelper> patternHelper;
    std::shared_ptr<MeshUVHelper> uvHelper;
};
