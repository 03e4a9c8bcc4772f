// Dimension lines of old files: the marks of old extension-mark arrays.

#include <cmath>
#include <cstddef>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/basePlan.h"

namespace dimen_line_legacy_detail {

// The index of the unused entry with the smallest distance (the lowest index among equals); -1 when none.
long nextNearestUnused(const boost::array<dimenMark, dimenLine::kLegacyMarkCapacity>& marks,
                       const std::vector<bool>& used)
{
    long best = -1;
    for (std::size_t i = 0; i < used.size(); ++i)
        if (!used[i] && (best < 0 || marks[i].getDistance() < marks[static_cast<std::size_t>(best)].getDistance()))
            best = static_cast<long>(i);
    return best;
}

} // namespace dimen_line_legacy_detail

void dimenLine::extMarkLoad(short count, boost::array<dimenMark, kLegacyMarkCapacity>& marks)
{
    if (count < 2)
        return;
    const std::size_t available = std::min<std::size_t>(static_cast<std::size_t>(count), kLegacyMarkCapacity);
    std::vector<bool> used(available, false);
    MarkList kept;
    kept.reserve(available);
    for (long next; (next = dimen_line_legacy_detail::nextNearestUnused(marks, used)) >= 0;) {
        const dimenMark& entry = marks[static_cast<std::size_t>(next)];
        used[static_cast<std::size_t>(next)] = true;
        if (kept.empty() || entry.getDistance() - kept.back().getDistance() >= sm_in)
            kept.push_back(entry);
        else if (std::fabs(entry.getDistToMark()) <= std::fabs(kept.back().getDistToMark()))
            kept.back() = entry;
    }
    if (kept.size() < 2) {
        dMark.clear();
        return;
    }
    dMark = std::move(kept);
    ZK_THROW_IF_NULL(getBasePlanPtr());
    basePlan* pPtr = getBasePlanPtr()->getObjectPlan();
    if (pPtr == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "pPtr != NULL");
    else
        pPtr->addDimList(this, 0);
    fixLength();
}
