#include "ZKModel/CAD/frameBox.h"

frameBox::~frameBox() = default;
