#include "ZKCommon/IO/PictIOStreamable.h"

PictIOStreamable::~PictIOStreamable() = default;

void PictIOStreamable::readRelatedObjects(pictIO&)
{
}

baseIOStream& PictIOStreamable::readTail(baseIOStream& stream)
{
    return stream;
}
