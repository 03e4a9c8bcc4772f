#include "ZKModel/MaterialsList/materialListAPI.h"

#include "ZKCommon/Numeric/LegacyLengthText.h"

materialListAPI::~materialListAPI() = default;

void materialListAPI::loadMatData(materialList&) {}

double materialListAPI::getMatSizeWidth() const
{
    return 0.0;
}

double materialListAPI::getMatSizeDepth() const
{
    return 0.0;
}

double materialListAPI::getMatSizeHeight() const
{
    return 0.0;
}

double materialListAPI::getMatSizePitch() const
{
    return 0.0;
}

std::string materialListAPI::getMatSizeWidthString() const
{
    return cscAll(getMatSizeWidth(), 0, false);
}

std::string materialListAPI::getMatSizeDepthString() const
{
    return cscAll(getMatSizeDepth(), 0, false);
}

std::string materialListAPI::getMatSizeHeightString() const
{
    return cscAll(getMatSizeHeight(), 0, false);
}
