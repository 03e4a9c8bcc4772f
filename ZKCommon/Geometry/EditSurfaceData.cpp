#include "ZKCommon/Geometry/EditSurfaceData.h"

const EditSurfacePtr EditSurfaceDefault = std::make_shared<BoxEditSurfaceData>();
const EditSurfacePtr EditSurfaceLeft = std::make_shared<BoxEditSurfaceData>();
const EditSurfacePtr EditSurfaceRight = std::make_shared<BoxEditSurfaceData>();
const EditSurfacePtr EditSurfaceFront = std::make_shared<BoxEditSurfaceData>();
const EditSurfacePtr EditSurfaceBack = std::make_shared<BoxEditSurfaceData>();
const EditSurfacePtr EditSurfaceTop = std::make_shared<BoxEditSurfaceData>();
const EditSurfacePtr EditSurfaceBottom = std::make_shared<BoxEditSurfaceData>();
