#include "ZKCommon/IDManager/SmartID.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/tests/support/IDManagerTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace smart_id_test {

using id_test_support::Bytes;
using id_test_support::CountedObject;
using id_test_support::readFromBytes;
using id_test_support::TestDocument;
using id_test_support::writtenBytes;
using testsupport::ByteBuilder;

class SmartIDTest : public ::testing::Test
{
protected:
    CountedObject& registered() { return *new CountedObject(mDeletions, mDocument); }

    int mDeletions = 0;
    TestDocument mDocument;
    TestDocument mOther;
};

TEST_F(SmartIDTest, SameIdentifierWithDifferentManagersIsNeitherEqualNorOrdered)
{
    const TrelmUUID id;
    SmartID a;
    SmartID b;
    a.setID(id, mDocument);
    b.setID(id, mOther);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);

    b.setManager(mDocument);
    EXPECT_TRUE(a == b);
}

TEST_F(SmartIDTest, AssigningFromAnUnmanagedReferenceGivesNoID)
{
    SmartID source;
    readFromBytes(writtenBytes(registered()), currentStreamVersion, nullptr, source);
    ASSERT_FALSE(source.isManaged());
    ASSERT_FALSE(source.getID().isNoID());

    SmartID target(registered());
    target = source;
    EXPECT_TRUE(target.getID().isNoID());
    EXPECT_FALSE(target.isManaged());
}

TEST_F(SmartIDTest, AssigningFromAManagedReferenceTakesItsManagerAndIdentifier)
{
    SmartID source(registered());
    SmartID target;
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_EQ(&target.getManager(), &mDocument);
}

TEST_F(SmartIDTest, ReferringToAnObjectTakesItsDocumentAndIdentifier)
{
    CountedObject& object = registered();
    const SmartID reference(object);
    EXPECT_EQ(reference.getID(), object.getID());
    EXPECT_EQ(&reference.getManager(), &mDocument);

    CountedObject unmanaged(mDeletions);
    SmartID cleared(object);
    cleared.setID(unmanaged);
    EXPECT_TRUE(cleared.getID().isNoID());
    EXPECT_FALSE(cleared.isManaged());
}

TEST_F(SmartIDTest, ReferringToAnObjectTheRegistryDoesNotResolveThrows)
{
    CountedObject& object = registered();
    auto held = mDocument.getIDManager().lock(object.getID());
    mDocument.getIDManager().remove(object.getID());
    SmartID reference;
    try {
        reference.setID(object);
        FAIL();
    } catch (const ArtException& e) {
        EXPECT_EQ(e.getExceptionType(), 272000004);
    }
    EXPECT_EQ(reference.getID(), object.getID());
    EXPECT_TRUE(reference.isManaged());
}

TEST_F(SmartIDTest, GetManagerOfAnUnmanagedReferenceThrowsType272000002)
{
    const SmartID empty;
    try {
        empty.getManager();
        FAIL();
    } catch (const ArtException& e) {
        EXPECT_EQ(e.getExceptionType(), 272000002);
    }
}

TEST_F(SmartIDTest, WritesTheIdentifierAlone)
{
    const TrelmUUID id(0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16});
    SmartID reference;
    reference.setID(id, mDocument);
    EXPECT_EQ(writtenBytes(reference),
              ByteBuilder().u32(0x01020304).u16(0x0506).u16(0x0708).raw({9, 10, 11, 12, 13, 14, 15, 16}).bytes());
}

TEST_F(SmartIDTest, ReadingTakesTheStreamsDocumentOrNone)
{
    TrelmUUID stored;
    SmartID withDocument;
    EXPECT_EQ(readFromBytes(writtenBytes(stored), currentStreamVersion, &mDocument, withDocument), 16u);
    EXPECT_EQ(withDocument.getID(), stored);
    EXPECT_EQ(&withDocument.getManager(), &mDocument);

    SmartID withoutDocument(registered());
    readFromBytes(writtenBytes(stored), currentStreamVersion, nullptr, withoutDocument);
    EXPECT_EQ(withoutDocument.getID(), stored);
    EXPECT_FALSE(withoutDocument.isManaged());
}

TEST_F(SmartIDTest, Version1633ReadsEightBytes)
{
    SmartID none;
    EXPECT_EQ(readFromBytes(ByteBuilder().u32(0x12345678).u32(0xFFFFFFFF).bytes(), 1633, &mDocument, none), 8u);
    EXPECT_TRUE(none.getID().isNoID());

    SmartID legacy;
    EXPECT_EQ(readFromBytes(ByteBuilder().u32(0).u32(17).bytes(), 1633, &mDocument, legacy), 8u);
    EXPECT_EQ(legacy.getID(), mDocument.getIDManager().lookupSimpleID(17));
}

TEST_F(SmartIDTest, RemoveDeletesAnUnheldTargetAndStaysManaged)
{
    CountedObject& target = registered();
    SmartID reference(target);
    reference.remove();
    EXPECT_EQ(mDeletions, 1);
    EXPECT_TRUE(reference.getID().isNoID());
    EXPECT_TRUE(reference.isManaged());
}

// An object that refers to itself: removing through its own reference deletes the reference with it.
class SelfReferring : public CountedObject
{
public:
    SelfReferring(int& deletions, managedDocument& document) : CountedObject(deletions, document), mSelf(*this) {}
    SmartID mSelf;
};

TEST_F(SmartIDTest, RemovingTheObjectThatHoldsTheReferenceIsSafe)
{
    auto* object = new SelfReferring(mDeletions, mDocument);
    object->mSelf.remove();
    EXPECT_EQ(mDeletions, 1);
}

TEST_F(SmartIDTest, RemapOfAnUnmanagedReferenceEmptiesIt)
{
    SmartID reference;
    readFromBytes(writtenBytes(registered()), currentStreamVersion, nullptr, reference);
    ASSERT_FALSE(reference.getID().isNoID());
    reference.remapIDs();
    EXPECT_TRUE(reference.getID().isNoID());
}

TEST_F(SmartIDTest, UnManageAndClearID)
{
    SmartID reference(registered());
    const TrelmUUID id = reference.getID();
    reference.unManage();
    EXPECT_FALSE(reference.isManaged());
    EXPECT_EQ(reference.getID(), id);
    reference.setManager(mDocument);
    reference.clearID();
    EXPECT_FALSE(reference.isManaged());
    EXPECT_TRUE(reference.getID().isNoID());
}

} // namespace smart_id_test
