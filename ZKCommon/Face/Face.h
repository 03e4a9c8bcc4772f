#pragma once
// Face: one planar polygon of an object's 3-D surface.
//
// Objects build their surfaces as faces; the 3-D scene triangulates them into meshes, and the elevation and
// hidden-line views project, sort, split and clip them. Besides its vertex loop a face carries its usage type,
// its owner (the holder of the object's faces), the object's floor and number, its material and shade, which
// edges are drawn as lines, which faces adjoin each edge, its texture and pattern coordinates, and two sets
// of derived data: the model normal and extents, and the loop projected into device space.
//
// Edge i runs from vertex i to vertex i + 1, the last edge back to vertex 0. The vertex, device-vertex and
// adjacency arrays always have one entry per vertex. The model normal is the opposite of the right-hand
// normal of the loop: seen from the side the normal points to, the loop runs clockwise.
//
// Edge visibility is one 32-bit word, bit i for edge i. Edges from 32 on have no bit of their own: they
// count as drawn unless the face is a platform floor.
//
// A face is a plain value type (no virtual operations). It is created with `new` by the code that builds an
// object's surfaces and deleted by whatever collects it; it announces itself to its owner when it is linked,
// copied with an owner, and destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Face/FaceEnums.h"
#include "ZKCommon/Face/splitLocs.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/vector3f.h"

class BoundingBox;
class FaceInterface;
class LayerOwner;
class Plane;
class SurfaceIdSource;
class adjacency_material_information;
class devTrans3;
struct FacePieceLoop;
class pvector;
class pvector3f;
class transform3;

class Face
{
public:
    // A face of n vertices at the origin, no owner, every other field at its initial value.
    explicit Face(unsigned n);
    // Copies every field, the owner link (the copy is announced to the owner), the device data and a deep
    // copy of the texture record.
    Face(Face const& other);
    // Takes the source's properties, edge bits, extents, normal, vertex loop, adjacency and texture record;
    // the device vertices are reset to the origin.
    Face& operator=(Face const& other);
    // Announces the removal to the owner.
    ~Face();

    // Links the face to a new owner: the old owner is told the face left it, the new one that the face is
    // linked to it. Linking to the present owner does nothing; null only unlinks.
    void link(FaceInterface* newOwner);
    FaceInterface* getOwner() const { return owner; }

    // Property groups taken from another face.
    // The eight usage flags, derivedCopy to alternatePart.
    void copyUsageProperties(Face const& source);
    // needsObjectBox, patternMirrored, the two view-kind flags and textureValid.
    void copyRenderInfoProperties(Face const& source);
    // The six surface-style flags, invisible to styleFlag5.
    void copyssbitsProperties(Face const& source);
    // What the face shows and belongs to: owner number and part, component layer, type, material and slot,
    // shade, the surface-style flags, floor, the usage flags from usageFlag3 on, glazing, the view-kind flags
    // and the owner link. derivedCopy, splitPiece and continuePattern are left alone.
    void copyProperties(Face const& source);
    // A copy of the source's texture record, or none when the source has none.
    void copyAdjacencyMaterialInformation(Face const& source);
    // Drops the texture record; the texture is no longer valid.
    void clearAdjacencyMaterialInformation();

    // The vertex loop.
    // Inserts p after vertex `after` (a negative `after` counts as 0; at or past the last vertex it appends)
    // with `adjacent` as the new edge's neighbour. Both halves of the split edge keep its visibility; the
    // texture coordinates get an interpolated vertex.
    void addVert(short after, Location3 const& p, std::int32_t adjacent);
    static void addVert(Face& face, short after, Location3 const& p, std::int32_t adjacent);
    // Appends p with adjacency 0.
    void addVert(Location3 const& p);
    // Removes vertex i; the edge that joins its neighbours keeps the data of the edge before it. A vertex
    // the face does not have is reported and nothing changes.
    void removeVertex(unsigned i);
    void clearVerts();
    // Replaces the loop with the source's vertices and adjacency (not its edge bits or texture record).
    void copyVerts(Face const& source);
    // Reverses the loop's direction, each edge keeping its own visibility and neighbour.
    void reverseSurface();
    // Reverses the loop and moves every vertex by the offset.
    void revSurface(vector3f const& offset);
    // Recomputes the model extents and normal from the vertices.
    void logExtSurface();
    // Widens the box by every vertex; the box is not reset first.
    void getBoundingBox(BoundingBox& box) const;

