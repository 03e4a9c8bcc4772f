#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using model_test_support::ShownMessages;
using model_test_support::TestDocument;
using model_test_support::TestPlan;
using testsupport::ByteBuilder;

// A CAD object whose record is its stored sequence and a value; it counts its deletions.
class Mark : public CADObject
{
public:
    static constexpr std::int16_t kType = 650;
    // A stored value that makes the body fail to read.
    static constexpr std::int32_t kUnreadable = -99;
    // A stored value whose read fails with an error of another kind than the stream's.
    static constexpr std::int32_t kFailsOtherwise = -98;

    explicit Mark(std::int32_t markValue = 0) : value(markValue) {}
    Mark(const Mark&) = default;
    ~Mark() override { ++deletions; }

    lobject* makeCopy() const override { return new Mark(*this); }
    std::int16_t which() const override { return kType; }
    baseIOStream& write(baseIOStream& stream) override { return stream << getSequence() << value; }
    baseIOStream& read(baseIOStream& stream) override
    {
        std::int32_t sequence = 0;
        stream >> sequence >> value;
        if (value == kUnreadable)
            throw baseIOStream::badFormat;
        if (value == kFailsOtherwise)
            throw std::runtime_error("the mark cannot be read");
        setSequence(sequence);
        return stream;
    }

    std::int32_t value;
    inline static int deletions = 0;
};

// The old rectangle record of streams before 1654; its body is empty here.
class OldRectangle : public Streamable
{
public:
    std::int16_t which() const override { return 33; }
    baseIOStream& read(baseIOStream& stream) override { return stream; }
};

// A sheet frame whose record is only its stored sequence, so that streams of old versions can carry one.
class StoredFrame : public pictframe
{
public:
    lobject* makeCopy() const override { return new StoredFrame(*this); }
    baseIOStream& write(baseIOStream& stream) override { return stream << static_cast<std::int32_t>(getSequence()); }
    baseIOStream& read(baseIOStream& stream) override
    {
        std::int32_t sequence = 0;
        stream >> sequence;
        setSequence(sequence);
        return stream;
    }
};

class MarkFactory : public stream_test_support::LenientTestFactory
{
public:
    MarkFactory() { setFactory(this); }
    ~MarkFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == Mark::kType)
            return new Mark;
        if (type == pictframe::kTypeCode)
            return storedFrames ? new StoredFrame : new pictframe;
        if (type == 33)
            return new OldRectangle;
        return nullptr;
    }

    bool storedFrames = false;
};

ByteBuilder& markRecord(ByteBuilder& bytes, std::int32_t sequence, std::int32_t value)
{
    return bytes.u16(Streamable::objectMarker).i16(Mark::kType).i32(sequence).i32(value);
}

ByteBuilder& sheetFrameRecord(ByteBuilder& bytes, const picture& pict)
{
    auto& frame = const_cast<pictframe&>(pict.getSheetFrame());
    return bytes.u16(Streamable::objectMarker).i16(pictframe::kTypeCode).raw(written([&](baseIOStream& s) {
        frame.write(s);
    }));
}

Bytes defaultSettingsBody()
{
    CadDefaults settings;
    settings.setDefaults();
    return written([&](baseIOStream& stream) { settings.write(stream); });
}

// (slot, value) of every occupied slot, checking that each object's sequence is its slot.
std::vector<std::pair<long, int>> contents(const picture& pict)
{
    std::vector<std::pair<long, int>> found;
    for (long i = 0; i < pict.getCADList().getCount(); ++i) {
        auto* const mark = dynamic_cast<Mark*>(pict.getCADList().at(i));
        if (mark == nullptr)
            continue;
        EXPECT_EQ(mark->getSequence(), i);
        EXPECT_EQ(mark->getPicture(), &pict);
        found.emplace_back(i, mark->value);
    }
    return found;
}

using Contents = std::vector<std::pair<long, int>>;

class PictureTest : public ::testing::Test
{
protected:
    TestDocument document;
    TestPlan plan{document};
    std::unique_ptr<picture> pict = std::make_unique<picture>(plan);

