#pragma once
// Pieces of the tests of the candidate marks objects offer while a dimension line locates its points: a
// dimension line that lives in a plan, and a view that answers whether it shows an object.

#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"

namespace dimension_points_test_support {

constexpr std::uint32_t kLocateLines = 0x2000;
constexpr std::uint32_t kLocateEnds = 0x4000;

// A dimension line along a plan segment in the test plan.
class PlannedDimension : public dimenLine
{
public:
    PlannedDimension(const pvector& line, basePlan& plan) : dimenLine(line), mPlan(&plan) {}
    lobject* makeCopy() const override { return new PlannedDimension(*this); }
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return mPlan; }

protected:
    void setBasePlanPtrImpl(basePlan* plan) override { mPlan = plan; }

private:
    basePlan* mPlan;
};

// A view that answers the program's question whether it shows an object.
class ServicesView : public wind_context_test_support::TestView, public TrelmViewDLLInterface
{
public:
    bool showsObject(const lobject*) const override { return shows; }
    bool shows = true;
};

struct Candidate
{
    const lobject* marked;
    const lobject* owner;
    std::int32_t kind;
};

// The candidate marks the line collected, in order.
inline std::vector<Candidate> candidatesOf(dimenLine& dim)
{
    std::vector<Candidate> found;
    for (unsigned i = 0; i < dim.getMarkTempSize(); ++i) {
        const DimenMarkInfo& info = dim.getMarkTempAt(i);
        const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(info.getMarkType());
        found.push_back({info.getMarkedObject(), info.getOwner(), legacy != nullptr ? legacy->getKind() : -99});
    }
    return found;
}

} // namespace dimension_points_test_support
