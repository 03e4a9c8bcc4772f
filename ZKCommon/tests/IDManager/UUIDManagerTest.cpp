#include "ZKCommon/IDManager/UUIDManager.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/tests/support/IDManagerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

namespace uuid_manager_test {

using id_test_support::assertionText;
using id_test_support::CountedObject;
using id_test_support::DebugLines;
using id_test_support::MessageRecorder;
using id_test_support::TestDocument;

class UUIDManagerTest : public ::testing::Test
{
protected:
    // A new object registered in the document; the registry owns it.
    CountedObject& registered() { return *new CountedObject(mDeletions, mDocument); }
    IDManager& registry() { return mDocument.getIDManager(); }

    int mDeletions = 0;
    TestDocument mDocument;
};

TEST_F(UUIDManagerTest, AddAsOverAPresentIdentifierDeletesTheUnheldOldObject)
{
    CountedObject& old = registered();
    const TrelmUUID id = old.getID();
    const auto replacement = registry().lock(registered().getID());
    registry().addAs(replacement, id);
    EXPECT_EQ(mDeletions, 1);
    // The old object's destructor leaves the new entry in place.
    EXPECT_EQ(registry().lock(id), replacement);
}

TEST_F(UUIDManagerTest, AddAsKeepsAReplacedObjectThatSomeoneHolds)
{
    CountedObject& old = registered();
    const TrelmUUID id = old.getID();
    auto held = registry().lock(id);
    registry().addAs(std::make_shared<CountedObject>(mDeletions), id);
    EXPECT_EQ(mDeletions, 0);
    held.reset();
    EXPECT_EQ(mDeletions, 1);
}

TEST_F(UUIDManagerTest, AddIfFreeRegistersOnlyWhereNoObjectIs)
{
    CountedObject& present = registered();
    bool made = false;
    const auto make = [&] {
        made = true;
        return IDManager::ObjectPtr(std::make_shared<CountedObject>(mDeletions));
    };
    EXPECT_FALSE(registry().addIfFree(present.getID(), make));
    EXPECT_FALSE(made);
    EXPECT_EQ(registry().lock(present.getID()).get(), &present);

    const TrelmUUID fresh;
    EXPECT_TRUE(registry().addIfFree(fresh, make));
    EXPECT_TRUE(made);
    EXPECT_TRUE(registry().isIDGood(fresh));

    // An entry without an object is free.
    const TrelmUUID empty;
    registry().addAs(nullptr, empty);
    made = false;
    EXPECT_TRUE(registry().addIfFree(empty, make));
    EXPECT_TRUE(made);
    EXPECT_TRUE(registry().isIDGood(empty));
    EXPECT_EQ(mDeletions, 0);
}

TEST_F(UUIDManagerTest, RemoveIfRegisteredAsDropsOnlyTheObjectsOwnEntry)
{
    CountedObject& present = registered();
    const TrelmUUID id = present.getID();
    CountedObject other(mDeletions);
    EXPECT_FALSE(registry().removeIfRegisteredAs(id, other));
    EXPECT_EQ(registry().lock(id).get(), &present);
    EXPECT_FALSE(registry().removeIfRegisteredAs(TrelmUUID(), present));
    EXPECT_EQ(mDeletions, 0);
    EXPECT_TRUE(registry().removeIfRegisteredAs(id, present));
    EXPECT_FALSE(registry().isIDGood(id));
    EXPECT_EQ(mDeletions, 1);
}

TEST_F(UUIDManagerTest, DestroyingAManagedObjectRemovesItsEntryWithoutASecondDeletion)
{
    CountedObject* object = &registered();
    const TrelmUUID id = object->getID();
    delete object;
    EXPECT_EQ(mDeletions, 1);
    EXPECT_FALSE(registry().isIDGood(id));
    registry().purge();
    EXPECT_EQ(mDeletions, 1);
}

TEST_F(UUIDManagerTest, PurgeDeletesExactlyTheObjectsNobodyElseHolds)
{
    registered();
    registered();
    auto held = registry().lock(registered().getID());
    registry().purge();
    EXPECT_EQ(mDeletions, 2);
    std::vector<TrelmUUID> ids;
    registry().getIDs(ids);
    EXPECT_TRUE(ids.empty());
    held.reset();
    EXPECT_EQ(mDeletions, 3);
}

TEST_F(UUIDManagerTest, TheDocumentDeletesWhatOnlyItsRegistryHolds)
{
    int deletions = 0;
    {
        TestDocument document;
        new CountedObject(deletions, document);
        new CountedObject(deletions, document);
    }
    EXPECT_EQ(deletions, 2);
}

TEST_F(UUIDManagerTest, UnknownAndNilIdentifiersResolveToNothing)
{
    registered();
    for (const TrelmUUID& id : {TrelmUUID(), TrelmUUID::getNoID()}) {
        registry().remove(id);
        EXPECT_EQ(registry().lock(id), nullptr);
        EXPECT_TRUE(registry().reference(id).expired());
        EXPECT_FALSE(registry().isIDGood(id));
    }
    EXPECT_EQ(mDeletions, 0);
}

TEST_F(UUIDManagerTest, GetIDsAppends)
{
    const TrelmUUID a = registered().getID();
    const TrelmUUID b = registered().getID();
    const TrelmUUID earlier;
    std::vector<TrelmUUID> ids{earlier};
    registry().getIDs(ids);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], earlier);
    EXPECT_TRUE((ids[1] == a && ids[2] == b) || (ids[1] == b && ids[2] == a));
}

