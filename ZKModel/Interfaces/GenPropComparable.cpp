#include "ZKModel/Interfaces/GenPropComparable.h"

GenPropComparable::~GenPropComparable() = default;
