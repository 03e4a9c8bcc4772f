#include "ZKCommon/IO/fileVersion.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"

fileVersion::fileVersion(short version) : mVersion(version)
{
}

baseIOStream& fileVersion::read(baseIOStream& stream)
{
    return stream >> mVersion;
}

baseIOStream& fileVersion::write(baseIOStream& stream)
{
    error::assertionFailed(__FILE__, __LINE__, "false");
    return stream;
}

std::int16_t fileVersion::which() const
{
    return typeCode;
}
