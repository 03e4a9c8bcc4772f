#include "ZKCommon/IDManager/RelativeReference.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IDManager/RelativeReferenceManager.h"
#include "ZKCommon/IDManager/RelativeReferenceable.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/PVectorInterface.h"
#include "ZKCommon/tests/support/IDManagerTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace relative_reference_test {

using id_test_support::assertionText;
using id_test_support::Bytes;
using id_test_support::CountedObject;
using id_test_support::idBytes;
using id_test_support::MessageRecorder;
using id_test_support::readFromBytes;
using id_test_support::TestDocument;
using id_test_support::writtenBytes;
using testsupport::ByteBuilder;

// A model object that offers attach points and owns one relative reference (its head).
class Item : public CountedObject, public RelativeReferenceable, public RelativeReferenceOwner
{
public:
    Item(int& deletions, managedDocument& document) : CountedObject(deletions, document) {}
    Item(const Item&) = default;

    void getAttachPoints(std::vector<location>& out, bool autoPosition) const override { out = points; }
    vector getReferenceDirection() const override { return direction; }
    void update() override { ++updates; }

    bool canBeRelativeReferenceOwner() const override { return canOwn; }
    bool objectMoved(const RelativeReferenceable& object) override
    {
        movedNotices.push_back(&object);
        return true;
    }
    bool objectReferenced(const RelativeReferenceable& object) const override { return head.isAttachedTo(object); }

    std::vector<location> points;
    vector direction = vector(1.0, 0.0);
    bool canOwn = true;
    int updates = 0;
    std::vector<const RelativeReferenceable*> movedNotices;
    RelativeReference head;
};

// Attach points only: not an owner itself.
class PlainShape : public CountedObject, public RelativeReferenceable
{
public:
    PlainShape(int& deletions, managedDocument& document) : CountedObject(deletions, document) {}
    void getAttachPoints(std::vector<location>& out, bool) const override { out = points; }
    vector getReferenceDirection() const override { return vector(1.0, 0.0); }
    void update() override {}

    std::vector<location> points;
};

// An owner that is no RelativeReferenceable.
class BareOwner : public RelativeReferenceOwner
{
public:
    bool canBeRelativeReferenceOwner() const override { return true; }
    bool objectMoved(const RelativeReferenceable&) override { return false; }
    bool objectReferenced(const RelativeReferenceable&) const override { return false; }
};

class Segment : public PVectorInterface
{
public:
    Segment(const location& start, const location& end) : mEnds{start, end} {}
    location getLoc(short end) const override { return mEnds[end]; }
    void setLoc(short end, const location& point) override { mEnds[end] = point; }

private:
    location mEnds[2];
};

// The 105 stored bytes, decoded.
struct Stored
{
    TrelmUUID owner = TrelmUUID::getNoID();
    TrelmUUID referenced = TrelmUUID::getNoID();
    std::int32_t index = 0;
    std::int32_t count = 0;
    double location[2] = {};
    double offset[3] = {};
    double direction[3] = {};
    std::uint8_t flag = 0;
};

template <class T>
void take(const Bytes& bytes, std::size_t& at, T& value)
{
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
}

Stored decode(const Bytes& bytes)
{
    EXPECT_EQ(bytes.size(), 105u);
    Stored stored;
    std::size_t at = 0;
    TrelmUUID::Bytes id;
    take(bytes, at, id);
    stored.owner = TrelmUUID::fromBytes(id);
    take(bytes, at, id);
    stored.referenced = TrelmUUID::fromBytes(id);
    take(bytes, at, stored.index);
    take(bytes, at, stored.count);
    take(bytes, at, stored.location);
    take(bytes, at, stored.offset);
    take(bytes, at, stored.direction);
    take(bytes, at, stored.flag);
    return stored;
}

Stored stored(const RelativeReference& reference)
{
    return decode(writtenBytes(reference));
}

class RelativeReferenceTest : public ::testing::Test
{
protected:
    Item& newItem(std::vector<location> points = {})
    {
        Item& item = *new Item(mDeletions, mDocument);
        item.points = std::move(points);
        return item;
    }
    RelativeReferenceManager& index() { return mDocument.getRelativeReferenceManager(); }
    std::vector<TrelmUUID> ownersOf(const ManagedObject& object)
    {
        std::vector<TrelmUUID> owners;
        index().lookupRefIDs(object.getID(), owners);
        return owners;
    }

