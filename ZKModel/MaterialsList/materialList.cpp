#include "ZKModel/MaterialsList/materialList.h"

materialList::~materialList() = default;
