#pragma once
// The colour a CAD object shows for a colour setting that may follow its layer.

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"

// The colour itself; one that follows the layer takes the colour of the object's layer in its drawing, and
// black outside a drawing.
inline RGBColor byLayerColor(const CADObject& object, const ColorInfo& colour)
{
    if (!colour.isDefaultColor())
        return colour.getColorRGB();
    if (object.getPicture() == nullptr)
        return RGBColor(0, 0, 0);
    return object.getPicture()->getLayerGroup().getLayerSet().getLayer(object.getRawLayerIndex()).getColor();
}
