#include "source/Wall/WallLineList.h"

namespace wall_line_list_detail {

void manage(SmartID& reference, managedDocument* document)
{
    if (document != nullptr)
        reference.setManager(*document);
    else
        reference.unManage();
}

void manageRow(WallLineList::Row& row, managedDocument* document)
{
    for (WallLineEntry& entry : row)
        for (std::size_t side = 0; side < 2; ++side) {
            manage(entry.walls[side], document);
            manage(entry.extras[side], document);
        }
}

} // namespace wall_line_list_detail

void WallLineList::reset(std::size_t rowCount)
{
    rows.assign(rowCount, Row());
    ends[0].clear();
    ends[1].clear();
    valid = false;
}

void WallLineList::setPoint(std::size_t row, short side, const location& point)
{
    if (row < rows.size() && !rows[row].empty())
        rows[row].back().points[side != 0 ? 1 : 0] = point;
}

void WallLineList::markLast()
{
    for (Row& row : rows)
        if (!row.empty())
            row.back().last = true;
}

const WallLineList::Row& WallLineList::getRow(std::size_t i) const
{
    static const Row empty;
    return i < rows.size() ? rows[i] : empty;
}

void WallLineList::setManager(managedDocument* document)
{
    for (Row& row : rows)
        wall_line_list_detail::manageRow(row, document);
    for (Row& row : ends)
        wall_line_list_detail::manageRow(row, document);
}
