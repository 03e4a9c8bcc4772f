// CAD block definitions: building from a selection, copying, names and the block list, nesting, units.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace cad_block_core_test {

using cad_block_test_support::ListDocument;
using cad_block_test_support::newInstanceOf;
using cad_block_test_support::newLine;
using model_test_support::ShownMessages;
using model_test_support::TestPlan;

std::vector<long> idsEqualTo(const std::vector<long>& ids, long id)
{
    std::vector<long> found;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(found), [id](long each) { return each == id; });
    return found;
}

// A block in the document's list holding the given lines.
cadBlock& listedBlock(ListDocument& document, const std::string& name, std::vector<CADObject*> items = {})
{
    auto block = std::make_unique<cadBlock>(&document.getDocument());
    block->setName(name);
    for (CADObject* item : items)
        block->addToBlock(item);
    return document.list(std::move(block));
}

cadBlockInst& nestInstance(cadBlock& outer, const cadBlock& inner)
{
    cadBlockInst* const instance = newInstanceOf(inner);
    outer.addToBlock(instance);
    return *instance;
}

class CadBlockBuildTest : public ::testing::Test
{
protected:
    ListDocument document;
    TestPlan plan{document};
};

TEST_F(CadBlockBuildTest, NothingUsableReportsAndGivesTheSmallestBox)
{
    for (bool withObject : {false, true}) {
        ShownMessages shown;
        std::unique_ptr<Line> bearing(newLine(5.0, 5.0, 9.0, 5.0));
        bearing->setFlagA(CADObject::kBearingLine, true);
        std::vector<lobject*> objects;
        if (withObject)
            objects.push_back(bearing.get());

        cadBlock block(plan, nullptr, objects, nullptr);

        EXPECT_EQ(idsEqualTo(shown.ids(), cadBlock::kNothingToBlockMessage).size(), 1u) << withObject;
        EXPECT_EQ(block.getItems().getCount(), 0);
        EXPECT_EQ(block.getObjectPVector().start, location(0.0, 0.0));
        EXPECT_DOUBLE_EQ(block.getLength(), 0.01);
        EXPECT_DOUBLE_EQ(block.getWidth(), 0.01);
        EXPECT_EQ(block.getBlockVersion(), 0);
    }
}

TEST_F(CadBlockBuildTest, ItemsComeOutByDisplayClassThenFormerSequence)
{
    struct Case
    {
        long sequence;
        bool inBack;
        bool inFront;
        double y;
    };
    const std::vector<Case> cases = {
        {5, false, false, 10.0}, {2, false, true, 20.0}, {7, true, false, 30.0}, {1, false, false, 40.0}};
    std::vector<lobject*> objects;
    for (const Case& each : cases) {
        Line* const line = newLine(0.0, each.y, 4.0, each.y);
        line->setSequence(each.sequence);
        line->setMaintainInBack(each.inBack);
        line->setMaintainInFront(each.inFront);
        objects.push_back(line);
    }

    cadBlock block(plan, nullptr, objects, nullptr);

    // Back first (30), then the normal ones by former sequence (40 had 1, 10 had 5), then front (20). The
    // box axis runs up the middle of the extent, so everything moved by (-2, -10).
    const std::vector<double> expectedY = {20.0, 30.0, 0.0, 10.0};
    ASSERT_EQ(block.getItems().getCount(), 4);
    for (long i = 0; i < 4; ++i) {
        CADObject* const item = block.getItems().getAt(i);
        EXPECT_EQ(item->getSequence(), i);
        EXPECT_DOUBLE_EQ(item->getObjectPVector().start.pGety(), expectedY[static_cast<std::size_t>(i)]) << i;
        EXPECT_DOUBLE_EQ(item->getObjectPVector().start.pGetx(), -2.0);
        EXPECT_TRUE(item->isManaged());
        EXPECT_EQ(&item->getManager(), &block.getBlockManager());
    }
    EXPECT_DOUBLE_EQ(block.getWidth(), 4.0);
    EXPECT_DOUBLE_EQ(block.getLength(), 30.0);
}

