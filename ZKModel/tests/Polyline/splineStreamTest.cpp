// The spline's stream body: its own fields byte for byte after the polyline body, the round trip, the count
// that always matches the pairs written, stored counts that do not fit the base, and older versions.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/splineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace spline_stream_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using spline_test_support::Curve;
using spline_test_support::handlesOf;
using spline_test_support::Handles;
using testsupport::ByteBuilder;

const std::vector<location> kCorners{{0, 0}, {0, 40}, {60, 50}, {90, 10}};

// A curve whose first span was reshaped by hand, with non-default settings.
Curve reshapedCurve()
{
    Curve c(kCorners, false);
    c.curve->controlPointsLockAngle(false);
    c.curve->moveCtrlPoint(c.edge(0), 0, location(-12.5, 7.25));
    c.curve->setSegmentAngle(2.5);
    return c;
}

ByteBuilder& pairBytes(ByteBuilder& bytes, const Handles& pair)
{
    return bytes.f64(pair.start.pGetx()).f64(pair.start.pGety()).f64(pair.end.pGetx()).f64(pair.end.pGety());
}

// The spline's own fields as they follow its polyline body.
Bytes ownFields(double segmentAngle, bool locked, bool advanced, const std::vector<Handles>& pairs)
{
    ByteBuilder bytes;
    bytes.f64(segmentAngle).u8(locked ? 1 : 0).u8(advanced ? 1 : 0).i32(static_cast<std::int32_t>(pairs.size()));
    for (const Handles& pair : pairs)
        pairBytes(bytes, pair);
    return bytes.bytes();
}

Bytes tail(const Bytes& all, std::size_t n)
{
    return n <= all.size() ? Bytes(all.end() - static_cast<std::ptrdiff_t>(n), all.end()) : all;
}

TEST(splineStreamTest, bodyEndsWithTheSettingsAndOnePairPerEdge)
{
    polyline_test_support::PolylineFactory factory;
    Curve c = reshapedCurve();
    const Bytes bytes = written([&](baseIOStream& s) { c.curve->write(s); });
    const Bytes expected = ownFields(2.5, false, true, handlesOf(*c.curve));
    EXPECT_EQ(tail(bytes, expected.size()), expected);
    const Bytes segments = written([&](baseIOStream& s) { c.curve->polyLine::write(s); });
    EXPECT_EQ(bytes.size(), segments.size() + expected.size());

    spline copy(c.base.get());
    Reader reader(bytes);
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(copy.getSegmentAngle(), 2.5);
    EXPECT_FALSE(copy.controlPointsAngleLocked());
    EXPECT_TRUE(copy.isAdvanced());
    EXPECT_EQ(copy.numEdges(), c.curve->numEdges());
    const auto original = handlesOf(*c.curve);
    const auto read = handlesOf(copy);
    ASSERT_EQ(read.size(), original.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        EXPECT_EQ(read[k].edge, c.edge(static_cast<long>(k)));
        EXPECT_EQ(read[k].start, original[k].start);
        EXPECT_EQ(read[k].end, original[k].end);
    }
}

// A stale curve is regenerated before it is written; a spline that carries a sequence number loses it.
TEST(splineStreamTest, writeRegeneratesAStaleCurveAndDropsASequence)
{
    polyline_test_support::PolylineFactory factory;
    stream_test_support::ReportRecorder reports;
    auto base = polyline_test_support::outline(kCorners, false);
    spline s(base.get());
    s.setSequence(4);
    const Bytes bytes = written([&](baseIOStream& out) { s.write(out); });
    EXPECT_EQ(s.getSequence(), CADObject::kNoSequence);
    EXPECT_FALSE(s.needsRegen());
    EXPECT_EQ(s.numCtrlPoints(), 3);
    const Bytes expected = ownFields(5.0, true, false, handlesOf(s));
    EXPECT_EQ(tail(bytes, expected.size()), expected);
}

