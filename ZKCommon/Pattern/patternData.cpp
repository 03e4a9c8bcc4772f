#include "ZKCommon/Pattern/patternData.h"

#include <algorithm>

void patternData::resize(int newCount)
{
    const auto size = static_cast<std::size_t>(std::clamp(newCount, 0, int(INT16_MAX)));
    count = static_cast<std::int16_t>(size);
    for (std::vector<double>* values : {&angles, &periods, &dashes, &gaps, &spacings, &originsX, &originsY, &shifts})
        values->resize(size, 0.0);
    lineKinds.resize(size, 0);
    dotLists.resize(size);
}