    unsigned getVertexCount() const { return static_cast<unsigned>(vertices.size()); }
    // The first vertex; null when the face has none.
    Location3* getVertices() { return vertices.empty() ? nullptr : vertices.data(); }
    Location3 const* getVertices() const { return vertices.empty() ? nullptr : vertices.data(); }
    std::vector<Location3> const& getVertexList() const { return vertices; }
    Location3 const& getVertex(unsigned i) const { return vertices.at(i); }
    // Sets one vertex; the caller runs logExtSurface once the loop is complete.
    void setVertex(unsigned i, Location3 const& p) { vertices.at(i) = p; }
    std::vector<Location3> const& getDeviceVertices() const { return deviceVertices; }
    std::vector<std::int32_t> const& getAdjacentSurfaces() const { return adjacentSurfaces; }
    void setAdjacentSurface(unsigned edge, std::int32_t surface) { adjacentSurfaces.at(edge) = surface; }

    // Type and usage.
    // "Face (<type name>)".
    std::string getType() const;
    bool isDoubleSurface() const;
    bool isMoldingSurface() const;
    static bool isWindowTreatmentSurfaceType(FaceEnums::Type type);
    // Whether faces of these types and normals join into one continuous surface.
    static bool getSurfaceMergeTypeHelper(int type1, int type2, vector3f const& normal1, vector3f const& normal2);
    // Whether the two faces are pieces of one face, or one is a piece of the other.
    bool isSameOriginalFace(Face const& other) const;
    // The face of the list across the given edge, with otherEdge set to the edge by which it names this face
    // (-1 when it does not); null with otherEdge -1 when there is none or the edge is not one of this face.
    Face* getAdjacentSurface(std::int32_t edge, std::vector<Face*> const& faces, std::int32_t& otherEdge) const;
    // Whether the owner is on a displayed layer; a face without owner is shown.
    bool showSurfaceLayer(LayerOwner const& layers) const;

    // Texture and pattern coordinates.
    // Sets the pattern coordinates, then the texture coordinates, of every vertex from the list, then drops
    // the texture coordinates if they cannot describe the face. A list shorter than the loop is reported and
    // changes nothing; entries past the loop are ignored.
    void setUVCoordinates(std::vector<location> const& uv);
    // The same from a texture frame (origin and unit direction): v runs along the frame, u across it in the
    // face's plane. The record is marked as set from a frame; no validation runs.
    void setUVCoordinates(pvector3f const& frame);
    // Clears the texture flags when two distinct consecutive vertices share one texture coordinate.
    void validateMeaningfulUVCoordinates();
    // Rescales the texture coordinates to run from 0 to 1 in the chosen directions.
    void stretchTextureToFit(bool inU, bool inV);
    // The record, made when missing, with room for every vertex of the loop.
    adjacency_material_information& ensureAdjacencyMaterialInformation();
    adjacency_material_information* getAdjacencyMaterialInformation() { return adjacencyMaterialInformation.get(); }
    adjacency_material_information const* getAdjacencyMaterialInformation() const
    {
        return adjacencyMaterialInformation.get();
    }

    // Fields.
    FaceEnums::Type getFaceType() const { return type; }
    void setFaceType(FaceEnums::Type value) { type = value; }
    std::uint8_t getShadeIndex() const { return shadeIndex; }
    void setShadeIndex(std::uint8_t value) { shadeIndex = value; }
    std::uint8_t getCutEdge() const { return cutEdge; }
    void setCutEdge(std::uint8_t value) { cutEdge = value; }
    std::uint8_t getComponentLayer() const { return componentLayer; }
    void setComponentLayer(std::uint8_t value) { componentLayer = value; }
    std::uint8_t getDeviceStamp() const { return deviceStamp; }
    void setDeviceStamp(std::uint8_t value) { deviceStamp = value; }

