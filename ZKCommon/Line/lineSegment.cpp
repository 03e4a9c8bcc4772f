#include "ZKCommon/Line/lineSegment.h"

#include "ZKCommon/IO/baseIOStream.h"

void lineSegment::read(baseIOStream& stream)
{
    stream >> length;
    stream.readString(text);
    stream.readString(fontName);
    stream >> height >> xOffset >> yOffset >> rotation;
}

void lineSegment::write(baseIOStream& stream) const
{
    stream << length;
    stream.writeString(text);
    stream.writeString(fontName);
    stream << height << xOffset << yOffset << rotation;
}
