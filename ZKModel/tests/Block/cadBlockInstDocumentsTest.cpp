// Block instances across documents and libraries: committing a private block, copying a block (with nested
// blocks) into another document's list, bringing a library block into a document, and the child objects.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/tests/support/BlockTestSupport.h"

namespace cad_block_inst_documents_test {

using block_test_support::BlockDocument;
using block_test_support::BlockPlanInfo;
using block_test_support::makeBlock;

Line* lineAt(double y)
{
    return new Line(pvector(location(0.0, y), location(1.0, y)));
}

class CadBlockInstDocumentsTest : public ::testing::Test
{
protected:
    material_test_support::FakePlanInfoResolver resolver;
    BlockPlanInfo info;
    BlockDocument document{&info};
    BlockPlanInfo otherInfo;
    BlockDocument otherDocument{&otherInfo};
    stream_test_support::ReportRecorder reports;
};

TEST_F(CadBlockInstDocumentsTest, PrivateBlockJoinsTheListUnlessAnEqualOneIsThere)
{
    const long listed = info.list(makeBlock(4.0, 2.0, {lineAt(1.0)}));
    cadBlockInst equalInstance;
    equalInstance.setManager(document);
    equalInstance.setBlock(makeBlock(4.0, 2.0, {lineAt(1.0)}), false);
    equalInstance.releaseOwnedBlock();
    EXPECT_EQ(equalInstance.getBlockSequence(), listed);
    EXPECT_EQ(equalInstance.getBlock(), info.blocks.getAt(listed)) << "the equal listed block is used";
    EXPECT_EQ(info.blocks.getCount(), 1);

    cadBlockInst newInstance;
    newInstance.setManager(document);
    auto owned = makeBlock(4.0, 2.0, {lineAt(3.0)});
    cadBlock* const other = owned.get();
    newInstance.setBlock(std::move(owned), false);
    newInstance.releaseOwnedBlock();
    EXPECT_EQ(newInstance.getBlockSequence(), 1);
    EXPECT_EQ(newInstance.getBlock(), other);
    EXPECT_EQ(info.blocks.getCount(), 2);
}

TEST_F(CadBlockInstDocumentsTest, WithoutPlanInformationThePrivateBlockStays)
{
    cadBlock privateBlock;
    cadBlockInst instance;
    instance.setBlock(&privateBlock, false);
    instance.releaseOwnedBlock();
    EXPECT_EQ(instance.getBlock(), &privateBlock);
    EXPECT_EQ(info.addCalls, 0);
}

TEST_F(CadBlockInstDocumentsTest, CopyingToAnotherListBringsNestedBlocksAlong)
{
    const long innerIndex = info.list(makeBlock(1.0, 1.0, {lineAt(0.5)}));
    auto* nested = new cadBlockInst;
    nested->setBlockSequence(innerIndex);
    const long outerIndex = info.list(makeBlock(4.0, 2.0, {nested, lineAt(2.0)}));
    otherInfo.list(makeBlock(9.0, 9.0, {lineAt(7.0)}));

    cadBlockInst instance;
    instance.setBlockSequence(outerIndex);
    instance.copyBlockToPlan(info.info(), otherInfo.info());

    ASSERT_EQ(otherInfo.blocks.getCount(), 3);
    cadBlock* const copied = otherInfo.blocks.getAt(instance.getBlockSequence());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, info.blocks.getAt(outerIndex));
    auto* const copiedNested = dynamic_cast<cadBlockInst*>(copied->getItems().getAt(0));
    ASSERT_NE(copiedNested, nullptr);
    cadBlock* const copiedInner = otherInfo.blocks.getAt(copiedNested->getBlockSequence());
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_TRUE(copiedInner->isSame(*info.blocks.getAt(innerIndex)));
    EXPECT_EQ(nested->getBlockSequence(), innerIndex) << "the source block is untouched";
}

TEST_F(CadBlockInstDocumentsTest, CopyingAnUnknownIndexOrToTheSameListDoesNothing)
{
    cadBlockInst instance;
    instance.setBlockSequence(4);
    instance.copyBlockToPlan(info.info(), otherInfo.info());
    instance.copyBlockToPlan(info.info(), info.info());
    instance.copyBlockToPlan(nullptr, otherInfo.info());
    EXPECT_EQ(instance.getBlockSequence(), 4);
    EXPECT_EQ(otherInfo.addCalls, 0);
}

TEST_F(CadBlockInstDocumentsTest, LibraryBlockReusesAnEqualDocumentBlock)
{
    const long listed = info.list(makeBlock(4.0, 2.0, {lineAt(1.0)}));
    auto libraryBlock = makeBlock(4.0, 2.0, {lineAt(1.0)});
    cadBlockInst instance;
    instance.setBlock(libraryBlock.get(), false);
    model_test_support::NoAssociatedData data;

    EXPECT_EQ(instance.copyBlockOverFromLib(data, document.getDocument(), false), info.blocks.getAt(listed));
    EXPECT_EQ(instance.getBlockSequence(), listed);
    EXPECT_EQ(info.addCalls, 0);
}