TEST_F(CadBlockBuildTest, InsertionPointGivesTheOriginOffset)
{
    std::vector<lobject*> objects = {newLine(10.0, 10.0, 14.0, 12.0)};
    location insertion(1.0, 2.0);

    cadBlock block(plan, nullptr, objects, &insertion);

    EXPECT_DOUBLE_EQ(block.getOriginOffset().getDX(), 11.0);
    EXPECT_DOUBLE_EQ(block.getOriginOffset().getDY(), 8.0);
}

TEST_F(CadBlockBuildTest, DimensionMarkingAnUnselectedObjectStaysInThePlan)
{
    std::unique_ptr<Line> outside(newLine(50.0, 0.0, 60.0, 0.0));
    auto* const dimension = new dimenLine(pvector(location(0.0, -5.0), location(10.0, -5.0)));
    dimension->dMark.emplace_back();
    dimension->dMark.back().setMarkedObject(outside.get());
    plan.getDimList().push_back(dimension);
    std::vector<lobject*> objects = {newLine(0.0, 0.0, 10.0, 0.0), dimension};

    cadBlock block(plan, nullptr, objects, nullptr);

    EXPECT_EQ(block.getDimensionLines().getCount(), 0);
    EXPECT_EQ(block.getItems().getCount(), 1);
    EXPECT_NE(std::find(plan.getDimList().begin(), plan.getDimList().end(), dimension), plan.getDimList().end());
    plan.getDimList().remove(dimension);
    delete dimension;
}

TEST_F(CadBlockBuildTest, DimensionMarkingAnEdgeOfASelectedPolylineMovesIn)
{
    auto* const outline = new polyLine();
    Line* const edge = newLine(0.0, 0.0, 10.0, 0.0);
    outline->pAdd(edge);
    outline->pAdd(newLine(10.0, 0.0, 10.0, 6.0));
    auto* const dimension = new dimenLine(pvector(location(0.0, -5.0), location(10.0, -5.0)));
    dimension->dMark.emplace_back();
    dimension->dMark.back().setMarkedObject(edge);
    plan.getDimList().push_back(dimension);
    std::vector<lobject*> objects = {outline, dimension};

    cadBlock block(plan, nullptr, objects, nullptr);

    ASSERT_EQ(block.getDimensionLines().getCount(), 1);
    EXPECT_EQ(block.getDimensionLines().getAt(0), dimension);
    EXPECT_EQ(block.getItems().getCount(), 1);
    EXPECT_EQ(std::find(plan.getDimList().begin(), plan.getDimList().end(), dimension), plan.getDimList().end());
    EXPECT_EQ(&dimension->getManager(), &block.getBlockManager());
}

TEST_F(CadBlockBuildTest, CopyHasItsOwnObjectsUnderItsOwnManager)
{
    cadBlock& inner = listedBlock(document, "inner", {newLine(0.0, 0.0, 1.0, 1.0)});
    cadBlock source(&document.getDocument());
    source.setName("outer");
    source.addToBlock(newLine(0.0, 0.0, 3.0, 0.0));
    nestInstance(source, inner);
    source.setInsertionPointOffset(location(2.0, 3.0));

    std::unique_ptr<cadBlock> copy(source.makeCopy());

    EXPECT_EQ(copy->getName(), "outer");
    EXPECT_EQ(copy->getInsertionPointOffset(), location(2.0, 3.0));
    ASSERT_EQ(copy->getItems().getCount(), 2);
    for (long i = 0; i < 2; ++i) {
        CADObject* const item = copy->getItems().getAt(i);
        EXPECT_NE(item, source.getItems().getAt(i));
        EXPECT_EQ(item->getSequence(), i);
        EXPECT_EQ(&item->getManager(), &copy->getBlockManager());
    }
    auto* const instanceCopy = dynamic_cast<cadBlockInst*>(copy->getItems().getAt(1));
    ASSERT_NE(instanceCopy, nullptr);
    EXPECT_EQ(instanceCopy->getOwnerCADBlock(), copy.get());
    EXPECT_TRUE(copy->isSame(source));
}