TEST_F(UUIDManagerTest, AddOfNullIsReportedAndRegistered)
{
    MessageRecorder messages;
    const TrelmUUID id = registry().add(nullptr);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{assertionText("ptr != NULL")});
    EXPECT_FALSE(registry().isIDGood(id));
    std::vector<TrelmUUID> ids;
    registry().getIDs(ids);
    EXPECT_EQ(ids, std::vector<TrelmUUID>{id});
}

TEST_F(UUIDManagerTest, LockOfAnObjectOfAnotherDocumentIsReportedAndReturned)
{
    TestDocument other;
    CountedObject& foreign = *new CountedObject(mDeletions, other);
    auto pointer = other.getIDManager().lock(foreign.getID());
    const TrelmUUID id;
    registry().addAs(pointer, id);

    MessageRecorder messages;
    EXPECT_EQ(registry().lock(id), pointer);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{assertionText("&obj->getManager() == &getManager()")});
    registry().remove(id);
}

TEST_F(UUIDManagerTest, LockThatThrowsReleasesTheRegistryLock)
{
    auto unowned = std::shared_ptr<ManagedObject>(new CountedObject(mDeletions), ManagedDeleter<managedDocument, TrelmUUID>());
    const TrelmUUID id;
    registry().addAs(std::move(unowned), id);
    EXPECT_THROW(registry().lock(id), ArtException);
    // A lock left held would block these.
    registry().remove(id);
    EXPECT_EQ(mDeletions, 1);
    registered();
}

TEST_F(UUIDManagerTest, LegacyNumbersMapToOneIdentifierUntilRecycled)
{
    const TrelmUUID first = registry().lookupSimpleID(5);
    EXPECT_EQ(registry().lookupSimpleID(5), first);
    EXPECT_NE(registry().lookupSimpleID(6), first);
    registry().recycleIDs();
    EXPECT_NE(registry().lookupSimpleID(5), first);
}

TEST_F(UUIDManagerTest, WrittenMarksLastOneWrite)
{
    const TrelmUUID id;
    EXPECT_FALSE(registry().wasWritten(id));
    registry().setWritten(id);
    EXPECT_TRUE(registry().wasWritten(id));
    registry().endWrite();
    EXPECT_FALSE(registry().wasWritten(id));
    registry().setWritten(id);
    registry().beginWrite();
    EXPECT_FALSE(registry().wasWritten(id));
}

