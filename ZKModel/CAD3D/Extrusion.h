#pragma once
// Extrusion: sweeps a plan profile (x, y pairs) along a 3-D path. The callers fill one on the stack (its members
// are public data), give it a profile (setProfile, makeTrimProfile) and call build(), which places one profile
// line per profile point and path segment: the path of that profile point along the segment.
//
// Three ways of placing the profile: the explicit build (frames and cut planes given per segment), the mitred
// build (per-point out or up vectors; the profile stays true to size in every segment and the segments meet on
// their bisector planes) and the transported build (the first frame carried along the path by rotation).
//
// The profile buffer, the path and the height offsets belong to the caller and must outlive the build.

#include <cstdint>
#include <vector>

#include "ZKCommon/Face/FaceEnums.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Geometry/vector3f.h"

class Build3D;
class ExtrusionSymbol;
class Face;
class FaceInterface;
class MoldingGeometry;
class Plane;
class TextureDocument;
class polyLine;

class Extrusion
{
public:
    // Built-in profiles used when a molding gives none; w is the height given, s the unit size sm_in.
    enum TrimType : std::int16_t
    {
        NoTrim = 0,
        FlatTrim = 1,          // c wide, t deep: c = max(w - s, 1.3 s), t = min(w, s)
        DeepRectangleTrim = 2, // s wide, w deep
        HighRectangleTrim = 3, // s wide, w high
        StripTrim = 4,         // a flat strip 10 long, open
        LTrim = 5              // an L when w > s, else as FlatTrim
    };

    // Values of faceMarks.
    static constexpr std::uint8_t kLowDetailCopy = 1;
    static constexpr std::uint8_t kDetailedCopy = 2;
    static constexpr std::uint8_t kDoubleSided = 4;
    static constexpr std::int16_t kNoMaterial = -32768;

    Extrusion();

    // Takes the caller's profile buffer and counts, then works out the low-detail box of large profiles.
    void setProfile(double* values, std::int32_t openCount, std::int32_t closedCount, bool reversed);
    // Fills the caller's buffer with the built-in profile of trim and takes it as the profile. Nothing happens
    // for NoTrim or a buffer of fewer than 8 values; a profile that does not fit leaves the profile empty.
    // Answers whether a profile was set.
    bool makeTrimProfile(double height, double* buffer, std::int16_t bufferSize, TrimType trim);

    // Fills the caller's buffer from the molding's profile outline (scaled to the width and height when
    // given, moved by the offset; flag: the outline keeps its position instead of standing on its bottom),
    // or takes the molding's symbol size, or falls back to the built-in trim. Nothing happens for a buffer of
    // fewer than 8 values. Answers whether a profile or symbol size was set.
    bool makeProfile(MoldingGeometry* molding, double height, double width, const vector& offset, std::int16_t flag,
                     double* buffer, std::int16_t bufferSize, TrimType trim);

    std::int32_t getlnum() const { return lnum; }
    std::int32_t getlnum2() const { return lnum2; }
    bool isValidFor3D() const { return lnum2 > 0 || symbol != nullptr; }

    // Places the profile lines along the path (nothing for fewer than 2 path points).
    void build();
    // The built line of profile point `point` along segment `segment`.
    pvector3f const& getProfileLine(std::int32_t segment, std::int32_t point) const;
    std::int32_t getBuiltSegmentCount() const { return static_cast<std::int32_t>(segments.size()); }
    // Adjusts the built lines of a rectangular frame path (jamb, sill, jamb, head): a non-zero headRaise lifts
    // the head lines and stretches the jambs up to them, a non-zero sillDrop (5 path points) lowers the sill
    // lines and stretches the jambs down. Profile points on the profile's y = 0 line stay as they are.
    void adjustSashAndDoorFrame(double headRaise, double sillDrop) const;

    // ---- Faces (ExtrusionSurfaces.cpp)
    // Builds and makes the faces. A profile with a low-detail box is built twice: once as the box (faces
    // marked as the low-detail copy) and once as itself (marked as the detailed copy). A null builder only
    // builds.
    void build3D(Build3D* builder);
    // Makes the faces of the lines built last; nothing for a null builder.
    void makeSurfaces(Build3D* builder);
    // The casing build: with extendEnds the path is extended by one point sideways of each end (to the left of
    // the end segments, to the right with flip) and built; otherwise both ends are capped. The caller's path
    // is neither written nor kept longer than the call.
    void makeCasingX(Build3D* builder, std::int16_t flip);
    // Repairs the built lines before faces are made: on an open path the first and last lines without length
    // are lengthened to the shortest line; every other line shorter than that is bridged, profile point by
    // profile point, by meeting its nearest longer neighbours before and after it (across the joint of a
    // closed path), which collapses the lines between them onto the meeting point.
    void repairDegenerateLines();

    // ---- Path
    Location3* l3 = nullptr;
    std::int32_t pointCount = 0;
    std::vector<vector3f> outVectors;
    std::vector<vector3f> upVectors;

    // ---- Explicit frames
    bool explicitFrames = false;
    std::vector<Vector3> segmentXAxes;
    std::vector<Vector3> segmentYAxes;
    std::vector<PVector3> cutPlanes;
    std::vector<PVector3> endPlanes[2];

    // ---- Profile
    double* profile = nullptr;
    std::int32_t lnum = 0;
    std::int32_t lnum2 = 0;
    std::vector<double> profileBox;

