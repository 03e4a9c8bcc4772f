#include <gtest/gtest.h>

#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace architectural_block_component_test {

// A plan object that can belong to an architectural block.
class Part : public model_test_support::TestObject, public ArchitecturalBlockComponent
{
public:
    lobject& getComponentObject() override { return *this; }
};

class Block : public model_test_support::TestObject, public ArchitecturalBlock
{
public:
    lobject& getComponentObject() override { return *this; }
    bool partsUseBlockAppearance() const override { return false; }
    LayerID getBlockLayerIndex() const override { return LayerID(0); }
    std::vector<lobject*> getCabinetMembers() const override { return {}; }
    std::vector<ArchitecturalBlockComponent*> getComponentMembers() const override { return {}; }
};

// The program's document: its Document is a token of its own address.
class ProgramDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    Document& getDocument() override { return *reinterpret_cast<Document*>(this); }
    genPlanInfo* getGenPlanInfo() const override { return nullptr; }
};

// A plan that is a floor plan or not.
class FloorOrOtherPlan : public model_test_support::TestPlan
{
public:
    FloorOrOtherPlan(managedDocument& document, bool floor) : TestPlan(document), mFloor(floor) {}
    plan* getFloorPlan() override { return mFloor ? reinterpret_cast<plan*>(this) : nullptr; }

private:
    bool mFloor;
};

TEST(ArchitecturalBlockComponentTest, TheRootIsTheOutermostBlock)
{
    Block outer;
    Block middle;
    Block inner;
    Part part;
    EXPECT_EQ(part.getRootArchitecturalBlock(), nullptr);
    part.setArchitecturalBlockOwner(&inner);
    EXPECT_EQ(part.getRootArchitecturalBlock(), &inner);
    inner.setArchitecturalBlockOwner(&middle);
    middle.setArchitecturalBlockOwner(&outer);
    EXPECT_EQ(part.getRootArchitecturalBlock(), &outer);
}

TEST(ArchitecturalBlockComponentTest, OwnerLinksThatRepeatEndTheSearch)
{
    Block first;
    Block second;
    first.setArchitecturalBlockOwner(&second);
    second.setArchitecturalBlockOwner(&first);
    Part part;
    part.setArchitecturalBlockOwner(&first);
    EXPECT_EQ(part.getRootArchitecturalBlock(), &second);

    Block selfOwned;
    selfOwned.setArchitecturalBlockOwner(&selfOwned);
    part.setArchitecturalBlockOwner(&selfOwned);
    EXPECT_EQ(part.getRootArchitecturalBlock(), &selfOwned);
}

class ArchitecturalBlockPlanTest : public ::testing::Test
{
protected:
    ProgramDocument document;
    FloorOrOtherPlan floor{document, true};
    FloorOrOtherPlan detail{document, false};
    Block block;
    Part part;
    Document* const expectedDocument = &document.getDocument();
};

TEST_F(ArchitecturalBlockPlanTest, APartOutsideBlocksUsesItsOwnPlan)
{
    part.plan = &floor;
    EXPECT_EQ(part.getArchitecturalBlockPlan(), reinterpret_cast<plan*>(&floor));
    EXPECT_EQ(part.getArchitecturalBlockDocument(), expectedDocument);
}

TEST_F(ArchitecturalBlockPlanTest, APartInABlockUsesTheBlocksPlan)
{
    part.plan = &detail;
    block.plan = &floor;
    part.setArchitecturalBlockOwner(&block);
    EXPECT_EQ(part.getArchitecturalBlockPlan(), reinterpret_cast<plan*>(&floor));
    EXPECT_EQ(part.getArchitecturalBlockDocument(), expectedDocument);
}

TEST_F(ArchitecturalBlockPlanTest, APlanThatIsNoFloorPlanGivesNoDocument)
{
    part.plan = &detail;
    EXPECT_EQ(part.getArchitecturalBlockPlan(), nullptr);
    EXPECT_EQ(part.getArchitecturalBlockDocument(), nullptr);
    part.plan = nullptr;
    EXPECT_EQ(part.getArchitecturalBlockDocument(), nullptr);
}

} // namespace architectural_block_component_test