// ---- Names and the block list

class CadBlockNameTest : public ::testing::Test
{
protected:
    ListDocument document;
    genPlanInfo& info() { return *document.getGenPlanInfo(); }
};

TEST_F(CadBlockNameTest, GenericNameIsBlockFollowedByTheSequence)
{
    cadBlock block;
    block.setSequence(7);
    block.generateGenericBlockName();
    EXPECT_EQ(block.getName(), "block7");
}

TEST_F(CadBlockNameTest, NameChecks)
{
    listedBlock(document, "door");
    struct Case
    {
        std::string name;
        bool ok;
        long message;
    };
    const std::vector<Case> cases = {
        {"", false, cadBlock::kEmptyNameMessage},
        {"   ", false, cadBlock::kEmptyNameMessage},
        {"DOOR", false, cadBlock::kNameTakenMessage},
        {"Door", false, cadBlock::kNameTakenMessage},
        {"window", true, 0},
    };
    for (const Case& each : cases) {
        ShownMessages shown;
        EXPECT_EQ(cadBlock::isBlockNameOk(each.name, info()), each.ok) << '"' << each.name << '"';
        const std::vector<long> expected = each.ok ? std::vector<long>{} : std::vector<long>{each.message};
        EXPECT_EQ(shown.ids(), expected) << '"' << each.name << '"';
    }
}

TEST_F(CadBlockNameTest, AddingAnEqualBlockReusesTheListedOne)
{
    cadBlock& listed = listedBlock(document, "Frame", {newLine(0.0, 0.0, 2.0, 0.0)});
    listedBlock(document, "other", {newLine(0.0, 0.0, 5.0, 0.0)});
    auto equal = std::make_unique<cadBlock>(listed);
    equal->setName("frame");

    EXPECT_FALSE(equal->addToGenInfoBlockList(info()));
    EXPECT_EQ(equal->getSequence(), listed.getSequence());
    EXPECT_EQ(document.info.blocks.getCount(), 2);

    // Without reuse it is appended under a name unique among the listed ones.
    auto unique = std::make_unique<cadBlock>(listed);
    unique->genericGenInfoBlockListItem(info(), false);
    cadBlock& appended = *unique.release();
    EXPECT_EQ(appended.getSequence(), 2);
    EXPECT_EQ(appended.getName(), "block2");
}

TEST_F(CadBlockNameTest, RenamingOntoAnUnrelatedBlockMergesAfterConfirmation)
{
    cadBlock& kept = listedBlock(document, "a", {newLine(0.0, 0.0, 1.0, 0.0)});
    listedBlock(document, "b", {newLine(0.0, 0.0, 2.0, 0.0)});
    cadBlock& renamed = listedBlock(document, "c", {newLine(0.0, 0.0, 3.0, 0.0)});
    std::unique_ptr<cadBlockInst> onRenamed(newInstanceOf(renamed, &document.getDocument()));
    std::unique_ptr<cadBlockInst> onMerged(newInstanceOf(*document.info.blocks.getAt(1), &document.getDocument()));
    document.info.instances = {onRenamed.get(), onMerged.get()};

    {
        ShownMessages shown(error::ButtonCancel);
        EXPECT_FALSE(renamed.setCadBlockName(&document.getDocument(), "B"));
        EXPECT_EQ(shown.ids(), std::vector<long>{cadBlock::kConfirmMergeMessage});
        EXPECT_EQ(renamed.getName(), "c");
        EXPECT_EQ(document.info.blocks.getCount(), 3);
    }

    ShownMessages shown(error::ButtonOK);
    EXPECT_TRUE(renamed.setCadBlockName(&document.getDocument(), "B"));
    EXPECT_EQ(shown.ids(), std::vector<long>{cadBlock::kConfirmMergeMessage});
    EXPECT_EQ(renamed.getName(), "B");
    EXPECT_EQ(document.info.blocks.getAt(0), &kept);
    EXPECT_EQ(document.info.blocks.getAt(1), &renamed);
    EXPECT_EQ(renamed.getSequence(), 1);
    EXPECT_EQ(onRenamed->getBlockSequence(), 1);
    EXPECT_EQ(onMerged->getBlockSequence(), 1);
    EXPECT_EQ(onMerged->getBlock(), &renamed);
}

