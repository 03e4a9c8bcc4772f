// The look of the built-in layers of a new set and the upgrade steps of sets read from older files. Until
// those tables are filled in, a new set keeps the plain default look of every layer and sets read from
// older files stay as read.
#include "ZKCommon/Layer/layerSet.h"

void layerSet::initLayers()
{
    initNewLayers(0);
}

void layerSet::initNewLayers(long /*version*/)
{
}

void layerSet::fixCabinetLayers()
{
}
