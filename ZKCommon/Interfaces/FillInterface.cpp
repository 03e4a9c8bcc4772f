#include "ZKCommon/Interfaces/FillInterface.h"

FillInterface::~FillInterface() = default;
