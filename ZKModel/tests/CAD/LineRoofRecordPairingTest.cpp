#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Roof/RoofEdgeRecordInterface.h"
#include "ZKModel/Utility/utility.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_roof_record_pairing_test {

using polyline_test_support::outline;

// A roof edge record that lists the edges abutting its edge.
class FakeRoofRecord : public utility, public RoofEdgeRecordInterface
{
public:
    FakeRoofRecord() = default;
    FakeRoofRecord(const FakeRoofRecord& source) : utility(source), abutting(source.abutting) {}
    utility* makeCopy() const override { return new FakeRoofRecord(*this); }
    utilityType getUtilityType() const override { return kRoofEdge; }
    std::int16_t which() const override { return whichTypeFromUtilityType(getUtilityType()); }
    void assignu(const utility*) override {}
    void clearAbuttingEdges() override { abutting.clear(); }
    void addAbuttingEdge(Line& line) override { abutting.push_back(&line); }

    std::vector<Line*> abutting;
};

std::vector<Line*> abuttingOf(const Line& line)
{
    const auto* record = dynamic_cast<const FakeRoofRecord*>(RoofEdgeRecordInterface::of(line));
    return record != nullptr ? record->abutting : std::vector<Line*>{};
}

void giveRoofRecords(polyLine& outline, Line* stale)
{
    for (long i = 0; i < outline.numEdges(); ++i) {
        auto* record = new FakeRoofRecord();
        record->abutting.push_back(stale);
        outline.getEdgePtr(i)->setUtilPtr(record);
    }
}

TEST(LineRoofRecordPairing, TheTwoEdgesClosingASplitAbutEachOtherAlone)
{
    Line stale(pvector(location(9, 9), location(9, 8)));
    auto square = polyline_test_support::square(0, 0, 2);
    giveRoofRecords(*square, &stale);
    std::unique_ptr<polyLine> half(square->getEdgePtr(0)->splitPoly2(square->getEdgePtr(2), false, false));
    ASSERT_NE(half, nullptr);
    Line* ownerClosing = square->getEdgePtr(1);
    Line* halfClosing = half->getEdgePtr(2);
    EXPECT_EQ(abuttingOf(*ownerClosing), (std::vector<Line*>{halfClosing}));
    EXPECT_EQ(abuttingOf(*halfClosing), (std::vector<Line*>{ownerClosing}));
    EXPECT_EQ(abuttingOf(*square->getEdgePtr(0)), (std::vector<Line*>{&stale}));
}

TEST(LineRoofRecordPairing, TheTwoBridgesToAHoleAbutEachOtherAlone)
{
    Line stale(pvector(location(9, 9), location(9, 8)));
    auto outer = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    polyLine* hole = outline({{4, 4}, {4, 6}, {6, 6}, {6, 4}}).release();
    outer->connectPoly(hole, 1);
    giveRoofRecords(*outer, &stale);
    ASSERT_TRUE(outer->getEdgePtr(0)->splitPolyC(hole->getEdgePtr(3)));
    Line* toHole = outer->getEdgePtr(1);
    Line* back = outer->getEdgePtr(6);
    EXPECT_EQ(abuttingOf(*toHole), (std::vector<Line*>{back}));
    EXPECT_EQ(abuttingOf(*back), (std::vector<Line*>{toHole}));
}

} // namespace line_roof_record_pairing_test
