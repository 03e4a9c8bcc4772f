// The text of a plan object in a column of a schedule: the answers every kind shares for the common column
// codes; kinds with codes of their own override schedText and fall back on this one.

#include "ZKModel/Defaults/lobject.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/matSize.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/Schedule/schedule.h"
#include "ZKModel/Schedule/scheduleInfo.h"

namespace lobject_schedule_detail {

// The fields of the main materials-list record that the text columns show.
constexpr int kDescriptionField = 5;
constexpr int kCodeField = 16;
constexpr int kManufacturerField = 18;
constexpr int kCommentField = 17;

// The unit mark of size texts: the inch mark in imperial units, none in metric units.
std::string sizeUnitMark()
{
    return sm_index == 0 ? std::string("\"") : std::string();
}

// One measure of the object (matSize style 1 width, 2 depth, 3 height) followed by the unit mark.
std::string sizeText(const lobject& object, int style)
{
    const matSize size(style, matSize::kAppendUnitName, std::string(), sizeUnitMark());
    return size.computeSize(&object);
}

// The object's label as it reads without a schedule number; the number is put back afterwards.
std::string labelWithoutNumber(lobject& object)
{
    scheduleInfo& info = object.getScheduleInfo();
    const std::int32_t previous = info.getScheduleNo();
    info.setScheduleNo(scheduleInfo::kNoNumber);
    struct Restore
    {
        scheduleInfo& info;
        std::int32_t number;
        ~Restore() { info.setScheduleNo(number); }
    } const restore{info, previous};
    return object.getLabelText();
}

// The shown description of the object's first record of the sub-category at position code - 100 of the
// schedule's list; a position past the list is an error of the caller.
std::string subCategoryText(lobject& object, const schedule& sc, int ind)
{
    if (!(static_cast<std::size_t>(ind - schedule::kFirstSubCategoryColumn) < sc.scCatList.size()))
        StdRaiser<std::runtime_error>::Throw("numeric_cast<size_t>(ind-100) < sc.scCatList.size()", __FILE__,
                                             __LINE__);
    std::vector<matRecord> records;
    object.getMatCatInfo(sc.scCatList[static_cast<std::size_t>(ind - schedule::kFirstSubCategoryColumn)], records);
    return records.empty() ? std::string() : records.front().getDisplayTypeStyle();
}

// A field of the object's main materials-list record (getMainMatInfoConst brings the cached record up to date).
std::string mainRecordField(const lobject& object, int field)
{
    return object.getMainMatInfoConst(field);
}

} // namespace lobject_schedule_detail

std::string lobject::schedText(const schedule& table, short column, std::map<short, double>&)
{
    using namespace lobject_schedule_detail;
    const int kind = table.getColumnCode(column);
    if (kind >= schedule::kFirstSubCategoryColumn)
        return subCategoryText(*this, table, kind);
    switch (kind) {
    case 0: return "!!1 ";
    case 1: return "!!2 ";
    case 9: return mainRecordField(*this, kDescriptionField);
    case 12: return mainRecordField(*this, kCodeField);
    case 13: return mainRecordField(*this, kManufacturerField);
    case 14: return mainRecordField(*this, kCommentField);
    case 15: return sizeText(*this, matSize::Width);
    case 16: return sizeText(*this, matSize::Depth);
    case 17: return sizeText(*this, matSize::Height);
    case 26: return labelWithoutNumber(*this);
    default: return std::string();
    }
}