    Mark* add(std::int32_t value, long index = -1)
    {
        auto* const mark = new Mark(value);
        pict->addA(mark, index, true);
        return mark;
    }
};

TEST_F(PictureTest, NewPictureHasItsDefaults)
{
    EXPECT_EQ(pict->which(), 98);
    EXPECT_EQ(pict->getNorthAngle(), 324000);
    EXPECT_EQ(pict->getBasePlanPtr(), &plan);
    // Its only object is its sheet frame, in the first slot.
    EXPECT_EQ(pict->getCADList().getCount(), 1);
    EXPECT_EQ(pict->getSheetFrameSequence(), 0);
    EXPECT_EQ(pict->getCADList().at(0), &pict->getSheetFrame());
}

// The sheet frame holds slot 0 in these cases.
TEST_F(PictureTest, AddingAtATakenIndexShiftsAndCompacts)
{
    add(1);
    add(2, 3);
    add(3, 5);
    ASSERT_EQ(contents(*pict), (Contents{{1, 1}, {3, 2}, {5, 3}}));
    add(4, 3);
    EXPECT_EQ(contents(*pict), (Contents{{1, 1}, {2, 4}, {3, 2}, {4, 3}}));
    EXPECT_EQ(pict->getCADList().getCount(), 5);
    EXPECT_EQ(pict->getCADList().at(0), &pict->getSheetFrame());
}

TEST_F(PictureTest, AddingAnObjectThatHasASequenceDoesNotStoreItAgain)
{
    Mark* const first = add(1);
    add(2);
    pict->addA(first, -1, true);
    EXPECT_EQ(contents(*pict), (Contents{{1, 1}, {2, 2}}));
}

TEST_F(PictureTest, RemovingTakesOutWithoutDestroying)
{
    add(1);
    Mark* const second = add(2);
    int const deletions = Mark::deletions;
    EXPECT_EQ(pict->removeA(second, true), 2);
    EXPECT_EQ(second->getSequence(), -1);
    EXPECT_EQ(second->getPicture(), nullptr);
    EXPECT_EQ(pict->removeA(second, true), -1);
    EXPECT_EQ(pict->removeA(nullptr, true), -1);
    EXPECT_EQ(Mark::deletions, deletions);
    delete second;
}

TEST_F(PictureTest, AddingNullIsReported)
{
    ShownMessages shown;
    pict->addA(nullptr, -1, true);
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_NE(shown.all()[0].mMessage.find("obj != NULL"), std::string::npos);
}

TEST_F(PictureTest, CopyPacksTheObjectsAndKeepsTheSettings)
{
    add(1);
    add(2, 4);
    pict->setNorthAngle(1000);
    pict->setSheetFrame(pictframe(pvector(location(2.0, 3.0), vector(0.0, -1.0, 80.0)), 50.0));
    picture copy(*pict);
    EXPECT_EQ(contents(copy), (Contents{{1, 1}, {2, 2}}));
    EXPECT_EQ(copy.getNorthAngle(), 1000);
    // The copy has its own copy of the source's frame.
    EXPECT_NE(&copy.getSheetFrame(), &pict->getSheetFrame());
    EXPECT_DOUBLE_EQ(copy.getSheetFrame().getWidth(), 50.0);
    EXPECT_EQ(copy.getSheetFrame().getPicture(), &copy);
    EXPECT_EQ(contents(*pict), (Contents{{1, 1}, {4, 2}}));
}

TEST_F(PictureTest, ClearKeepingSettingsKeepsTheNorthAngle)
{
    add(1);
    pict->setNorthAngle(1000);
    pict->setShowArcCenters(true);
    pict->clear(true);
    // Even the sheet frame goes.
    EXPECT_TRUE(pict->getCADList().empty());
    EXPECT_EQ(pict->getNorthAngle(), 1000);
    EXPECT_TRUE(pict->getCadDefaults().getShowArcCenters());
    pict->clear(false);
    EXPECT_EQ(pict->getNorthAngle(), 324000);
    EXPECT_FALSE(pict->getCadDefaults().getShowArcCenters());
}

