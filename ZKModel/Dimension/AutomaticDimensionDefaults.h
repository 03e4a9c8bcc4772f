#pragma once
// AutomaticDimensionDefaults: the default set that governs the dimensions the program generates for a plan.
// This class holds the layer those dimensions go on and the switch for an overall dimension; which features
// are dimensioned, the locate settings and the stream record belong to the dimension code and are added there.

#include <cstdint>

#include "ZKModel/Defaults/DefaultObject.h"

class AutomaticDimensionDefaults : public DefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 304;
    // The built-in layer "Dimensions,  Automatic".
    static constexpr std::int32_t kAutomaticDimensionLayer = -2;

    AutomaticDimensionDefaults() = default;
    ~AutomaticDimensionDefaults() override;

    std::int16_t which() const override { return kTypeCode; }

    LayerID getDefaultLayerIndex() const override;
    LayerID getRawLayerIndex() const override { return mRawLayer; }
    void setRawLayerIndex(LayerID layer) override { mRawLayer = layer; }

    bool getCreateOverallDimension() const { return mCreateOverallDimension; }
    void setCreateOverallDimension(bool create) { mCreateOverallDimension = create; }

private:
    LayerID mRawLayer{kDefaultLayer};
    bool mCreateOverallDimension = false;
};