TEST_F(CadBlockInstDocumentsTest, LibraryBlockKeptOutBecomesTheInstancesOwnBlock)
{
    auto libraryBlock = makeBlock(4.0, 2.0, {lineAt(1.0)});
    cadBlockInst instance;
    instance.setBlock(libraryBlock.get(), false);
    model_test_support::NoAssociatedData data;

    const cadBlock* const kept = instance.copyBlockOverFromLib(data, document.getDocument(), true);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, libraryBlock.get());
    EXPECT_TRUE(kept->isSame(*libraryBlock));
    EXPECT_EQ(instance.getBlock(), kept);
    EXPECT_EQ(info.blocks.getCount(), 0);
    libraryBlock.reset();
    EXPECT_EQ(instance.getBlock(), kept) << "the instance no longer leans on the lent block";
}

TEST_F(CadBlockInstDocumentsTest, LibraryCopyIntoADocumentWithoutPlanInformationFails)
{
    BlockDocument bare(nullptr);
    auto libraryBlock = makeBlock(4.0, 2.0);
    cadBlockInst instance;
    instance.setBlock(libraryBlock.get(), false);
    model_test_support::NoAssociatedData data;
    EXPECT_EQ(instance.copyBlockOverFromLib(data, bare.getDocument(), false), nullptr);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("gInfo != NULL"), std::string::npos);
}

TEST_F(CadBlockInstDocumentsTest, ChildObjectsOfASharedNestedBlockAreCollectedOnce)
{
    auto inner = makeBlock(1.0, 1.0, {lineAt(0.25), lineAt(0.75)});
    auto* first = new cadBlockInst;
    auto* second = new cadBlockInst;
    first->setBlock(inner.get(), false);
    second->setBlock(inner.get(), false);
    auto outer = makeBlock(4.0, 2.0, {first, second});
    cadBlockInst instance;
    instance.setBlock(outer.get(), false);

    std::vector<lobject*> all;
    instance.getAllChildObjects(all);
    EXPECT_EQ(all.size(), 4u) << "two instances and the two lines of their one block";
    std::vector<ChildObject*> direct;
    instance.getChildObjects(direct);
    EXPECT_EQ(direct.size(), 2u);
}

// A line that counts the living copies made through its constructor, to show when a block frees its items.
class CountedLine : public Line
{
public:
    explicit CountedLine(int& alive) : Line(pvector(location(0.0, 0.5), location(1.0, 0.5))), mAlive(alive) { ++mAlive; }
    CountedLine(const CountedLine&) = delete;
    CountedLine& operator=(const CountedLine&) = delete;
    ~CountedLine() override { --mAlive; }

private:
    int& mAlive;
};

TEST_F(CadBlockInstDocumentsTest, AnUncommittedOwnBlockIsFreedWithItsInstance)
{
    int alive = 0;
    {
        cadBlockInst instance;
        instance.setBlock(makeBlock(1.0, 1.0, {new CountedLine(alive)}), false);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(CadBlockInstDocumentsTest, ACopyOwnsACopyOfThePrivateBlock)
{
    auto source = std::make_unique<cadBlockInst>();
    source->setManager(document);
    source->setBlock(makeBlock(4.0, 2.0, {lineAt(1.0)}), false);
    std::unique_ptr<cadBlockInst> copy(source->makeCopy());
    ASSERT_NE(copy->getBlock(), nullptr);
    EXPECT_NE(copy->getBlock(), source->getBlock());
    EXPECT_TRUE(copy->getBlock()->isSame(*source->getBlock()));

    // Both commit: the first block joins the list, the second finds it there and is freed; no block is
    // freed twice and both instances end at one index.
    source->releaseOwnedBlock();
    copy->releaseOwnedBlock();
    EXPECT_EQ(info.blocks.getCount(), 1);
    EXPECT_EQ(copy->getBlockSequence(), source->getBlockSequence());
    source.reset();
    EXPECT_EQ(copy->getBlock(), info.blocks.getAt(copy->getBlockSequence()));
}

TEST_F(CadBlockInstDocumentsTest, CommittingALentBlockListsACopyAndLeavesTheLenderItsBlock)
{
    auto lent = makeBlock(4.0, 2.0, {lineAt(2.0)});
    cadBlockInst instance;
    instance.setManager(document);
    instance.setBlock(lent.get(), false);
    instance.releaseOwnedBlock();
    ASSERT_EQ(info.blocks.getCount(), 1);
    EXPECT_NE(instance.getBlock(), lent.get());
    EXPECT_TRUE(instance.getBlock()->isSame(*lent));
    EXPECT_EQ(lent->getItems().getCount(), 1) << "the lender's block is untouched";
}

} // namespace cad_block_inst_documents_test
