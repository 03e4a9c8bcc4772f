#include "ZKModel/Interfaces/ExternalFileInterface.h"

ExternalFileInterface::~ExternalFileInterface() = default;
