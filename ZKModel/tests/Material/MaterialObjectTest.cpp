#include <gtest/gtest.h>

#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/SymbolOwner.h"
#include "ZKModel/Material/GetMaterialObjectVisitor.h"
#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Molding/MoldingSymbol.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/Symbol/PartSymbol.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"

namespace material_object_test {

using material_test_support::Bytes;
using model_test_support::HeldSymbol;
using model_test_support::NoAssociatedData;
using material_test_support::FakePlanInfo;
using material_test_support::FakePlanInfoResolver;
using material_test_support::PlanDocument;
using material_test_support::readsAll;
using material_test_support::writtenBytes;
using testsupport::ByteBuilder;

matDesc named(const std::string& name)
{
    matDesc desc;
    desc.setMaterialName(name);
    return desc;
}

// An object with three materials that keeps them in plain slots.
class MaterialTestObject : public model_test_support::TestObject, public MaterialObject
{
public:
    explicit MaterialTestObject(std::vector<std::int16_t> materials = {0, 0, 0}) : slots(std::move(materials)) {}

    unsigned getNumberOfMaterials() const override { return static_cast<unsigned>(slots.size()); }
    std::int16_t getMaterial(const genPlanInfo*, unsigned index, bool, bool) const override { return slots[index]; }
    void setMaterial(unsigned index, std::int16_t material) override { slots[index] = material; }
    void setObjectMaterial(int number, std::int16_t index) override { setMaterial(static_cast<unsigned>(number), index); }

    std::vector<std::int16_t> slots;
};

// An object with materials of its own and child symbols (every plan object is a symbol owner).
class OwnerObject : public MaterialTestObject
{
public:
    using MaterialTestObject::MaterialTestObject;
    int getNumberofSymbolParts() const override { return static_cast<int>(symbols.size()); }
    PartSymbol* getPartSymbol(int part) const override { return symbols[static_cast<std::size_t>(part)]; }

    std::vector<PartSymbol*> symbols;
};

// A molding that belongs to its parent, or to none.
class TestMolding : public moldingObject
{
public:
    std::int16_t which() const override { return 93; }
    TestMolding* makeCopy() const override { return new TestMolding(*this); }
    ParentObject* getParentObject() const override { return parent; }

    ParentObject* parent = nullptr;
};

// A molding symbol that belongs to its owner, or to none.
class TestMoldingSymbol : public MoldingSymbol
{
public:
    std::int16_t which() const override { return 126; }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
    lobject* getOwner() const override { return owner; }

    lobject* owner = nullptr;
};

// Two plans: A holds materials 0 to 7 named "A0" .. "A7"; B holds "A5" and "B1".
class MaterialMoveTest : public ::testing::Test
{
protected:
    MaterialMoveTest()
    {
        for (int i = 0; i < 8; ++i)
            a.add(named("A" + std::to_string(i)));
        b.add(named("A5"));
        b.add(named("B1"));
    }

    std::string nameInB(std::int16_t index) const { return b.getMaterialDesc(index)->getMaterialName(); }

