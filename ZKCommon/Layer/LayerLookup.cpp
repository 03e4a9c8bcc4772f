#include "ZKCommon/Layer/LayerLookup.h"

#include <atomic>
#include <stdexcept>

namespace layer_lookup_detail {

std::atomic<const LayerLookup*>& installedLookup()
{
    static std::atomic<const LayerLookup*> lookup{nullptr};
    return lookup;
}

} // namespace layer_lookup_detail

void LayerLookup::install(const LayerLookup* lookup)
{
    layer_lookup_detail::installedLookup() = lookup;
}

const LayerLookup& LayerLookup::get()
{
    const LayerLookup* lookup = layer_lookup_detail::installedLookup();
    if (!lookup)
        throw std::logic_error(
            "A layer was resolved before the layer types were installed (installStandardLayerLookup)");
    return *lookup;
}
