#include "ZKCommon/Geometry/FillObject.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace fill_object_detail {
double gridSnapDistance = 0.0;
}

FillObject& FillObject::operator=(const FillObject& other)
{
    if (this == &other)
        return *this;
    mSpacing = other.mSpacing;
    mAngle = other.mAngle;
    mStyle = other.mStyle;
    mWeight = other.mWeight;
    mFlags = other.mFlags;
    mColor = other.getFillColor();
    return *this;
}

ColorInfo FillObject::getFillColor() const
{
    if (!isBackgroundFill())
        return mColor;
    const RGBColor& background =
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefBackgroundColor);
    return ColorInfo(background, false);
}

void FillObject::setTransparentBackground(bool transparent)
{
    if (transparent) {
        mStyle = 0;
        return;
    }
    mFlags |= kBackgroundFill;
    mStyle = 1;
}

bool FillObject::operator==(const FillObject& other) const
{
    return mSpacing == other.mSpacing && mAngle == other.mAngle &&
           getPatternOption() == other.getPatternOption() && mStyle == other.mStyle &&
           !(getFillColor() != other.getFillColor()) && isBackgroundFill() == other.isBackgroundFill() &&
           mWeight == other.mWeight;
}

baseIOStream& FillObject::read(baseIOStream& stream)
{
    stream >> mSpacing >> mAngle >> mStyle;
    mColor.read(stream);
    std::uint8_t flags = 0;
    stream >> flags;
    if (stream.getVersion() <= kLastVersionWithoutWeight) {
        mFlags = flags & kPatternOption;
        mWeight = 1;
        return stream;
    }
    setFlags(flags);
    return stream >> mWeight;
}

baseIOStream& FillObject::write(baseIOStream& stream) const
{
    stream << mSpacing << mAngle << mStyle;
    mColor.write(stream);
    return stream << mFlags << mWeight;
}

double getGSnapDist()
{
    return fill_object_detail::gridSnapDistance;
}

void setGSnapDist(double distance)
{
    fill_object_detail::gridSnapDistance = distance;
}
