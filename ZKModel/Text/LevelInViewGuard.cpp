#include "ZKModel/Text/LevelInViewGuard.h"

#include <cmath>

#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/Text/textObj.h"

LevelInViewGuard::LevelInViewGuard(textObj& text) : mText(text), mWasLevel(text.getLevelInView())
{
    if (!mWasLevel)
        return;
    turnAboutCentre(-mText.getViewRotation());
    mText.setLevelInView(false);
}

LevelInViewGuard::~LevelInViewGuard()
{
    if (!mWasLevel)
        return;
    turnAboutCentre(mText.getViewRotation());
    mText.setLevelInView(true);
}

void LevelInViewGuard::turnAboutCentre(double radians)
{
    transform turn = makeRotationTransform(mText.getCenter(), std::cos(radians), std::sin(radians));
    mText.rotate(turn);
}
