// The members of DrawingContextCommon that check and size the fill patterns a context is asked to paint.
#include "ZKModel/DrawingContext/DrawingContextCommon.h"

#include <algorithm>

#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/Pattern/PlanPatternTable.h"

namespace drawing_context_patterns_detail {

constexpr short kFirstFilePattern = 20;
constexpr double kSmallestSpacing = 0.00001;
constexpr short kKeepSpacingFlag = 2;

} // namespace drawing_context_patterns_detail

Document* DrawingContextCommon::getViewDocument() const
{
    return mView != nullptr ? mView->getDocSharedPtr().get() : nullptr;
}

bool DrawingContextCommon::isPatternIDValid(short id) const
{
    namespace detail = drawing_context_patterns_detail;
    if (id < detail::kFirstFilePattern)
        return true;
    return findPlanPatternEntry(getViewDocument(), id - detail::kFirstFilePattern) != nullptr;
}

double DrawingContextCommon::getPatternOffset(double spacing, short id, short flags) const
{
    namespace detail = drawing_context_patterns_detail;
    const Document* document = getViewDocument();
    if (document == nullptr || (flags & detail::kKeepSpacingFlag) != 0)
        return spacing;
    if (id >= detail::kFirstFilePattern) {
        // A scale read from a plan file may be 0: such an entry gets the smallest spacing, never infinity.
        const filePattern* entry = findPlanPatternEntry(document, id - detail::kFirstFilePattern);
        if (entry != nullptr && entry->getScale() > 0)
            return std::max(spacing, 1.0 / entry->getScale());
    }
    return std::max(spacing, detail::kSmallestSpacing);
}