TEST_F(CadBlockNameTest, RenamingOntoAContainingBlockIsRefused)
{
    cadBlock& inner = listedBlock(document, "inner", {newLine(0.0, 0.0, 1.0, 0.0)});
    cadBlock& outer = listedBlock(document, "outer");
    nestInstance(outer, inner);

    ShownMessages shown(error::ButtonOK);
    EXPECT_FALSE(inner.setCadBlockName(&document.getDocument(), "OUTER"));

    EXPECT_EQ(shown.ids(), (std::vector<long>{cadBlock::kConfirmMergeMessage, cadBlock::kMergeContainsMessage}));
    EXPECT_EQ(inner.getName(), "inner");
    EXPECT_EQ(document.info.blocks.getAt(0), &inner);
    EXPECT_EQ(document.info.blocks.getAt(1), &outer);
}

TEST_F(CadBlockNameTest, RenamingToAFreeNameOnlyRenames)
{
    cadBlock& block = listedBlock(document, "a");
    ShownMessages shown;
    EXPECT_FALSE(block.setCadBlockName(&document.getDocument(), "free"));
    EXPECT_FALSE(block.setCadBlockName(&document.getDocument(), ""));
    EXPECT_EQ(block.getName(), "free");
    EXPECT_TRUE(shown.ids().empty());
}

// ---- Nesting

class CadBlockNestingTest : public CadBlockNameTest
{
};

TEST_F(CadBlockNestingTest, SelfContainingBlockIsFoundAndCut)
{
    cadBlock& block = listedBlock(document, "loop", {newLine(0.0, 0.0, 1.0, 0.0)});
    cadBlockInst& self = nestInstance(block, block);
    {
        ShownMessages shown;
        EXPECT_TRUE(block.checkRecursion(false));
        EXPECT_TRUE(shown.ids().empty());
    }
    {
        ShownMessages shown;
        EXPECT_TRUE(block.checkRecursion(true));
        EXPECT_EQ(shown.ids(), std::vector<long>{cadBlock::kRecursionFoundMessage});
    }
    ShownMessages shown;
    block.fixRecursion(true);
    EXPECT_EQ(shown.ids(), std::vector<long>{cadBlock::kRecursionFixedMessage});
    EXPECT_NE(shown.all().front().mMessage.find("loop\" from block \"loop"), std::string::npos);
    EXPECT_EQ(self.getBlockSequence(), -1);
    EXPECT_FALSE(block.checkRecursion(false));
}

TEST_F(CadBlockNestingTest, AcyclicNestIsNoRecursionAndContainmentFollowsIt)
{
    cadBlock& leaf = listedBlock(document, "leaf", {newLine(0.0, 0.0, 1.0, 0.0)});
    cadBlock& middle = listedBlock(document, "middle");
    cadBlock& top = listedBlock(document, "top");
    nestInstance(middle, leaf);
    nestInstance(top, middle);
    nestInstance(top, leaf);

    EXPECT_FALSE(top.checkRecursion(true));
    EXPECT_TRUE(cadBlock::blockContains(&top, &leaf));
    EXPECT_TRUE(cadBlock::blockContains(&top, &middle));
    EXPECT_FALSE(cadBlock::blockContains(&leaf, &top));
}

TEST_F(CadBlockNestingTest, ContainmentOfACycleEnds)
{
    cadBlock& loop = listedBlock(document, "loop");
    cadBlock& elsewhere = listedBlock(document, "elsewhere");
    nestInstance(loop, loop);
    EXPECT_FALSE(cadBlock::blockContains(&loop, &elsewhere));
    EXPECT_TRUE(cadBlock::blockContains(&loop, &loop));
}

