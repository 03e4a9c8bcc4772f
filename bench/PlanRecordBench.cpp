// Plan records: a picture of CAD lines read from memory against a naive reader that makes one heap object per
// line, and the same picture written to a file against writing it to memory. The reads agree when both readers
// find the same line ends; the writes agree when the file holds the bytes written to memory.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/tests/support/CommonDocumentTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "bench/BenchSupport.h"

namespace plan_record_bench {

using Bytes = std::vector<unsigned char>;

// A document with one CAD plan that keeps a picture.
struct Drawing
{
    class Plan : public model_test_support::EmptyCadPlan
    {
    public:
        using EmptyCadPlan::EmptyCadPlan;
        picture* getPicture() const override { return &lines; }
        picture* getPicture() override { return &lines; }
        mutable picture lines{*this};
    };

    document_test_support::StubDocument document;
    Plan plan{document};
};

// Makes the CAD lines and sheet frames that pictures of lines hold.
class LineFactory : public StreamableFactory
{
public:
    LineFactory() { setFactory(this); }
    ~LineFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == Line::kLineType)
            return new Line;
        if (type == pictframe::kTypeCode)
            return new pictframe;
        return nullptr;
    }
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        const std::int16_t type = readTypeCode(stream, marker);
        return type == Streamable::nullTypeCode ? getNullObject() : createObject(type, nullptr);
    }
};

location lineStart(int i) { return location(i % 1000 * 1.5, i / 1000 * 2.5); }
location lineEnd(int i) { return location(i % 1000 * 1.5 + 1.0, i / 1000 * 2.5 + 0.5); }

void fill(Drawing& drawing, int count)
{
    for (int i = 0; i < count; ++i)
        drawing.plan.lines.addA(new Line(pvector(lineStart(i), lineEnd(i))), -1, true);
}

Bytes writtenToMemory(Drawing& drawing)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    stream.setManagedDocumentPtr(&drawing.document, false);
    drawing.plan.lines.write(stream);
    return bytes;
}

double sumOfEnds(const picture& lines)
{
    double sum = 0.0;
    for (CADObject* object : lines.getCADList())
        if (const auto* line = dynamic_cast<const Line*>(object))
            sum += line->getLoc(0).pGetx() + line->getLoc(0).pGety() + line->getLoc(1).pGetx() + line->getLoc(1).pGety();
    return sum;
}

// The naive reader: where the four coordinates of a line lie in its record, and one heap object per record.
struct NaiveLine
{
    double coordinates[4];
};

// Where a line's segment lies in its record: the start's x and y, then the unit direction's x and y and the
// length, five doubles one after another.
struct RecordLayout
{
    std::size_t recordSize = 0;
    std::size_t segmentOffset = 0;
};

RecordLayout layoutOfOneLine()
{
    Drawing drawing;
    Line line(pvector(location(1234.5, 2345.5), location(3456.25, 4567.75)));
    drawing.plan.lines.addA(&line, -1, true);
    Bytes record;
    {
        Dyn_BuffIOStream stream(record, currentStreamVersion, baseIOStream::out);
        line.writeObject(stream, true);
    }
    drawing.plan.lines.removeA(&line, true);
    const double startX = 1234.5;
    std::size_t at = 0;
    while (at + sizeof startX <= record.size() && std::memcmp(record.data() + at, &startX, sizeof startX) != 0)
        ++at;
    return {record.size(), at};
}

double naiveRead(const Bytes& records, const RecordLayout& layout, std::vector<std::unique_ptr<NaiveLine>>& out)
{
    double sum = 0.0;
    for (std::size_t at = 0; at + layout.recordSize <= records.size(); at += layout.recordSize)
    {
        double segment[5];
        std::memcpy(segment, records.data() + at + layout.segmentOffset, sizeof segment);
        auto line = std::make_unique<NaiveLine>(NaiveLine{{segment[0], segment[1], segment[0] + segment[2] * segment[4],
                                                           segment[1] + segment[3] * segment[4]}});
        sum += line->coordinates[0] + line->coordinates[1] + line->coordinates[2] + line->coordinates[3];
        out.push_back(std::move(line));
    }
    return sum;
}

// The records of the lines alone, as the picture stores them one after another.
Bytes lineRecords(const picture& lines)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    for (CADObject* object : lines.getCADList())
        if (auto* line = dynamic_cast<Line*>(object))
            line->writeObject(stream, true);
    return bytes;
}

void measureReading(int count)
{
    LineFactory factory;
    Drawing source;
    fill(source, count);
    const Bytes stored = writtenToMemory(source);
    const Bytes records = lineRecords(source.plan.lines);
    const RecordLayout layout = layoutOfOneLine();
    double projectSum = 0.0;
    double naiveSum = 0.0;
    const bench::Timing timing = bench::timeInTurns(
        [&] {
            auto target = std::make_unique<Drawing>();
            Bytes copy = stored;
            Dyn_BuffIOStream stream(copy, currentStreamVersion, baseIOStream::in);
            stream.setManagedDocumentPtr(&target->document, false);
            target->plan.lines.read(stream);
            projectSum = sumOfEnds(target->plan.lines);
        },
        [&] {
            std::vector<std::unique_ptr<NaiveLine>> lines;
            naiveSum = naiveRead(records, layout, lines);
        });
    bench::report("read a picture of " + std::to_string(count) + " CAD lines from memory", timing,
                  bench::nearlySame(projectSum, naiveSum, 1e-9),
                  std::to_string(layout.recordSize) + " bytes a line, sums of the line ends " +
                      std::to_string(projectSum) + " / " + std::to_string(naiveSum));
}

// A memory stream whose records carry their lengths, as a file's do.
class RecordMemoryStream : public Dyn_BuffIOStream
{
public:
    using Dyn_BuffIOStream::Dyn_BuffIOStream;
    bool hasObjectLengths() const override { return true; }
};

void measureWriting(int count)
{
    Drawing source;
    fill(source, count);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "domiq-plan-record-bench.bin";
    Bytes inMemory;
    const bench::Timing timing = bench::timeInTurns(
        [&] {
            fileIOStream stream(path.string(), currentStreamVersion, baseIOStream::out, false);
            stream.setManagedDocumentPtr(&source.document, false);
            source.plan.lines.write(stream);
        },
        [&] {
            Bytes bytes;
            RecordMemoryStream stream(bytes, currentStreamVersion, baseIOStream::out);
            stream.setManagedDocumentPtr(&source.document, false);
            source.plan.lines.write(stream);
            inMemory.swap(bytes);
        });
    std::ifstream file(path, std::ios::binary);
    const Bytes inFile{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    bench::report("write a picture of " + std::to_string(count) + " CAD lines to a file (baseline: to memory)",
                  timing, inFile == inMemory, std::to_string(inFile.size()) + " bytes");
}

} // namespace plan_record_bench

int main(int argc, char** argv)
{
    using namespace plan_record_bench;
    const bool quick = bench::isQuickRun(argc, argv);
    std::printf("Plan records (times are the best of interleaved turns)\n");
    for (int count : quick ? std::vector<int>{10000, 100000} : std::vector<int>{10000, 100000, 1000000})
        measureReading(count);
    for (int count : quick ? std::vector<int>{10000} : std::vector<int>{10000, 100000, 1000000})
        measureWriting(count);
    return 0;
}