TEST_F(PictureTest, WritesHeaderSettingsObjectsAndPoints)
{
    add(1);
    add(2, 3);
    ByteBuilder expected;
    // Four slots, the sheet frame in slot 0, three objects: the frame's record (its box form) comes first.
    expected.i16(1829).i32(4).i32(-1).i32(0).i32(324000).raw(defaultSettingsBody()).i32(3);
    sheetFrameRecord(expected, *pict);
    markRecord(markRecord(expected, 1, 1), 3, 2).i32(0);
    EXPECT_EQ(written([&](baseIOStream& stream) { pict->write(stream); }), expected.bytes());
}

// A stream of today with the objects given as (stored sequence, value).
Bytes currentStream(std::int32_t slotCount, const std::vector<std::pair<std::int32_t, std::int32_t>>& objects)
{
    ByteBuilder bytes;
    bytes.i16(1829).i32(slotCount).i32(-1).i32(-1).i32(324000).raw(defaultSettingsBody());
    bytes.i32(static_cast<std::int32_t>(objects.size()));
    for (const auto& [sequence, value] : objects)
        markRecord(bytes, sequence, value);
    return bytes.i32(0).bytes();
}

TEST_F(PictureTest, DuplicateIndicesWaitAndLandAfterTheHighestSlotInReadOrder)
{
    MarkFactory factory;
    Reader reader(currentStream(4, {{1, 10}, {3, 11}, {1, 12}, {3, 13}, {1, 14}}));
    pict->read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(contents(*pict), (Contents{{1, 10}, {3, 11}}));
    EXPECT_EQ(pict->getDeferredReadList().size(), 3u);

    pict->processDeferredReadList();
    EXPECT_EQ(contents(*pict), (Contents{{1, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}}));
    EXPECT_TRUE(pict->getDeferredReadList().empty());
}

TEST_F(PictureTest, ObjectsPresentBeforeReadingLandAfterTheReadOnes)
{
    MarkFactory factory;
    add(7);
    Reader reader(currentStream(2, {{0, 10}, {1, 11}}));
    pict->read(reader.stream);
    // The old sheet frame is replaced by a new one in the first free slot before the waiting objects come.
    EXPECT_EQ(pict->getSheetFrameSequence(), 2);
    pict->processDeferredReadList();
    EXPECT_EQ(contents(*pict), (Contents{{0, 10}, {1, 11}, {3, 7}}));
    EXPECT_EQ(pict->getCADList().at(2), &pict->getSheetFrame());
}

TEST_F(PictureTest, ImplausibleStoredSequencesWaitInsteadOfGrowingTheList)
{
    MarkFactory factory;
    Reader reader(currentStream(2, {{0x7FFFFFFE, 10}, {2, 11}, {0, 12}}));
    pict->read(reader.stream);
    // The one placed object and the new sheet frame.
    EXPECT_EQ(pict->getCADList().getCount(), 2);
    pict->processDeferredReadList();
    EXPECT_EQ(contents(*pict), (Contents{{0, 12}, {2, 10}, {3, 11}}));
}

TEST_F(PictureTest, HugeAnnouncedCountsFailOnTheMissingData)
{
    MarkFactory factory;
    ByteBuilder bytes;
    bytes.i16(1829).i32(0x7FFFFFFF).i32(-1).i32(-1).i32(324000).raw(defaultSettingsBody()).i32(0x7FFFFFFF);
    Reader reader(bytes.bytes());
    EXPECT_THROW(pict->read(reader.stream), baseIOStream::exception);
}

TEST_F(PictureTest, AnObjectWhoseBodyFailsIsDestroyedAndReadingGoesOn)
{
    MarkFactory factory;
    int const deletions = Mark::deletions;
    ByteBuilder bytes;
    bytes.i16(1829).i32(2).i32(-1).i32(-1).i32(324000).raw(defaultSettingsBody()).i32(2);
    markRecord(markRecord(bytes, 0, Mark::kUnreadable), 1, 11).i32(0);
    Reader reader(bytes.bytes());
    pict->read(reader.stream);
    EXPECT_EQ(Mark::deletions, deletions + 1);
    EXPECT_EQ(contents(*pict), (Contents{{1, 11}}));
}

