// The model object roots: the answers of a kind that overrides nothing, visiting, materials over symbol
// parts, carrying layers between documents, deletion, and the null object.

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Defaults/nullObject.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/GenPropComparable.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/Edit/FeedbackData.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/Symbol/PartSymbol.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lobject_test {

using model_test_support::FakeLayers;
using model_test_support::HeldSymbol;
using model_test_support::ShownMessages;
using model_test_support::TestDocument;
using model_test_support::TestObject;
using model_test_support::TestPlan;

TEST(lobjectTest, AKindThatOverridesNothingKeepsTheBaseAnswers)
{
    const TestObject object;
    EXPECT_EQ(object.getObjectName(), "Unknown object");
    EXPECT_EQ(object.getObjectHelpIndex(), 6000);
    EXPECT_EQ(object.getCenter(), location(0.0, 0.0));
    EXPECT_EQ(object.getCenter3(), Location3(0.0, 0.0, 0.0));
    EXPECT_EQ(object.getReferenceLocation(), location(0.0, 0.0));
    EXPECT_EQ(&object.getBaseSymbolParent(), &object);
    EXPECT_EQ(object.getLabelLayerIndex(), LayerID(0));
    EXPECT_EQ(object.getLabelText(), "");
    EXPECT_EQ(object.getColorInfo(), ColorInfo());
    EXPECT_EQ(object.getThickness(), 0.0);
    EXPECT_EQ(object.numEdges(), 0);
    EXPECT_EQ(object.getObjectPVector(), pvector());

    BoundingBox box;
    object.getBoundingBox(nullptr, box);
    EXPECT_FALSE(box.isGood());

    const std::map<const char*, bool> capabilities = {
        {"canCopy", object.canCopy()},
        {"canMove", object.canMove()},
        {"canRotate", object.canRotate()},
        {"canReflect", object.canReflect()},
        {"canResize", object.canResize()},
        {"canDelete", object.canDelete()},
        {"canAreaSelect", object.canAreaSelect()},
        {"canSelect", object.canSelect()},
        {"canBeScheduled", object.canBeScheduled()},
        {"canPutInCADBlock", object.canPutInCADBlock()},
        {"is2DOnly", object.is2DOnly()},
        {"isStraight", object.isStraight(0)},
        {"contributesToViewExtent", object.contributesToViewExtent()},
        {"canCurve", object.canCurve()},
        {"canStraighten", object.canStraighten()},
        {"canHaveParent", object.canHaveParent()},
        {"canMoveToFront", object.canMoveToFront()},
        {"canDoMoveEdge", object.canDoMoveEdge()},
        {"canDoMoveCorner", object.canDoMoveCorner()},
        {"canEditArc", object.canEditArc()},
        {"canReverse", object.canReverse()},
        {"canExplode", object.canExplode()},
        {"canReplaceFromLibrary", object.canReplaceFromLibrary()},
        {"canSelectLoadSame", object.canSelectLoadSame()},
        {"has3D", object.has3D()},
        {"hasLabels", object.hasLabels()},
        {"hasScheduleInfo", object.hasScheduleInfo()},
        {"alwaysDisplayed", object.alwaysDisplayed()},
        {"hidden", object.hidden()},
        {"isPlant", object.isPlant()},
        {"isChildObject", object.isChildObject()},
        {"isArchitecturalBlock", object.isArchitecturalBlock()},
        {"isTemporaryEditObject", object.isTemporaryEditObject()},
    };
    const std::set<std::string> trueByDefault = {"canCopy",   "canMove",        "canRotate",        "canReflect",
                                                 "canResize", "canDelete",      "canAreaSelect",    "canSelect",
                                                 "canBeScheduled", "canPutInCADBlock", "is2DOnly", "isStraight",
                                                 "contributesToViewExtent"};
    for (const auto& [question, answer] : capabilities)
        EXPECT_EQ(answer, trueByDefault.count(question) == 1) << question;
}

// Counts the invalidations it is asked for.
class CountingObject : public TestObject
{
public:
    void invalidateObject() override { ++invalidations; }
    int invalidations = 0;
};

TEST(lobjectTest, UpdateObjectInvalidatesAndAnswersZero)
{
    CountingObject object;
    for (short how : {0, 2, -1}) {
        EXPECT_EQ(object.updateObject(how), 0);
    }
    EXPECT_EQ(object.invalidations, 3);
}

TEST(lobjectTest, ForwardingOperationsReachTheirTargets)
{
    // A kind that implements only the short forms is reached through the long ones.
    class Shaped : public TestObject
    {
    public:
        location getCenter() const override { return location(3.0, 4.0); }
        bool isStraight(short item) const override { return item != 0; }
        void vreflect(const pvector&) override { ++reflections; }
        void move3(const Vector3& offset) override { moved = offset; }
        int reflections = 0;
        Vector3 moved;
    } object;

    EXPECT_EQ(object.getCenter3(), Location3(3.0, 4.0, 0.0));
    EXPECT_EQ(object.getMoveEnd(reinterpret_cast<const Surface&>(object), 0), location(3.0, 4.0));
    EXPECT_EQ(object.getReplacementLocation(), location(3.0, 4.0));
    EXPECT_FALSE(object.isItemStraight(7)); // isStraight(0)
    object.mirror(pvector());
    object.reversePlan(pvector());
    EXPECT_EQ(object.reflections, 2);
    object.move2D(vector(2.0, -1.0));
    EXPECT_EQ(object.moved, Vector3(2.0, -1.0, 0.0));
}

TEST(lobjectTest, LayoutPageIsTheProgramsCurrentPage)
{
    const TestObject object;
    ApplicationStates::setCurrentLayoutPage(4);
    EXPECT_EQ(object.getLayoutPage(), 4);
    ApplicationStates::setCurrentLayoutPage(1);
}

TEST(lobjectTest, DisplayFollowsTheOwnersLayerUnlessAlwaysShownOrHidden)
{
    FakeLayers layers;
    TestDocument document;
    TestPlan plan(document);
    layers[7].displayed = false;

    class Shown : public TestObject
    {
    public:
        bool alwaysDisplayed() const override { return always; }
        bool hidden() const override { return hide; }
        bool always = false;
        bool hide = false;
    } object;
    object.rawLayer = 7;
    EXPECT_FALSE(object.isDisplayed(plan));
    object.always = true;
    EXPECT_TRUE(object.isDisplayed(plan));
    object.always = false;
    object.rawLayer = 8;
    EXPECT_TRUE(object.isDisplayed(plan));
    object.hide = true;
    EXPECT_FALSE(object.isDisplayed(plan));
    EXPECT_TRUE(object.isLabelDisplayed(plan)); // the label is on layer 0
}

// Visitors of the roots and of a kind's own interface.
class ObjectVisitor : public BaseVisitor, public Visitor<lobject>, public Visitor<const lobject>
{
public:
    void visit(lobject&) override { seen.push_back("lobject"); }
    void visit(const lobject&) override { seen.push_back("const lobject"); }
    std::vector<std::string> seen;
};

class DefaultsVisitor : public BaseVisitor, public Visitor<DefaultObject>
{
public:
    explicit DefaultsVisitor(bool goOn) : mGoOn(goOn) {}
    void visit(DefaultObject&) override { ++visits; }
    bool catchAll() override
    {
        ++catchAlls;
        return mGoOn;
    }
    int visits = 0;
    int catchAlls = 0;

private:
    bool mGoOn;
};

TEST(lobjectTest, VisitorsSeeTheMostPreciseKindTheyHandle)
{
    TestObject object;
    ObjectVisitor objects;
    EXPECT_TRUE(object.accept(objects));
    EXPECT_TRUE(std::as_const(object).accept(objects));
    EXPECT_EQ(objects.seen, (std::vector<std::string>{"lobject", "const lobject"}));

    DefaultsVisitor passedOn(true);
    EXPECT_TRUE(object.accept(passedOn));
    EXPECT_EQ(passedOn.visits, 1);
    EXPECT_EQ(passedOn.catchAlls, 1);

    DefaultsVisitor stopped(false);
    EXPECT_FALSE(object.accept(stopped));
    EXPECT_EQ(stopped.visits, 0);

    DefaultsVisitor constObject(true); // has no Visitor<const DefaultObject>
    EXPECT_TRUE(std::as_const(object).accept(constObject));
    EXPECT_EQ(constObject.visits, 0);
    EXPECT_EQ(constObject.catchAlls, 2);
}

TEST(DefaultObjectTest, InterfaceDefaults)
{
    TestObject object;
    EXPECT_FALSE(object.hasFontObj());
    EXPECT_EQ(&object.getFontObj(), &TestObject().getFontObj()); // one shared default font
    EXPECT_FALSE(object.hasText());
    EXPECT_TRUE(object.initializeUnsetDefaults(3));
    EXPECT_EQ(object.getMaterial(nullptr, 0, false, false), MaterialInterface::kNoMaterial);
    EXPECT_EQ(object.getDefaultMaterial(nullptr, 0), MaterialInterface::kNoMaterial);
    EXPECT_EQ(object.getNumberOfMaterials(), 0u);
    EXPECT_EQ(object.getMaterialGroup(0), -1);
    EXPECT_FALSE(object.isLockedMaterialIndex(0));
    EXPECT_EQ(object.getPartMaterialInterface(0), nullptr);
}

// An object with material slots and named slots of its own, and optional parts of the same kind.
class MaterialObject : public TestObject
{
public:
    explicit MaterialObject(std::vector<std::int16_t> materials, std::vector<std::string> names = {})
        : mMaterials(std::move(materials)), mNames(std::move(names))
    {
    }
    std::int16_t getMaterial(const genPlanInfo*, unsigned index, bool, bool) const override
    {
        return mMaterials.at(index);
    }
    void setMaterial(unsigned index, std::int16_t material) override { mMaterials.at(index) = material; }
    unsigned getNumberOfMaterials() const override { return static_cast<unsigned>(mMaterials.size()); }
    void getMaterialNames(std::vector<std::string>& names) const override
    {
        names.insert(names.end(), mNames.begin(), mNames.end());
    }
    void getAllMaterials(genPlanInfo*, std::set<std::int16_t>& materials) const override
    {
        materials.insert(mMaterials.begin(), mMaterials.end());
    }
    int getNumberofSymbolParts() const override { return static_cast<int>(parts.size()); }
    PartSymbol* getPartSymbol(int part) const override { return parts.at(static_cast<std::size_t>(part)).get(); }

    void addPart(MaterialObject* object) { parts.push_back(object ? std::make_unique<HeldSymbol>(object) : nullptr); }

    std::vector<std::int16_t> mMaterials;
    std::vector<std::string> mNames;

private:
    std::vector<std::unique_ptr<HeldSymbol>> parts;
};

TEST(lobjectTest, MaterialOperationsReachTheExistingParts)
{
    MaterialObject partA({1, 2}), partB({5, 5});
    MaterialObject object({7, 3});
    object.addPart(&partA);
    object.addPart(nullptr);
    MaterialObject otherPart({1, 9});
    MaterialObject other({7, 4});
    other.addPart(&otherPart);
    other.addPart(&partB);

    object.compareMaterials(nullptr, other);
    EXPECT_EQ(object.mMaterials, (std::vector<std::int16_t>{7, MaterialInterface::kDifferentMaterials}));
    EXPECT_EQ(partA.mMaterials, (std::vector<std::int16_t>{1, MaterialInterface::kDifferentMaterials}));

    object.replaceMaterial(MaterialInterface::kDifferentMaterials, 8);
    EXPECT_EQ(object.mMaterials, (std::vector<std::int16_t>{7, 8}));
    EXPECT_EQ(partA.mMaterials, (std::vector<std::int16_t>{1, 8}));

    std::set<std::int16_t> used;
    object.getCompositeMaterials(nullptr, used);
    EXPECT_EQ(used, (std::set<std::int16_t>{1, 7, 8}));

    object.copyMaterials(nullptr, other);
    EXPECT_EQ(object.mMaterials, (std::vector<std::int16_t>{7, 4}));
    EXPECT_EQ(partA.mMaterials, (std::vector<std::int16_t>{1, 9}));
}

TEST(lobjectTest, MaterialNamesCompareWithTheNamesOfEveryPart)
{
    MaterialObject partA({}, {"Glass"}), partB({}, {"Glass"}), partC({}, {"Frame"});
    MaterialObject first({}, {"Wall"}), second({}, {"Wall"});
    EXPECT_TRUE(first.compareMaterialNames(second)); // no parts on either side

    first.addPart(&partA);
    EXPECT_FALSE(first.compareMaterialNames(second)); // different part counts
    second.addPart(&partB);
    EXPECT_TRUE(first.compareMaterialNames(second));
    first.addPart(nullptr);
    second.addPart(&partC);
    EXPECT_FALSE(first.compareMaterialNames(second)); // one part missing on one side only
}

// A target document that knows its layers by number: every layer it is asked to take is added as the
// source's number plus 100.
class ShiftingLayers : public AssociatedData
{
public:
    LayerID addLayer(const AssociatedData&, LayerID id) override
    {
        added.push_back(id.getValue());
        return LayerID(id.getValue() + 100);
    }
    std::optional<LayerSpecData> lookupLayer(LayerID) const override { return std::nullopt; }
    unsigned short addLineStyle(const AssociatedData&, unsigned short lineType) override { return lineType; }
    std::optional<lineStyle> lookupLineStyle(unsigned short) const override { return std::nullopt; }
    void getUserDefMacros(const MacroParsable&, UserDefMacros&) const override {}
    const TextMacroManager& getTextMacroManager() const override { throw std::logic_error("no macros"); }
    TextMacroManager& getTextMacroManager() override { throw std::logic_error("no macros"); }

    std::vector<std::int32_t> added;
};

TEST(lobjectTest, CopyAssociatedDataCarriesTheLayersIntoTheTarget)
{
    ShiftingLayers source, target;

    TestObject onItsOwnLayer;
    onItsOwnLayer.rawLayer = 5;
    onItsOwnLayer.defaultLayer = 12;
    onItsOwnLayer.copyAssociatedData(source, target);
    EXPECT_EQ(onItsOwnLayer.rawLayer, LayerID(105));
    EXPECT_EQ(target.added, (std::vector<std::int32_t>{5, 12}));

    ShiftingLayers secondTarget;
    TestObject onDefaultLayer;
    onDefaultLayer.defaultLayer = 12;
    onDefaultLayer.copyAssociatedData(source, secondTarget);
    EXPECT_EQ(onDefaultLayer.rawLayer, LayerID(kDefaultLayer)); // keeps following its default
    EXPECT_EQ(secondTarget.added, (std::vector<std::int32_t>{12, 12}));
}

TEST(lobjectTest, SimilarForReplacementAndPushing)
{
    TestObject object(500), sameKind(500), otherKind(501);
    object.rawLayer = 3;
    sameKind.rawLayer = 3;
    EXPECT_TRUE(object.isSimilarForReplacement(&object));
    EXPECT_FALSE(object.isSimilarForReplacement(nullptr));
    EXPECT_FALSE(object.isSimilarForReplacement(&otherKind));
    EXPECT_TRUE(object.isSimilarForReplacement(&sameKind));
    sameKind.rawLayer = 4;
    EXPECT_FALSE(object.isSimilarForReplacement(&sameKind));
    EXPECT_TRUE(object.canBePushedBy(sameKind));
    EXPECT_FALSE(object.canBePushedBy(otherKind));
}

TEST(lobjectTest, SelectLoadSameNeedsComparableProperties)
{
    class Comparable : public TestObject, public GenPropComparable
    {
    } comparable;
    EXPECT_TRUE(comparable.canSelectLoadSame());
    EXPECT_FALSE(TestObject().canSelectLoadSame());
}

TEST(lobjectTest, DimensionRemapAnswersTheMappedObject)
{
    TestObject object, replacement;
    EXPECT_EQ(object.dimensionRemap({}), nullptr);
    EXPECT_EQ(object.dimensionRemap({{&object, &replacement}}), &replacement);
    bool valid = false;
    const pvector arc = object.dimensionArcPVector(reinterpret_cast<sPtr&>(object), valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(arc, pvector(location(0.0, 0.0), vector(0.0, 1.0, 0.0)));
}

TEST(lobjectTest, LabelPlacementAndSameObjectAreReportedForKindsWithoutThem)
{
    ShownMessages shown;
    TestObject object;
    object.setLabelLoc(location(1.0, 1.0));
    EXPECT_EQ(object.getLabelLoc(), location(0.0, 0.0));
    EXPECT_FALSE(object.isSameObject(&object));
    EXPECT_EQ(shown.ids(), (std::vector<long>{-1, -1, 272002212}));
}

TEST(lobjectTest, PlacementInAPlanIsRefusedOnlyInLayouts)
{
    TestDocument document;
    TestPlan plan(document);
    const TestObject object;
    EXPECT_TRUE(object.canPlaceInPlan(plan));
    document.setLayout(true);
    EXPECT_FALSE(object.canPlaceInPlan(plan));
}

TEST(lobjectTest, SettingThePlanMovesAManagedObjectIntoThePlansDocument)
{
    TestDocument first, second;
    TestPlan plan(second);
    class Managed : public TestObject, public ManagedObject
    {
    public:
        explicit Managed(managedDocument& document) : ManagedObject(document) {}
    };
    auto* object = new Managed(first); // owned by the registry of its document
    object->setBasePlanPtr(&plan);
    EXPECT_EQ(object->plan, &plan);
    EXPECT_EQ(&object->getManager(), static_cast<managedDocument*>(&second));
    EXPECT_TRUE(object->canEdit());
    EXPECT_FALSE(TestObject().canEdit()); // no document identity
}

TEST(lobjectTest, DeletionIsConfirmedOnlyInPlansThatAskForIt)
{
    TestDocument document;
    TestPlan plan(document);
    TestObject object;
    object.plan = &plan;
    EXPECT_FALSE(object.getVetoDeleteFunction()(nullptr));

    plan.setPlanOption(52, true);
    {
        ShownMessages answeredNo(error::ButtonNo);
        EXPECT_TRUE(object.getVetoDeleteFunction()(nullptr));
        EXPECT_EQ(answeredNo.ids(), std::vector<long>{272032340});
    }
    ShownMessages answeredYes(error::ButtonYes);
    EXPECT_FALSE(object.getVetoDeleteFunction()(nullptr));
}

TEST(lobjectTest, DoEditDeleteRemovesAndDeletesTheObject)
{
    static int removed = 0;
    static int destroyed = 0;
    class Deletable : public TestObject
    {
    public:
        ~Deletable() override { ++destroyed; }
        void removeFromPlanList() override { ++removed; }
    };
    (new Deletable)->doEditDelete();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(destroyed, 1);
}

// The program's factory as far as null records go: the shared null object for the code 0xFFFF.
class NullFactory : public StreamableFactory
{
public:
    NullFactory() { setFactory(this); }
    ~NullFactory() override { setFactory(nullptr); }
    Streamable* createObject(short, Document*) override { return nullptr; }
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        return readTypeCode(stream, marker) == Streamable::nullTypeCode ? &nullObject::getSharedNullObject()
                                                                        : nullptr;
    }
};

TEST(lobjectNullObjectTest, WrittenAsFFFFAndReadBackAsTheSharedNullObject)
{
    nullObject object;
    EXPECT_EQ(object.which(), -1);
    std::unique_ptr<lobject> copy(object.makeCopy());
    EXPECT_NE(dynamic_cast<nullObject*>(copy.get()), nullptr);
    EXPECT_NE(copy.get(), &object);

    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        object.writeObject(out, true);
    }
    const std::vector<std::uint8_t> expected = testsupport::ByteBuilder().u16(0xABCD).u16(0xFFFF).bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);

    NullFactory factory;
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    EXPECT_EQ(factory.readObject(in, true), &nullObject::getSharedNullObject());
    EXPECT_EQ(in.getPosition(), 4u);
}

