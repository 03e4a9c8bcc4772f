#pragma once
// Box3D: a box in space that need not be aligned with the axes: a corner (the origin) and three edge
// vectors a (width), b (depth) and c (height). The box is origin + s a + t b + u c for s, t, u in [0, 1];
// its corners are P0 = origin, P1 = +a, P2 = +a+b, P3 = +b, P4 = +c, P5 = +a+c, P6 = +a+b+c, P7 = +b+c.
//
// Stream form: origin, a, b, c, each three little-endian doubles x, y, z (96 bytes, no header).

#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/pvector.h"

class baseIOStream;
class BoundingBox;
class drawingContext;
class Edit;
class PVector3;
class TrelmView;
class transform3;

// What drawing a box needs of a 3-D drawing helper: a projected segment drawn with the current pen, and
// whether the view looks along a vector.
class LineDrawer3D
{
public:
    virtual ~LineDrawer3D() = default;
    virtual void drawLine3D(const Location3& from, const Location3& to) = 0;
    virtual bool isViewAlongVector(const Vector3& direction) = 0;
};

class Box3D
{
public:
    // A corner and two vectors spanning one face of the box, for dimension feedback.
    struct FaceFrame
    {
        Location3 corner;
        Vector3 first;
        Vector3 second;
    };

    Box3D() = default;
    Box3D(const Location3& origin, const Vector3& a, const Vector3& b, const Vector3& c)
        : mOrigin(origin), mA(a), mB(b), mC(c)
    {
    }

    const Location3& getOrigin() const { return mOrigin; }
    void setOrigin(const Location3& origin) { mOrigin = origin; }
    const Vector3& getA() const { return mA; }
    const Vector3& getB() const { return mB; }
    const Vector3& getC() const { return mC; }
    void setEdges(const Vector3& a, const Vector3& b, const Vector3& c);
    // Corner index 0-7 as in the header comment.
    Location3 getCorner(int index) const;

    void move3(const Vector3& offset);
    void rotate3(const transform3& t);
    void resize3(const Location3& about, const Vector3& factors);
    // Reflects origin and edges, then swaps a and b so that the edges keep their handedness.
    void reflect3(const PVector3& mirror);

    void getCenter(Location3& centre) const;
    // Adds the eight corners to the box (it is not reset first).
    void getBoundingBox(BoundingBox& box) const;
    // An axis-aligned box of the bounding box; an invalid bounding box changes nothing.
    void setBoundingBox(const BoundingBox& box);
    // Grows the edges (and moves the origin back along them) until the point lies within their spans.
    void expandToInclude(const Location3& point);
    // Expands the target by the eight corners, after moving its origin to this box's centre when asked.
    void includeInElevationViewBox3D(TrelmView* view, Box3D& target, bool recentre) const;

    // The twelve edges, less those the view sees end-on.
    void draw(LineDrawer3D& drawer) const;
    // The same, projected through the context's view.
    void draw(drawingContext& context) const;
    // The box, then, unless the surface is the default one, the dimension feedback of that face.
    void editDraw(drawingContext& context, LineDrawer3D& drawer, const EditSurfacePtr& surface, Edit& edit) const;
    void editDraw(drawingContext& context, const EditSurfacePtr& surface, Edit& edit) const;
    FaceFrame getFaceFrame(const EditSurfacePtr& surface) const;

    void calculateAngles(double& azimuth, double& tilt, double& roll) const;
    // 1/0 facing along +a/-a, 2/3 along +b/-b, 7/8 along +c/-c (tested in that order), else 4.
    short getSide(const Vector3& direction) const;
    EditSurfacePtr getEditSurfaceIndex(const Vector3& direction) const;
    // Edge 0-3 of the face in the face's own frame (width along x, height along y).
    pvector getMoveEdge(const EditSurfacePtr& surface, unsigned edge) const;
    // The face that meets the given face along the edge.
    static EditSurfacePtr getMoveSurface(const EditSurfacePtr& surface, unsigned edge);
    bool isBasisOrthogonal() const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    Location3 mOrigin;
    Vector3 mA;
    Vector3 mB;
    Vector3 mC;
};