    int mDeletions = 0;
    TestDocument mDocument;
};

TEST_F(RelativeReferenceTest, NewReferencesAutoPositionAndCopiesTakeTheSourcesFlag)
{
    RelativeReference fresh;
    EXPECT_TRUE(fresh.getAutoPosition());
    EXPECT_FALSE(fresh.isAttached());

    Item& shape = newItem({{10, 0}});
    Item& arrow = newItem();
    RelativeReference positioned;
    positioned.setReference(shape, arrow, location(13, 4), false);
    ASSERT_FALSE(positioned.getAutoPosition());
    const RelativeReference copy(positioned);
    EXPECT_FALSE(copy.getAutoPosition());
    EXPECT_TRUE(copy.isAttachedTo(static_cast<const ManagedObject&>(shape)));
    EXPECT_EQ(copy.getOwnerID(), arrow.getID());
}

TEST_F(RelativeReferenceTest, WritesOwnerReferencedIndexCountLocationOffsetDirectionFlag)
{
    Item& shape = newItem({{10, 0}, {20, 0}});
    shape.direction = vector(0.0, 2.0);
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(23, 4), false);

    const Bytes expected = ByteBuilder()
                               .raw(idBytes(arrow.getID()))
                               .raw(idBytes(shape.getID()))
                               .i32(1)
                               .i32(2)
                               .f64(23).f64(4)
                               .f64(3.0 / 5.0).f64(4.0 / 5.0).f64(5)
                               .f64(0).f64(1).f64(2)
                               .u8(0)
                               .bytes();
    EXPECT_EQ(writtenBytes(reference), expected);
}

// One stored form per version: the fields a version lacks keep the reader's values.
struct VersionCase
{
    int version;
    bool leadingBytes;
    bool wholeIdentifiers;
    bool owner;
    bool countAndLocation;
    bool flag;
};

Bytes storedForm(const VersionCase& c, const TrelmUUID& owner, const TrelmUUID& referenced)
{
    ByteBuilder bytes;
    if (c.leadingBytes)
        bytes.u32(0xDEADBEEF);
    auto identifier = [&](const TrelmUUID& id, simpleID legacy) {
        if (c.wholeIdentifiers)
            bytes.raw(idBytes(id));
        else
            bytes.u32(legacy);
    };
    if (c.owner)
        identifier(owner, 7);
    identifier(referenced, 8);
    bytes.i32(1);
    if (c.countAndLocation)
        bytes.i32(2).f64(5).f64(6);
    bytes.f64(0.6).f64(0.8).f64(5);
    bytes.f64(0).f64(1).f64(2);
    if (c.flag)
        bytes.u8(0);
    return bytes.bytes();
}

TEST_F(RelativeReferenceTest, ReadsEachVersionsFields)
{
    const VersionCase cases[] = {
        {1829, false, true, true, true, true},   {1748, false, true, true, true, true},
        {1747, false, true, true, false, true},  {1634, false, true, true, false, true},
        {1633, true, false, true, false, true},  {1236, true, false, true, false, true},
        {1235, true, false, false, false, true}, {1069, true, false, false, false, true},
        {1068, true, false, false, false, false},
    };
    const TrelmUUID owner(0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4});
    const TrelmUUID referenced(0x55555555, 0x6666, 0x7777, {8, 8, 8, 8, 8, 8, 8, 8});
    for (const VersionCase& c : cases) {
        const Bytes bytes = storedForm(c, owner, referenced);
        RelativeReference reference;
        EXPECT_EQ(readFromBytes(bytes, c.version, &mDocument, reference), bytes.size()) << c.version;

        IDManager& registry = mDocument.getIDManager();
        const TrelmUUID expectedOwner = !c.owner ? TrelmUUID::getNoID()
                                        : c.wholeIdentifiers ? owner
                                                             : registry.lookupSimpleID(7);
        const TrelmUUID expectedReferenced = c.wholeIdentifiers ? referenced : registry.lookupSimpleID(8);
        const Stored s = stored(reference);
        EXPECT_EQ(s.owner, expectedOwner) << c.version;
        EXPECT_EQ(s.referenced, expectedReferenced) << c.version;
        EXPECT_EQ(s.index, 1) << c.version;
        EXPECT_EQ(s.count, c.countAndLocation ? 2 : 0) << c.version;
        EXPECT_EQ(s.location[0], c.countAndLocation ? 5.0 : 0.0) << c.version;
        EXPECT_EQ(s.location[1], c.countAndLocation ? 6.0 : 0.0) << c.version;
        EXPECT_EQ(s.offset[2], 5.0) << c.version;
        EXPECT_EQ(s.direction[1], 1.0) << c.version;
        EXPECT_EQ(s.flag, c.flag ? 0 : 1) << c.version;
        EXPECT_TRUE(reference.isAttached()) << c.version;
    }
}

