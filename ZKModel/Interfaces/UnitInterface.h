#pragma once
// UnitInterface: an object whose settings depend on the unit system (metric or imperial). Holds no data;
// cannot be made by itself.

class UnitInterface
{
public:
    UnitInterface() = default;
    UnitInterface(const UnitInterface&) = default;
    UnitInterface& operator=(const UnitInterface&) = default;
    virtual ~UnitInterface() = 0;

    // Converts the unit-dependent settings to metric values (true) or imperial values (false); nothing by
    // default.
    virtual void convertUnits(bool toMetric);
    // A second conversion, asked for explicitly by resolveUnits; nothing by default.
    virtual void convertSecondaryUnits(bool toMetric);
    // Brings the settings to the program's unit system (sm_index non-zero: metric). `alreadyMetric` tells
    // whether they are metric now; `withSecondary` asks for the second conversion as well.
    virtual void resolveUnits(bool alreadyMetric, bool withSecondary);
};
