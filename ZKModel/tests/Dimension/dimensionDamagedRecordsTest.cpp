// Damaged dimension records: a dimension line with two marks and a dimension arc, as their writers store them,
// changed in a few thousand seeded ways (older versions among them) and read back.

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <string>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionStreamTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RecordMutation.h"

namespace dimension_damaged_records_test {

using dimension_stream_test_support::markWithCurrentSettings;

using record_mutation::Bytes;
using record_mutation::Mutation;

class DimensionDamagedRecordsTest : public ::testing::Test
{
protected:
    template <class Object>
    void readDamaged(Mutation& mutation, Object& read)
    {
        Dyn_BuffIOStream stream(mutation.bytes, mutation.version, baseIOStream::in);
        stream.setManagedDocumentPtr(&document, false);
        read.read(stream);
    }

    // What the writer makes of an object read, its reader of the same version reads whole; a mismatch is
    // thrown as a failure of its own kind, naming where the reading stopped.
    template <class Object>
    void expectWrittenRecordReadsWhole(Object& read, Object& readBack)
    {
        Bytes again = record_mutation::writtenRecord(read, &document);
        Dyn_BuffIOStream stream(again, currentStreamVersion, baseIOStream::in);
        stream.setManagedDocumentPtr(&document, false);
        try {
            readBack.read(stream);
        } catch (baseIOStream::exception fault) {
            throw std::runtime_error("the written record fails to read back: fault " + std::to_string(fault) +
                                     " at byte " + std::to_string(stream.getPosition()) + " of " +
                                     std::to_string(again.size()));
        }
        if (stream.getPosition() != again.size())
            throw std::runtime_error("the written record reads back to byte " + std::to_string(stream.getPosition()) +
                                     " of " + std::to_string(again.size()));
    }

    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_stream_test_support::ArrowDimensionFactory factory;
    stream_test_support::ReportRecorder reports;
};

TEST_F(DimensionDamagedRecordsTest, DamagedDimensionLinesEndCleanly)
{
    Line first(pvector(location(0.0, 0.0), location(10.0, 0.0)));
    Line second(pvector(location(0.0, 5.0), location(10.0, 5.0)));
    first.setManager(document);
    second.setManager(document);
    dimenLine line(nullptr, nullptr);
    line.setType(dimenLine::kManual);
    line.setDimenLine(Location3(1.0, 2.0, 3.0), Location3(11.0, 2.0, 3.0));
    line.setSideVector(Vector3(0.0, 1.0, 0.0));
    line.dMark = {markWithCurrentSettings(0.0, -2.0, 0), markWithCurrentSettings(10.0, -2.0, 1)};
    line.dMark[0].setMarkedObject(&first);
    line.dMark[1].setMarkedObject(&second);
    const Bytes stored = record_mutation::writtenRecord(line, &document);
    record_mutation::expectCleanReads(stored, currentStreamVersion, 8, 2000, [&](Mutation& mutation) {
        dimenLine read(nullptr, &plan);
        readDamaged(mutation, read);
    });
}

TEST_F(DimensionDamagedRecordsTest, DamagedDimensionArcsEndCleanly)
{
    const sPtr noMarks[2]{};
    dimenArc arc(noMarks, cirArc(location(3.0, 4.0), 10.0, 0.0, std::numbers::pi / 2.0, false), nullptr);
    arc.setGap(1, 2.5);
    const Bytes stored = record_mutation::writtenRecord(arc, &document);
    record_mutation::expectCleanReads(stored, currentStreamVersion, 9, 1500, [&](Mutation& mutation) {
        dimenArc read;
        readDamaged(mutation, read);
        dimenArc readBack;
        expectWrittenRecordReadsWhole(read, readBack);
    });
}

} // namespace dimension_damaged_records_test
