#pragma once
// PointOnSurface: a point of a surface, known by its parametric position, its position in space, or both.
// The position not given is computed from the surface on first request and kept; setting one position
// forgets a kept value of the other. Valid when the surface is set and one position is. The getters throw
// std::runtime_error naming what is missing ("mSurface", "m3DLoc", "mParametric") when the point is not valid.

#include <optional>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Shape/Surface.h"

class PointOnSurface
{
public:
    PointOnSurface() = default;

    void setSurface(Surface const& surface);
    void setParametric(location const& position);
    void setPoint3D(Location3 const& position);

    bool isValid() const;
    Surface const& getSurface() const;
    location const& getParametric() const;
    Location3 const& getPoint3D() const;

private:
    void computeParametric() const;
    void compute3DLoc() const;

    std::optional<Surface> mSurface;
    mutable std::optional<location> mParametric;
    mutable std::optional<Location3> mPoint3D;
};
