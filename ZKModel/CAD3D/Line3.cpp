#include "ZKModel/CAD3D/Line3.h"

#include "ZKCommon/IO/baseIOStream.h"

baseIOStream& Line3::read(baseIOStream& stream)
{
    mStart.read(stream);
    return mEnd.read(stream);
}

baseIOStream& Line3::write(baseIOStream& stream) const
{
    mStart.write(stream);
    return mEnd.write(stream);
}