TEST_F(UUIDManagerTest, RemapsWithoutPairsReturnTheirArgument)
{
    const TrelmUUID id;
    EXPECT_EQ(registry().remapID(id), id);
    EXPECT_EQ(registry().reverseMapID(id), id);
    const TrelmUUID copy;
    registry().addRemap(id, copy);
    EXPECT_EQ(registry().remapID(id), copy);
    EXPECT_EQ(registry().reverseMapID(copy), id);
}

TEST_F(UUIDManagerTest, BreakAtIdentifierWithoutDebuggerGoesOn)
{
    CountedObject& object = registered();
    registry().setBreakAtID(object.getID());
    registry().remove(object.getID());
    EXPECT_EQ(mDeletions, 1);
}

TEST_F(UUIDManagerTest, SanityCheckReportsUnresolvedForeignAndDuplicateEntries)
{
    CountedObject& object = registered();
    const TrelmUUID nullID = TrelmUUID();
    const TrelmUUID duplicateID = TrelmUUID();
    const TrelmUUID foreignID = TrelmUUID();
    TestDocument other;
    CountedObject& foreign = *new CountedObject(mDeletions, other);
    {
        MessageRecorder quiet;
        registry().addAs(nullptr, nullID);
        registry().addAs(registry().lock(object.getID()), duplicateID);
        registry().addAs(other.getIDManager().lock(foreign.getID()), foreignID);
    }

    DebugLines lines;
    MessageRecorder messages;
    registry().sanityCheck();
    EXPECT_NE(lines.text().find("NULL pointer result from lock of id " + nullID.toString() + ".\n"),
              std::string::npos);
    EXPECT_NE(lines.text().find("Manager of object id " + foreignID.toString() + " is not us.\n"),
              std::string::npos);
    const bool duplicateSeen =
        lines.text().find("An object with the same address as id " + duplicateID.toString() +
                          " is also in the list.\n") != std::string::npos ||
        lines.text().find("An object with the same address as id " + object.getID().toString() +
                          " is also in the list.\n") != std::string::npos;
    EXPECT_TRUE(duplicateSeen) << lines.text();
    // Both passes report the foreign object through the assertion of lock.
    EXPECT_EQ(messages.texts(), std::vector<std::string>(2, assertionText("&obj->getManager() == &getManager()")));

    registry().remove(foreignID);
    registry().remove(duplicateID);
}

TEST_F(UUIDManagerTest, CheckRefCountIsOneNamesObjectsHeldElsewhere)
{
    const TrelmUUID alone = registered().getID();
    const TrelmUUID shared = registered().getID();
    auto held = registry().lock(shared);

    DebugLines lines;
    registry().checkRefCountIsOne();
    EXPECT_EQ(lines.text(), "Object id " + shared.toString() + " is in use by someone else.\n");
    EXPECT_EQ(lines.text().find(alone.toString()), std::string::npos);
}

// ---------------------------------------------------------------------------------------------------------

class ManagedObjectTest : public UUIDManagerTest
{
};

TEST_F(ManagedObjectTest, ConstructionWithADocumentRegistersUnderANewIdentifier)
{
    CountedObject unmanaged(mDeletions);
    EXPECT_FALSE(unmanaged.isManaged());
    EXPECT_TRUE(unmanaged.getID().isNoID());
    EXPECT_THROW(unmanaged.getManager(), ArtException);

    CountedObject& managed = registered();
    EXPECT_EQ(&managed.getManager(), &mDocument);
    EXPECT_FALSE(managed.getID().isNoID());
    EXPECT_EQ(registry().lock(managed.getID()).get(), &managed);
}

TEST_F(ManagedObjectTest, GetManagerOfAnUnmanagedObjectThrowsType272000002)
{
    CountedObject unmanaged(mDeletions);
    try {
        unmanaged.getManager();
        FAIL();
    } catch (const ArtException& e) {
        EXPECT_EQ(e.getExceptionType(), 272000002);
        EXPECT_STREQ(e.what(), "");
    }
}

