#pragma once
// The ribs of a curved roof plane, as its curve data keeps them.
//
// rCurveBound is one rib: the profile point it was made from (dist, height), the stretch of the baseline it
// spans (range), the 3-D rib itself (sectionLine), the plane of the facet that follows it (normal and
// segmentD) and the outlines that lie in that facet (pieces, owned; an entry may be null). rCurveHolder
// groups four of them, addressed 0 to 3 by the curve data. What the ribs mean is the curve data's business;
// these records only keep, copy, transform and stream them.
//
// Record of a bound: dist, height, range[0], range[1] (doubles); sectionLine (PVector3: vector, then start);
// normal (Vector3); segmentD (double); int32 count of pieces; per piece a presence byte (1 or 0) and, when
// present, the polyline's whole object record with its header. Streams before version 1777 carry an unused
// int32 after the range; before 1306 the rib and normal are in single-precision form.
//
// Record of a holder: the four bound records. Before version 1475 only bounds 1 to 3 are stored and bound 0
// is a copy of bound 1; versions 1421 to 1506 carry one more bound record, which is skipped.

#include <array>
#include <cstddef>
#include <vector>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"

class baseIOStream;
class managedDocument;
class polyLine;
class pvector;

struct rCurveBound
{
    // The first versions with doubles for the rib and normal, and without the unused int32.
    static constexpr int kDoubleRibVersion = 1306;
    static constexpr int kNoSpareIntVersion = 1777;

    double dist = 0.0;
    double height = 0.0;
    double range[2] = {0.0, 0.0};
    PVector3 sectionLine{Location3(0.0, 0.0, 0.0), Vector3(0.0, 0.0, 0.0)};
    Vector3 normal{0.0, 0.0, 0.0};
    double segmentD = 0.0;
    std::vector<polyLine*> pieces;

    rCurveBound() = default;
    rCurveBound(const rCurveBound& source);
    rCurveBound& operator=(const rCurveBound& source);
    ~rCurveBound();

    // Copies the numbers and replaces the pieces by copies of the source's pieces (null entries dropped).
    void assign(const rCurveBound& source);
    // segmentD = the unit normal dotted with the start of the rib.
    void calcSegmentD();
    // Mirrors about the vertical plane through the plan segment: the rib is mirrored and reversed, the normal
    // mirrored, segmentD recomputed and every piece mirrored.
    void vreflect(const pvector& mirror);
    void unManage();
    void setManager(managedDocument& document);

    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

private:
    void deletePieces();
    void readRibAndNormal(baseIOStream& stream);
    void readPieces(baseIOStream& stream);
};

struct rCurveHolder
{
    static constexpr int kAllFourVersion = 1475;
    static constexpr int kFirstExtraBoundVersion = 1421;
    static constexpr int kNoExtraBoundVersion = 1507;

    std::array<rCurveBound, 4> bounds;

    rCurveBound& operator[](std::size_t index) { return bounds.at(index); }
    const rCurveBound& operator[](std::size_t index) const { return bounds.at(index); }

    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;
};
