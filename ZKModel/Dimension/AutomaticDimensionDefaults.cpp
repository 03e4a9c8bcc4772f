#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"

AutomaticDimensionDefaults::~AutomaticDimensionDefaults() = default;

LayerID AutomaticDimensionDefaults::getDefaultLayerIndex() const { return LayerID(kAutomaticDimensionLayer); }