TEST_F(ManagedObjectTest, CopiesAreNewObjectsAndAssignmentKeepsIdentity)
{
    CountedObject& source = registered();
    CountedObject* copy = new CountedObject(source);
    EXPECT_TRUE(copy->isManaged());
    EXPECT_NE(copy->getID(), source.getID());
    EXPECT_EQ(registry().lock(copy->getID()).get(), copy);

    const TrelmUUID before = copy->getID();
    *copy = source;
    EXPECT_EQ(copy->getID(), before);

    CountedObject unmanaged(mDeletions);
    CountedObject unmanagedCopy(unmanaged);
    EXPECT_FALSE(unmanagedCopy.isManaged());
    EXPECT_TRUE(unmanagedCopy.getID().isNoID());
}

TEST_F(ManagedObjectTest, MovingToAnotherDocumentKeepsTheIdentifierAndTheObject)
{
    TestDocument other;
    CountedObject& object = registered();
    const TrelmUUID id = object.getID();
    object.setManager(other);
    EXPECT_EQ(mDeletions, 0);
    EXPECT_EQ(object.getID(), id);
    EXPECT_EQ(&object.getManager(), &other);
    EXPECT_FALSE(registry().isIDGood(id));
    EXPECT_EQ(other.getIDManager().lock(id).get(), &object);
    other.getIDManager().purge();
    EXPECT_EQ(mDeletions, 1);
}

TEST_F(ManagedObjectTest, JoiningUnderATakenIdentifierThrowsAndLeavesTheObjectAlone)
{
    CountedObject& holder = registered();
    CountedObject candidate(mDeletions);
    id_test_support::readFromBytes(id_test_support::writtenBytes(holder), currentStreamVersion, nullptr, candidate);
    ASSERT_EQ(candidate.getID(), holder.getID());
    ASSERT_FALSE(candidate.isManaged());

    try {
        candidate.setManager(mDocument);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Expression ptrTry.get() == NULL failed in ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(candidate.isManaged());
    EXPECT_EQ(registry().lock(holder.getID()).get(), &holder);
}

TEST_F(ManagedObjectTest, UnManageLeavesTheDocumentWithoutDeletion)
{
    CountedObject& object = registered();
    const TrelmUUID id = object.getID();
    object.unManage();
    EXPECT_EQ(mDeletions, 0);
    EXPECT_FALSE(object.isManaged());
    EXPECT_TRUE(object.getID().isNoID());
    EXPECT_FALSE(registry().isIDGood(id));
    delete &object;
}

TEST_F(ManagedObjectTest, ReadingTakesTheIdentifierIntoTheStreamsDocument)
{
    TrelmUUID stored;
    CountedObject object(mDeletions);
    id_test_support::readFromBytes(id_test_support::writtenBytes(stored), currentStreamVersion, &mDocument, object);
    EXPECT_EQ(object.getID(), stored);
    EXPECT_EQ(registry().lock(stored).get(), &object);
    object.unManage();
}

TEST_F(ManagedObjectTest, ReadingATakenIdentifierGivesANewOneReportedFromVersion1634)
{
    struct Case
    {
        int version;
        std::vector<long> notices;
    };
    for (const Case& c : {Case{1634, {272032333}}, Case{1829, {272032333}}, Case{1633, {}}}) {
        CountedObject& holder = registered();
        TrelmUUID takenID = holder.getID();
        id_test_support::Bytes stored = id_test_support::writtenBytes(takenID);
        if (c.version < TrelmUUID::firstFullIDVersion) {
            // A legacy number that already stands for the holder's identifier in this document.
            CountedObject& legacyHolder = registered();
            id_test_support::readFromBytes(id_test_support::Bytes{9, 0, 0, 0}, c.version, &mDocument, legacyHolder);
            takenID = legacyHolder.getID();
            stored = {9, 0, 0, 0};
        }

        MessageRecorder messages;
        CountedObject reader(mDeletions);
        id_test_support::readFromBytes(stored, c.version, &mDocument, reader);
        EXPECT_TRUE(reader.isManaged()) << c.version;
        EXPECT_FALSE(reader.getID().isNoID()) << c.version;
        EXPECT_NE(reader.getID(), takenID) << c.version;
        EXPECT_EQ(messages.ids(), c.notices) << c.version;
        reader.unManage();
    }
}

TEST_F(ManagedObjectTest, ReadingItsOwnIdentifierAgainKeepsIt)
{
    CountedObject& object = registered();
    const TrelmUUID id = object.getID();
    MessageRecorder messages;
    id_test_support::readFromBytes(id_test_support::writtenBytes(object), currentStreamVersion, &mDocument, object);
    EXPECT_EQ(object.getID(), id);
    EXPECT_EQ(registry().lock(id).get(), &object);
    EXPECT_TRUE(messages.ids().empty());
    EXPECT_EQ(mDeletions, 0);
}

TEST_F(ManagedObjectTest, ReadingTheNilIdentifierLeavesTheObjectUnmanaged)
{
    CountedObject& object = registered();
    TrelmUUID nil = TrelmUUID::getNoID();
    id_test_support::readFromBytes(id_test_support::writtenBytes(nil), currentStreamVersion, &mDocument, object);
    EXPECT_FALSE(object.isManaged());
    EXPECT_EQ(mDeletions, 0);
    delete &object;
}

TEST_F(ManagedObjectTest, ReplaceMeHandsTheIdentityOver)
{
    CountedObject& original = registered();
    const TrelmUUID id = original.getID();
    auto* replacement = new CountedObject(mDeletions);
    original.replaceMe(*replacement);
    EXPECT_EQ(mDeletions, 0);
    EXPECT_FALSE(original.isManaged());
    EXPECT_EQ(replacement->getID(), id);
    EXPECT_EQ(registry().lock(id).get(), replacement);
    delete &original;
}

TEST_F(ManagedObjectTest, ReplaceMeRefusesBrokenPreconditions)
{
    CountedObject& managed = registered();
    CountedObject& otherManaged = registered();
    CountedObject unmanaged(mDeletions);
    CountedObject spare(mDeletions);
    struct Case
    {
        ManagedObject* self;
        ManagedObject* replacement;
        const char* expression;
    };
    for (const Case& c : {Case{&unmanaged, &spare, "isManaged()"},
                          Case{&managed, &otherManaged, "!replacement.isManaged()"}}) {
        try {
            c.self->replaceMe(*c.replacement);
            FAIL() << c.expression;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string("Expression ") + c.expression + " failed in ", 0), 0u)
                << e.what();
        }
    }
    EXPECT_TRUE(managed.isManaged());
    EXPECT_FALSE(spare.isManaged());
}