TEST_F(PictureTest, AnObjectWithoutAStoredSlotIsDestroyed)
{
    MarkFactory factory;
    int const deletions = Mark::deletions;
    Reader reader(currentStream(2, {{-1, 10}, {0, 11}, {-7, 12}}));
    pict->read(reader.stream);
    EXPECT_EQ(Mark::deletions, deletions + 2);
    EXPECT_EQ(contents(*pict), (Contents{{0, 11}}));
    EXPECT_TRUE(pict->getDeferredReadList().empty());
}

// A read that fails takes back everything it made; what was parked before the read stays parked.
TEST_F(PictureTest, AFailedReadLeavesNoObjectOfItsOwnBehind)
{
    struct Case
    {
        const char* name;
        std::function<void(ByteBuilder&)> damage;
        int destroyed;
    };
    const Case cases[] = {
        {"the data end inside an object", [](ByteBuilder& bytes) { bytes.u16(Streamable::objectMarker); }, 2},
        {"an object of no known kind", [](ByteBuilder& bytes) { bytes.u16(Streamable::objectMarker).i16(999); }, 2},
        {"an object fails otherwise", [](ByteBuilder& bytes) { markRecord(bytes, 3, Mark::kFailsOtherwise); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkFactory factory;
        pict = std::make_unique<picture>(plan);
        Mark* const before = add(7);
        ByteBuilder bytes;
        bytes.i16(1829).i32(4).i32(-1).i32(-1).i32(324000).raw(defaultSettingsBody()).i32(4);
        markRecord(markRecord(bytes, 0, 10), 0, 11);
        c.damage(bytes);
        int const deletions = Mark::deletions;
        Reader reader(bytes.bytes());
        EXPECT_ANY_THROW(pict->read(reader.stream));
        EXPECT_EQ(Mark::deletions, deletions + c.destroyed);
        EXPECT_TRUE(contents(*pict).empty());
        EXPECT_EQ(pict->getDeferredReadList(), std::vector<CADObject*>{before});
    }
}

TEST_F(PictureTest, DestroyingThePictureDestroysTheWaitingObjects)
{
    MarkFactory factory;
    Reader reader(currentStream(1, {{0, 10}, {0, 11}}));
    pict->read(reader.stream);
    int const deletions = Mark::deletions;
    pict.reset();
    EXPECT_EQ(Mark::deletions, deletions + 2);
}

TEST_F(PictureTest, OldStreamsStoreTheSheetFrameOneHigher)
{
    struct Case
    {
        int version;
        std::int32_t expectedSheetFrame;
    };
    for (const Case& c : {Case{998, 4}, Case{999, 5}}) {
        MarkFactory factory;
        factory.storedFrames = true;
        ByteBuilder bytes;
        // version, slot count, reserved value, sheet frame, north angle, number size and bits, two
        // bytes no longer used, then two frames in slots 4 and 5: the stored sequence picks the sheet frame
        bytes.i16(static_cast<std::int16_t>(c.version)).i32(6).i32(-1).i32(5).i32(1000).i16(96).i16(0x13);
        bytes.i16(0).i32(2);
        for (std::int32_t slot : {4, 5})
            bytes.u16(Streamable::objectMarker).i16(pictframe::kTypeCode).i32(slot);
        Reader reader(bytes.bytes(), c.version);
        picture old(plan);
        old.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.version;
        EXPECT_EQ(old.getSheetFrameSequence(), c.expectedSheetFrame) << c.version;
        EXPECT_EQ(&old.getSheetFrame(), old.getCADList().at(c.expectedSheetFrame)) << c.version;
        EXPECT_EQ(old.getNorthAngle(), 1000) << c.version;
        EXPECT_EQ(old.getCadDefaults().getNumberSize(), 96) << c.version;
    }
}

TEST_F(PictureTest, AStreamWithoutVersionTakesThePicturesOwn)
{
    MarkFactory factory;
    Reader reader(currentStream(0, {}), -1);
    pict->read(reader.stream);
    EXPECT_EQ(reader.stream.getVersion(), 1829);
    EXPECT_TRUE(reader.atEnd());
}

// ---- The sheet frame

std::vector<const pictframe*> framesIn(const picture& pict)
{
    std::vector<const pictframe*> frames;
    for (CADObject* object : pict.getCADList())
        if (auto* const frame = dynamic_cast<const pictframe*>(object))
            frames.push_back(frame);
    return frames;
}

TEST_F(PictureTest, EveryPictureButAnEmptiedOneHoldsExactlyOneSheetFrame)
{
    using Make = std::function<std::unique_ptr<picture>(TestPlan&)>;
    struct Case
    {
        const char* name;
        Make make;
        std::size_t frames;
    };
    auto fresh = [](TestPlan& owner) { return std::make_unique<picture>(owner); };
    auto emptied = [fresh](TestPlan& owner) {
        auto made = fresh(owner);
        made->setNorthAngle(1000);
        made->clear(true);
        return made;
    };
    auto then = [](Make first, std::function<void(picture&)> step) {
        return [first, step](TestPlan& owner) {
            auto made = first(owner);
            step(*made);
            return made;
        };
    };
    MarkFactory factory;
    const Bytes twoMarks = currentStream(2, {{0, 10}, {1, 11}});
    const std::vector<Case> cases{
        {"new", fresh, 1},
        {"setDefaults", then(fresh, [](picture& p) { p.setDefaults(); }), 1},
        {"setDefaults after emptying", then(emptied, [](picture& p) { p.setDefaults(); }), 1},
        {"clear(false)", then(emptied, [](picture& p) { p.clear(false); }), 1},
        {"clear(true)", emptied, 0},
        {"read without a frame", then(emptied, [&](picture& p) {
             Reader reader(twoMarks);
             p.read(reader.stream);
         }),
         1},
        {"deferred objects placed", then(emptied, [](picture& p) { p.processDeferredReadList(); }), 1},
        {"copy", [fresh](TestPlan& owner) { return std::make_unique<picture>(*fresh(owner)); }, 1},
        {"copy of an emptied one", [emptied](TestPlan& owner) { return std::make_unique<picture>(*emptied(owner)); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<picture> made = c.make(plan);
        const std::vector<const pictframe*> frames = framesIn(*made);
        ASSERT_EQ(frames.size(), c.frames);
        if (c.frames == 0) {
            EXPECT_THROW(made->getSheetFrame(), ArtException);
            continue;
        }
        EXPECT_EQ(&made->getSheetFrame(), frames.front());
        EXPECT_EQ(made->getCADList().at(made->getSheetFrameSequence()), frames.front());
        EXPECT_EQ(frames.front()->getPicture(), made.get());
    }
}

// Every plan has a frame, so it must not move the plan's bounds unless the screen is filled with the sheet.
TEST_F(PictureTest, TheSheetFrameCountsInTheBoundsOnlyWhileFillingTheScreenWithTheSheetShown)
{
    pict->setSheetFrame(pictframe(pvector(location(2.0, 3.0), vector(0.0, -1.0, 80.0)), 50.0));
    struct Case
    {
        bool fillScreen;
        bool showSheet;
        bool counted;
    };
    for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.fillScreen << c.showSheet);
        plan.setFillScreenMode(c.fillScreen);
        plan.getSheetSetupInfo().setShowSheet(c.showSheet);
        BoundingBox box(BoundingBox::planOnly, true);
        pict->getBoundingBox(nullptr, box);
        EXPECT_EQ(box.isGood(), c.counted);
    }
}

TEST_F(PictureTest, AFrameReadFromTheStreamIsTheSheetFrameAndWritesBackTheSameBytes)
{
    MarkFactory factory;
    pict->setSheetFrame(pictframe(pvector(location(2.0, 3.0), vector(0.0, -1.0, 80.0)), 50.0));
    add(1);
    add(2, 3);
    const Bytes stored = written([&](baseIOStream& stream) { pict->write(stream); });

    // Read into another document: in this one the identities are taken, and the copy would get fresh ones.
    TestDocument otherDocument;
    TestPlan otherPlan{otherDocument};
    picture other(otherPlan);
    Reader reader(stored);
    other.read(reader.stream);
    other.processDeferredReadList();
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(framesIn(other).size(), 1u);
    EXPECT_EQ(other.getCADList().at(0), &other.getSheetFrame());
    EXPECT_DOUBLE_EQ(other.getSheetFrame().getWidth(), 50.0);
    EXPECT_EQ(contents(other), (Contents{{1, 1}, {3, 2}}));
    EXPECT_EQ(written([&](baseIOStream& stream) { other.write(stream); }), stored);
}

} // namespace

// ---- Points of the drawing
namespace picture_points_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using model_test_support::TestDocument;
using model_test_support::TestPlan;
using testsupport::ByteBuilder;

class DrawingPlan : public TestPlan
{
public:
    using TestPlan::TestPlan;
    picture* getPicture() const override { return &drawing; }
    picture* getPicture() override { return &drawing; }

    mutable picture drawing{*this};
};

// Creates points, the CAD drawing's only record kind in these streams.
class PointFactory : public stream_test_support::LenientTestFactory
{
public:
    PointFactory() { setFactory(this); }
    ~PointFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        return type == point::kTypeCode ? new point : nullptr;
    }
};

