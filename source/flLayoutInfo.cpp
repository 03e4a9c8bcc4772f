#include "source/flLayoutInfo.h"

#include "ZKCommon/IO/baseIOStream.h"

baseIOStream& flLayoutInfo::read(baseIOStream& stream)
{
    stream >> horizontalWidth >> horizontalHeight >> verticalWidth >> verticalHeight >> floatingWidth >>
        floatingHeight >> floatingX >> floatingY >> alignment >> row >> column;
    stream.readString(name);
    stream >> state;
    return stream;
}

baseIOStream& flLayoutInfo::write(baseIOStream& stream) const
{
    stream << horizontalWidth << horizontalHeight << verticalWidth << verticalHeight << floatingWidth
           << floatingHeight << floatingX << floatingY << alignment << row << column;
    stream.writeString(name);
    stream << state;
    return stream;
}
