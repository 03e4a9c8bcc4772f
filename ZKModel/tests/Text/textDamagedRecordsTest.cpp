// Damaged text records: a text box, a callout and a marker, as their writers store them, changed in a few
// thousand seeded ways (older versions among them, which reach the old text layouts) and read back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Text/Callout.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RecordMutation.h"

namespace text_damaged_records_test {

using record_mutation::Bytes;
using record_mutation::Mutation;

void expectDamagedRecordsEndCleanly(Streamable& sample, std::uint32_t seed,
                                    const std::function<std::unique_ptr<Streamable>()>& make)
{
    const Bytes stored = record_mutation::writtenRecord(sample);
    record_mutation::expectCleanReads(stored, currentStreamVersion, seed, 1500, [&](Mutation& mutation) {
        model_test_support::TestDocument document;
        Dyn_BuffIOStream stream(mutation.bytes, mutation.version, baseIOStream::in);
        stream.setManagedDocumentPtr(&document, false);
        make()->read(stream);
    });
}

class TextDamagedRecordsTest : public ::testing::Test
{
protected:
    stream_test_support::ReportRecorder reports;
};

TEST_F(TextDamagedRecordsTest, DamagedTextBoxesEndCleanly)
{
    textObj text(nullptr);
    text.setAxis(pvector(location(1.0, 2.0), vector(0.0, -1.0, 30.0)));
    text.setCharSize(10.0);
    text.setText("Kitchen\nfirst floor");
    expectDamagedRecordsEndCleanly(text, 5, [] { return std::make_unique<textObj>(nullptr); });
}

TEST_F(TextDamagedRecordsTest, DamagedCalloutsEndCleanly)
{
    Callout callout(nullptr);
    callout.setTextAboveLine("A");
    callout.setTextBelowLine("12");
    callout.setUseFixedDiameter(true);
    expectDamagedRecordsEndCleanly(callout, 6, [] { return std::make_unique<Callout>(nullptr); });
}

TEST_F(TextDamagedRecordsTest, DamagedMarkersEndCleanly)
{
    Marker marker;
    expectDamagedRecordsEndCleanly(marker, 7, [] { return std::make_unique<Marker>(); });
}

} // namespace text_damaged_records_test
