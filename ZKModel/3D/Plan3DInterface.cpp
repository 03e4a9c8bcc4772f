#include "ZKModel/3D/Plan3DInterface.h"

Plan3DInterface::~Plan3DInterface() = default;