    FakePlanInfoResolver resolver;
    FakePlanInfo a;
    FakePlanInfo b;
    model_test_support::ShownMessages shown;
};

TEST_F(MaterialMoveTest, MaterialsTravelByValue)
{
    MaterialTestObject object({5, MaterialObject::kNoMaterial, 7});
    object.moveMaterialsBetweenPlans(a.info(), b.info());
    EXPECT_EQ(object.slots[0], 0); // B's own "A5"
    EXPECT_EQ(object.slots[1], MaterialObject::kNoMaterial);
    EXPECT_EQ(object.slots[2], 2);
    EXPECT_EQ(nameInB(2), "A7");
    EXPECT_EQ(b.materials.size(), 3u);
    EXPECT_TRUE(object.matDescEmpty());
}

TEST_F(MaterialMoveTest, SamePlanChangesNothing)
{
    MaterialTestObject object({5, 6, 7});
    object.moveMaterialsBetweenPlans(a.info(), a.info());
    EXPECT_EQ(object.slots, (std::vector<std::int16_t>{5, 6, 7}));
    EXPECT_EQ(a.materials.size(), 8u);
}

TEST_F(MaterialMoveTest, ChildSymbolsMoveTheirMaterialsToo)
{
    MaterialTestObject child({6});
    HeldSymbol symbol(&child);
    OwnerObject owner({5});
    owner.symbols = {&symbol, nullptr};
    owner.moveMaterialsBetweenPlans(a.info(), b.info());
    EXPECT_EQ(owner.slots[0], 0);
    EXPECT_EQ(nameInB(child.slots[0]), "A6");
    EXPECT_TRUE(child.matDescEmpty());
}

TEST_F(MaterialMoveTest, MoldingsOfChildSymbolsMoveTheMaterialsOfTheirObjects)
{
    OwnerObject owner({5});
    MaterialTestObject symbolOwner({6});
    TestMolding ownMolding; // stands for the owner itself: its materials move once
    ownMolding.parent = &owner;
    TestMoldingSymbol childSymbol;
    childSymbol.owner = &symbolOwner;
    HeldSymbol moldingPart(&ownMolding);
    HeldSymbol symbolPart(&childSymbol);
    owner.symbols = {&moldingPart, &symbolPart};

    owner.moveMaterialsBetweenPlans(a.info(), b.info());
    EXPECT_EQ(owner.slots[0], 0);
    EXPECT_EQ(nameInB(symbolOwner.slots[0]), "A6");
    EXPECT_EQ(b.materials.size(), 3u);
    EXPECT_TRUE(owner.matDescEmpty());
    EXPECT_TRUE(symbolOwner.matDescEmpty());
}

TEST_F(MaterialMoveTest, ObjectsWithoutMaterialObjectMoveThroughTheirSlots)
{
    MaterialTestObject child({3});
    HeldSymbol symbol(&child);
    OwnerObject owner({7, MaterialObject::kNoMaterial});
    owner.symbols = {&symbol};
    MaterialObject::moveMaterialsBetweenPlansStatic(owner, a.ref(), b.ref());
    EXPECT_EQ(nameInB(owner.slots[0]), "A7");
    EXPECT_EQ(owner.slots[1], MaterialObject::kNoMaterial);
    EXPECT_EQ(nameInB(child.slots[0]), "A3");
    EXPECT_TRUE(owner.matDescEmpty());
}

TEST_F(MaterialMoveTest, PlacementMovesBetweenTheDocumentsPlans)
{
    PlanDocument fromDocument(&a);
    PlanDocument toDocument(&b);
    model_test_support::TestPlan from(fromDocument);
    model_test_support::TestPlan to(toDocument);
    MaterialTestObject object({7});
    static_cast<MaterialObject&>(object).placeInPlanImpl(to, NoAssociatedData(), &from);
    EXPECT_EQ(nameInB(object.slots[0]), "A7");

    std::int16_t index = 4;
    MaterialObject::moveMaterialBetweenPlans(index, &from, to);
    EXPECT_EQ(nameInB(index), "A4");
    std::int16_t missing = 40;
    MaterialObject::moveMaterialBetweenPlans(missing, &from, to);
    EXPECT_EQ(missing, 40);
}

TEST_F(MaterialMoveTest, CaptureOfPlanEntries)
{
    MaterialTestObject object;
    object.addMaterialDesc(a.ref(), 1, 3);
    ASSERT_EQ(object.getMaterialDescIndex(1), 0);
    EXPECT_EQ(object.getMaterialDesc(0)->getMaterialName(), "A3");
    object.addMaterialDesc(a.ref(), 1, MaterialObject::kDifferentMaterials);
    EXPECT_EQ(object.getMaterialDescCount(), 1u);
    object.addMaterialDesc(a.ref(), 1, MaterialObject::kNoMaterial);
    EXPECT_TRUE(object.matDescEmpty());
}

TEST(MaterialObjectListTest, NumberingOfEntries)
{
    MaterialObject list;
    list.appendMaterialDesc(named("x"));
    list.appendMaterialDesc(named("y"));
    list.appendMaterialDesc(named("z"));
    EXPECT_EQ(list.getMaterialDesc(2)->getIndex(), 2);

    matDesc replacement = named("w");
    replacement.setIndex(1);
    list.addMaterialDesc(replacement);
    EXPECT_EQ(list.getMaterialDescCount(), 3u);
    EXPECT_EQ(list.getMaterialDesc(1)->getMaterialName(), "w");

    EXPECT_EQ(list.getMaterialDescIndex(9), -1);
    EXPECT_EQ(list.getMaterialDesc(-1), nullptr);
    EXPECT_EQ(list.getMaterialDesc(3), nullptr);
    list.removeMaterialDesc(0);
    EXPECT_EQ(list.getMaterialDesc(0)->getMaterialName(), "w");
}

TEST(MaterialObjectListTest, CopiesAreIndependentAndCompareByDescriptions)
{
    MaterialObject list;
    list.appendMaterialDesc(named("x"));
    MaterialObject copy(list);
    EXPECT_EQ(copy, list);
    copy.getMaterialDesc(0)->setMaterialName("changed");
    EXPECT_EQ(list.getMaterialDesc(0)->getMaterialName(), "x");
    EXPECT_NE(copy, list);
    copy = list;
    EXPECT_EQ(copy, list);
}

TEST(MaterialObjectListTest, StoredListReadsBack)
{
    material_test_support::MaterialFactory factory;
    MaterialObject list;
    list.appendMaterialDesc(named("x"));
    list.appendMaterialDesc(named("y"));
    const Bytes bytes = writtenBytes(list);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), ByteBuilder().i32(2).bytes());
    MaterialObject read;
    read.appendMaterialDesc(named("old"));
    EXPECT_TRUE(readsAll(read, bytes, currentStreamVersion));
    EXPECT_EQ(read, list);
}

