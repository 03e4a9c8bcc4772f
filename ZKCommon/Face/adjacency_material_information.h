#pragma once
// adjacency_material_information: the texture and pattern record that a face owns.
//
// Per vertex it keeps two (u, v) pairs: the texture coordinates handed to the 3-D drawing code, and the
// pattern coordinates of the surface pattern laid onto the face. Beside them it keeps how that pattern is
// placed: the two coordinate axes that span it, the pattern transform with the flag saying whether it
// applies, and the offsets in u and v that make a face's pattern continue from an adjacent face's.
//
// Both coordinate arrays hold `count` pairs, or none at all (a record made without a vertex count). They
// are plain lengths in model units, kept flat: element 2k is vertex k's u, element 2k + 1 its v.

#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/transform3.h"

class adjacency_material_information
{
public:
    // No vertex, no arrays, identity transform, every value zero.
    adjacency_material_information() = default;
    // Room for count vertices: both arrays hold count pairs of zeros (none when count is not positive).
    explicit adjacency_material_information(int count);

    int getCount() const { return count; }
    // Whether both coordinate arrays exist; only then can a vertex be interpolated into them.
    bool hasCoordinateArrays() const { return !planeCoords.empty() && !textureCoords.empty(); }
    // Makes both arrays hold newCount pairs: existing pairs are kept, new ones are zero.
    void setCount(int newCount);

    // Texture coordinates. The index forms check their index and throw std::out_of_range beyond the arrays.
    double getTextureCoordinate(unsigned index) const { return textureCoords.at(index); }
    void setTextureCoordinate(double value, unsigned index) { textureCoords.at(index) = value; }
    tPoint<double> getTextureCoordinatePair(unsigned vertex) const;
    void setTextureCoordinatePair(unsigned vertex, tPoint<double> const& uv);

    // Vertex k's texture coordinates as the 3-D drawing code wants them: turned by -angle radians, then u
    // divided by width and v by height (each only when positive).
    void getCalculatedTextureCoordinates(int vertex, double width, double height, double angle, double& u,
                                         double& v) const;
    // Appends u then v of vertices 0 to n - 1 to out (not cleared first), so that a drawing that changes
    // the coordinates for a moment can put them back with restoreTextureCoordinates.
    void saveTextureCoordinates(int n, std::vector<double>& out) const;
    // Copies the saved values, in order, over the flat texture coordinates from the first one; values past
    // the record's 2 * count coordinates are ignored.
    void restoreTextureCoordinates(std::vector<double> const& in);

    // Pattern coordinates, one (u, v) pair per vertex.
    tPoint<double> getPatternCoordinate(unsigned vertex) const;
    void setPatternCoordinate(unsigned vertex, tPoint<double> const& uv);

    // The pattern placement.
    transform3 const& getPat_trans() const { return pat_trans; }
    void setPat_trans(transform3 const& transform) { pat_trans = transform; }
    // 1 when the pattern transform applies.
    std::int16_t getTransformFlag() const { return transformFlag; }
    void setTransformFlag(std::int16_t flag) { transformFlag = flag; }
    // The coordinate indices (0 = x, 1 = y, 2 = z) that span the pattern.
    std::int16_t getPatternAxis1() const { return patternAxis1; }
    std::int16_t getPatternAxis2() const { return patternAxis2; }
    void setPatternAxes(std::int16_t axis1, std::int16_t axis2)
    {
        patternAxis1 = axis1;
        patternAxis2 = axis2;
    }
    double getUOffset() const { return uOffset; }
    double getVOffset() const { return vOffset; }
    void setOffsets(double u, double v)
    {
        uOffset = u;
        vOffset = v;
    }
    // Whether the coordinates were derived from a texture frame rather than given vertex by vertex.
    bool getTextureFrameFlag() const { return textureFrameFlag; }
    void setTextureFrameFlag(bool flag) { textureFrameFlag = flag; }

    // Inserts a vertex after vertex a in both arrays, `distance` (a length in the pairs' own units) along
    // the way from vertex a towards vertex b. Nothing happens unless both arrays exist and a and b are
    // vertices of the record.
    void addInterpolatedVertex(int a, int b, double distance);

private:
    transform3 pat_trans;
    std::int16_t transformFlag = 0;
    std::int16_t patternAxis1 = 0;
    std::int16_t patternAxis2 = 0;
    double uOffset = 0.0;
    double vOffset = 0.0;
    std::vector<double> planeCoords;
    int count = 0;
    std::vector<double> textureCoords;
    bool textureFrameFlag = false;
};
