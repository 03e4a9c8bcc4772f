#include "ZKModel/MaterialsList/materialListAPI.h"

materialListAPI::~materialListAPI() = default;