// When the entries and the base's edges disagree, the assertion is reported and the count written is the
// number of pairs that follow, so that the record reads back.
TEST(splineStreamTest, countWrittenAlwaysMatchesThePairs)
{
    polyline_test_support::PolylineFactory factory;
    stream_test_support::ReportRecorder reports;
    Curve c = reshapedCurve();
    const auto pairs = handlesOf(*c.curve);
    c.base->pAdd(new Line(pvector(location(90, 10), location(120, 40))));
    const Bytes bytes = written([&](baseIOStream& s) { c.curve->write(s); });
    EXPECT_EQ(reports.ids().size(), 1u);
    const Bytes expected = ownFields(2.5, false, true, pairs);
    EXPECT_EQ(tail(bytes, expected.size()), expected);

    spline copy(c.base.get());
    Reader reader(bytes);
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(copy.numCtrlPoints(), 3);
}

// Stored pairs beyond the base's edge slots are read and dropped; a count the data cannot hold is refused
// before anything is made of it.
TEST(splineStreamTest, storedCountsThatDoNotFitTheBase)
{
    polyline_test_support::PolylineFactory factory;
    const struct
    {
        std::int32_t count;
        int pairsStored;
        bool refused;
        long kept;
    } cases[] = {{0, 0, false, 0}, {2, 2, false, 2}, {5, 5, false, 3}, {1000000, 1, true, 0}, {-1, 0, true, 0}};
    for (const auto& item : cases) {
        Curve c(kCorners, false);
        ByteBuilder bytes;
        bytes.raw(written([&](baseIOStream& s) { c.curve->polyLine::write(s); }));
        bytes.f64(5).u8(1).u8(1).i32(item.count);
        for (int k = 0; k < item.pairsStored; ++k)
            bytes.f64(k).f64(1).f64(k).f64(2);
        spline copy(c.base.get());
        Reader reader(bytes.bytes());
        if (item.refused) {
            EXPECT_THROW(copy.read(reader.stream), baseIOStream::exception) << item.count;
            continue;
        }
        copy.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << item.count;
        const auto read = handlesOf(copy);
        ASSERT_EQ(static_cast<long>(read.size()), item.kept) << item.count;
        for (std::size_t k = 0; k < read.size(); ++k) {
            EXPECT_EQ(read[k].edge, c.edge(static_cast<long>(k)));
            EXPECT_EQ(read[k].start, location(static_cast<double>(k), 1));
        }
    }
}

// The polyline body of an open polyline without edges as older versions stored it inside a spline's record
// (no hole part follows it there).
Bytes oldEmptyPolylineBody(int version)
{
    ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 2, 3, 0, 0, 0, 0}));
    bytes.f64(1).f32(7).i16(45).i16(12).u16(0x0100).u8(0);
    if (version < 332)
        bytes.u8(2);
    else
        bytes.u8(0).u8(40).u8(50).u8(60).u8(0);
    if (version < 404) {
        if (version < 300)
            bytes.raw(Bytes(6, 0));
        bytes.i16(0).i16(0);
        if (version < 300)
            bytes.raw(Bytes(6, 0));
    }
    bytes.f32(1.5f).f32(-2.5f).i16(0);
    if (version < 412)
        bytes.raw(Bytes(6, 0));
    if (version >= 404)
        bytes.i32(0);
    return bytes.bytes();
}

