// The object mix-ins: parents and children, symbol parts, names and unit switching.

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/ChildObject.h"
#include "ZKModel/Interfaces/Named.h"
#include "ZKModel/Interfaces/ParentObject.h"
#include "ZKModel/Interfaces/SymbolOwner.h"
#include "ZKModel/Interfaces/UnitInterface.h"
#include "ZKModel/Symbol/PartSymbol.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mix_in_test {

// A child that may also be a parent.
class Nested : public ParentObject, public ChildObject
{
public:
    explicit Nested(ParentObject* parent = nullptr) : mParent(parent) {}
    ParentObject* getParentObject() const override { return mParent; }
    void getChildObjects(std::vector<ChildObject*>& children) override { children.push_back(this); }

private:
    ParentObject* mParent;
};

class Leaf : public ChildObject
{
public:
    explicit Leaf(ParentObject* parent = nullptr) : mParent(parent) {}
    ParentObject* getParentObject() const override { return mParent; }

private:
    ParentObject* mParent;
};

class Root : public ParentObject
{
};

TEST(MixInTest, TopLevelEditObjectClimbsToTheOutermostParent)
{
    Nested outermost;
    Nested middle(&outermost);
    Nested inner(&middle);
    EXPECT_EQ(inner.getTopLevelEditObject(), static_cast<ParentObject*>(&outermost));
    EXPECT_EQ(outermost.getTopLevelEditObject(), static_cast<ParentObject*>(&outermost));

    Root root; // a parent that is no child ends the climb
    Leaf leafOfRoot(&root);
    EXPECT_EQ(leafOfRoot.getTopLevelEditObject(), &root);

    Leaf orphan;
    EXPECT_EQ(orphan.getTopLevelEditObject(), nullptr);
}

TEST(MixInTest, ChildObjectListsChildrenOnlyThroughItsParentPart)
{
    Nested both;
    Leaf leaf;
    std::vector<ChildObject*> children;
    both.ChildObject::getChildObjects(children);
    leaf.getChildObjects(children);
    EXPECT_EQ(children, std::vector<ChildObject*>{&both});
}

// A part symbol that holds an object and records what it is told.
class TestPartSymbol : public PartSymbol
{
public:
    explicit TestPartSymbol(lobject* object) : mObject(object) {}
    lobject* getPartObject() const override { return mObject; }
    bool hasDataOwner() const override { return owner != nullptr; }
    void setDataOwner(const libElement* newOwner) override { owner = newOwner; }
    void generateSymbolData(SymbolData* data, libElement*) override { generatedInto = data; }
    void updatePlanData(Document& document) override { updatedFor = &document; }

    const libElement* owner = nullptr;
    SymbolData* generatedInto = nullptr;
    Document* updatedFor = nullptr;

private:
    lobject* mObject;
};

// An object with three part places, the middle one empty.
class ObjectWithParts : public model_test_support::TestObject
{
public:
    ObjectWithParts() : first(&firstObject), third(&thirdObject) {}
    int getNumberofSymbolParts() const override { return 3; }
    PartSymbol* getPartSymbol(int part) const override
    {
        PartSymbol* const symbols[] = {const_cast<TestPartSymbol*>(&first), nullptr,
                                       const_cast<TestPartSymbol*>(&third)};
        return part >= 0 && part < 3 ? symbols[part] : nullptr;
    }

    model_test_support::TestObject firstObject;
    model_test_support::TestObject thirdObject;
    TestPartSymbol first;
    TestPartSymbol third;
};

TEST(MixInTest, SymbolOwnerWorksOverItsExistingPartsOnly)
{
    ObjectWithParts owner;
    EXPECT_EQ(owner.getNumberofParts(), 3);
    EXPECT_EQ(owner.getPartObject(0), &owner.firstObject);
    EXPECT_EQ(owner.getPartObject(1), nullptr);
    EXPECT_EQ(std::as_const(owner).getPartObject(2), &owner.thirdObject);
    EXPECT_FALSE(owner.hasDataOwner());

    const auto* element = reinterpret_cast<const libElement*>(&owner);
    owner.setDataOwner(element);
    EXPECT_EQ(owner.first.owner, element);
    EXPECT_EQ(owner.third.owner, element);
    EXPECT_TRUE(owner.hasDataOwner());

    auto* data = reinterpret_cast<SymbolData*>(&owner);
    owner.generateSymbolData(data, nullptr);
    EXPECT_EQ(owner.first.generatedInto, data);
    EXPECT_EQ(owner.third.generatedInto, data);

    auto& document = reinterpret_cast<Document&>(owner);
    owner.updatePlanData(document);
    EXPECT_EQ(owner.third.updatedFor, &document);
}

TEST(MixInTest, SymbolOwnerDefaultsOfAnObjectWithoutParts)
{
    model_test_support::TestObject plain;
    EXPECT_FALSE(plain.hasDataOwner());
    EXPECT_EQ(plain.getNumberofParts(), 0);
    EXPECT_EQ(plain.getPartObject(0), nullptr);
    EXPECT_FALSE(plain.canAddSymbolLabelRef());
    EXPECT_FALSE(plain.okToDeletePartSymbol(0));
    EXPECT_FALSE(plain.isSymbolElementObject());
    EXPECT_EQ(plain.getAddToLibraryObjectFrom(0), nullptr);
    EXPECT_EQ(plain.getBaseSymbolCount(nullptr), 1);
    std::vector<PartSymbol*> symbols{nullptr, nullptr};
    plain.getBaseSymbols(symbols);
    EXPECT_TRUE(symbols.empty());
}

TEST(MixInTest, NamedLoadsTheTextOfItsNameIndex)
{
    model_test_support::TestObject plain;
    EXPECT_EQ(plain.getObjectNameIndex(), 6000);
    EXPECT_EQ(plain.getObjectName(), "Unknown object");
}

// Records the unit conversions it is asked for.
class UnitRecorder : public UnitInterface
{
public:
    void convertUnits(bool toMetric) override { calls.push_back(toMetric ? "units metric" : "units imperial"); }
    void convertSecondaryUnits(bool toMetric) override
    {
        calls.push_back(toMetric ? "second metric" : "second imperial");
    }
    std::vector<std::string> calls;
};

TEST(MixInTest, ResolveUnitsConvertsOnlyWhenTheSettingsAreInTheOtherSystem)
{
    struct Case
    {
        std::int16_t unitIndex;
        bool alreadyMetric;
        bool withSecondary;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, true, true, {}},
        {1, false, false, {"units metric"}},
        {1, false, true, {"units metric", "second metric"}},
        {2, false, false, {"units metric"}}, // any non-zero index is metric
        {0, true, false, {"units imperial"}},
        {0, true, true, {"units imperial", "second imperial"}},
        {0, false, true, {}},
    };
    const std::int16_t saved = sm_index;
    for (const Case& c : cases) {
        sm_index = c.unitIndex;
        UnitRecorder object;
        object.resolveUnits(c.alreadyMetric, c.withSecondary);
        EXPECT_EQ(object.calls, c.calls) << "index " << c.unitIndex << ", metric " << c.alreadyMetric;
    }
    sm_index = saved;
}

} // namespace mix_in_test
