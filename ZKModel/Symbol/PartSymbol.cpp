#include "ZKModel/Symbol/PartSymbol.h"

PartSymbol::~PartSymbol() = default;
