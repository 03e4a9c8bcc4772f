#include "ZKModel/Roof/rCurveBound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

#include "tests/support/ByteBuilder.h"

namespace curve_bound_test {

using Bytes = std::vector<std::uint8_t>;
using polyline_test_support::square;
using polyline_test_support::starts;

class OutlineFactory : public stream_test_support::StrictTestFactory
{
public:
    OutlineFactory() { setFactory(this); }
    ~OutlineFactory() override { setFactory(nullptr); }
    Streamable* createObject(short type, Document*) override
    {
        if (type == Line::kLineType)
            return new Line;
        return type == polyLine::kPolyLineType ? new polyLine : nullptr;
    }
};

// A bound record without pieces as a stream of the version stores it; the bound's dist tells bounds apart.
// Its rib runs from (1, 2, 3) by (2, 4, 6) and its normal is (0, 0, 1).
Bytes boundRecord(int version, double dist)
{
    testsupport::ByteBuilder b;
    b.f64(dist).f64(0.5).f64(10.0).f64(20.0);
    if (version < 1777)
        b.i32(77);
    if (version >= 1306) {
        b.f64(2.0).f64(4.0).f64(6.0).f64(1.0).f64(2.0).f64(3.0);
        b.f64(0.0).f64(0.0).f64(1.0);
    } else {
        b.f32(1.0f).f32(2.0f).f32(3.0f).f32(2.0f).u8(0); // vector3f: components, length, flag
        b.f32(1.0f).f32(2.0f).f32(3.0f);                 // start
        b.f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).u8(1);
    }
    b.f64(3.0).i32(0);
    return b.bytes();
}

