#include "ZKCommon/Geometry/twoThreeTrans.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"

namespace two_three_trans_detail {

// Where the reports of this file come from.
constexpr const char* kSourcePath = "ZKCommon\\Geometry\\TwoThreeTrans";
constexpr int kPlanKindLine = 36;
constexpr int kSpaceKindLine = 39;
constexpr int kMissingDefTransLine = 44;

} // namespace two_three_trans_detail

twoThreeTrans::twoThreeTrans(genTrans const* defTrans, devTrans const* t2d, devTrans3 const* t3d)
    : defTrans(defTrans), t2d(t2d), t3d(t3d)
{
    using namespace two_three_trans_detail;
    if (t2d != nullptr && !t2d->is2D())
        error::assertionFailed(kSourcePath, kPlanKindLine, "t2d->is2D()");
    if (t3d != nullptr && t3d->is2D())
        error::assertionFailed(kSourcePath, kSpaceKindLine, "!t3d->is2D()");
}

bool twoThreeTrans::is2D() const
{
    if (defTrans == nullptr) {
        error::assertionFailed(two_three_trans_detail::kSourcePath, two_three_trans_detail::kMissingDefTransLine,
                               "defTrans != NULL");
        return false;
    }
    return defTrans->is2D();
}
