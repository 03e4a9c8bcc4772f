#include "ZKCommon/Preferences/SinglePref.h"

SinglePref::SinglePref(unsigned id, const std::string& description, const std::any& value)
    : mValue(value), mID(id), mDescription(description)
{
}
