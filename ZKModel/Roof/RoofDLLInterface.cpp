#include "ZKModel/Roof/RoofDLLInterface.h"

RoofDLLInterface::~RoofDLLInterface() = default;

RoofCurveDLLInterface::~RoofCurveDLLInterface() = default;

CurvedRoofDLLInterface::~CurvedRoofDLLInterface() = default;
