#pragma once
// DWGDirectToolkit: the drawing entities that the program hands to a DWG/DXF exporter, in the exporter's
// terms. A dimension keeps its text point and the sizes of its style (arrow size, text height, the extension
// of extension lines beyond the dimension line and their offset from their origins). A linear dimension is
// kept as its definition points (the two extension-line points and a point the dimension line passes
// through); its dimension line is computed from them. An aligned dimension measures along the line through
// its extension-line points, a rotated one along a fixed direction. A three-point angular dimension is kept
// as its centre, the starts of its two extension lines and a point of its arc; its arc, dimension line and
// extension lines are computed from them.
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

class Dimension
{
public:
    virtual ~Dimension() = default;

    const Point3& getTextPoint() const { return mTextPoint; }
    void setTextPoint(const Point3& point) { mTextPoint = point; }
    double getArrowSize() const { return mArrowSize; }
    void setArrowSize(double size) { mArrowSize = size; }
    double getTextSize() const { return mTextSize; }
    void setTextSize(double size) { mTextSize = size; }
    // How far extension lines reach beyond the dimension line, and how far they stay off their origins.
    double getDimexe() const { return mDimexe; }
    void setDimexe(double distance) { mDimexe = distance; }
    double getDimexo() const { return mDimexo; }
    void setDimexo(double distance) { mDimexo = distance; }

protected:
    // The extension line from the origin `from` towards the dimension line at `to`: its end moved on by the
    // extension beyond the dimension line, then its start moved towards the end by the offset.
    Segment3 extensionLine(const Point3& from, const Point3& to, double beyond, double offset) const;

private:
    Point3 mTextPoint;
    double mArrowSize = 0.0;
    double mTextSize = 0.0;
    double mDimexe = 0.0;
    double mDimexo = 0.0;
};

class LinearDimension : public Dimension
{
public:
    // The baseline moved across itself until it passes through the dimension-line point (z kept).
    Segment3 getDimensionLine() const;

    const Point3& getXLine1Point() const { return mXLine1; }
    const Point3& getXLine2Point() const { return mXLine2; }
    const Point3& getDimLinePoint() const { return mDimLinePoint; }
    void setXLine1Point(const Point3& point) { mXLine1 = point; }
    void setXLine2Point(const Point3& point) { mXLine2 = point; }
    void setDimLinePoint(const Point3& point) { mDimLinePoint = point; }

protected:
    // The segment the dimension measures.
    virtual Segment3 getBaseline() const = 0;

private:
    Point3 mXLine1;
    Point3 mXLine2;
    Point3 mDimLinePoint;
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

class AngularDimension : public Dimension
{
public:
    // The chord of the arc between the two extension lines.
    virtual Segment3 getDimensionLine() const = 0;
    virtual Segment3 getFirstExtension() const = 0;
    virtual Segment3 getSecondExtension() const = 0;
    virtual Point3 getCenter() const = 0;
    virtual Point3 getArcPoint() const = 0;
    // The angles (in [0, 2π)) from the centre to the starts of the first and the second extension lines.
    virtual double getStartAngle() const = 0;
    virtual double getEndAngle() const = 0;
    virtual double getRadius() const = 0;

protected:
    // Whether the arc runs from the second extension line to the first.
    virtual bool swapAngles() const = 0;
};

class Angular3PtDimension : public AngularDimension
{
public:
    Segment3 getDimensionLine() const override;
    Segment3 getFirstExtension() const override;
    Segment3 getSecondExtension() const override;
    Point3 getCenter() const override { return mCenter; }
    Point3 getArcPoint() const override { return mArcPoint; }
    double getStartAngle() const override;
    double getEndAngle() const override;
    // The distance from the centre to the arc point.
    double getRadius() const override;
    void setCenterPoint(const Point3& point) { mCenter = point; }
    void setArcPoint(const Point3& point) { mArcPoint = point; }
    void setXLine1Point(const Point3& point) { mXLine1 = point; }
    void setXLine2Point(const Point3& point) { mXLine2 = point; }

protected:
    // The arc point lies before the first extension line, or beyond the second, counter-clockwise.
    bool swapAngles() const override;
    virtual Point3 getXLine1Start() const { return mXLine1; }
    virtual Point3 getXLine2Start() const { return mXLine2; }

private:
    // The extension line from origin p towards the arc at q; when the arc lies nearer the centre than the
    // origin reaches, the two ends and the two distances trade places.
    Segment3 arcExtension(Point3 p, Point3 q) const;

    Point3 mCenter;
    Point3 mArcPoint;
    Point3 mXLine1;
    Point3 mXLine2;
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
    virtual void addAngularDimension(const Angular3PtDimension& dimension) = 0;
    // The entities of the object are all written.
    virtual void objectComplete() = 0;
};

} // namespace DWGDirectToolkit
