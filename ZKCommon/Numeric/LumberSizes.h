#pragma once
// Nominal sizes of imperial lumber: boards and studs are sold by a nominal size a little larger than the
// actual one (a 2x4 is 1.5 by 3.5 inches).

// The nominal size in inches of an actual size in inches, matched within 1/32 inch (3.52 -> 4); a size that is
// not in the table is returned as it is.
double convertImperialLumberActualToNominal(double actualInches);
