#include "ZKCommon/GeneralUtils/Raisers.h"

#include "ZKCommon/Error/ArtException.h"

void NullPointerRaiser::Throw(const char* expression, const char* file, unsigned int line)
{
    throw ArtException(file, static_cast<int>(line), ExceptionNullPointer, std::string());
}

void BadPointerRaiser::Throw(const char* expression, const char* file, unsigned int line)
{
    throw ArtException(file, static_cast<int>(line), ExceptionBadPointer, std::string());
}
