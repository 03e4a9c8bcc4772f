#pragma once
// pattern (type 221): a fill pattern (hatch) as families of parallel, possibly dashed lines, together with
// the state of one drawing (the outline, the plane, the gathered plot lines). patternName (type 223): a
// pattern's description and the definition file it came from. legacyPatternData (type 222): the families of
// record files older than version 300, which follow the pattern record in records of their own.
//
// Stream form of pattern (current version): axisSnap (1 byte), currentLine (int16), dashPhaseSet (int16),
// flipY (1 byte), count (int16), surfaceMode (1 byte), axisU, axisV (int16), the box (four doubles), the
// plane transform and its inverse (transform3 form), usePlaneTransform (int16), vertexCount (int16), then
// each family array as an int32 element count followed by its elements: angles, periods, dashes, gaps,
// spacings (doubles), lineKinds (int16), originsX, originsY, shifts (doubles), dot lists (int16 count and
// ten doubles each). The outline, the shift transform, the gathered lines and the edge caches are not
// stored.
//
// Stream form of patternName: the description (int32 length, the text and its terminating zero), then the
// file name (fileString form).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/FileUtils/FileObject.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Pattern/patternData.h"
#include "ZKCommon/PlotLine/PlotLine.h"

class Face;
struct MaterialPatternSizes;
class PatternDrawTarget;
class PatternParameterizer;
class pictIO;

class patternName : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 223;
    // The definition file used when none is named.
    static const char* const defaultFileName;

    patternName() = default;
    patternName(std::string description, std::string fileName);
    patternName(const patternName& other);
    patternName& operator=(const patternName& other);

    fileString getFileName() const;
    void setFileName(const fileString& name);
    const std::string& getPatternDescription() const { return mDescription; }
    void setPatternDescription(const std::string& description) { mDescription = description; }
    // Both the description and the file name are empty.
    bool isNULL() const;
    bool operator==(const patternName& other) const;
    bool operator!=(const patternName& other) const { return !(*this == other); }
    void clear();

    // Streamable
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    bool isPersistent() const override { return true; }
    std::int16_t which() const override { return typeCode; }

private:
    std::string mDescription;
    fileObjectReference mFile;
};

class pattern : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 221;

    pattern() = default;

    // Back to the drawing-ready empty state; the families are kept.
    void setupForDraw();
    // Surface mode: the outline is the face's polygon.
    void setSurf(Face& surface);
    void setVerts(unsigned int count, const std::vector<Location3>& vertices,
                  const std::vector<Location3>& patternCoords);
    // Plane mode: the outline is the given polygon.
    void initPattern(int count, const std::vector<Location3>& vertices, const std::vector<Location3>& patternCoords);
    void setTransShift(const transform3& shift) { mShiftTransform = shift; }

    patternData& getPatternData() { return mData; }
    const patternData& getPatternData() const { return mData; }
    // Hands the gathered plot lines over (the lists are exchanged) and empties the pattern's list.
    void getPlotLines(std::vector<PlotLine3D>& out);

    // Fills the families from the parameterizer (at most 8192); each period becomes dash + gap and the dot
    // lists stay zero. Returns 1.
    std::int16_t setupPattern(const std::string& description, PatternParameterizer& parameterizer);
    // Fills the families with the built-in pattern of a fill kind (2 to 19) at the given angle; a and b size
    // it. Another kind reports internal error 314009123 and keeps the families. A kind above 7 clears
    // axisSnap either way.
    void setupDefaultPattern(short kind, double a, double b, int angleDegrees);
    // Fills the families with the built-in pattern of a material's pattern type and returns 1; returns 0 and
    // keeps the families when the type has none or its sizes (times scale and sm_frac) come out tiny.
    std::int16_t setupDefaultPattern(const MaterialPatternSizes& material, double scale, short angleDegrees);

    // Scales and turns the families and brings every family to its normal form (angle in [0, pi), shift
    // not negative, spacing positive). Without a surface the scale is raised so that the widest-spaced
    // family is drawn at least 2 units apart.
    void setFactor(double scale, double angleDegrees);

    // Hatches the outline: the plane outline set by initPattern or setVerts (vertices given as (0, x, y)), or
    // in surface mode the face set by setSurf, laid into the plane that getSurfaceBox chooses for it (faces:
    // the neighbours the placement continues over, may be null). Every family is offset, laid over the
    // outline's bounding box, clipped to the outline and cut into dashes, which go to the target in 3-D when
    // it takes model-space points, else are painted into its 2-D context (surface mode: mapped through the
    // shift transform) or, with gather, collected as plot lines (getPlotLines). Where the outline has pattern
    // coordinates the dashes are laid in pattern space and drawn between the matching model points. The
    // families are changed on the way; set the pattern up afresh before the next drawing.
    void drawPatternDestructive(PatternDrawTarget& target, double offsetX, double offsetY, bool gather,
                                const std::vector<Face*>* faces = nullptr);

    // A pattern record (optionally after its name record) of a record file; null, with the record pushed
    // back and an internal error reported, when the next record is not a pattern.
    static std::unique_ptr<pattern> readPattern(pictIO& io, patternName& name);

    // Streamable
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    bool isPersistent() const override { return true; }
    std::int16_t which() const override { return typeCode; }

    // Drawing state, for the drawing code and for inspection.
    bool getAxisSnap() const { return mAxisSnap; }
    void setAxisSnap(bool snap) { mAxisSnap = snap; }
    bool getFlipY() const { return mFlipY; }
    void setFlipY(bool flip) { mFlipY = flip; }
    bool isSurfaceMode() const { return mSurfaceMode; }
    // Flat drawing: the pattern no longer refers to a face.
    void clearSurfaceMode()
    {
        mSurfaceMode = false;
        mSurface = nullptr;
    }
    std::int16_t getCurrentLine() const { return mCurrentLine; }
    std::int16_t getDashPhaseSet() const { return mDashPhaseSet; }
    std::int16_t getVertexCount() const { return mVertexCount; }
    const std::vector<Location3>& getVertices() const { return mVertices; }
    const std::vector<double>& getPlaneCoords() const { return mPlaneCoords; }
    const transform3& getPlaneTransform() const { return mPlaneTransform; }
    const transform3& getInversePlaneTransform() const { return mInversePlaneTransform; }
    void setPlaneTransforms(const transform3& plane, const transform3& inverse);
    std::int16_t getAxisU() const { return mAxisU; }
    std::int16_t getAxisV() const { return mAxisV; }
    void setAxes(std::int16_t axisU, std::int16_t axisV);
    // boxMinU, boxMinV, boxMaxU, boxMaxV.
    std::array<double, 4> getBox() const { return {mBoxMinU, mBoxMinV, mBoxMaxU, mBoxMaxV}; }
    void setBox(double minU, double minV, double maxU, double maxV);
    std::int16_t getUsePlaneTransform() const { return mUsePlaneTransform; }
    std::int32_t getStartEdgeCache() const { return mStartEdgeCache; }
    std::int32_t getEndEdgeCache() const { return mEndEdgeCache; }
    const Face* getSurface() const { return mSurface; }

