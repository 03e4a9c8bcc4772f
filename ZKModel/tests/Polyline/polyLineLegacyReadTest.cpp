// Polylines of old record files (before version 404): the edges follow the polyline's record as records of
// their own, and a hole is a record of its own that belongs to the polyline read just before it.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Polyline/spline.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/LegacyPolylineRecordBytes.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace poly_legacy_read_test {

using container_test_support::Bytes;
using material_test_support::record;
using material_test_support::RecordFile;
using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

constexpr int kVersion = 350;
constexpr std::int16_t kLineRecord = 31;
constexpr std::int16_t kOtherRecord = 300;
// Old polyline records announce three edge records.
constexpr long kAnnouncedEdges = 3;
// Where the start x and the stored sequence lie in an old line record of version 350.
constexpr std::size_t kStartXOffset = 0;
constexpr std::size_t kSequenceOffset = 42;

// A straight edge record whose segment starts at x and whose stored sequence is given.
Bytes lineRecord(double x, std::int16_t sequence)
{
    Bytes body = legacy_cad_record::legacyRecordBytes({kVersion, 1, 1, 0, 0, 0, 0});
    std::memcpy(body.data() + kStartXOffset, &x, sizeof x);
    std::memcpy(body.data() + kSequenceOffset, &sequence, sizeof sequence);
    // Owner pointer, two and one dropped bytes, joist spacing and depth.
    const Bytes tail = ByteBuilder().i32(1).i16(0).u8(0).i16(32766).i16(32766).bytes();
    body.insert(body.end(), tail.begin(), tail.end());
    return record(kLineRecord, body);
}

Bytes polylineRecord(bool hole)
{
    return record(polyLine::kPolyLineType, legacy_polyline_record::oldRecord({kVersion, 0, hole, std::nullopt}));
}

// Reads the next record of the file into a new polyline, as the record reader does.
std::unique_ptr<polyLine> readPolyline(RecordFile& file)
{
    auto poly = std::make_unique<polyLine>();
    file.next();
    file.io.readObject(*poly);
    return poly;
}

std::vector<double> startXs(const polyLine& poly)
{
    std::vector<double> xs;
    for (const Line* edge : poly.occupiedEdges())
        xs.push_back(edge->getLoc(0).pGetx());
    return xs;
}

std::int16_t nextRecordType(RecordFile& file)
{
    short length = 0;
    const objectHeader* next = file.io.readnext(length, false);
    return next != nullptr ? next->type : 0;
}

