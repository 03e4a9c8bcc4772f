#include <gtest/gtest.h>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/CAD3D/Line3.h"
#include "tests/support/ByteBuilder.h"

namespace line3_test {

TEST(Line3Test, DistanceMeasuresToTheNearerEndOutsideAndToTheLineInside)
{
    const Line3 segment(Location3(0, 0, 0), Location3(10, 0, 0));
    struct Case
    {
        Location3 point;
        double distance;
    };
    const Case cases[] = {
        {{5, 3, 4}, 5.0},           // beside the segment
        {{-3, 4, 0}, 5.0},          // before the start
        {{13, 0, 4}, 5.0},          // beyond the end
        {{10 + 1e-8, 0, 0}, 0.0},   // beyond the end by less than the tolerance: on the line
        {{10 + 1e-6, 0, 0}, 1e-6},  // beyond by more: to the end
    };
    for (const Case& c : cases)
        EXPECT_NEAR(segment.distanceTo(c.point), c.distance, 1e-12) << c.point.getX();

    const Line3 point(Location3(1, 1, 1), Location3(1, 1, 1));
    EXPECT_DOUBLE_EQ(point.distanceTo(Location3(1, 1, 4)), 3.0);
    EXPECT_DOUBLE_EQ(point.getLength(), 0.0);
}

TEST(Line3Test, ASegmentDiffersFromItsReverse)
{
    Line3 segment(Location3(0, 0, 0), Location3(1, 2, 3));
    Line3 reversed = segment;
    reversed.reverse();
    EXPECT_FALSE(segment == reversed);
    EXPECT_EQ(reversed.getStart(), Location3(1, 2, 3));
    reversed.reverse();
    EXPECT_EQ(segment, reversed);
}

TEST(Line3Test, TransformsApplyToBothEnds)
{
    Line3 segment(Location3(1, 0, 0), Location3(2, 0, 1));
    segment.move3(Vector3(0, 1, 0));
    EXPECT_EQ(segment.getEnd(), Location3(2, 1, 1));
    segment.resize3(Location3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(segment.getStart(), Location3(2, 2, 0));
    segment.reflect3(PVector3(Location3(0, 0, 0), Vector3(1, 0, 0)));
    EXPECT_EQ(segment.getEnd(), Location3(-4, 2, 2));
    BoundingBox box(BoundingBox::modelOnly);
    segment.getBoundingBox(nullptr, box);
    EXPECT_EQ(box.getMin(), Location3(-4, 2, 0));
    EXPECT_EQ(box.getMax(), Location3(-2, 2, 2));
}

TEST(Line3Test, StoredAsSixDoubles)
{
    Line3 segment(Location3(1, 2, 3), Location3(4, 5, 6));
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    segment.write(out);
    const std::vector<uint8_t> expected = testsupport::ByteBuilder().f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).bytes();
    EXPECT_EQ(bytes, std::vector<unsigned char>(expected.begin(), expected.end()));
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    Line3 back;
    back.read(in);
    EXPECT_EQ(back, segment);
}

} // namespace line3_test