private:
    void resetPlane();
    void setPatternCoords(const std::vector<Location3>& patternCoords);
    void readFlagsAndBox(baseIOStream& stream);
    void readArrays(baseIOStream& stream);
    void writeArrays(baseIOStream& stream) const;
    // Where a family line crosses the outline: the point in the plane (axisU and axisV coordinates, the third
    // axis interpolated) and the matching point of the outline's own vertices.
    struct Crossing
    {
        Location3 plane;
        Location3 model;
    };
    std::size_t outlineCount() const;
    const Location3& modelVertex(std::size_t i) const;
    void preparePlane(const std::vector<Face*>* faces);
    void fillPlaneVertices();
    bool takePatternCoordinates();
    void mirrorFamilies();
    void drawFamily(PatternDrawTarget& target, std::size_t family);
    void drawFamilyLine(PatternDrawTarget& target, std::size_t family, double k, double x0, double y0);
    void drawChord(PatternDrawTarget& target, std::size_t family, double k, const Crossing& c1, const Crossing& c2);
    void drawPiece(PatternDrawTarget& target, std::size_t family, Location3 from, Location3 to, bool inPlane);
    Location3 toDrawing(const PatternDrawTarget& target, const Location3& point) const;
    void paintPoint(PatternDrawTarget& target, const Location3& point);

    bool mAxisSnap = true;
    std::int16_t mCurrentLine = 0;
    std::int16_t mDashPhaseSet = -1;
    bool mFlipY = false;
    bool mSurfaceMode = false;
    patternData mData;
    std::int32_t mStartEdgeCache = -1;
    std::int32_t mEndEdgeCache = -1;
    transform3 mShiftTransform;
    transform3 mPlaneTransform;
    transform3 mInversePlaneTransform;
    std::int16_t mUsePlaneTransform = 0;
    bool mGather = false;
    std::vector<PlotLine3D> mGatheredLines;
    Face* mSurface = nullptr;
    std::int16_t mVertexCount = 0;
    std::vector<Location3> mVertices;
    std::vector<Location3> mPatternCoords;
    std::vector<double> mPlaneCoords;
    // The outline's vertices in the plane of the drawing (surface mode: the face's vertices mapped).
    std::vector<Location3> mPlaneVertices;
    bool mHasPatternCoords = false;
    bool mMirrored = false;
    std::int16_t mAxisU = 0;
    std::int16_t mAxisV = 0;
    double mBoxMinU = 0;
    double mBoxMinV = 0;
    double mBoxMaxU = 0;
    double mBoxMaxV = 0;
};

// The families of a pattern stored in record files older than version 300: the bodies of the type-222
// records that follow the pattern record are gathered (at most 122 bytes per family) and decoded into the
// pattern's families when the object is finished.
class legacyPatternData : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 222;
    static constexpr std::size_t bytesPerFamily = 122;

    explicit legacyPatternData(pattern& target);
    // Decodes the gathered bytes into the pattern's families.
    ~legacyPatternData() override;
    legacyPatternData(const legacyPatternData&) = delete;
    legacyPatternData& operator=(const legacyPatternData&) = delete;

    // Appends the record body; bytes beyond the buffer are dropped.
    baseIOStream& read(baseIOStream& stream) override;
    // Not supported: reported, nothing written.
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override { return typeCode; }

private:
    void decode() const;

    pattern& mTarget;
    std::vector<unsigned char> mBuffer;
    std::size_t mFilled = 0;
};
