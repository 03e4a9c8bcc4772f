#include "ZKCommon/DataTypes/WhichSide.h"

#include "ZKCommon/Error/ArtException.h"

short otherEnd(short end)
{
    return static_cast<short>(1 - end);
}

short otherSide(short side)
{
    switch (side) {
    case 0:
        return 1;
    case 1:
        return 0;
    case 2:
        return 3;
    case 3:
        return 2;
    case 4:
        return 4;
    default:
        throw ArtException(__FILE__, __LINE__, ExceptionInvalidArgument, std::string());
    }
}
