#pragma once
// SurfaceIdSource: whatever numbers the faces of a scene; pieces cut from a face take their id from it.

#include <cstdint>

class SurfaceIdSource
{
public:
    virtual ~SurfaceIdSource() = default;
    // The next free surface id of the scene's face table.
    virtual std::int32_t nextSurfaceId() const = 0;
};
