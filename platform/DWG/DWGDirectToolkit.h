#pragma once
// DWGDirectToolkit: the drawing entities that the program hands to a DWG/DXF exporter, in the exporter's
// terms. A linear dimension is kept as its definition points (the two extension-line points and a point the
// dimension line passes through), a text point and its arrow and text sizes; its dimension line is computed
// from them. An aligned dimension measures along the line through its extension-line points, a rotated one
// along a fixed direction.
//
// The exporter implements EntityWriter: drawing code asks whether it is active, prepares it, hands it the
// entities and tells it when an object is complete.

namespace DWGDirectToolkit {

struct Point3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct Segment3
{
    Point3 start;
    Point3 end;
};

// The angle of the segment's x-y projection against the x axis, in radians.
double get2DAngle(const Segment3& segment);

class LinearDimension
{
public:
    virtual ~LinearDimension() = default;

    // The baseline moved across itself until it passes through the dimension-line point (z kept).
    Segment3 getDimensionLine() const;

    const Point3& getXLine1Point() const { return mXLine1; }
    const Point3& getXLine2Point() const { return mXLine2; }
    const Point3& getDimLinePoint() const { return mDimLinePoint; }
    void setXLine1Point(const Point3& point) { mXLine1 = point; }
    void setXLine2Point(const Point3& point) { mXLine2 = point; }
    void setDimLinePoint(const Point3& point) { mDimLinePoint = point; }
    const Point3& getTextPoint() const { return mTextPoint; }
    void setTextPoint(const Point3& point) { mTextPoint = point; }
    double getArrowSize() const { return mArrowSize; }
    void setArrowSize(double size) { mArrowSize = size; }
    double getTextSize() const { return mTextSize; }
    void setTextSize(double size) { mTextSize = size; }

protected:
    // The segment the dimension measures.
    virtual Segment3 getBaseline() const = 0;

private:
    Point3 mXLine1;
    Point3 mXLine2;
    Point3 mDimLinePoint;
    Point3 mTextPoint;
    double mArrowSize = 0.0;
    double mTextSize = 0.0;
};

class AlignedDimension : public LinearDimension
{
protected:
    // From the first to the second extension-line point.
    Segment3 getBaseline() const override;
};

class RotatedDimension : public LinearDimension
{
public:
    double getRotation() const { return mRotation; }
    void setRotation(double radians) { mRotation = radians; }

protected:
    // From the first extension-line point along the rotation, as long as the projection of the span between
    // the extension-line points on that direction (negative when it points back).
    Segment3 getBaseline() const override;

private:
    double mRotation = 0.0;
};

class EntityWriter
{
public:
    virtual ~EntityWriter() = default;

    // Whether entities are being written now.
    virtual bool isActive() const = 0;
    // Called before the entities of one drawing object.
    virtual void prepare() = 0;
    virtual void addLinearDimension(const LinearDimension& dimension) = 0;
    // The entities of the object are all written.
    virtual void objectComplete() = 0;
};

} // namespace DWGDirectToolkit