TEST_F(RelativeReferenceTest, ReadingWithoutDocumentLeavesTheReferenceUnmanaged)
{
    const TrelmUUID referenced;
    const VersionCase current{1829, false, true, true, true, true};
    RelativeReference reference;
    readFromBytes(storedForm(current, TrelmUUID(), referenced), current.version, nullptr, reference);
    EXPECT_FALSE(reference.isAttached());
    EXPECT_EQ(reference.getReferencedID(), referenced);
}

TEST_F(RelativeReferenceTest, APositionOnAnAttachPointStoresAZeroOffsetWhateverTheFlag)
{
    Item& shape = newItem({{0, 0}, {10, 0}});
    Item& arrow = newItem();
    for (const bool autoPosition : {true, false}) {
        RelativeReference reference;
        reference.setAutoPosition(autoPosition);
        reference.setReference(shape, arrow, location(10 + 2.2e-9, 0), false);
        const Stored s = stored(reference);
        EXPECT_EQ(s.index, 1);
        EXPECT_EQ(s.offset[0], 0.0);
        EXPECT_EQ(s.offset[1], 1.0);
        EXPECT_EQ(s.offset[2], 0.0);
        EXPECT_EQ(reference.getAutoPosition(), autoPosition);
    }
}

TEST_F(RelativeReferenceTest, AwayFromThePointsAutoPositioningIsSwitchedOffAndTheOffsetKept)
{
    Item& shape = newItem({{0, 0}, {10, 0}});
    Item& arrow = newItem();
    RelativeReference reference;
    // Equally far from both points: the first one wins.
    reference.setReference(shape, arrow, location(5, 12), false);
    EXPECT_FALSE(reference.getAutoPosition());
    const Stored s = stored(reference);
    EXPECT_EQ(s.index, 0);
    EXPECT_EQ(s.count, 2);
    EXPECT_DOUBLE_EQ(s.offset[0], 5.0 / 13.0);
    EXPECT_DOUBLE_EQ(s.offset[1], 12.0 / 13.0);
    EXPECT_DOUBLE_EQ(s.offset[2], 13.0);
    EXPECT_EQ(s.location[0], 5.0);
    EXPECT_EQ(s.location[1], 12.0);
}

TEST_F(RelativeReferenceTest, KeepingAutoPositioningSnapsToTheNearestPoint)
{
    Item& shape = newItem({{0, 0}, {10, 0}});
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(9, 3), true);
    EXPECT_TRUE(reference.getAutoPosition());
    const Stored s = stored(reference);
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.offset[2], 0.0);
    const location at = reference.getLocation();
    EXPECT_EQ(at.pGetx(), 10.0);
    EXPECT_EQ(at.pGety(), 0.0);
}

TEST_F(RelativeReferenceTest, SetReferenceRecordsTheOwnerInTheDocumentsIndex)
{
    Item& shape = newItem({{0, 0}});
    Item& arrow = newItem();
    arrow.head.setReference(shape, arrow, location(0, 0), false);
    EXPECT_EQ(ownersOf(shape), std::vector<TrelmUUID>{arrow.getID()});

    Item& other = newItem({{1, 1}});
    arrow.head.setReference(other, arrow, location(1, 1), false);
    EXPECT_TRUE(ownersOf(shape).empty());
    EXPECT_EQ(ownersOf(other), std::vector<TrelmUUID>{arrow.getID()});
}

