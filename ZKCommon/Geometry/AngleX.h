#pragma once
// angleX: the process-wide table of the directions that drawing tools snap to, and angle arithmetic.
//
// The table has 22 entries. Entries 0 to 12 hold the multiples of 15 degrees and 7.5 degrees in the order
// 0, 315, 45, 330, 345, 15, 30, 322.5, 337.5, 352.5, 7.5, 22.5, 37.5 degrees; entries 13 to 21 the plan's own
// angles added by addInAngle. Each entry keeps tan, cos and sin of its angle and the angle in tenths of a
// degree.
//
// An angle code k names entry (|k| - 1) / 2 and one of its four directions: odd |k| its angle, even |k| its
// angle plus 90 degrees, and a negative k adds 180 degrees. Code 0 means no allowed direction. Entry 2
// (45 degrees) is never answered as a code: its directions are those of entry 1 (315 + 90 = 45).
//
// The count of allowed codes (14: multiples of 15 degrees, 26: multiples of 7.5 degrees, 2i + 28 with plan
// angles 0 to i) says which entries snapping uses. The table and the count are written by the user-interface
// thread only (start-up and plan settings) and read from any thread. Sin and Cos keep a cache per thread.

#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

class angleX
{
public:
    static constexpr int tableSize = 22;
    // Entries from this index on hold the plan's own angles.
    static constexpr int firstPlanAngleEntry = 13;
    static constexpr int maxPlanAngles = tableSize - firstPlanAngleEntry;

    // Fills the standard entries and allows 26 codes. Called once at start-up.
    static void setupAngleX();

    static int16_t getNumAngles();
    static void setNumAngles(int16_t count);
    // Puts the plan angle (radians) into entry 13 + index and allows 2 * index + 28 codes. index is 0 to 8;
    // any other index is reported and changes nothing.
    static void addInAngle(int16_t index, double angle);

    // True when the code names an entry of the table (code 0 included).
    static bool validAngle(int16_t code);

    // The code's unit direction; code 0 gives (0, -1).
    static double unitX(int16_t code);
    static double unitY(int16_t code);
    // The code's angle in degrees, in [0, 360) for the standard entries; code 0 gives 90.
    static double getAngleDeg(int16_t code);
    static double getAngleRad(int16_t code);

    // The code of the allowed direction nearest to v's direction within tol, or 0.
    static int16_t closeAngle(vector const& v, double tol);
    // getAngleDeg of closeAngle, or v's own angle in degrees when no code is near.
    static double closeAngleDeg(vector const& v, double tol);
    // Snaps `to` onto the allowed direction nearest to from -> to; returns that direction's code.
    static int16_t stdAngle(location const& from, location& to);

    // The angle, in tenths of a degree, at which text along the code's direction is drawn. With asIs 0 text
    // that would read downward is turned over; otherwise the direction is kept as it is.
    static int16_t fontAngle(int16_t code, int16_t asIs);
    static int16_t fontAngle(vector const& v, int16_t asIs);

    // The angle mirrored in the horizontal axis (axis 0) or the vertical axis (axis 1), after bringing it into
    // [0, 2 pi]; any other axis gives the angle brought into that range.
    static double reflectAxis(double angle, int16_t axis);
    // The turn from one direction to the other in degrees, in (-180, 180]; 0 when either direction is
    // (nearly) zero. Lengths play no part.
    static double diffAngleDeg(vector const& from, vector const& to);
    // The same turn in [0, 360).
    static double diffAngle360(vector const& from, vector const& to);

    // The central angle of a circular arc of that arc length and chord length.
    static double angleRadFromChordLenArcLen(double arcLength, double chordLength);
    // The central angle of a chord of a circle of radius r (the chord limited to the diameter).
    static double angleRadFromRadiusChordLen(double radius, double chordLength);

    // Sine and cosine, remembered per thread for angles in [0, 2 pi].
    static double Sin(double angle);
    static double Cos(double angle);

    // Appends the four directions (radians, in [0, 2 pi)) of each entry that the count of codes allows,
    // entry 2 excepted.
    static void getAllowedRadians(std::vector<double>& out);
};