TEST(MaterialObjectListTest, ImpossibleCountIsBadData)
{
    for (const std::int32_t count : {-1, 1000}) {
        MaterialObject list;
        EXPECT_THROW(readsAll(list, ByteBuilder().i32(count).bytes(), currentStreamVersion), baseIOStream::exception)
            << count;
    }
}

TEST(GetMaterialObjectVisitorTest, FindsTheMaterialObjectPart)
{
    MaterialTestObject withMaterials;
    model_test_support::TestObject plain;
    EXPECT_EQ(findMaterialObject(withMaterials), static_cast<MaterialObject*>(&withMaterials));
    EXPECT_EQ(findMaterialObject(plain), nullptr);
}

TEST(GetMaterialObjectVisitorTest, MoldingsStandForTheObjectTheyBelongTo)
{
    MaterialTestObject earlier;
    OwnerObject owner;
    model_test_support::TestObject plainParent;
    TestMolding ownedMolding;
    ownedMolding.parent = &owner;
    TestMolding looseMolding;
    TestMolding plainMolding;
    plainMolding.parent = &plainParent;
    TestMoldingSymbol ownedSymbol;
    ownedSymbol.owner = &owner;
    TestMoldingSymbol looseSymbol;

    struct Case {
        const char* name;
        lobject* visited;
        MaterialObject* expected;
    };
    const Case cases[] = {
        {"molding with a parent", &ownedMolding, &owner},
        {"molding without a parent", &looseMolding, &earlier},
        {"molding of an object without materials", &plainMolding, nullptr},
        {"molding symbol with an owner", &ownedSymbol, &owner},
        {"molding symbol without an owner", &looseSymbol, &earlier},
    };
    for (const Case& c : cases) {
        GetMaterialObjectVisitor visitor;
        earlier.accept(visitor);
        c.visited->accept(visitor);
        EXPECT_EQ(visitor.getResult(), c.expected) << c.name;
    }
}

// The default-material code of each library type.
class LibraryTypeCodes : public MaterialObject
{
public:
    using MaterialObject::getDefaultMaterialFromLibType;
};

TEST(MaterialObjectListTest, DefaultMaterialOfLibraryTypes)
{
    const std::pair<libType, std::int16_t> cases[] = {
        {0, -12}, {16, -12}, {18, -12}, {22, -12}, {1, -16}, {17, -16}, {2, -27}, {3, -4},
        {4, -5},  {7, -5},   {11, -3},  {13, -26}, {21, -26}, {14, -6}, {5, -10}, {99, -10},
    };
    const LibraryTypeCodes codes;
    for (const auto& [type, code] : cases)
        EXPECT_EQ(codes.getDefaultMaterialFromLibType(type), code) << type;
}

} // namespace material_object_test
