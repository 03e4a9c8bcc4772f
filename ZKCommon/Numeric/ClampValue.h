#pragma once
// clampValue: a value limited to [low, high]. A low bound above the high one is a programming error: it
// is reported and the value is answered unchanged.

#include "ZKCommon/Error/MessagingSystem.h"

template <class T>
T clampValue(T value, T low, T high)
{
    if (high < low)
    {
        error::assertionFailed(__FILE__, __LINE__, "vmin <= vmax");
        return value;
    }
    return value < low ? low : (high < value ? high : value);
}
