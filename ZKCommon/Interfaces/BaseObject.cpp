#include "ZKCommon/Interfaces/BaseObject.h"

BaseObject::~BaseObject() = default;
