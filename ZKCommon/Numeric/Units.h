#pragma once
// The unit mode of the process: imperial (internal lengths in inches) or metric (internal lengths in
// centimetres). The mode is a set of global values that code reads directly; only Units::changeUnits writes
// them, always all together.

#include <cstdint>

// The mode: 0 imperial, 1 metric.
extern std::int16_t sm_index;
// Steps per internal unit: sixteenths of an inch, or millimetres per centimetre.
extern std::int16_t sm_unit;
// One step in internal units (1 / sm_unit), and half of it.
extern double sm_frac;
extern double sm_hfrac;
// A round inch, and an exact inch, in internal units.
extern double sm_in;
extern double sm_exact;
// A round foot in internal units.
extern std::int16_t sm_foot;
// An inch in steps (16 sixteenths, or 25 millimetres).
extern std::int16_t sm_inch;
// Internal square units per area display unit (square inches per square foot; square centimetres per
// 0.01 square metre).
extern std::int16_t sm_sqfact;
// Internal cubic units per volume display unit (cubic inches per 0.01 cubic yard; cubic centimetres per
// 0.01 cubic metre).
extern double sm_cufact;

namespace Units {

// Switches to the metric mode (metric true) or the imperial mode; true when the mode changed, false when it
// was the asked one already (nothing changes then). The program starts in the imperial mode.
bool changeUnits(bool metric);

// Remembers the unit mode when made and switches back to it when destroyed, however the scope is left.
// Code that may meet documents of the other mode (object readers, file search) keeps one on the stack.
class UnitModeKeeper
{
public:
    UnitModeKeeper();
    ~UnitModeKeeper();
    UnitModeKeeper(const UnitModeKeeper&) = delete;
    UnitModeKeeper& operator=(const UnitModeKeeper&) = delete;

private:
    std::int16_t mSavedIndex;
};

} // namespace Units
