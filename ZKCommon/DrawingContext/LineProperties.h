#pragma once
// LineProperties: the interface of objects that carry line attributes of their own (the CAD objects of the
// model): a line style and a line weight, each -1 (0xFFFF as unsigned) when the object's layer decides, and
// a colour with a flag that says the layer's colour applies instead.

#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"

class LayerOwner;
class layerSet;

class LineProperties
{
public:
    virtual ~LineProperties() = default;

    virtual std::int16_t getRawLineType() const = 0;
    virtual void setRawLineType(std::int16_t style) = 0;
    // The own weight, or the weight of the object's layer in the set when the own one is -1.
    virtual unsigned short getLineWidthBase(const layerSet& layers) const = 0;
    // The layer's colour (from the owner) when the default-colour flag is set, else the own colour.
    virtual RGBColor getLineColor(const LayerOwner& owner) = 0;
    // The own style, or the layer's when the own one is -1.
    virtual unsigned short getLineType(const LayerOwner& owner) = 0;
    virtual void setRawLineWeight(std::int16_t weight) = 0;
    // The own weight, or the layer's when the own one is -1.
    virtual unsigned short getLineWidth(const LayerOwner& owner) const = 0;
    virtual std::int16_t getRawLineWeight() const = 0;
    virtual bool isLineWeightFromLayer() const = 0;
    virtual ColorInfo getColorInfo() const = 0;
    virtual void setColorInfo(const ColorInfo& colour) = 0;
    virtual bool isDefaultColor() const = 0;
    virtual void setDefaultColor(bool isDefault) = 0;
};
