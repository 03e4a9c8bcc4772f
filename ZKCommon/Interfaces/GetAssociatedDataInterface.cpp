#include "ZKCommon/Interfaces/GetAssociatedDataInterface.h"

GetAssociatedDataInterface::~GetAssociatedDataInterface() = default;