Bytes defaultSettingsBody()
{
    CadDefaults settings;
    settings.setDefaults();
    return written([&](baseIOStream& stream) { settings.write(stream); });
}

// The common head every model object writes (with the identity of a managed one).
Bytes modelObjectHead(point& source)
{
    return written([&](baseIOStream& stream) { source.ModelObject::write(stream); });
}

// An empty drawing's stream up to its point count.
ByteBuilder emptyDrawingHead()
{
    ByteBuilder bytes;
    bytes.i16(1829).i32(0).i32(-1).i32(-1).i32(324000).raw(defaultSettingsBody()).i32(0);
    return bytes;
}

ByteBuilder& pointRecord(ByteBuilder& bytes, point& source, double x, double y, bool selected)
{
    return bytes.u16(Streamable::objectMarker).i16(point::kTypeCode).raw(modelObjectHead(source)).f64(x).f64(y).u8(
        selected ? 1 : 0);
}

// The record of a point outside any drawing.
ByteBuilder& pointRecord(ByteBuilder& bytes, double x, double y, bool selected)
{
    point fresh;
    return pointRecord(bytes, fresh, x, y, selected);
}

class PicturePointsTest : public ::testing::Test
{
protected:
    PicturePointsTest() { ApplicationStates::setSnapDistance(1.0); }
    ~PicturePointsTest() override { ApplicationStates::setSnapDistance(1.0); }