TEST_F(CadBlockNestingTest, NestedSearchMarksNestedBlocksAndGuardsTheFlags)
{
    cadBlock& leaf = listedBlock(document, "leaf");
    cadBlock& top = listedBlock(document, "top");
    nestInstance(top, leaf);
    std::vector<short> flags = {0, 0x6};
    top.blockSearchNest(&info(), flags.data(), 2);
    EXPECT_EQ(flags, (std::vector<short>{0x6, 0x6}));

    ShownMessages shown;
    std::vector<short> tooShort = {0x7};
    top.blockSearchNest(&info(), tooShort.data(), 1);
    EXPECT_EQ(tooShort, std::vector<short>{0x7});
    EXPECT_EQ(shown.ids().size(), 1u);
}

// ---- Units

class UnitSystem
{
public:
    explicit UnitSystem(bool metric) { Units::changeUnits(metric); }
    ~UnitSystem() = default;

private:
    Units::UnitModeKeeper mKeeper;
};

TEST(CadBlockUnitsTest, ConvertUnitsRescalesOnceInTheSameUnitSystem)
{
    struct Case
    {
        bool metric;
        bool imperialBlock;
        double factor;
    };
    for (const Case& each : {Case{true, true, 2.54}, Case{false, false, 0.39370078740157477},
                             Case{true, false, 1.0}, Case{false, true, 1.0}}) {
        UnitSystem units(each.metric);
        cadBlock block;
        block.setImperial(each.imperialBlock);
        block.addToBlock(newLine(0.0, 0.0, 10.0, 0.0));
        block.setAxis(location(5.0, 0.0), location(5.0, 1.0));

        block.convertUnits(false);
        block.convertUnits(true);

        EXPECT_DOUBLE_EQ(block.getItems().getAt(0)->getObjectPVector().getLoc(1).pGetx(), 10.0 * each.factor);
        EXPECT_DOUBLE_EQ(block.getObjectPVector().start.pGetx(), 5.0 * each.factor);
        EXPECT_EQ(block.isImperial(), !each.metric);
    }
}

} // namespace cad_block_core_test

// ---- Dimensions of old files

namespace cad_block_core_test {

// A block with one line and one dimension line whose marks name the given item indices.
std::unique_ptr<cadBlock> blockWithIndexedMarks(std::initializer_list<std::int32_t> indices)
{
    auto block = std::make_unique<cadBlock>();
    block->addToBlock(newLine(0.0, 0.0, 4.0, 0.0));
    auto* const dimension = new dimenLine(pvector(location(0.0, -2.0), location(4.0, -2.0)));
    for (std::int32_t index : indices) {
        dimension->dMark.emplace_back();
        dimension->dMark.back().setLegacyObjectIndex(index);
        dimension->dMark.back().setLegacyType(5);
    }
    dimension->setFlags(dimenLine::kFlagOldFile);
    block->addDimensionLine(dimension);
    return block;
}

TEST(CadBlockOldDimensionsTest, MarksAreAttachedOnlyForOldVersions)
{
    struct Case
    {
        int version;
        std::vector<std::int32_t> indices;
        bool dimensionKept;
        bool attached;
    };
    const std::vector<Case> cases = {
        {1355, {3, 4}, true, false},
        {1354, {0, 0}, true, true},
        {1354, {3, 4}, false, false},
    };
    for (const Case& each : cases) {
        ShownMessages shown;
        std::unique_ptr<cadBlock> block =
            blockWithIndexedMarks({each.indices[0], each.indices[1]});
        dimenLine* const dimension = block->getDimensionLines().getAt(0);

        block->hookupDimensions(each.version);

        const bool kept = block->getDimensionLines().getCount() == 1 && block->getDimensionLines().getAt(0) != nullptr;
        EXPECT_EQ(kept, each.dimensionKept) << each.version;
        if (!kept)
            continue;
        EXPECT_EQ(dimension->dMark.at(0).getMarkedObject() == block->getItems().getAt(0), each.attached);
        EXPECT_EQ((dimension->getFlags() & dimenLine::kFlagOldFile) == 0, each.attached) << each.version;
        EXPECT_TRUE(shown.ids().empty());
    }
}

} // namespace cad_block_core_test
