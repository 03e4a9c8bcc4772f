#pragma once
// location3f_v11: a space point as files before version 1414 stored it, three 4-byte floats x, y, z. It
// exists only to read such points (there is no writer): readers of old layouts read into a temporary one
// and keep the Location3.

#include "ZKCommon/Geometry/Location3.h"

class baseIOStream;

class location3f_v11 : public Location3
{
public:
    location3f_v11() = default;
    location3f_v11(location3f_v11 const& other) = default;
    location3f_v11& operator=(location3f_v11 const& other) = default;
    virtual ~location3f_v11() = default;

    // x, y, z as 4-byte floats (12 bytes), whatever the stream's version.
    virtual baseIOStream& read(baseIOStream& stream);
};
