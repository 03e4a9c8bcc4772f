#pragma once
// Angles in degrees brought into the range [0, 360).

// 360 is added while the angle is negative, then subtracted while it is 360 or more. An infinite or NaN
// angle gives NaN.
double normalizeDegrees(double degrees);

// Angles in radians brought into the range [0, 2π) the same way: 2π is added while the angle is negative,
// then subtracted while it is 2π or more. An infinite or NaN angle gives NaN.
double normalizeRadians(double radians);
