// Damaged drawings: a drawing with an object of each kind that plans keep (lines, arcs, outlines with holes,
// texts, callouts, markers, dimension arcs, the sheet frame and points), as its writer stores it, is changed
// in a few thousand seeded ways and read back, from a memory stream and from a record file.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/Text/Callout.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RecordMutation.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace picture_damaged_records_test {

using container_test_support::Reader;
using container_test_support::written;
using model_test_support::TestDocument;
using model_test_support::TestPlan;
using record_mutation::Bytes;
using record_mutation::Mutation;

// Creates every kind of object the drawing below holds.
class DrawingFactory : public stream_test_support::StrictTestFactory
{
public:
    DrawingFactory() { setFactory(this); }
    ~DrawingFactory() override { setFactory(nullptr); }
    DrawingFactory(const DrawingFactory&) = delete;
    DrawingFactory& operator=(const DrawingFactory&) = delete;

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case Line::kLineType:
            return new Line;
        case Line::kArcType:
            return new cirArc;
        case polyLine::kPolyLineType:
            return new polyLine;
        case textObj::kTypeCode:
            return new textObj(nullptr);
        case Callout::kTypeCode:
            return new Callout(nullptr);
        case Marker::kTypeCode:
            return new Marker;
        case dimenArc::kTypeCode:
            return new dimenArc;
        case pictframe::kTypeCode:
            return new pictframe;
        case point::kTypeCode:
            return new point;
        case arrowInfo::kTypeCode:
            return new arrowInfo;
        default:
            return nullptr;
        }
    }
};

Bytes drawingBytes()
{
    TestDocument document;
    TestPlan plan{document};
    picture drawing(plan);
    auto* const line = new Line(pvector(location(0.0, 0.0), location(40.0, 10.0)));
    drawing.addA(line, -1, true);
    drawing.addA(new cirArc(location(5.0, 5.0), 3.0, 0.0, std::numbers::pi / 2.0, false), -1, true);
    polyLine* const outline = polyline_test_support::square(0.0, 0.0, 20.0).release();
    polyLine* const hole = polyline_test_support::square(5.0, 5.0, 5.0).release();
    hole->reversePoly(false);
    outline->connectPoly(hole, 1);
    drawing.addA(outline, -1, true);
    drawing.addA(hole, -1, true);
    auto* const text = new textObj(nullptr);
    text->setAxis(pvector(location(1.0, 2.0), vector(0.0, -1.0, 30.0)));
    text->setCharSize(10.0);
    text->setText("Kitchen\nfirst floor");
    drawing.addA(text, -1, true);
    auto* const callout = new Callout(nullptr);
    callout->setTextAboveLine("A");
    callout->setTextBelowLine("12");
    drawing.addA(callout, -1, true);
    drawing.addA(new Marker, -1, true);
    const sPtr noMarks[2]{};
    drawing.addA(new dimenArc(noMarks, cirArc(location(0.0, 0.0), 10.0, 0.0, 1.0, false), nullptr), -1, true);
    drawing.placePoint(nullptr, location(1.5, -2.0));
    drawing.placePoint(nullptr, location(4.0, 8.25));
    return written([&](baseIOStream& stream) { drawing.write(stream); });
}

// The stream's version is also the drawing's own first field.
void setDrawingVersion(Mutation& mutation)
{
    if (mutation.bytes.size() >= 2)
        record_mutation::store(mutation.bytes, 0, static_cast<std::int16_t>(mutation.version));
}

class PictureDamagedRecordsTest : public ::testing::Test
{
protected:
    DrawingFactory factory;
    stream_test_support::ReportRecorder reports;
    const Bytes original = drawingBytes();
};

TEST_F(PictureDamagedRecordsTest, TheUndamagedDrawingReadsWhole)
{
    TestDocument document;
    TestPlan plan{document};
    picture drawing(plan);
    Reader reader(original);
    reader.stream.setManagedDocumentPtr(&document, false);
    drawing.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    // Eight objects and the sheet frame.
    EXPECT_EQ(drawing.getCADList().getCount(), 9);
    EXPECT_EQ(drawing.getPointList().getPoints().size(), 2u);
}

TEST_F(PictureDamagedRecordsTest, DamagedDrawingsEndCleanly)
{
    record_mutation::expectCleanReads(original, currentStreamVersion, 1, 3000, [](Mutation& mutation) {
        setDrawingVersion(mutation);
        TestDocument document;
        TestPlan plan{document};
        picture drawing(plan);
        Reader reader(mutation.bytes, mutation.version);
        reader.stream.setManagedDocumentPtr(&document, false);
        drawing.read(reader.stream);
        drawing.processDeferredReadList();
    });
}

// In a record file the drawing is one record after the file's version record; the damage may hit the record
// headers too.
TEST_F(PictureDamagedRecordsTest, DamagedRecordFilesEndCleanly)
{
    testsupport::ByteBuilder records;
    records.i16(static_cast<std::int16_t>(original.size() + 4)).i16(98).raw({original.begin(), original.end()}).i16(0);
    const Bytes file = records.bytes();
    const auto path = stream_test_support::scratchPath("damaged-drawing.dat");
    record_mutation::expectCleanReads(file, currentStreamVersion, 2, 1000, [&](Mutation& mutation) {
        stream_test_support::writeFileBytes(path, {mutation.bytes.begin(), mutation.bytes.end()});
        pictIO io;
        ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
        io.setVersion(mutation.version);
        TestDocument document;
        TestPlan plan{document};
        picture drawing(plan);
        io.setManagedDocumentPtr(&document);
        drawing.read(io);
        drawing.processDeferredReadList();
    });
}

// A drawing read back into the document that still holds its original (pasting, undoing) meets identities that
// are taken: the objects read take fresh ones and the original keeps its own.
TEST_F(PictureDamagedRecordsTest, ADrawingReadBesideItsOriginalTakesFreshIdentities)
{
    TestDocument document;
    TestPlan plan{document};
    picture original(plan);
    polyLine* const outline = polyline_test_support::square(0.0, 0.0, 20.0).release();
    original.addA(outline, -1, true);
    const Bytes stored = written([&](baseIOStream& stream) { original.write(stream); });

    picture copy(plan);
    Reader reader(stored);
    ASSERT_NO_THROW(copy.read(reader.stream));
    EXPECT_TRUE(reader.atEnd());
    const auto* const read = dynamic_cast<const polyLine*>(copy.getCADList().at(outline->getSequence()));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isManaged());
    EXPECT_NE(read->getID(), outline->getID());
    ASSERT_EQ(read->getLines().getCount(), outline->getLines().getCount());
    for (long k = 0; k < read->getLines().getCount(); ++k) {
        if (outline->getLines().getAt(k)->isManaged()) {
            EXPECT_NE(read->getLines().getAt(k)->getID(), outline->getLines().getAt(k)->getID()) << k;
        }
    }
    EXPECT_EQ(reader.stream.getManagedDocumentPtr(), nullptr) << "the stream is given back as it was";
}

} // namespace picture_damaged_records_test
