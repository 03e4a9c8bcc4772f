#include "ZKModel/OtherObjects/CabinetOpening.h"

#include "ZKCommon/IO/baseIOStream.h"

CabinetOpening::CabinetOpening(const PVector3& edge, double height, std::int16_t kind)
    : mEdge(edge), mHeight(height), mKind(kind)
{
}

baseIOStream& CabinetOpening::read(baseIOStream& stream)
{
    mEdge.read(stream);
    return stream >> mHeight >> mKind;
}

baseIOStream& CabinetOpening::write(baseIOStream& stream) const
{
    mEdge.write(stream);
    return stream << mHeight << mKind;
}
