#include "ZKModel/Interfaces/FontInterface.h"

#include "ZKCommon/Text/fontObj.h"

FontInterface::~FontInterface() = default;

bool FontInterface::hasFontObj() const
{
    return false;
}

const fontObj& FontInterface::getFontObj() const
{
    static const fontObj sharedDefault;
    return sharedDefault;
}

void FontInterface::setFontObj(const fontObj&)
{
}