    bool getInvisible() const { return invisible; }
    void setInvisible(bool value) { invisible = value; }
    bool getStyleFlag1() const { return styleFlag1; }
    void setStyleFlag1(bool value) { styleFlag1 = value; }
    bool getStyleFlag2() const { return styleFlag2; }
    void setStyleFlag2(bool value) { styleFlag2 = value; }
    bool getLayerGated() const { return layerGated; }
    void setLayerGated(bool value) { layerGated = value; }
    bool getOwnGlassMaterial() const { return ownGlassMaterial; }
    void setOwnGlassMaterial(bool value) { ownGlassMaterial = value; }
    bool getStyleFlag5() const { return styleFlag5; }
    void setStyleFlag5(bool value) { styleFlag5 = value; }
    bool getMaterialFromDescription() const { return materialFromDescription; }
    void setMaterialFromDescription(bool value) { materialFromDescription = value; }

    bool getDerivedCopy() const { return derivedCopy; }
    void setDerivedCopy(bool value) { derivedCopy = value; }
    bool getSplitPiece() const { return splitPiece; }
    void setSplitPiece(bool value) { splitPiece = value; }
    bool getContinuePattern() const { return continuePattern; }
    void setContinuePattern(bool value) { continuePattern = value; }
    bool getUsageFlag3() const { return usageFlag3; }
    void setUsageFlag3(bool value) { usageFlag3 = value; }
    bool getUsageFlag4() const { return usageFlag4; }
    void setUsageFlag4(bool value) { usageFlag4 = value; }
    bool getDoubleSided() const { return doubleSided; }
    void setDoubleSided(bool value) { doubleSided = value; }
    bool getUsageFlag6() const { return usageFlag6; }
    void setUsageFlag6(bool value) { usageFlag6 = value; }
    bool getAlternatePart() const { return alternatePart; }
    void setAlternatePart(bool value) { alternatePart = value; }

    bool getGlazing() const { return glazing; }
    void setGlazing(bool value) { glazing = value; }
    bool getNeedsObjectBox() const { return needsObjectBox; }
    void setNeedsObjectBox(bool value) { needsObjectBox = value; }
    bool getHasTextureCoordinates() const { return hasTextureCoordinates; }
    void setHasTextureCoordinates(bool value) { hasTextureCoordinates = value; }
    bool getTextureCoordinatesKept() const { return textureCoordinatesKept; }
    void setTextureCoordinatesKept(bool value) { textureCoordinatesKept = value; }
    bool getPatternCalculated() const { return patternCalculated; }
    void setPatternCalculated(bool value) { patternCalculated = value; }
    bool getPatternMirrored() const { return patternMirrored; }
    void setPatternMirrored(bool value) { patternMirrored = value; }
    bool getHideInViewKind1() const { return hideInViewKind1; }
    void setHideInViewKind1(bool value) { hideInViewKind1 = value; }
    bool getHideInViewKind2() const { return hideInViewKind2; }
    void setHideInViewKind2(bool value) { hideInViewKind2 = value; }
    // Whether the texture record's information is meaningful (never while the face has no record).
    bool getTextureValid() const { return textureValid; }
    void setTextureValid(bool value) { textureValid = value; }

    // The face is one facet of a smoothly curved surface: lighting and texturing run on across its
    // neighbours (the adjacency entries).
    bool getSmooth() const { return smooth; }
    void setSmooth(bool value) { smooth = value; }
    // The texture runs turned by a quarter turn on this face.
    bool getRotateTexture() const { return rotateTexture; }
    void setRotateTexture(bool value) { rotateTexture = value; }
    // The texture coordinates were run on to this face from a smooth neighbour (stored in the texture record).
    bool getTextureDone() const { return textureDone; }
    void setTextureDone(bool value) { textureDone = value; }
    // The material's texture offsets and angle have been applied to the stored texture coordinates.
    bool getTransformDone() const { return transformDone; }
    void setTransformDone(bool value) { transformDone = value; }
    // The texture is stretched to fit the face on an axis whose texture size is 0.
    bool getStretchTexture() const { return stretchTexture; }
    void setStretchTexture(bool value) { stretchTexture = value; }
    // The molding profile the face belongs to; -1 none.
    std::int8_t getMoldingIndex() const { return moldingIndex; }
    void setMoldingIndex(std::int8_t value) { moldingIndex = value; }