// A reference that goes lets go of its pair: a passing copy leaves no owner behind in the index.
TEST_F(RelativeReferenceTest, ATemporaryCopyLeavesNoOwnerBehind)
{
    Item& shape = newItem({{0, 0}});
    Item& arrow = newItem();
    arrow.head.setReference(shape, arrow, location(0, 0), false);
    {
        const RelativeReference passing(arrow.head, true);
        EXPECT_EQ(ownersOf(shape), std::vector<TrelmUUID>{arrow.getID()});
    }
    EXPECT_EQ(ownersOf(shape), std::vector<TrelmUUID>{arrow.getID()});
    arrow.head.clearReference();
    EXPECT_TRUE(ownersOf(shape).empty());
}

TEST_F(RelativeReferenceTest, SetReferenceToSomethingThatTakesNoReferencesChangesNothing)
{
    auto& unreferenceable = *new CountedObject(mDeletions, mDocument);
    Item& arrow = newItem();
    RelativeReference reference;
    MessageRecorder messages;
    reference.setReference(unreferenceable, arrow, location(1, 1), false);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{assertionText("ref != NULL")});
    EXPECT_FALSE(reference.isAttached());
    EXPECT_TRUE(reference.getOwnerID().isNoID());
}

TEST_F(RelativeReferenceTest, AnOwnerThatIsNoManagedObjectThrows)
{
    Item& shape = newItem({{0, 0}});
    BareOwner owner;
    RelativeReference reference;
    try {
        reference.setReference(shape, owner, location(0, 0), false);
        FAIL();
    } catch (const ArtException& e) {
        EXPECT_EQ(e.getExceptionType(), 272000004);
    }
    EXPECT_THROW(reference.setOwningObject(owner), ArtException);
}

TEST_F(RelativeReferenceTest, AnOwnerThatCannotOwnIsReportedAndKept)
{
    Item& shape = newItem({{0, 0}});
    Item& arrow = newItem();
    arrow.canOwn = false;
    RelativeReference reference;
    MessageRecorder messages;
    reference.setReference(shape, arrow, location(0, 0), false);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{assertionText("ownerRefOwner.canBeRelativeReferenceOwner()")});
    EXPECT_EQ(reference.getOwnerID(), arrow.getID());
}

TEST_F(RelativeReferenceTest, LocationFollowsAQuarterTurn)
{
    Item& shape = newItem({{10, 0}});
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(13, 4), false);
    shape.direction = vector(0.0, 1.0);
    const location turned = reference.getLocation();
    EXPECT_NEAR(turned.pGetx(), 10 - 4, 1e-12);
    EXPECT_NEAR(turned.pGety(), 0 + 3, 1e-12);
}

TEST_F(RelativeReferenceTest, LocationFallsBackWhenThePointsChange)
{
    Item& shape = newItem({{10, 0}});
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(13, 4), false);
    shape.points.push_back({50, 50});
    EXPECT_EQ(reference.getLocation(), location(13, 4));
}

TEST_F(RelativeReferenceTest, LocationWithoutPointsOrReferenceIsTheOrigin)
{
    Item& shape = newItem();
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(13, 4), false);
    EXPECT_EQ(reference.getLocation(), location(0, 0));
    EXPECT_EQ(RelativeReference().getLocation(), location(0, 0));
}

TEST_F(RelativeReferenceTest, StoredIndicesOutsideThePointsUseTheNearestEnd)
{
    Item& shape = newItem({{1, 0}, {2, 0}});
    const TrelmUUID owner;
    struct Case
    {
        std::int32_t index;
        double x;
    };
    for (const Case c : {Case{5, 2}, Case{2, 2}, Case{-3, 1}}) {
        const Bytes bytes = ByteBuilder()
                                .raw(idBytes(owner))
                                .raw(idBytes(shape.getID()))
                                .i32(c.index).i32(2).f64(0).f64(0)
                                .f64(0).f64(1).f64(0)
                                .f64(1).f64(0).f64(1)
                                .u8(0)
                                .bytes();
        RelativeReference reference;
        readFromBytes(bytes, currentStreamVersion, &mDocument, reference);
        EXPECT_EQ(reference.getLocation(), location(c.x, 0)) << c.index;
    }
}

