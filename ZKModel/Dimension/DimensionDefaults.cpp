#include "ZKModel/Dimension/DimensionDefaults.h"

#include "ZKCommon/IO/baseIOStream.h"

baseIOStream& DimensionDefaults::read(baseIOStream& stream)
{
    (void)stream;
    throw baseIOStream::unsupportedVersion;
}
