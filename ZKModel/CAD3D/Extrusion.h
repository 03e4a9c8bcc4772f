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

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Geometry/vector3f.h"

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

    Extrusion();

    // Takes the caller's profile buffer and counts, then works out the low-detail box of large profiles.
    void setProfile(double* values, std::int32_t openCount, std::int32_t closedCount, bool reversed);
    // Fills the caller's buffer with the built-in profile of trim and takes it as the profile. Nothing happens
    // for NoTrim or a buffer of fewer than 8 values; a profile that does not fit leaves the profile empty.
    // Answers whether a profile was set.
    bool makeTrimProfile(double height, double* buffer, std::int16_t bufferSize, TrimType trim);

    std::int32_t getlnum() const { return lnum; }
    std::int32_t getlnum2() const { return lnum2; }
    bool isValidFor3D() const { return lnum2 > 0; }

    // Places the profile lines along the path (nothing for fewer than 2 path points).
    void build();
    // The built line of profile point `point` along segment `segment`.
    pvector3f const& getProfileLine(std::int32_t segment, std::int32_t point) const;
    std::int32_t getBuiltSegmentCount() const { return static_cast<std::int32_t>(segments.size()); }
    // Adjusts the built lines of a rectangular frame path (jamb, sill, jamb, head): a non-zero headRaise lifts
    // the head lines and stretches the jambs up to them, a non-zero sillDrop (5 path points) lowers the sill
    // lines and stretches the jambs down. Profile points on the profile's y = 0 line stay as they are.
    void adjustSashAndDoorFrame(double headRaise, double sillDrop) const;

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

    // ---- Built lines: per segment, a pointer to its slice of lineStore
    std::vector<pvector3f*> segments;
    std::vector<pvector3f> lineStore;

private:
    struct Frame
    {
        Vector3 out;
        Vector3 up;
    };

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
