// A special outline in a boolean operation: a spline outline takes part as the segments of its curve (a
// converted copy; the caller's outline stays a spline), a plain one takes part as itself; every result is
// cleaned up once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_s2_boolean_test {

struct Counts
{
    int copies = 0;
    int conversions = 0;
    int cleanups = 0;
};

// A special outline whose copies share one record of the copies made, the curves converted and the clean-ups.
class CountingOutline : public polyLineS2
{
public:
    explicit CountingOutline(std::shared_ptr<Counts> shared) : counts(std::move(shared)) {}
    CountingOutline(const CountingOutline& other, bool withHoles, bool withEdges)
        : polyLineS2(other, withHoles, withEdges), counts(other.counts)
    {
    }

    CountingOutline* makeCopy() const override
    {
        ++counts->copies;
        return new CountingOutline(*this, true, true);
    }
    CountingOutline* makeCopyNoLines() const override { return new CountingOutline(*this, false, false); }
    void convertSplineToPolyline() override
    {
        if (isSpline())
            ++counts->conversions;
        polyLineS2::convertSplineToPolyline();
    }
    void doPostBooleanCleanup() override { ++counts->cleanups; }

    std::shared_ptr<Counts> counts;
};

TEST(polyLineS2BooleanTest, ASplineOutlineIsConvertedFirstAndAPlainOneIsNot)
{
    for (const bool asSpline : {true, false}) {
        SCOPED_TRACE(asSpline ? "spline outline" : "plain outline");
        const auto counts = std::make_shared<Counts>();
        const auto shape = std::make_shared<CountingOutline>(counts);
        shape->createFrom({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, false, true);
        if (asSpline) {
            std::unique_ptr<CADObject> holder;
            shape->makeSpline(holder);
        }
        ASSERT_EQ(shape->isSplineShape(), asSpline);
        // What the outline covers as segments: the curve's segments for a spline, else its own edges.
        polyLineS2 reference(*shape, true, true);
        reference.convertSplineToPolyline();
        if (asSpline) {
            ASSERT_GT(reference.numEdges(), 4) << "the curve is made of more segments than the outline has edges";
        }
        const auto around = std::shared_ptr<polyLine>(polyline_test_support::square(-200, -200, 500).release());
        counts->conversions = 0;

        PolyLineList out;
        PolyOp::Intersection(PolyLineList{shape, around}, out);

        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(counts->copies, asSpline ? 1 : 0) << "only a spline goes in as a copy";
        EXPECT_EQ(counts->conversions, asSpline ? 1 : 0);
        EXPECT_NEAR(out[0]->getTotalArea(), reference.getTotalArea(), 1e-6);
        EXPECT_EQ(out[0]->numEdges(), reference.numEdges());
        EXPECT_FALSE(out[0]->isSplineShape());
        ASSERT_NE(dynamic_cast<CountingOutline*>(out[0].get()), nullptr) << "the result is of the outline's kind";
        EXPECT_EQ(counts->cleanups, 1) << "the result is cleaned up once";
        EXPECT_EQ(shape->isSplineShape(), asSpline) << "the caller's outline is left as it was";
        EXPECT_EQ(shape->numEdges(), 4);
    }
}

} // namespace polyline_s2_boolean_test
