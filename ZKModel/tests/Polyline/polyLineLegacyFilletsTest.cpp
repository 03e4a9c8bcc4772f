#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKModel/CAD/SequencedArray.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_legacy_fillets_test {

using polyline_test_support::expectCorners;
using polyline_test_support::square;

// A 10 x 10 square (corners (0,0), (0,10), (10,10), (10,0)) whose edges carry the given old fillet sizes, in
// sixteenths of an inch.
std::unique_ptr<polyLine> squareWithSizes(const std::vector<std::int16_t>& sizes, double x = 0.0, double side = 10.0)
{
    std::unique_ptr<polyLine> result = square(x, 0.0, side);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        result->getEdgePtr(static_cast<long>(i))->setLegacyFilletSize(sizes[i]);
    return result;
}

std::vector<std::int16_t> sizesOf(const polyLine& outline)
{
    std::vector<std::int16_t> sizes;
    for (Line* edge : outline.getLines())
        sizes.push_back(edge->getLegacyFilletSize());
    return sizes;
}

struct ConversionCase
{
    const char* what;
    std::vector<std::int16_t> sizes;
    std::vector<location> corners;
    std::vector<long> arcSlots;
};

TEST(PolyLineLegacyFillets, SizesBecomeFilletsAndChamfersAtTheEdgesStart)
{
    const ConversionCase cases[] = {
        {"fillet of 2 inches", {0, 32, 0, 0}, {{0, 0}, {0, 8}, {2, 10}, {10, 10}, {10, 0}}, {1}},
        {"chamfer of 2 inches", {0, -32, 0, 0}, {{0, 0}, {0, 8}, {2, 10}, {10, 10}, {10, 0}}, {}},
        // Later slots are done first, so both corners keep their own size.
        {"two fillets", {0, 16, 32, 0}, {{0, 0}, {0, 9}, {1, 10}, {8, 10}, {10, 8}, {10, 0}}, {1, 3}},
        // Larger than half the shorter edge: the setback is cut to 5.
        // At slot 0 the arc goes in front of the first edge and cuts back the last one.
        {"limited to half an edge", {480, 0, 0, 0}, {{5, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}, {0}},
        {"no sizes", {0, 0, 0, 0}, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<polyLine> outline = squareWithSizes(c.sizes);
        outline->convertLegacyFilletsChamfers();
        expectCorners(*outline, c.corners);
        std::vector<long> arcSlots;
        for (long i = 0; i < outline->numEdges(); ++i)
            if (dynamic_cast<const cirArc*>(outline->getEdgePtr(i)) != nullptr)
                arcSlots.push_back(i);
        EXPECT_EQ(arcSlots, c.arcSlots);
        EXPECT_EQ(sizesOf(*outline), std::vector<std::int16_t>(outline->getLines().getCount(), 0));
    }
}

TEST(PolyLineLegacyFillets, ArcOfAFilletIsTangentWithTheStoredRadius)
{
    std::unique_ptr<polyLine> outline = squareWithSizes({0, 32, 0, 0});
    outline->convertLegacyFilletsChamfers();
    const auto* arc = dynamic_cast<const cirArc*>(outline->getEdgePtr(1));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->getArcRadius(), 2.0, 1e-9);
}

TEST(PolyLineLegacyFillets, ListFormConvertsOutlinesWithTheirHolesUpToVersion1424Only)
{
    for (const int version : {1424, 1425}) {
        SCOPED_TRACE(version);
        std::unique_ptr<polyLine> container = squareWithSizes({0, 32, 0, 0}, 0.0, 40.0);
        polyLine* hole = squareWithSizes({0, 16, 0, 0}, 10.0).release();
        hole->reversePoly(false);
        container->connectPoly(hole, 1);
        ASSERT_EQ(container->getContained(), hole);

        // The hole is listed as well: it is converted once, through its container.
        SequencedArray<CADObject*> objects;
        objects.insertObjectAt(container.get(), 0);
        objects.insertObjectAt(hole, 1);
        polyLine::convertLegacyFilletsChamfers(objects, version);
        objects.clear();

        const long expectedEdges = version == 1424 ? 5 : 4;
        EXPECT_EQ(container->numEdges(), expectedEdges);
        EXPECT_EQ(hole->numEdges(), expectedEdges);
    }
}

} // namespace polyline_legacy_fillets_test