    std::vector<location> positions(const picture& drawing) const
    {
        std::vector<location> found;
        for (point* each : drawing.getPointList().getPoints())
            found.push_back(each->getPosition());
        return found;
    }

    TestDocument document;
    DrawingPlan plan{document};
    picture& drawing = plan.drawing;
};

TEST_F(PicturePointsTest, WritesTheCountThenEveryPointAfterTheObjects)
{
    point* first = drawing.placePoint(nullptr, location(1.5, -2.0));
    point* second = drawing.placePoint(nullptr, location(4.0, 8.25));
    // One slot, holding the sheet frame; its record; then the points, the current one first.
    ByteBuilder expected;
    expected.i16(1829).i32(1).i32(-1).i32(0).i32(324000).raw(defaultSettingsBody()).i32(1);
    sheetFrameRecord(expected, drawing).i32(2);
    pointRecord(pointRecord(expected, *second, 4.0, 8.25, true), *first, 1.5, -2.0, false);
    EXPECT_EQ(written([&](baseIOStream& stream) { drawing.write(stream); }), expected.bytes());
}

TEST_F(PicturePointsTest, ReadsThePointsIntoItsListAsPointsOfItsPlan)
{
    PointFactory factory;
    ByteBuilder bytes = emptyDrawingHead();
    bytes.i32(2);
    pointRecord(pointRecord(bytes, 1.5, -2.0, false), 4.0, 8.25, true);
    Reader reader(bytes.bytes());
    // The stream names no plan: the drawing reads its points as its own plan's.
    drawing.read(reader.stream);

    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.stream.getReadingContext().currentBasePlan, nullptr);
    EXPECT_EQ(positions(drawing), (std::vector<location>{location(1.5, -2.0), location(4.0, 8.25)}));
    EXPECT_EQ(drawing.getCurrentPoint(), drawing.getPointList().getPoints().back());
    for (point* each : drawing.getPointList().getPoints())
        EXPECT_EQ(each->getDrawing(), &drawing);
}

