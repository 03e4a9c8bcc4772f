#pragma once
// sym3DDxf (type 116): the 3-D geometry of a library symbol (furniture, fixtures, imported models): planar
// faces (sym3DFace) with a table of material names, a sharp angle deciding which edges between faces are
// drawn, and a few flags. It is made from the faces of a 3-D model, read from an old library file or from a
// plan or library stream, then normalised: non-planar quadrilaterals split (finalize3D), neighbours and edge
// visibility found (horizonDXF), texture repeat lengths made consistent per material.
//
// Lengths are in inches, the model's internal unit; the operations without an I suffix convert by sm_in.

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Face/FaceEnums.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Plane.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKModel/Shape/Sym3DFace.h"

class Build3D;
class Face;
class TrelmView;
class fileString;
class matDesc;
class pictIO;

// Which point of the symbol's extent is its origin along each axis: 1 the minimum X (maximum Y, maximum Z),
// 2 the middle, 3 the maximum X (minimum Y, minimum Z).
enum symbolOriginX : std::int32_t { kOriginXMinimum = 1, kOriginXMiddle = 2, kOriginXMaximum = 3 };
enum symbolOriginY : std::int32_t { kOriginYMaximum = 1, kOriginYMiddle = 2, kOriginYMinimum = 3 };
enum symbolOriginZ : std::int32_t { kOriginZMaximum = 1, kOriginZMiddle = 2, kOriginZMinimum = 3 };

// What a symbol's own origin choice is, as the symbol objects of the program answer it.
class SymbolOriginSource
{
public:
    virtual symbolOriginX getSymbolOriginX() const = 0;
    virtual symbolOriginY getSymbolOriginY() const = 0;
    virtual symbolOriginZ getSymbolOriginZ() const = 0;

protected:
    ~SymbolOriginSource() = default;
};

// The parameters with which the program's symbol code copies a symbol's faces into a 3-D build. The values
// are set and read by that code.
struct copyDXFInfo
{
    using PlaneTriangle = std::array<location, 3>;

    explicit copyDXFInfo(Build3D& builder) : builder(builder) {}

    Build3D& builder;
    std::int32_t values[2] = {0, 0};
    transform3 placement;
    bool flag = false;
    std::int32_t moreValues[8] = {-1, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t value = 0;
    bool flags[3] = {false, false, false};
    std::int32_t lastValue = 0;
    std::vector<PlaneTriangle> triangles;
    std::shared_ptr<void> sharedData;
    // Planes that cut the copies (the ends of a repeated run): of each placed face only the part on the
    // side of every plane that its normal points to is kept.
    std::vector<Plane> cutPlanes;

    // The placed face's corners cut by every cut plane; empty when less than a face remains.
    std::vector<Location3> cutToPlanes(std::vector<Location3> corners) const;
};

class sym3DDxf : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 116;
    static constexpr double kDefaultSharpAngle = 45.0;
    // Bits of getBit/setBit.
    enum kBits : std::uint32_t {
        kSharpAngleComputed = 0, // the sharp angle was computed from the faces
        kSharpAngleFromKind = 1, // the sharp angle was set from the symbol's kind
    };

    sym3DDxf();
    // Reads itself from the next record of the record file.
    explicit sym3DDxf(pictIO& io);
    // Reads the named symbol from an old library file; empty when the file does not open, holds no entry of
    // that name or its directory or records do not fit the file.
    sym3DDxf(const fileString& file, const std::string& name);
    // A copy of everything but the index, which starts again at -1.
    sym3DDxf(const sym3DDxf& other);
    sym3DDxf& operator=(const sym3DDxf&) = delete;
    ~sym3DDxf() override;

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override { return typeCode; }
    virtual sym3DDxf* makeCopy() const;
    // Auto edges, sharp angle, material names and the faces in order; index, version and bits are not compared.
    virtual bool operator==(const sym3DDxf& other) const;
    // Applies the transform to every corner; each face whose new normal is not degenerate stores it and its side.
    virtual void rotate3(const transform3& t);

    // A symbol of the faces a view shows that its face-selection settings accept, each face's material index
    // being the position of its material in `materials` (0 when absent). Faces of more than four corners are
    // cut into triangles. A view without face-selection settings throws (NullPointerRaiser, "vs").
    static std::unique_ptr<sym3DDxf> createSym3DDxfFrom(const std::vector<Face*>& faces,
                                                        std::vector<short> materials, TrelmView& view);
    // A symbol of the faces whose type the map names, each with the mapped material index.
    static std::unique_ptr<sym3DDxf> createSym3DDxfFrom(const std::vector<Face*>& faces,
                                                        const std::map<FaceEnums::Type, long>& materialMap);
    // The face cut into triangles in its plane, each running clockwise there: a convex quadrilateral along
    // its shorter diagonal, other polygons by triangulation. Throws FaceCheckException for a face without a
    // plane.
    static std::vector<std::array<Location3, 3>> cutFaceIntoTriangles(const Face& face);

