#include "ZKModel/Text/KeywordInserter.h"

#include <array>

#include "ZKCommon/GeneralUtils/StringUtils.h"

namespace keyword_inserter_detail {

// The command numbers: client details, designer details, then file, scale, page, room and living-area values,
// the special characters (16052-16066), and the time, date and room values.
constexpr std::array<std::int32_t, 63> kCommandIds = {
    16002, 16003, 16004, 16005, 16006, 16007, 16008, 16009, 16010, 16011, 16012, 16013, 16014,
    16015, 16016, 16017, 16018, 16019, 16020, 16021, 16022, 16023, 16024, 16025, 16026, 16027,
    16039, 16040, 16041, 16042, 16043, 16044, 16045, 16046, 16047, 16048, 16049, 16050, 16051,
    16052, 16053, 16054, 16055, 16056, 16057, 16058, 16059, 16060, 16061, 16062, 16063, 16064,
    16065, 16066, 16067, 16068, 16069, 16070, 16071, 16072, 16073, 16074, 16076};

std::map<std::int32_t, KeywordInserter::command> buildTable()
{
    std::map<std::int32_t, KeywordInserter::command> table;
    for (const std::int32_t id : kCommandIds)
        table[id] = KeywordInserter::command{StringUtils::loadString(static_cast<unsigned int>(id)), id, true};
    return table;
}

} // namespace keyword_inserter_detail

const std::map<std::int32_t, KeywordInserter::command>& KeywordInserter::getCommandTable()
{
    static const std::map<std::int32_t, command> table = keyword_inserter_detail::buildTable();
    return table;
}