    // ---- Build options
    std::uint8_t extendEnds = 0;
    std::uint8_t closeTrim = 0;
    std::uint8_t forceMitre = 0;
    const double* heightOffsets = nullptr;
    double minimumHeight = 0.0;

    // ---- Faces
    std::uint8_t reverseFaces = 0;
    std::uint8_t noStartEdge = 0;
    std::uint8_t noEndEdge = 0;
    std::uint8_t startCap = 0;
    std::uint8_t endCap = 0;
    std::uint8_t noEndEdges = 0;
    std::uint8_t noLastProfileEdge = 0;
    std::uint8_t markEndEdges = 0;
    FaceEnums::Type faceType = FaceEnums::UndefinedType;
    std::int32_t objectId = 0;
    std::int32_t surfaceId = 0;
    std::int8_t moldingIndex = -1;
    std::uint8_t faceMarks = 0;
    std::int16_t materialIndex = kNoMaterial;
    FaceInterface* owner = nullptr;
    std::uint8_t invertRotation = 0;
    // Wood grain: every face takes texture axes along the longest profile line of its segment, unless the
    // document (when given) switches the wood-grain mapping off.
    std::uint8_t woodGrain = 0;
    const TextureDocument* grainDocument = nullptr;

    // ---- End trims: an end that meets a surface given as outlines in a plane (its origin and two axes). An
    // active trim switches that end's cap off and lengthens each line of the end segment, beyond that end, to
    // the farthest edge of the outlines ahead of it (seen in the plane; arcs count as their chords).
    struct EndTrim
    {
        bool active = false;
        Location3 origin;
        Vector3 xAxis;
        Vector3 yAxis;
        std::vector<const polyLine*> outlines;
    };
    EndTrim endTrims[2];

    // ---- Symbol repeated along the path instead of a profile (ExtrusionSymbolRepeats.cpp). Repeat modes:
    // 1 whole repeats with copies running past both ends, 2 whole repeats centred on each segment.
    static constexpr std::int32_t kOverrunRepeats = 1;
    static constexpr std::int32_t kCentredRepeats = 2;
    // Faces of one segment beyond which the user is warned (the copies are still made).
    static constexpr std::int64_t kManySymbolFaces = 76800;
    static constexpr long kManySymbolFacesWarning = 272032214;
    const ExtrusionSymbol* symbol = nullptr;
    std::int32_t repeatMode = kOverrunRepeats;
    // The places of the repeats along a segment of the length (distances of each copy's start from the
    // segment's start); a repeat is `repeatLength` long and `overrun` more copies run past each end in mode 1.
    std::vector<double> repeatPlaces(double segmentLength, double repeatLength, std::int32_t overrun) const;

    // ---- Symbol size set by makeProfile
    double symbolSize[2] = {1.0, 1.0};
    vector profileOffset;
    std::uint8_t symbolFlag = 0;

    // ---- Built lines: per segment, a pointer to its slice of lineStore
    std::vector<pvector3f*> segments;
    std::vector<pvector3f> lineStore;

private:
    bool builtMitred = false;

    struct Frame
    {
        Vector3 out;
        Vector3 up;
    };

    // ---- Faces (ExtrusionSurfaces.cpp)
    void makeExtrusionSurfaces(Build3D& builder);
    void makeCap(Build3D& builder, std::int32_t end);
    void makeSideFaces(Build3D& builder, std::int32_t segment, std::int32_t point);
    void finishFace(Face& face, std::int32_t segment, std::int32_t point) const;
    pvector3f grainOf(std::int32_t segment) const;
    void repairShortEndLines();
    void applyEndTrims();
    void trimEnd(std::int32_t end);
    bool isClosedPath() const;
    void bridgeCollapsedLines();
    std::int32_t bridgeAcross(std::int32_t segment, std::int32_t point, bool closed);
    pvector3f& builtLine(std::int32_t segment, std::int32_t point);
    Vector3 endFrameNormal(std::int32_t end) const;
    void buildBoxThenProfile(Build3D* builder);
    void makeSymbolSurfaces(Build3D& builder);
    // The planes that cut the copies of a segment: across the segment at both ends for centred repeats, the
    // mitre planes with the neighbouring segments for repeats that run past the ends; each faces the middle.
    std::vector<Plane> repeatCutPlanes(std::int32_t segment, bool closedPath) const;

    std::int32_t profilePointCount() const { return lnum2 / 2; }
    double profileX(std::int32_t point) const { return profile[2 * point]; }
    double profileY(std::int32_t point, std::int32_t pathPoint) const;
    Vector3 segmentVector(std::int32_t segment) const;
    void makeLineStorage();
    void discardLines();
    void setLine(std::int32_t segment, std::int32_t point, Location3 const& from, Location3 const& to);
    void finishProfile(bool reversed);

    bool usesMitredBuild() const;
    void buildExplicit();
    void buildMitred();
    void buildTransported();
    void applyStartPlanes(pvector3f& line) const;
    void applyEndPlanes(pvector3f& line) const;
    bool firstMitreFrame(Frame& frame) const;
    Frame innerMitreFrame(std::int32_t pathPoint) const;
    Frame lastMitreFrame() const;
    bool isLevel(std::int32_t segment) const;
    bool isUprightAndLonger(std::int32_t segment, double length) const;
    void moveRail(std::int32_t rail, std::int32_t firstJamb, std::int32_t secondJamb, double rise) const;
    static Frame completedFrame(vector3f const& out, vector3f const& up, Vector3 const& segment);
    static bool scaleAgainstSegment(Frame& frame, Vector3 const& segment);
};