    std::int32_t getIndex() const { return index; }
    void setIndex(std::int32_t value) { index = value; }
    std::int16_t getVersion() const { return version; }
    std::vector<sym3DFace>& getFaces() { return faces; }
    const std::vector<sym3DFace>& getFaces() const { return faces; }

    bool getAutoEdges() const { return autoEdges; }
    void setAutoEdges(bool value) { autoEdges = value; }
    double getSharpAngle() const { return sharpAngle; }
    // Stores the angle (degrees) and clears the bits saying where it came from.
    void setSharpAngle(double degrees);
    // Bits 0 to 7; another bit throws std::out_of_range.
    bool getBit(std::uint32_t bit) const;
    void setBit(std::uint32_t bit, bool value);

    // First-face queries (false without faces).
    bool getReversed() const;
    bool getDoubleSided() const;
    // Sets or clears flag bit 0 on every face.
    void setDoubleSided(bool value);

    // Materials.
    const std::vector<std::string>& getMaterialNames() const { return materialNames; }
    void setMaterialNames(const std::vector<std::string>& names) { materialNames = names; }
    // The name at i, or the decimal text of i + 1 outside the table.
    std::string materialName(long i) const;
    // The index of the first equal name; 0 when none matches.
    long getMaterialIndex(const std::string& name) const;
    // The name table from an import's map of name to index.
    void layerMapFromImportMap(const std::map<std::string, unsigned>& importMap);
    // Makes the texture repeat lengths consistent per material: each material's texture scales become the
    // average lengths of its faces, and its faces take them.
    void syncFaceAndMaterialLengthPerRepRatios(std::vector<matDesc>& materials);

    // Geometry in inches.
    void getOffsetsI(double& minX, double& maxX, double& minY, double& maxY, double& minZ, double& maxZ) const;
    void getOffsetsI(double& minX, double& minY, double& minZ) const;
    void getOffsets(double& minX, double& maxX, double& minY, double& maxY, double& minZ, double& maxZ) const;
    void getOffsets(double& minX, double& minY, double& minZ) const;
    void getSizeI(double& x, double& y, double& z) const;
    void getSize(double& x, double& y, double& z) const;
    Location3 getOffsetFromOrigin(symbolOriginX x, symbolOriginY y, symbolOriginZ z) const;
    // Moves every corner by the offset; false without change when every component is below 0.001.
    bool resetOriginImperial(double dx, double dy, double dz);
    // Moves the symbol so that the chosen reference point becomes the origin.
    bool resetOrigin(symbolOriginX x, symbolOriginY y, symbolOriginZ z);
    // Moves the symbol by p minus the reference point of the symbol's own origin choice.
    void resetOrigin(const SymbolOriginSource& symbol, const Location3& p);
    void updateFaceNormals();
    void reverse();
    // Optionally reverses the face, then stores its normal and side and appends a copy; -1 (nothing added)
    // for a degenerate normal, else 0.
    short finalizeFace(sym3DFace& face, bool reverse);
    // Splits every quadrilateral (or larger face) whose corners leave its plane by more than 0.01.
    void finalize3D();
    // Finds the neighbour across every edge and sets the edge visibility from the sharp angle.
    void horizonDXF();
    // The sharp angle from the largest angle between neighbouring faces; unchanged without one.
    void computeSharpAngleFromFaces();

private:
    void readOldLibrary(const fileString& file, const std::string& name);
    // The version, index and face count ahead of the faces; the stream takes the data's version.
    std::int32_t readHeader(baseIOStream& stream);
    void readFaces(baseIOStream& stream, std::int32_t count, int streamVersion);
    void finishAfterCreation();
    void addFaceOf(const Face& face, std::int32_t materialIndex);
    bool splitIfWarped(std::size_t i);

    std::int32_t index = -1;
    std::int16_t version = 1829;
    std::vector<sym3DFace> faces;
    bool autoEdges = true;
    double sharpAngle = kDefaultSharpAngle;
    std::vector<std::string> materialNames;
    std::bitset<8> bits;
};