TEST_F(RelativeReferenceTest, SwitchingAutoPositioningOnSnapsAndOffKeepsThePosition)
{
    Item& shape = newItem({{0, 0}, {10, 0}});
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(9, 3), false);
    ASSERT_FALSE(reference.getAutoPosition());

    reference.setAutoPosition(true);
    EXPECT_EQ(reference.getLocation(), location(10, 0));
    reference.setAutoPosition(false);
    EXPECT_EQ(reference.getLocation(), location(10, 0));
    EXPECT_FALSE(reference.getAutoPosition());
}

TEST_F(RelativeReferenceTest, AReferencedObjectThatOwnsNothingOnlyGetsTheFlagChanged)
{
    auto& shape = *new PlainShape(mDeletions, mDocument);
    shape.points = {{0, 0}, {10, 0}};
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(9, 3), false);
    reference.setAutoPosition(true);
    EXPECT_TRUE(reference.getAutoPosition());
    EXPECT_DOUBLE_EQ(stored(reference).offset[2], std::sqrt(10.0));
}

TEST_F(RelativeReferenceTest, UpdateMovedObjectMovesTheEndOnlyWhenItIsAway)
{
    Item& shape = newItem({{10, 0}});
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(10, 0), false);
    ASSERT_TRUE(reference.getAutoPosition());

    // Within a million double epsilons of the position: not moved.
    Segment segment(location(0, 0), location(10 + 10 * 1e6 * DBL_EPSILON * 0.5, 0));
    EXPECT_FALSE(reference.updateMovedObject(segment, 1));

    shape.points = {{20, 5}};
    EXPECT_TRUE(reference.updateMovedObject(segment, 1));
    EXPECT_EQ(segment.getLoc(1), location(20, 5));
    EXPECT_EQ(segment.getLoc(0), location(0, 0));
    EXPECT_FALSE(reference.updateMovedObject(segment, 1));
}

TEST_F(RelativeReferenceTest, UpdateMovedObjectReanchorsWhenThePointsChange)
{
    Item& shape = newItem({{10, 0}});
    Item& arrow = newItem();
    RelativeReference reference;
    reference.setReference(shape, arrow, location(13, 4), false);
    ASSERT_FALSE(reference.getAutoPosition());
    shape.points = {{0, 0}, {12, 4}};
    Segment segment(location(0, 0), location(13, 4));
    EXPECT_TRUE(reference.updateMovedObject(segment, 1));
    const Stored s = stored(reference);
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.offset[2], 1.0);
}

TEST_F(RelativeReferenceTest, UpdateMovedObjectWithoutManagerThrows)
{
    RelativeReference reference;
    reference.setAutoPosition(false);
    Segment segment(location(0, 0), location(1, 1));
    try {
        reference.updateMovedObject(segment, 1);
        FAIL();
    } catch (const ArtException& e) {
        EXPECT_EQ(e.getExceptionType(), 272000002);
    }
}

TEST_F(RelativeReferenceTest, LookupOfAnObjectNeverReferencedLeavesTheVector)
{
    const TrelmUUID unknown;
    const TrelmUUID earlier;
    std::vector<TrelmUUID> owners{earlier};
    index().lookupRefIDs(unknown, owners);
    EXPECT_EQ(owners, std::vector<TrelmUUID>{earlier});

    const TrelmUUID owner;
    index().addReference(unknown, owner);
    index().lookupRefIDs(unknown, owners);
    EXPECT_EQ(owners, std::vector<TrelmUUID>{owner});
    index().removeReference(unknown, owner);
    index().lookupRefIDs(unknown, owners);
    EXPECT_TRUE(owners.empty());
}

TEST_F(RelativeReferenceTest, SwapLeavesTheManagers)
{
    Item& shape = newItem({{0, 0}});
    Item& arrow = newItem();
    RelativeReference managed;
    managed.setReference(shape, arrow, location(0, 0), false);
    RelativeReference unmanaged;
    managed.swap(unmanaged);
    EXPECT_FALSE(managed.isAttached());
    EXPECT_FALSE(unmanaged.isAttached());
    EXPECT_EQ(unmanaged.getReferencedID(), shape.getID());
    managed.swap(unmanaged);
    EXPECT_TRUE(managed.isAttached());
}