TEST_F(ManagedObjectTest, UnmanagedCopyScopeIsPerThread)
{
    CountedObject& source = registered();
    registry().setInUnmanagedCopyScope(true);

    CountedObject insideScope(source);
    EXPECT_FALSE(insideScope.isManaged());
    EXPECT_TRUE(insideScope.getID().isNoID());

    bool otherThreadManaged = false;
    std::thread other([&] {
        CountedObject* copy = new CountedObject(source);
        otherThreadManaged = copy->isManaged() && !copy->getID().isNoID();
        delete copy;
    });
    other.join();
    EXPECT_TRUE(otherThreadManaged);
    registry().setInUnmanagedCopyScope(false);
}

TEST_F(ManagedObjectTest, NestedUnmanagedCopyScopesRestoredInReverseLeaveTheThreadOutside)
{
    const bool outerSaved = registry().getInUnmanagedCopyScope();
    registry().setInUnmanagedCopyScope(true);
    const bool innerSaved = registry().getInUnmanagedCopyScope();
    registry().setInUnmanagedCopyScope(true);
    EXPECT_TRUE(registry().getInUnmanagedCopyScope());
    registry().setInUnmanagedCopyScope(innerSaved);
    EXPECT_TRUE(registry().getInUnmanagedCopyScope());
    registry().setInUnmanagedCopyScope(outerSaved);
    EXPECT_FALSE(registry().getInUnmanagedCopyScope());

    CountedObject& source = registered();
    CountedObject* copy = new CountedObject(source);
    EXPECT_TRUE(copy->isManaged());
    delete copy;
}

} // namespace uuid_manager_test