// Older versions: padding before 300, no pairs before 404 (an old record file carries them in records of
// their own), no advanced flag before 677 (such splines keep their handles whatever the preference says), and
// splines before 232 lose their sequence number.
TEST(splineStreamTest, olderVersionsOfTheBody)
{
    polyline_test_support::PolylineFactory factory;
    stream_test_support::ReportRecorder reports;
    spline_test_support::AdvancedSplines preference(false);
    const struct
    {
        int version;
        bool storedFlag;
        bool advanced;
    } cases[] = {{231, false, true}, {232, false, true}, {299, false, true}, {300, false, true}, {403, false, true},
                 {404, false, true}, {600, false, true}, {676, false, true}, {677, false, false}, {677, true, true}};
    for (const auto& item : cases) {
        const int version = item.version;
        auto base = polyline_test_support::outline(kCorners, false);
        ByteBuilder bytes;
        bytes.raw(oldEmptyPolylineBody(version));
        bytes.f64(4);
        if (version < 300)
            bytes.raw(Bytes(24, 0xAB));
        bytes.u8(1);
        if (version >= 677)
            bytes.u8(item.storedFlag ? 1 : 0);
        if (version >= 404)
            bytes.i32(1).f64(3).f64(4).f64(5).f64(6);
        spline s(base.get());
        Reader reader(bytes.bytes(), version);
        s.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << version;
        EXPECT_EQ(s.isAdvanced(), item.advanced) << version;
        EXPECT_EQ(s.getSegmentAngle(), 4.0) << version;
        EXPECT_TRUE(s.controlPointsAngleLocked()) << version;
        EXPECT_EQ(s.getSequence(), version < 232 ? CADObject::kNoSequence : 9) << version;
        if (version < 404) {
            EXPECT_EQ(s.numCtrlPoints(), 0) << version;
            continue;
        }
        ASSERT_EQ(s.numCtrlPoints(), 1) << version;
        EXPECT_EQ(handlesOf(s)[0].start, location(3, 4)) << version;
        EXPECT_EQ(handlesOf(s)[0].end, location(5, 6)) << version;
    }
}

Bytes record(std::int16_t type, const Bytes& body)
{
    ByteBuilder bytes;
    bytes.i16(static_cast<std::int16_t>(4 + body.size())).i16(type).raw(body);
    return bytes.bytes();
}

Bytes pairRecordBody(int version, const location& start, const location& end)
{
    ByteBuilder bytes;
    if (version < 300)
        bytes.u32(0xDEADBEEF);
    for (const location& p : {start, end}) {
        if (version < 300)
            bytes.u32(0xDEADBEEF);
        bytes.f64(p.pGetx()).f64(p.pGety());
    }
    return bytes.bytes();
}

// Old record files: each control-point pair follows the spline's record as a record of its own (type 238),
// given to the base's edges in turn; the curve is generated once every edge has its pair, and the first
// record of another type is left for the next reader. A record too short for its pair is reported.
TEST(splineStreamTest, oldRecordFilesCarryOnePairPerRecord)
{
    polyline_test_support::PolylineFactory factory;
    stream_test_support::ReportRecorder reports;
    const struct
    {
        int version;
        bool truncatedFirst;
    } cases[] = {{299, false}, {350, false}, {350, true}};
    for (const auto& item : cases) {
        auto base = polyline_test_support::outline({{0, 0}, {0, 40}, {60, 50}}, false);
        spline s(base.get());
        // As the spline's own record of such a file leaves it.
        s.setAdvanced(true);
        ByteBuilder file;
        if (item.truncatedFirst)
            file.raw(record(spline::kCtrlPointRecordType, Bytes(8, 0)));
        file.raw(record(spline::kCtrlPointRecordType, pairRecordBody(item.version, {1, 2}, {3, 4})));
        file.raw(record(spline::kCtrlPointRecordType, pairRecordBody(item.version, {5, 6}, {7, 8})));
        file.raw(record(300, Bytes{1, 2, 3, 4}));
        const auto path = stream_test_support::scratchPath("spline-records.dat");
        stream_test_support::writeFileBytes(path, file.bytes());
        pictIO io;
        ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
        io.setVersion(item.version);

        const std::size_t reportsBefore = reports.ids().size();
        s.readRelatedObjects(io);
        const auto read = handlesOf(s);
        ASSERT_EQ(read.size(), 2u) << item.version;
        EXPECT_EQ(read[0].edge, base->getEdgePtr(0));
        EXPECT_EQ(read[0].start, location(1, 2));
        EXPECT_EQ(read[1].end, location(7, 8));
        EXPECT_FALSE(s.needsRegen()) << item.version;
        EXPECT_GT(s.numEdges(), 0) << item.version;
        const std::vector<long> all = reports.ids();
        const std::vector<long> newReports(all.begin() + static_cast<std::ptrdiff_t>(reportsBefore), all.end());
        EXPECT_EQ(newReports, item.truncatedFirst ? std::vector<long>{272030113} : std::vector<long>{});
        short length = 0;
        const objectHeader* next = io.readnext(length, false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->type, 300);
    }
}

} // namespace spline_stream_test
