#pragma once
// LineAttributesSource: the line attributes (colour, weight, style) of a layer, as the layer set of a
// LayerOwner gives them.

#include <cstdint>

class LayerOwner;
class LineAttributes;

class LineAttributesSource
{
public:
    explicit LineAttributesSource(const LayerOwner& owner) : mOwner(owner) {}

    const LineAttributes& getLineAttributes(std::int32_t layerIndex) const;

private:
    const LayerOwner& mOwner;
};