// A molding that is nothing but a plan object.
class TestMolding : public moldingObject
{
public:
    TestMolding* makeCopy() const override { return new TestMolding(*this); }
    std::int16_t which() const override { return 500; }
    LayerID getRawLayerIndex() const override { return 0; }
    void setRawLayerIndex(LayerID) override {}
};

// An object that keeps moldings in a numbered array (none until it is given one).
class MoldedObject : public TestObject
{
public:
    SparsePtrArray<moldingObject*>* getMoldingArray() const override { return moldings; }
    SparsePtrArray<moldingObject*>* moldings = nullptr;
};

TEST(lobjectTest, TheMaterialPainterGetsThePresentMoldingsInSlotOrder)
{
    MoldedObject object;
    TestMolding first, third;
    std::vector<lobject*> found{&object};
    object.getMoldingsForMaterialPainter(found);
    EXPECT_EQ(found, std::vector<lobject*>{&object}) << "no molding array: nothing is added";

    SparsePtrArray<moldingObject*> moldings;
    moldings.setAt(2, &third);
    moldings.setAt(0, &first);
    object.moldings = &moldings;
    object.getMoldingsForMaterialPainter(found);
    EXPECT_EQ(found, (std::vector<lobject*>{&object, &first, &third}));
}

TEST(lobjectTest, TheEditFeedbackIsAnOwnedCopyOnThePlansOwnSurface)
{
    TestObject object(321);
    object.rawLayer = 7;
    const FeedbackData feedback =
        object.getEditFeedbackObject(dimension_test_support::untouchedArgument<EditBehavior>());
    auto* const copy = dynamic_cast<TestObject*>(feedback.mObject.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &object);
    EXPECT_EQ(copy->which(), 321);
    EXPECT_EQ(copy->rawLayer, LayerID(7));
    EXPECT_EQ(feedback.mSurfaceData, nullptr);
}

} // namespace lobject_test
