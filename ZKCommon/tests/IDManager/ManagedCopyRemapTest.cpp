// Copying objects into a document with remapping: references among the copied objects end on the copies,
// references to objects outside the copy keep their targets.

#include "ZKCommon/IDManager/SmartID.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/tests/support/IDManagerTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace managed_copy_remap_test {

using id_test_support::CountedObject;
using id_test_support::TestDocument;

// An object with references to others.
class Node : public CountedObject
{
public:
    using CountedObject::CountedObject;

    void linkTo(const ManagedObject& other) { mLinks.emplace_back(other); }
    const TrelmUUID& link(std::size_t index) const { return mLinks.at(index).getID(); }

private:
    std::vector<SmartID> mLinks;
};

// A and B refer to each other and A also to C; A and B are copied, C is not.
class ManagedCopyRemapTest : public ::testing::Test
{
protected:
    ManagedCopyRemapTest()
        : mA(*new Node(mDeletions, mDocument)), mB(*new Node(mDeletions, mDocument)),
          mC(*new Node(mDeletions, mDocument))
    {
        mA.linkTo(mB);
        mA.linkTo(mC);
        mB.linkTo(mA);
    }

    IDManager& registry() { return mDocument.getIDManager(); }

    // Copies A and B inside a copy-remap scope, the way the program's paste does.
    void copyAAndB()
    {
        registry().setDoCopyRemap(true);
        mACopy = new Node(mA);
        mBCopy = new Node(mB);
        registry().remapIDsForCopy();
        registry().setDoCopyRemap(false);
    }

    int mDeletions = 0;
    TestDocument mDocument;
    Node& mA;
    Node& mB;
    Node& mC;
    Node* mACopy = nullptr;
    Node* mBCopy = nullptr;
};

TEST_F(ManagedCopyRemapTest, CopiesReferToCopiesAndKeepOutsideTargets)
{
    copyAAndB();
    EXPECT_EQ(mACopy->link(0), mBCopy->getID());
    EXPECT_EQ(mACopy->link(1), mC.getID());
    EXPECT_EQ(mBCopy->link(0), mACopy->getID());
    // The originals are untouched.
    EXPECT_EQ(mA.link(0), mB.getID());
    EXPECT_EQ(mB.link(0), mA.getID());
}

TEST_F(ManagedCopyRemapTest, RemapStateIsClearedAfterwards)
{
    copyAAndB();
    EXPECT_FALSE(registry().getDoCopyRemap());
    EXPECT_EQ(registry().remapID(mA.getID()), mA.getID());
    EXPECT_EQ(registry().reverseMapID(mACopy->getID()), mACopy->getID());

    // The copies' references left the remappables: a later remapping does not touch them.
    registry().setDoCopyRemap(true);
    registry().addRemap(mBCopy->getID(), mC.getID());
    registry().remapIDsForCopy();
    EXPECT_EQ(mACopy->link(0), mBCopy->getID());
}

TEST_F(ManagedCopyRemapTest, DuringTheCopyObjectsAnswerTheirOwnIdentifiers)
{
    registry().setDoCopyRemap(true);
    Node* copy = new Node(mA);
    const TrelmUUID own = copy->getID();
    EXPECT_EQ(registry().reverseMapID(own), mA.getID());
    // Once the flag is cleared without remapping, a copy answers its original's identifier.
    registry().setDoCopyRemap(false);
    EXPECT_EQ(copy->getID(), mA.getID());
    registry().remapIDsForCopy();
    EXPECT_EQ(copy->getID(), own);
}

TEST_F(ManagedCopyRemapTest, MovingAnObjectInRecordsThePair)
{
    TestDocument source;
    Node& moved = *new Node(mDeletions, source);
    const TrelmUUID id = moved.getID();
    registry().setDoCopyRemap(true);
    moved.setManager(mDocument);
    EXPECT_EQ(registry().remapID(id), id);
    EXPECT_EQ(registry().reverseMapID(id), id);
    registry().remapIDsForCopy();
    EXPECT_EQ(registry().lock(id).get(), &moved);
}

TEST_F(ManagedCopyRemapTest, CopyInsideAnUnmanagedScopeIsNotRegistered)
{
    registry().setInUnmanagedCopyScope(true);
    Node temporary(mA);
    registry().setInUnmanagedCopyScope(false);
    EXPECT_FALSE(temporary.isManaged());
    EXPECT_EQ(temporary.link(0), mB.getID());
}

} // namespace managed_copy_remap_test
