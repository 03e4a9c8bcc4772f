#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"

#include <utility>

namespace temporary_dimension_defaults_detail {

TemporaryDimensionDefaults::Lookup& installedLookup()
{
    static TemporaryDimensionDefaults::Lookup lookup;
    return lookup;
}

} // namespace temporary_dimension_defaults_detail

const TemporaryDimensionDefaults* TemporaryDimensionDefaults::of(const genPlanInfo& info)
{
    const Lookup& lookup = temporary_dimension_defaults_detail::installedLookup();
    return lookup ? lookup(info) : nullptr;
}

void TemporaryDimensionDefaults::installLookup(Lookup lookup)
{
    temporary_dimension_defaults_detail::installedLookup() = std::move(lookup);
}