TEST_F(PicturePointsTest, ANegativePointCountIsABadStream)
{
    PointFactory factory;
    ByteBuilder bytes = emptyDrawingHead();
    bytes.i32(-1);
    Reader reader(bytes.bytes());
    EXPECT_THROW(drawing.read(reader.stream), baseIOStream::exception);
    EXPECT_TRUE(drawing.getPointList().getPoints().empty());
}

// A count that the data cannot hold, or points that end before the count, end the reading with the stream's
// error at once.
TEST_F(PicturePointsTest, APointCountBeyondTheDataIsABadStream)
{
    PointFactory factory;
    struct Case
    {
        std::int32_t count;
        int pointsStored;
        baseIOStream::exception fault;
    };
    for (const Case& c : {Case{0x7FFFFFFF, 1, baseIOStream::badFormat}, Case{1000, 2, baseIOStream::badFormat},
                          Case{9, 1, baseIOStream::endOfData}}) {
        SCOPED_TRACE(c.count);
        ByteBuilder bytes = emptyDrawingHead();
        bytes.i32(c.count);
        for (int i = 0; i < c.pointsStored; ++i)
            pointRecord(bytes, i, 0.0, false);
        // Null records cost four bytes each: two of them let a count of nine pass the first check.
        for (int i = 0; i < 2 && c.fault == baseIOStream::endOfData; ++i)
            bytes.u16(Streamable::objectMarker).i16(Streamable::nullTypeCode);
        Reader reader(bytes.bytes());
        try {
            drawing.read(reader.stream);
            ADD_FAILURE() << "read";
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, c.fault);
        }
    }
}

TEST_F(PicturePointsTest, FindsTheNearestPointNearerThanTheSnapDistance)
{
    point* first = drawing.placePoint(nullptr, location(0.0, 0.0));
    point* second = drawing.placePoint(nullptr, location(2.0, 0.0));
    struct Case
    {
        location at;
        point* expected;
    };
    for (const Case& c : {Case{location(0.4, 0.4), first}, Case{location(1.0, 0.0), nullptr},
                          Case{location(1.2, 0.0), second}, Case{location(2.5, 0.5), nullptr}}) {
        SCOPED_TRACE(c.at.pGetx());
        EXPECT_EQ(drawing.findPoint(c.at), c.expected);
    }
    // Equally near: the one nearer the front, the current point, wins.
    ApplicationStates::setSnapDistance(5.0);
    EXPECT_EQ(drawing.findPoint(location(1.0, 0.0)), second);
}

TEST_F(PicturePointsTest, PlacingOnAPointSelectsItInsteadOfAddingOne)
{
    point* first = drawing.placePoint(nullptr, location(0.0, 0.0));
    drawing.placePoint(nullptr, location(3.0, 0.0));
    EXPECT_EQ(drawing.placePoint(nullptr, location(0.0005, 0.0004)), first);
    EXPECT_EQ(drawing.getPointList().getPoints().size(), 2u);
    EXPECT_EQ(drawing.getCurrentPoint(), first);
    // Close enough to find, too far to be the same point.
    EXPECT_NE(drawing.placePoint(nullptr, location(0.0006, 0.0005)), first);
    EXPECT_EQ(drawing.getPointList().getPoints().size(), 3u);
}

