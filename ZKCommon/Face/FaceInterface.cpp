#include "ZKCommon/Face/FaceInterface.h"

#include "ZKCommon/Face/Face.h"

FaceInterface::~FaceInterface() = default;

void FaceInterface::disconnect(Face& face)
{
    face.owner = nullptr;
}