TEST_F(RelativeReferenceTest, UpdateTellsTheOwnerWhileAutoPositioning)
{
    Item& shape = newItem({{0, 0}});
    Item& arrow = newItem();
    arrow.head.setReference(shape, arrow, location(0, 0), false);
    ASSERT_TRUE(arrow.head.getAutoPosition());
    arrow.head.update();
    EXPECT_EQ(arrow.movedNotices, std::vector<const RelativeReferenceable*>{&shape});

    arrow.head.setAutoPosition(false);
    arrow.head.update();
    EXPECT_EQ(arrow.movedNotices.size(), 1u);
}

TEST_F(RelativeReferenceTest, OwnerUpdateNeedsAReferenceableOwner)
{
    Item& item = newItem();
    static_cast<RelativeReferenceOwner&>(item).update();
    EXPECT_EQ(item.updates, 1);
    BareOwner bare;
    try {
        bare.update();
        FAIL();
    } catch (const ArtException& e) {
        EXPECT_EQ(e.getExceptionType(), 272000004);
    }
}

TEST_F(RelativeReferenceTest, SetOwningObjectMovesThePairToTheNewOwner)
{
    Item& shape = newItem({{0, 0}});
    Item& first = newItem();
    Item& second = newItem();
    RelativeReference reference;
    reference.setReference(shape, first, location(0, 0), false);
    reference.setOwningObject(second);
    EXPECT_EQ(reference.getOwnerID(), second.getID());
    EXPECT_EQ(ownersOf(shape), std::vector<TrelmUUID>{second.getID()});

    second.canOwn = false;
    reference.setOwningObject(second);
    EXPECT_TRUE(reference.getOwnerID().isNoID());
    EXPECT_EQ(ownersOf(shape), std::vector<TrelmUUID>{second.getID()});
}

TEST_F(RelativeReferenceTest, RemapWithoutManagerEmptiesBothIdentifiers)
{
    const VersionCase current{1829, false, true, true, true, true};
    RelativeReference reference;
    readFromBytes(storedForm(current, TrelmUUID(), TrelmUUID()), current.version, nullptr, reference);
    reference.remapIDs();
    EXPECT_TRUE(reference.getOwnerID().isNoID());
    EXPECT_TRUE(reference.getReferencedID().isNoID());
}

TEST_F(RelativeReferenceTest, CopiesOfOwnerAndTargetReferToEachOtherAndTheSourceStaysIndexed)
{
    Item& shape = newItem({{0, 0}});
    Item& arrow = newItem();
    arrow.head.setReference(shape, arrow, location(0, 0), false);

    IDManager& registry = mDocument.getIDManager();
    registry.setDoCopyRemap(true);
    Item* shapeCopy = new Item(shape);
    Item* arrowCopy = new Item(arrow);
    registry.remapIDsForCopy();
    registry.setDoCopyRemap(false);

    EXPECT_TRUE(arrowCopy->head.isAttachedTo(static_cast<const ManagedObject&>(*shapeCopy)));
    EXPECT_EQ(arrowCopy->head.getOwnerID(), arrowCopy->getID());
    EXPECT_TRUE(arrow.head.isAttachedTo(static_cast<const ManagedObject&>(shape)));
    EXPECT_EQ(ownersOf(*shapeCopy), std::vector<TrelmUUID>{arrowCopy->getID()});
    EXPECT_EQ(ownersOf(shape), std::vector<TrelmUUID>{arrow.getID()});
}

TEST_F(RelativeReferenceTest, AnOwnerThatNoLongerResolvesAfterACopyIsDropped)
{
    Item& shape = newItem({{0, 0}});
    Item& arrow = newItem();
    arrow.head.setReference(shape, arrow, location(0, 0), false);

    IDManager& registry = mDocument.getIDManager();
    registry.setDoCopyRemap(true);
    RelativeReference copy(arrow.head);
    arrow.canOwn = false;
    MessageRecorder messages;
    registry.remapIDsForCopy();
    registry.setDoCopyRemap(false);

    EXPECT_TRUE(copy.getOwnerID().isNoID());
    EXPECT_TRUE(copy.isAttachedTo(static_cast<const ManagedObject&>(shape)));
    EXPECT_EQ(messages.ids(), std::vector<long>{272032273});
}

} // namespace relative_reference_test
