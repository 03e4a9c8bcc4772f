#pragma once
// Shared by the geometry tests: readable printing of the values in failure messages, and writing values into
// bytes and reading them back through the growing-vector stream.

#include <cstdint>
#include <ostream>
#include <vector>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"

inline void PrintTo(location const& p, std::ostream* out)
{
    *out << "(" << p.pGetx() << ", " << p.pGety() << ")";
}

inline void PrintTo(vector const& v, std::ostream* out)
{
    *out << "direction (" << v.vGetx() << ", " << v.vGety() << ") length " << v.getVectorLength();
}

inline void PrintTo(pvector const& s, std::ostream* out)
{
    PrintTo(s.start, out);
    *out << " ";
    PrintTo(s.vec, out);
}

inline void PrintTo(Location3 const& p, std::ostream* out)
{
    *out << "(" << p.getX() << ", " << p.getY() << ", " << p.getZ() << ")";
}

inline void PrintTo(Vector3 const& v, std::ostream* out)
{
    *out << "<" << v.getDX() << ", " << v.getDY() << ", " << v.getDZ() << ">";
}

inline void PrintTo(PVector3 const& s, std::ostream* out)
{
    PrintTo(s.getLocation3(), out);
    *out << " + ";
    PrintTo(s.getVector3(), out);
}

namespace geometry_test_support {

template <class Value>
std::vector<uint8_t> writtenBytes(Value const& value)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    value.write(stream);
    return bytes;
}

// Reads value from bytes as a stream of the given version; returns the position after the read.
template <class Value>
unsigned readFromBytes(std::vector<uint8_t> bytes, int version, Value& value)
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    value.read(stream);
    return stream.getPosition();
}

} // namespace geometry_test_support
