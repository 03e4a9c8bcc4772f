// What a plan object answers from what it belongs to: the architectural block that owns it, a manufacturer's
// lock, and the materials-list switch of its layer.

#include <gtest/gtest.h>

#include <memory>

#include "ZKCommon/Layer/layerSpec.h"
#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/Interfaces/ParentObject.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace lobject_membership_test {

using model_test_support::TestObject;

// An object that can be a member of an architectural block.
class Member : public TestObject, public ArchitecturalBlockComponent
{
public:
    lobject* makeCopy() const override { return new Member(*this); }
    lobject& getComponentObject() override { return *this; }
    ArchitecturalBlockComponent* getArchitecturalBlockComponent() override { return this; }
    const ArchitecturalBlockComponent* getArchitecturalBlockComponent() const override { return this; }
};

// The program's block: a parent of its members.
class Block : public ArchitecturalBlock, public ParentObject
{
public:
    bool partsUseBlockAppearance() const override { return false; }
    LayerID getBlockLayerIndex() const override { return LayerID(0); }
    lobject& getComponentObject() override { return self; }
    std::vector<lobject*> getCabinetMembers() const override { return {}; }
    std::vector<ArchitecturalBlockComponent*> getComponentMembers() const override { return {}; }

    TestObject self;
};

// An object that may carry a manufacturer's lock.
class Manufactured : public TestObject, public ManufacturerInterface
{
public:
    lobject* makeCopy() const override { return new Manufactured(*this); }
    bool hasManufacturerLock() const override { return locked; }

    bool locked = false;
};

// A document whose layers are the placeholder group that FakeLayers answers for.
class LayeredDocument : public model_test_support::TestDocument
{
public:
    const layerGroup& getLayerGroup() const override { return reinterpret_cast<const layerGroup&>(mGroup); }
    layerGroup& getLayerGroup() override { return reinterpret_cast<layerGroup&>(mGroup); }

private:
    char mGroup = 0;
};

// A document that answers the layer settings of one layer number for every layer, so that its switches differ from
// those of another document.
class OneLayerDocument : public LayeredDocument
{
public:
    explicit OneLayerDocument(LayerID layer) : mLayer(layer) {}
    const layerSpec& getLayer(LayerID) const override { return LayeredDocument::getLayer(mLayer); }
    layerSpec& getLayer(LayerID) override { return LayeredDocument::getLayer(mLayer); }

private:
    LayerID mLayer;
};

// A list that keeps nothing.
class EmptyList : public materialList
{
public:
    void materialOut(short, int, std::shared_ptr<matDesc>, double, std::int32_t, double, const char*) override {}
    RegRecordResult registerRecord(const matRecord&, short, std::int32_t&, std::int32_t, bool, bool, bool) override
    {
        return notRegistered;
    }
};

TEST(lobjectMembershipTest, ABlockMemberHasTheBlockAsParentAndCannotBeDeleted)
{
    Block block;
    Member member;
    EXPECT_EQ(member.getParentObject(), nullptr);
    EXPECT_FALSE(member.isChildObject());
    EXPECT_TRUE(member.canDelete());

    member.setArchitecturalBlockOwner(&block);
    EXPECT_EQ(member.getParentObject(), static_cast<ParentObject*>(&block));
    EXPECT_TRUE(member.isChildObject());
    EXPECT_FALSE(member.canDelete());

    const TestObject plain;
    EXPECT_EQ(plain.getParentObject(), nullptr);
    EXPECT_FALSE(plain.isChildObject());
    EXPECT_TRUE(plain.canDelete());
}

TEST(lobjectMembershipTest, AManufacturersLockLocksMaterialsAndSize)
{
    Manufactured object;
    for (const bool locked : {false, true}) {
        object.locked = locked;
        EXPECT_EQ(object.isLockedMaterialIndex(0), locked);
        EXPECT_EQ(object.isLockedMaterialIndex(5), locked);
        EXPECT_EQ(object.canResize(), !locked);
    }
    const TestObject plain;
    EXPECT_FALSE(plain.isLockedMaterialIndex(0));
    EXPECT_TRUE(plain.canResize());
}

TEST(lobjectMembershipTest, TheMaterialsListTakesWhatTheLayerOfTheObjectsPlanIncludes)
{
    model_test_support::FakeLayers layers;
    LayeredDocument document;
    model_test_support::TestPlan plan{document};
    EmptyList list;
    TestObject object;
    object.rawLayer = 20;
    EXPECT_TRUE(object.getIncludeInMaterialList(list)) << "without a plan";

    object.plan = &plan;
    layerSpec& layer = document.getLayer(LayerID(20));
    for (const bool include : {false, true}) {
        layer.setIncludeInMaterialList(include);
        EXPECT_EQ(object.getIncludeInMaterialList(list), include);
    }
}

TEST(lobjectMembershipTest, AListOfAPlanTakesWhatTheLayerOfItsOwnDocumentIncludes)
{
    model_test_support::FakeLayers layers;
    LayeredDocument objectDocument;
    OneLayerDocument listDocument{LayerID(21)};
    model_test_support::TestPlan objectPlan{objectDocument}, listPlan{listDocument};
    TestObject object;
    object.rawLayer = 20;
    objectDocument.getLayer(LayerID(20)).setIncludeInMaterialList(true);
    listDocument.getLayer(LayerID(20)).setIncludeInMaterialList(false);
    EmptyList list;
    list.setPlan(&listPlan);
    EXPECT_FALSE(object.getIncludeInMaterialList(list)) << "object without a plan";
    object.plan = &objectPlan;
    EXPECT_FALSE(object.getIncludeInMaterialList(list)) << "object in another plan";
    list.setPlan(nullptr);
    EXPECT_TRUE(object.getIncludeInMaterialList(list)) << "list of no plan";
}

} // namespace lobject_membership_test