Bytes concat(const std::vector<Bytes>& parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

template <class Record>
std::size_t readAll(Record& record, Bytes bytes, int version)
{
    Dyn_BuffIOStream in(bytes, version, baseIOStream::in);
    record.read(in);
    return in.getPosition();
}

Bytes written(const rCurveBound& bound)
{
    Bytes bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    bound.write(out);
    return bytes;
}


TEST(rCurveBoundTest, WritesTheNumbersThenOnePresenceBytePerPiece)
{
    rCurveBound bound;
    bound.dist = 1.5;
    bound.height = 2.5;
    bound.range[0] = -1.0;
    bound.range[1] = 9.0;
    bound.sectionLine = PVector3(Location3(1.0, 2.0, 3.0), Vector3(4.0, 5.0, 6.0));
    bound.normal = Vector3(0.0, 0.6, 0.8);
    bound.segmentD = 7.0;
    bound.pieces.push_back(nullptr);

    testsupport::ByteBuilder expected;
    expected.f64(1.5).f64(2.5).f64(-1.0).f64(9.0);
    expected.f64(4.0).f64(5.0).f64(6.0).f64(1.0).f64(2.0).f64(3.0);
    expected.f64(0.0).f64(0.6).f64(0.8).f64(7.0);
    expected.i32(1).u8(0);
    EXPECT_EQ(written(bound), expected.bytes());
}

TEST(rCurveBoundTest, ReadsEveryStoredForm)
{
    for (int version : {1300, 1500, 1777, currentStreamVersion}) {
        rCurveBound bound;
        const Bytes bytes = boundRecord(version, 4.0);
        EXPECT_EQ(readAll(bound, bytes, version), bytes.size()) << version;
        EXPECT_EQ(bound.dist, 4.0) << version;
        EXPECT_EQ(bound.range[1], 20.0) << version;
        EXPECT_EQ(bound.sectionLine.getLocation3(), Location3(1.0, 2.0, 3.0)) << version;
        EXPECT_EQ(bound.sectionLine.getLoc(1), Location3(3.0, 6.0, 9.0)) << version;
        EXPECT_EQ(bound.normal, Vector3(0.0, 0.0, 1.0)) << version;
        EXPECT_EQ(bound.segmentD, 3.0) << version;
    }
}

TEST(rCurveBoundTest, HolderReadsThreeOrFourBoundsAndSkipsTheExtraOne)
{
    struct Case
    {
        int version;
        std::vector<double> stored; // dist of each stored bound, the skipped one last
        std::vector<double> expected;
    };
    const Case cases[] = {
        {1450, {1, 2, 3, 9}, {1, 1, 2, 3}},
        {1480, {0, 1, 2, 3, 9}, {0, 1, 2, 3}},
        {1510, {0, 1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const Case& item : cases) {
        std::vector<Bytes> parts;
        for (double dist : item.stored)
            parts.push_back(boundRecord(item.version, dist));
        const Bytes bytes = concat(parts);
        rCurveHolder holder;
        EXPECT_EQ(readAll(holder, bytes, item.version), bytes.size()) << item.version;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(holder[i].dist, item.expected[i]) << item.version << " bound " << i;
    }
}

TEST(rCurveBoundTest, PiecesSurviveTheStreamWithoutTrailingGaps)
{
    OutlineFactory factory;
    rCurveBound bound;
    bound.pieces = {square(0, 0, 2).release(), nullptr, square(5, 5, 1).release(), nullptr, nullptr};

    rCurveBound read;
    read.pieces.push_back(square(9, 9, 9).release());
    const Bytes bytes = written(bound);
    EXPECT_EQ(readAll(read, bytes, currentStreamVersion), bytes.size());
    ASSERT_EQ(read.pieces.size(), 3u);
    EXPECT_EQ(read.pieces[1], nullptr);
    EXPECT_EQ(starts(*read.pieces[0]), starts(*bound.pieces[0]));
    EXPECT_EQ(starts(*read.pieces[2]), starts(*bound.pieces[2]));
    EXPECT_EQ(read.pieces[0]->getPicture(), nullptr);
}

TEST(rCurveBoundTest, ABadPieceCountIsRefusedBeforeAnythingIsReserved)
{
    for (std::int32_t count : {-1, 1000000}) {
        Bytes bytes = boundRecord(currentStreamVersion, 1.0);
        bytes.resize(bytes.size() - 4);
        testsupport::ByteBuilder tail;
        tail.i32(count);
        const Bytes countBytes = tail.bytes();
        bytes.insert(bytes.end(), countBytes.begin(), countBytes.end());
        rCurveBound bound;
        try {
            readAll(bound, bytes, currentStreamVersion);
            ADD_FAILURE() << count;
        } catch (baseIOStream::exception e) {
            EXPECT_EQ(e, baseIOStream::badFormat) << count;
        }
        EXPECT_TRUE(bound.pieces.empty()) << count;
    }
}

TEST(rCurveBoundTest, AssignmentLeavesOnlyCopiesOfTheSourcePieces)
{
    rCurveBound source;
    source.dist = 2.0;
    source.pieces = {square(0, 0, 1).release(), nullptr};
    rCurveBound target;
    target.pieces = {square(7, 7, 1).release(), square(8, 8, 1).release()};

    target = source;
    EXPECT_EQ(target.dist, 2.0);
    ASSERT_EQ(target.pieces.size(), 1u);
    EXPECT_NE(target.pieces[0], source.pieces[0]);
    EXPECT_EQ(starts(*target.pieces[0]), starts(*source.pieces[0]));

    const rCurveBound copy(source);
    ASSERT_EQ(copy.pieces.size(), 1u);
    EXPECT_NE(copy.pieces[0], source.pieces[0]);
}

TEST(rCurveBoundTest, MirroringReversesTheRibAndRecomputesThePlane)
{
    rCurveBound bound;
    bound.sectionLine = PVector3(Location3(1.0, 2.0, 3.0), Location3(6.0, 2.0, 3.0));
    bound.normal = Vector3(0.0, 1.0, 1.0);
    bound.pieces.push_back(square(0, 1, 1).release());

    bound.vreflect(pvector(location(0.0, 0.0), vector(1.0, 0.0, 1.0)));
    EXPECT_EQ(bound.sectionLine.getLocation3(), Location3(6.0, -2.0, 3.0));
    EXPECT_EQ(bound.sectionLine.getLoc(1), Location3(1.0, -2.0, 3.0));
    EXPECT_EQ(bound.normal, Vector3(0.0, -1.0, 1.0));
    EXPECT_NEAR(bound.segmentD, 5.0 / std::sqrt(2.0), 1e-12);
    for (const location& corner : starts(*bound.pieces[0])) {
        EXPECT_LE(corner.pGety(), -1.0 + 1e-12);
        EXPECT_GE(corner.pGety(), -2.0 - 1e-12);
    }
}

} // namespace curve_bound_test
