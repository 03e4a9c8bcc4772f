#pragma once
// PointOnSurface: a point of a surface, known by its parametric position, its position in space, or both.
// The position not given is computed from the surface on first request and kept; setting one position
// forgets a kept value of the other. Valid when the surface is set and one position is.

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
    // Only meaningful when isValid; ask isValid first.
    Surface const& getSurface() const { return *mSurface; }
    location const& getParametric() const;
    Location3 const& getPoint3D() const;

private:
    std::optional<Surface> mSurface;
    mutable std::optional<location> mParametric;
    mutable std::optional<Location3> mPoint3D;
};
