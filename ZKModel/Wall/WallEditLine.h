#pragma once
// WallEditLine: a line of a wall (its base line or one side's line, straight or curved) being edited, with
// the distance along the wall at which it starts. Edits that move the line's start keep that distance
// naming the same place of the wall at the unmoved end. The line is owned and never null.

#include <memory>

#include "ZKCommon/Geometry/EditSurfaceData.h"

class CircularArc;
class lobject;
class Edit;
class Line;
class Surface;
class Vector3;
class location;
class pvector;
class transform;
enum ArcEndMode : int;

class WallEditLine
{
public:
    // A new straight line, offset 0.
    WallEditLine();
    // Takes the line; a null line throws through NullPointerRaiser.
    WallEditLine(std::unique_ptr<Line> line, double startOffset);
    WallEditLine(WallEditLine const& other);
    WallEditLine& operator=(WallEditLine const& other);
    ~WallEditLine();

    Line const& getLine() const { return *mLine; }
    double getStartOffset() const { return mStartOffset; }
    void setStartOffset(double offset) { mStartOffset = offset; }

    void move3(Vector3 const& offset);
    void rotate(transform& trans);
    void vreflect(pvector const& axis);
    void concentric(double distance);
    void moveLineEnd(short end, location const& to);
    void setEndPoints(EditSurfacePtr surface, location const& start, location const& end);
    void setArcParameters(Edit& edit, long item, CircularArc const& arc);
    void makeStraight(short mode);
    void makeCurved(Edit& edit, short mode, CircularArc const& arc);
    void moveArcEnd(EditSurfacePtr surfaceData, Surface const& surface, short end, location const& to,
                    ArcEndMode mode);

private:
    // Replaces the line by a copy of the edit's result, when it is a line.
    void replaceByCopyOf(lobject const* result);
    // Keeps the offset true after the start moved: less the growth of the length.
    void followStart(short end, double oldLength);

    std::unique_ptr<Line> mLine;
    double mStartOffset = 0.0;
};