TEST(PolyLineLegacyRead, EdgeRecordsFillTheSlotsInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<std::int16_t> sequences;
        std::vector<double> expectedXs;
        bool warned;
    };
    const Case cases[] = {
        {"in order", {0, 1, 2}, {0, 1, 2}, false},
        {"stored out of order", {0, 2, 1}, {0, 1, 2}, true},
        {"one record missing", {0, 1}, {0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRecorder reports;
        ByteBuilder bytes;
        bytes.raw(polylineRecord(false));
        for (std::size_t k = 0; k < c.sequences.size(); ++k)
            bytes.raw(lineRecord(static_cast<double>(k), c.sequences[k]));
        bytes.raw(record(kOtherRecord, Bytes{1, 2, 3, 4}));
        RecordFile file(bytes.bytes(), kVersion);
        auto poly = readPolyline(file);
        EXPECT_EQ(startXs(*poly), c.expectedXs);
        for (long k = 0; k < poly->numEdges(); ++k) {
            EXPECT_EQ(poly->getEdgePtr(k)->getSequence(), k);
            EXPECT_EQ(poly->getEdgePtr(k)->getPolyLinePtr(), poly.get());
        }
        EXPECT_EQ(reports.ids(), c.warned ? std::vector<long>{polyLine::kLegacyEdgeOrderWarning} : std::vector<long>{});
        EXPECT_EQ(nextRecordType(file), kOtherRecord);
    }
}

TEST(PolyLineLegacyRead, NewerFilesHaveNoEdgeRecords)
{
    ByteBuilder bytes;
    bytes.raw(lineRecord(0, 0));
    RecordFile file(bytes.bytes(), 404);
    polyLine poly;
    poly.readRelatedObjects(file.io);
    EXPECT_EQ(poly.numEdges(), 0);
    EXPECT_EQ(nextRecordType(file), kLineRecord);
}

TEST(PolyLineLegacyRead, AHoleRecordJoinsThePolylineReadBeforeIt)
{
    ReportRecorder reports;
    ByteBuilder bytes;
    for (const bool hole : {false, true, true}) {
        bytes.raw(polylineRecord(hole));
        for (std::int16_t k = 0; k < kAnnouncedEdges; ++k)
            bytes.raw(lineRecord(k, k));
    }
    RecordFile file(bytes.bytes(), kVersion);
    auto container = readPolyline(file);
    auto first = readPolyline(file);
    auto second = readPolyline(file);
    EXPECT_EQ(container->getContained(), first.get());
    EXPECT_EQ(first->getContained(), second.get());
    EXPECT_EQ(first->getContainer(), container.get());
    EXPECT_EQ(second->getContainer(), container.get());
    EXPECT_TRUE(reports.ids().empty());
    // The holes leave the chain as they are destroyed, the last first.
    second.reset();
    first.reset();
    EXPECT_EQ(container->getContained(), nullptr);
}

TEST(PolyLineLegacyRead, AHoleWithNothingBeforeItIsReported)
{
    ReportRecorder reports;
    ByteBuilder bytes;
    bytes.raw(polylineRecord(true));
    for (std::int16_t k = 0; k < kAnnouncedEdges; ++k)
        bytes.raw(lineRecord(k, k));
    RecordFile file(bytes.bytes(), kVersion);
    auto hole = readPolyline(file);
    EXPECT_EQ(hole->getContainer(), hole.get());
    EXPECT_EQ(reports.ids(), std::vector<long>{polyLine::kLegacyHoleWithoutContainerWarning});
}

TEST(PolyLineLegacyRead, ADestroyedPolylineIsNotLinkedTo)
{
    ReportRecorder reports;
    ByteBuilder bytes;
    for (const bool hole : {false, true}) {
        bytes.raw(polylineRecord(hole));
        for (std::int16_t k = 0; k < kAnnouncedEdges; ++k)
            bytes.raw(lineRecord(k, k));
    }
    RecordFile file(bytes.bytes(), kVersion);
    readPolyline(file).reset();
    auto hole = readPolyline(file);
    EXPECT_EQ(hole->getContainer(), hole.get());
    EXPECT_EQ(reports.ids(), std::vector<long>{polyLine::kLegacyHoleWithoutContainerWarning});
}

} // namespace poly_legacy_read_test

namespace poly_legacy_read_test {

// A special outline takes the spline record that follows its edges; any other record is left alone.
TEST(PolyLineS2LegacyRead, ASplineRecordAfterTheEdgesBecomesTheCurve)
{
    struct Case
    {
        const char* name;
        int version;
        std::int16_t recordType;
        bool curve;
        std::int16_t left;
    };
    const Case cases[] = {
        {"other record", kVersion, kOtherRecord, false, kOtherRecord},
        {"spline record", kVersion, polyLine::kSplineType, true, 0},
        {"newer file", 404, polyLine::kSplineType, false, polyLine::kSplineType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRecorder reports;
        RecordFile file(ByteBuilder().raw(record(c.recordType, Bytes{1, 2, 3, 4})).bytes(), c.version);
        polyLineS2 outline;
        outline.readRelatedObjects(file.io);
        EXPECT_EQ(outline.getSplinePtr() != nullptr, c.curve);
        EXPECT_EQ(nextRecordType(file), c.left);
    }
}

} // namespace poly_legacy_read_test