    std::int16_t getMaterialSlot() const { return materialSlot; }
    void setMaterialSlot(std::int16_t value) { materialSlot = value; }
    std::int16_t getMaterial() const { return material; }
    void setMaterial(std::int16_t value) { material = value; }
    std::int32_t getSurfaceId() const { return surfaceId; }
    void setSurfaceId(std::int32_t value) { surfaceId = value; }
    std::int32_t getOwnerNumber() const { return ownerNumber; }
    void setOwnerNumber(std::int32_t value) { ownerNumber = value; }
    std::int32_t getOwnerPart() const { return ownerPart; }
    void setOwnerPart(std::int32_t value) { ownerPart = value; }
    std::int32_t getFloor() const { return floor; }
    void setFloor(std::int32_t value) { floor = value; }
    std::uint32_t getVisibleEdges() const { return visibleEdges; }
    void setVisibleEdges(std::uint32_t value) { visibleEdges = value; }
    // Whether edge i is drawn as a line (edges from 32 on: unless the face is a platform floor).
    bool isEdgeVisible(unsigned edge) const;

    // Model-space questions (geometry of the vertex loop and the model normal).
    // Whether p lies on the side the normal points away from.
    bool isBehind(Location3 const& p) const;
    // Whether the line runs parallel to the face's plane.
    bool isParallel(pvector3f const& line) const;
    bool areNormalsSignificantlyDifferent(Face const& other) const;
    // The length of the closed loop.
    double perimeter() const;
    // How far the loop leaves the plane through vertex 0 (spread of the distances along the normal).
    double checkTwist() const;
    // Whether some three vertices are not collinear.
    bool isFaceSignificant() const;
    // False when the longest edge is more than ten times the shortest.
    bool isFaceWellConditionedForSplitting() const;
    // Whether another version of this face (its loop possibly starting elsewhere) has moved.
    bool isSplitSignificantlyDifferent(Face const& other) const;
    // A horizontal vector along the face: the plan difference of the first two vertices more than 0.001 apart.
    vector3f makePlanVect() const;
    // Whether the ray hits the face; distance along the ray and hit point are written when not null. The
    // inside test counts crossings of the projected loop and so answers for convex faces only: a line that
    // crosses the boundary more than once on one side of the hit is taken as a miss.
    bool rayIntersect(pvector3f const& ray, double* distance, Location3* hit) const;
    // The two points where the plane (point and normal) cuts the boundary.
    bool planeIntersect(pvector3f const& plane, Location3* first, Location3* second) const;

    // Transforms. move3, moveUp and concentricResize3D leave the extents and normal to logExtSurface.
    void move3(vector3f const& offset);
    void moveUp(double distance);
    void transformVertices(transform3 const& t);
    void rotateSurf(pvector3f const& axis, double degrees);
    // Turns the face about the vertical through its plan centre to face along the view direction. Mode 2
    // turns this face and returns it; any other mode returns a turned copy (owned by the caller) without
    // device data, id, texture record or adjacency.
    Face* rotateSurface(pvector const& viewDirection, short mode);
    Face* rotateSurface(short mode, devTrans3 const& view);
    // Moves every vertex outward along its corner's bisector (a positive distance grows a convex face).
    void concentricResize3D(double distance);

    // Device space: the loop projected by a view, with its normal, extents and the view's stamp.
    void transSurface(devTrans3 const& view, transform3 const& t);
    void surfaceSetup();
    void computeDeviceNormal();
    // Projects through the view's matrix unless the stamp says the device data is current. Vertices at or
    // behind the eye of a perspective view make the box unbounded (some in front) or empty (none in front).
    void computeDeviceExtents(devTrans3 const& view);
    Location3 devPointOnFace(location const& p) const;
    bool trivialRejectDevLocation(Location3 const& p) const;
    // Whether the device point lies strictly inside the projected loop.
    bool isLoc3In(Location3 const& p) const;
    bool isHiddenByRect(tRect<double> const& r) const;
    bool isClippedByRect(tRect<double> const& r) const;
    bool isFaceInDeviceRect(tRect<double> const& r, double margin) const;
    // A rectangle inside the projected face; answers its area (negative when the corners enclose none).
    double getContainedRect(tRect<double>& out) const;
    double projectedArea() const;
    // Whether the other face hides this one completely.
    bool isHiddenBySurface(Face const& other) const;

