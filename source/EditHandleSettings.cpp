#include "source/EditHandleSettings.h"

long arcCreationMode = 23431;

editHandleSettings& editHandleSettings::get()
{
    static editHandleSettings settings;
    return settings;
}
