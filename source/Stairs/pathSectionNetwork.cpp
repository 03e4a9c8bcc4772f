// What a path section does as a member of its stair network and at its ends. Until sections are joined
// through landings, a section is a network of its own: its ends lead nowhere.

#include "source/Stairs/pathSection.h"

#include <memory>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Polyline/polyLineS2.h"

bool pathSection::usesOwnRectangle()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<bool>(prefStairEditIndependent);
}

const pathSection* pathSection::findNetworkEnd(std::int16_t, std::int16_t) const
{
    return this;
}

polyLineS2* pathSection::getNetworkOutline() const
{
    return buildFootprint(false);
}

tRect<double> pathSection::getNetworkRect() const
{
    const std::unique_ptr<polyLineS2> footprint(buildFootprint(false));
    tRect<double> rectangle;
    footprint->setFRect(rectangle);
    return rectangle;
}

void pathSection::invalidateNetwork3D()
{
    setValid3D(false);
}

lobject* pathSection::getLandingAtEnd(std::int16_t) const
{
    return nullptr;
}

void pathSection::joinEnd(std::int16_t end, lobject* other, int)
{
    if (other == nullptr)
        setEndLink(end, kNoLink);
}

bool pathSection::reconnectEnds()
{
    return false;
}

void pathSection::renumberAtEnds(std::int32_t)
{
}

void pathSection::refreshNetwork()
{
    needsRefresh = false;
}