    // Splitting and clipping by the plane of another face.
    // The points where other's plane crosses this face's boundary, in pairs; 0 when there is no cut or more
    // points than capacity.
    short getSplitLocs(Face const& other, splitLocs* out, short capacity) const;
    // The piece bounded by this face's loop from startLoc (on edge start) to endLoc and closed along the cut;
    // null when degenerate. extra, when given, points at two locations along the cut.
    Face* halfSurface(short start, short end, Location3 const& startLoc, Location3 const& endLoc, short startKind,
                      short endKind, Location3 const* extra, short mode, SurfaceIdSource const* scene) const;
    // Splits this face in two by other's plane; flags bit 0: first piece only, bit 1: pieces keep adjacency.
    Face* clipSurfacePart(Face const& other, Face** second, short& side, short flags) const;
    // Keeps the part on the positive side of the plane; false when nothing is left.
    bool clipSurfaceAgainstPlane(Plane const& plane);
    bool clipSurfaceAgainstPlanes(std::vector<Plane> const& planes);

    vector3f const& getNormal() const { return normal; }
    void setNormal(vector3f const& value) { normal = value; }
    Vector3 const& getDeviceNormal() const { return deviceNormal; }
    Location3 const& getDeviceMax() const { return deviceMax; }
    Location3 const& getDeviceMin() const { return deviceMin; }
    // The model extents, each coordinate multiplied by 8.
    Location3 const& getModelMax() const { return modelMax; }
    Location3 const& getModelMin() const { return modelMin; }

private:
    friend class FaceInterface;

    void clearDeviceData();
    void markRotated();
    double signedDistance(Location3 const& p) const;
    void collectPiecePoint(FacePieceLoop& piece, unsigned edge, Location3 const& p) const;
    Face* makePiece(FacePieceLoop const& piece, short mode, SurfaceIdSource const* scene) const;
    void takeCutPieceProperties(Face& piece) const;

    void insertVertex(unsigned position, Location3 const& p, std::int32_t adjacent);
    void interpolateTextureVertex(unsigned position, Location3 const& p);
    void reverseEdgeData();
    unsigned textureVertexCount() const;
    void setPatternCoordinates(std::vector<location> const& uv);
    void setTextureCoordinates(std::vector<location> const& uv);

    std::vector<Location3> vertices;
    FaceInterface* owner = nullptr;
    FaceEnums::Type type = FaceEnums::UndefinedType;
    std::uint8_t shadeIndex = 0;
    std::uint8_t cutEdge = 255;
    std::uint8_t componentLayer = 0;
    std::uint8_t deviceStamp = 0;
    bool invisible = false;
    bool styleFlag1 = true;
    bool styleFlag2 = false;
    bool layerGated = false;
    bool ownGlassMaterial = false;
    bool styleFlag5 = false;
    bool materialFromDescription = false;
    bool derivedCopy = false;
    bool splitPiece = false;
    bool continuePattern = false;
    bool usageFlag3 = false;
    bool usageFlag4 = false;
    bool doubleSided = false;
    bool usageFlag6 = false;
    bool alternatePart = false;
    bool glazing = false;
    bool needsObjectBox = true;
    bool hasTextureCoordinates = false;
    bool textureCoordinatesKept = false;
    bool patternCalculated = false;
    bool patternMirrored = false;
    bool hideInViewKind1 = false;
    bool hideInViewKind2 = false;
    bool textureValid = false;
    bool smooth = false;
    bool rotateTexture = false;
    bool textureDone = false;
    bool transformDone = false;
    bool stretchTexture = false;
    std::int8_t moldingIndex = 0;
    std::int16_t materialSlot = -1;
    std::int16_t material = -32768;
    std::int32_t surfaceId = -1;
    std::int32_t ownerNumber = -1;
    std::int32_t ownerPart = 0;
    std::int32_t floor = 0;
    std::uint32_t visibleEdges = 0;
    vector3f normal;
    Vector3 deviceNormal;
    Location3 deviceMax;
    Location3 deviceMin;
    Location3 modelMax;
    Location3 modelMin;
    std::unique_ptr<adjacency_material_information> adjacencyMaterialInformation;
    std::vector<Location3> deviceVertices;
    std::vector<std::int32_t> adjacentSurfaces;
};

// Warns (once per call) that a piece cut from a wall face has more edges than the visibility word holds.
void surfaceEdgeOverFlow(Face const* face);