TEST_F(PicturePointsTest, DeletingTheCurrentPointForgetsItAsThePendingPoint)
{
    drawing.deleteCurrentPoint(nullptr); // nothing to delete
    point* first = drawing.placePoint(nullptr, location(0.0, 0.0));
    point* pending = drawing.placePoint(nullptr, location(3.0, 0.0));
    drawing.setPendingPoint(pending);
    drawing.deleteCurrentPoint(nullptr);
    EXPECT_EQ(drawing.getPendingPoint(), nullptr);
    EXPECT_EQ(drawing.getPointList().getPoints(), std::vector<point*>{first});
    EXPECT_EQ(drawing.getCurrentPoint(), first);
}

// The points run from the one used last: deleting the current point hands over to the one used before it.
TEST_F(PicturePointsTest, DeletingTheCurrentPointMakesThePointUsedBeforeItCurrent)
{
    point* oldest = drawing.placePoint(nullptr, location(0.0, 0.0));
    point* middle = drawing.placePoint(nullptr, location(3.0, 0.0));
    point* newest = drawing.placePoint(nullptr, location(6.0, 0.0));
    EXPECT_EQ(drawing.getPointList().getPoints(), (std::vector<point*>{newest, middle, oldest}));
    drawing.deleteCurrentPoint(nullptr);
    EXPECT_EQ(drawing.getCurrentPoint(), middle);
    EXPECT_EQ(drawing.placePoint(nullptr, location(0.0, 0.0)), oldest);
    drawing.deleteCurrentPoint(nullptr);
    EXPECT_EQ(drawing.getCurrentPoint(), middle);
}

TEST_F(PicturePointsTest, DefaultsForgetThePendingPointButKeepThePoints)
{
    point* pending = drawing.placePoint(nullptr, location(3.0, 0.0));
    drawing.setPendingPoint(pending);
    drawing.setNorthAngle(1000);
    drawing.setDefaults();
    EXPECT_EQ(drawing.getPendingPoint(), nullptr);
    EXPECT_EQ(drawing.getPointList().getPoints(), std::vector<point*>{pending});
    EXPECT_EQ(drawing.getNorthAngle(), 324000);
}

TEST_F(PicturePointsTest, CopiesHaveNoPointsAndClearingDestroysThem)
{
    drawing.placePoint(nullptr, location(1.0, 1.0));
    picture copy(drawing);
    EXPECT_TRUE(copy.getPointList().getPoints().empty());
    drawing.assign(copy);
    EXPECT_TRUE(drawing.getPointList().getPoints().empty());

    drawing.placePoint(nullptr, location(1.0, 1.0));
    drawing.clear(true);
    EXPECT_TRUE(drawing.getPointList().getPoints().empty());
}

TEST_F(PicturePointsTest, TheLineEndPointReplacesThePendingPointAndRestoresTheSnapDistance)
{
    ApplicationStates::setSnapDistance(7.0);
    auto* line = new Line(pvector(location(0.0, 0.0), location(4.0, 0.0)));
    drawing.addA(line, -1, true);
    point* other = drawing.placePoint(nullptr, location(4.05, 0.0));
    point* first = line->lineEndPoint(nullptr, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ApplicationStates::getSnapDistance(), 7.0);
    EXPECT_EQ(first->getLine(), line);
    EXPECT_EQ(first->getLineEnd(), 0);

    // Only a point within the narrowed snap distance is taken over: the one 0.05 from the end stays.
    point* second = line->lineEndPoint(nullptr, 1);
    EXPECT_NE(second, other);
    EXPECT_EQ(drawing.getPendingPoint(), second);
    EXPECT_EQ(drawing.getPointList().getPoints(), (std::vector<point*>{second, other}));
    EXPECT_EQ(second->getPosition(), location(4.0, 0.0));
    EXPECT_EQ(ApplicationStates::getSnapDistance(), 7.0);
}

} // namespace picture_points_test
