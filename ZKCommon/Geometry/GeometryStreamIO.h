#pragma once
// Reading and writing the raw doubles of the geometry values. Only the geometry .cpp files include this.

#include "ZKCommon/IO/baseIOStream.h"

namespace geometry_io {

// Reads one 8-byte double; on a short stream the exception propagates and value keeps what it held.
inline void readDouble(baseIOStream& stream, double& value)
{
    double read = 0.0;
    stream.readBytes(&read, sizeof read);
    value = read;
}

inline void writeDouble(baseIOStream& stream, double value)
{
    stream.writeBytes(&value, sizeof value);
}

// Streams before version 300 carry four unused bytes before a plan point or vector.
inline void skipPre300Header(baseIOStream& stream)
{
    if (stream.getVersion() < 300)
        stream.skip(4);
}

// The three 8-byte doubles that a space point and a space vector share as their layout.
inline void readTriple(baseIOStream& stream, double& first, double& second, double& third)
{
    readDouble(stream, first);
    readDouble(stream, second);
    readDouble(stream, third);
}

inline void writeTriple(baseIOStream& stream, double first, double second, double third)
{
    writeDouble(stream, first);
    writeDouble(stream, second);
    writeDouble(stream, third);
}

} // namespace geometry_io
