#include "ZKModel/Interfaces/CopyAssociatedDataInterface.h"

CopyAssociatedDataInterface::~CopyAssociatedDataInterface() = default;
