#include "ZKCommon/Colors/LineAttributes.h"

#include "ZKCommon/IO/baseIOStream.h"

LineAttributes::LineAttributes(const RGBColor& colour, const unsigned short& weight, const unsigned short& style)
    : mColor(colour), mWeight(weight), mStyle(style)
{
}

bool LineAttributes::operator==(const LineAttributes& other) const
{
    return mColor == other.mColor && mWeight == other.mWeight && mStyle == other.mStyle;
}

baseIOStream& LineAttributes::read(baseIOStream& stream)
{
    mColor.read(stream);
    return stream >> mWeight >> mStyle;
}

baseIOStream& LineAttributes::write(baseIOStream& stream) const
{
    mColor.write(stream);
    return stream << mWeight << mStyle;
}
