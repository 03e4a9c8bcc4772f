#include "source/LibraryBrowserLayout.h"

#include "source/flLayoutInfo.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

flLayoutInfo getLibraryBrowserLayoutDefaults()
{
    constexpr unsigned libraryBrowserNameString = 8385; // "Library Browser"
    flLayoutInfo layout;
    layout.alignment = flLayoutInfo::alignRight;
    layout.row = -1;
    layout.state = flLayoutInfo::dockedVertically;
    layout.horizontalWidth = 10000;
    layout.horizontalHeight = 100;
    layout.verticalWidth = 10000;
    layout.verticalHeight = 356;
    layout.floatingWidth = 400;
    layout.floatingHeight = 600;
    layout.name = StringUtils::loadString(libraryBrowserNameString);
    return layout;
}
