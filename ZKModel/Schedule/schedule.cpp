// schedule: the kinds of schedules, their fixed tables and the shown columns.

#include "ZKModel/Schedule/schedule.h"

#include <algorithm>

namespace schedule_kind_detail {

// One kind of schedule: the default number prefix, category mask and default object type, the materials-list
// categories it lists and the columns it offers of its own.
struct KindTable
{
    const char* leadText;
    std::uint32_t defaultMask;
    short defaultObjectType;
    std::vector<short> categories;
    std::vector<short> ownColumns;
};

const std::vector<KindTable>& kindTables()
{
    static const std::vector<KindTable> tables{
        {"D", 0x1fe, 17, {14}, {0, 26, 1, 2, 3, 5, 15, 17, 4, 84, 9, 6, 7, 20, 21, 22, 23, 24, 85}},
        {"W", 0x3fffd6, 18, {13}, {0, 26, 1, 2, 3, 5, 15, 17, 4, 83, 85, 9, 6}},
        {"C", 0x7, 19, {15}, {0, 26, 1, 2, 5, 15, 16, 17, 9, 18, 19, 20, 80, 81, 82}},
        {"A", 0x1f, 20, {17, 18, 22, 23}, {0, 26, 1, 2, 5, 15, 16, 17, 9}},
        {"F", 0x3, 21, {19}, {0, 26, 1, 2, 5, 15, 16, 17, 9}},
        {"E", 0xf, 22, {20}, {0, 1, 2, 5, 15, 16, 17, 25, 9}},
        {"R", 0x7ffffff, 30, {}, {27, 28, 2,  29, 30, 31, 58, 59, 32, 41, 86, 87, 88, 89, 42,
                                  43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
        {"P", 0, 31, {}, {0, 1, 60, 61, 62, 63, 64, 65, 66, 79, 67, 68, 69, 71, 72, 70, 78, 73, 74, 75, 77, 76}},
    };
    return tables;
}

// The table of a kind; null for a value outside the kinds.
const KindTable* tableOf(schedule::SchedType kind)
{
    const auto& tables = kindTables();
    const auto index = static_cast<std::size_t>(kind);
    return kind >= 0 && index < tables.size() ? &tables[index] : nullptr;
}

// The columns every kind but rooms offers after its sub-category columns.
constexpr std::array<short, 5> kCommonColumns{12, 13, 14, 1, 0};

// The default object type of a kind that has none of its own.
constexpr short kFallbackObjectType = 17;

} // namespace schedule_kind_detail

schedule::schedule(SchedType kind) : mKind(kind)
{
    mColumns.fill(-1);
}

short schedule::getDefaultObjType(SchedType kind)
{
    // Doors (0) share the fallback's type 17, so only 1-7 are looked up.
    const auto* table = kind >= windowSchedule ? schedule_kind_detail::tableOf(kind) : nullptr;
    return table != nullptr ? table->defaultObjectType : schedule_kind_detail::kFallbackObjectType;
}

std::string schedule::getLeadText(SchedType kind)
{
    const auto* table = schedule_kind_detail::tableOf(kind);
    return table != nullptr ? table->leadText : std::string();
}

std::uint32_t schedule::getDefaultMask(SchedType kind)
{
    const auto* table = schedule_kind_detail::tableOf(kind);
    return table != nullptr ? table->defaultMask : 0;
}

void schedule::makeCatList(std::vector<short>& categories) const
{
    const auto* table = schedule_kind_detail::tableOf(mKind);
    categories = table != nullptr ? table->categories : std::vector<short>();
}

bool schedule::includesCommonColumns() const
{
    return mKind != roomSchedule;
}

std::vector<short> schedule::getOfferedColumns() const
{
    std::vector<short> offered;
    const auto offer = [&offered](short code) {
        if (offered.size() < static_cast<std::size_t>(maxSCHEDULECOL))
            offered.push_back(code);
    };
    if (const auto* table = schedule_kind_detail::tableOf(mKind))
        std::for_each(table->ownColumns.begin(), table->ownColumns.end(), offer);
    for (std::size_t position = 0; position < scCatList.size(); ++position)
        offer(static_cast<short>(kFirstSubCategoryColumn + position));
    if (includesCommonColumns())
        std::for_each(schedule_kind_detail::kCommonColumns.begin(), schedule_kind_detail::kCommonColumns.end(),
                      offer);
    return offered;
}

std::int8_t schedule::getColumnCode(short position) const
{
    // setColumnCodes keeps every position after the end of the list negative.
    if (position < 0 || position >= maxSCHEDULECOL)
        return -1;
    return mColumns[static_cast<std::size_t>(position)];
}

void schedule::setColumnCodes(const std::vector<std::int8_t>& codes)
{
    mColumns.fill(-1);
    const std::size_t count = std::min(codes.size(), mColumns.size());
    for (std::size_t position = 0; position < count && codes[position] >= 0; ++position)
        mColumns[position] = codes[position];
}
