// The abstract plan: its dimension lists, the walk over its objects, the visibility, lock and edit tests,
// the document's units, the fill-screen rectangle and its identity in streams.

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Text/rootTextObject.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace base_plan_test {

using model_test_support::FakeLayers;
using model_test_support::ShownMessages;
using model_test_support::TestDimension;
using model_test_support::TestDocument;
using model_test_support::TestObject;
using model_test_support::TestPlan;

class basePlanTest : public ::testing::Test
{
protected:
    std::vector<dimenLine*> dimensionOrder() const
    {
        return std::vector<dimenLine*>(plan.dimensions.begin(), plan.dimensions.end());
    }

    FakeLayers layers;
    TestDocument document;
    TestPlan plan{document};
};

TEST_F(basePlanTest, DimensionsGoToTheFrontOrTheBackAndTakeThePlan)
{
    TestDimension d, e;
    plan.addDimList(&d, 0);
    plan.addDimList(&e, 1);
    EXPECT_EQ(dimensionOrder(), (std::vector<dimenLine*>{&d, &e}));
    EXPECT_EQ(d.plan, &plan);
    EXPECT_EQ(e.plan, &plan);

    plan.dimensions.clear();
    plan.addDimList(&d, 0);
    plan.addDimList(&e, 0);
    EXPECT_EQ(dimensionOrder(), (std::vector<dimenLine*>{&e, &d}));

    plan.addDimList(nullptr, 0);
    EXPECT_EQ(plan.dimensions.size(), 2u);
}

TEST_F(basePlanTest, RemovingADimensionClearsItsPlanOnlyWhenItWasListed)
{
    TestDimension listed, absent;
    TestPlan other(document);
    plan.addDimList(&listed, 1);
    absent.plan = &other;

    plan.remDimList(&absent);
    EXPECT_EQ(absent.plan, &other);
    EXPECT_EQ(plan.dimensions.size(), 1u);

    plan.remDimList(&listed);
    EXPECT_EQ(listed.plan, nullptr);
    EXPECT_TRUE(plan.dimensions.empty());
}

TEST_F(basePlanTest, AngularDimensionsTakeThePlanWhenTheyKeepOne)
{
    TestObject keeper, nonKeeper;
    nonKeeper.keepsPlan = false;
    plan.addAngularDimensionList(&keeper);
    plan.addAngularDimensionList(&nonKeeper);
    EXPECT_EQ(keeper.plan, &plan);
    EXPECT_EQ(nonKeeper.plan, nullptr);
    EXPECT_FALSE(plan.hasDimensions()); // angular dimensions do not count

    TestObject stranger;
    stranger.plan = &plan;
    plan.remAngularDimensionList(&stranger);
    EXPECT_EQ(stranger.plan, &plan);
    plan.remAngularDimensionList(&keeper);
    EXPECT_EQ(keeper.plan, nullptr);
    EXPECT_EQ(plan.angularDimensions.size(), 1u);
}

TEST_F(basePlanTest, ClearDimListDetachesAndDeletesEveryDimension)
{
    static int deleted = 0;
    class Counted : public TestDimension
    {
    public:
        ~Counted() override { ++deleted; }
    };
    plan.addDimList(new Counted, 1);
    plan.addDimList(new Counted, 1);
    EXPECT_TRUE(plan.hasDimensions());
    plan.clearDimList();
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(plan.dimensions.empty());
    EXPECT_FALSE(plan.hasDimensions());
}

TEST_F(basePlanTest, ObjectsAreWalkedOwnThenAngularThenDimensionsSkippingNulls)
{
    TestObject own1, own2, angular;
    TestDimension dimension;
    plan.objects = {&own1, nullptr, &own2};
    plan.angularDimensions = {nullptr, &angular};
    plan.dimensions = {&dimension, nullptr};

    std::vector<lobject*> all{&angular};
    plan.getAllObjects(all);
    EXPECT_EQ(all, (std::vector<lobject*>{&own1, &own2, &angular, &dimension}));

    own1.rawLayer = 3;
    own2.defaultLayer = 4;
    angular.rawLayer = 5;
    dimension.setRawLayerIndex(6);
    std::set<LayerID> used, byDefaults{LayerID(99)};
    plan.setLayerUsage(used, byDefaults);
    EXPECT_EQ(used, (std::set<LayerID>{LayerID(3), LayerID(4), LayerID(5), LayerID(6)}));
    EXPECT_EQ(byDefaults, std::set<LayerID>{LayerID(99)});
}

TEST_F(basePlanTest, LegacyCleanTextListTakesOnlyTheTextObjectsOut)
{
    // A piece of annotation text of any stream type (a callout, say) counts as a text object too.
    class AnnotationText : public TestObject, public rootTextObject
    {
    public:
        AnnotationText() : TestObject(301) {}
        void readObjectIdentity(baseIOStream&) override {}
    };
    TestObject text1(66), angular(300), text2(66);
    AnnotationText annotation;
    for (TestObject* object : {&text1, &angular, static_cast<TestObject*>(&annotation), &text2})
        plan.addAngularDimensionList(object);
    plan.legacyCleanTextList();
    EXPECT_EQ(plan.angularDimensions, (basePlan::AngularDimensionList{&angular}));
    for (TestObject* text : {&text1, static_cast<TestObject*>(&annotation), &text2})
        EXPECT_EQ(text->plan, &plan);
}

TEST_F(basePlanTest, DisplayLockAndEditTests)
{
    class PagedObject : public TestObject
    {
    public:
        bool canEdit() const override { return editable; }
        bool editable = true;
    };
    class PagedPlan : public TestPlan
    {
    public:
        using TestPlan::TestPlan;
        bool isObjectOnEditablePage(const lobject&) override { return onEditablePage; }
        bool isObjectOnDisplayedPage(const lobject&) override { return onDisplayedPage; }
        bool onEditablePage = true;
        bool onDisplayedPage = true;
    } paged(document);

    PagedObject object;
    object.rawLayer = 10;
    EXPECT_TRUE(paged.isObjectDisplayed(object));
    EXPECT_FALSE(paged.isObjectLocked(object));
    EXPECT_TRUE(paged.isObjectEditable(object));

    paged.onEditablePage = false;
    EXPECT_TRUE(paged.isObjectLocked(object));
    EXPECT_FALSE(paged.isObjectEditable(object));
    paged.onEditablePage = true;

    layers[10].locked = true;
    EXPECT_TRUE(paged.isObjectLocked(object));
    EXPECT_FALSE(paged.isObjectEditable(object));
    layers[10].locked = false;

    paged.onDisplayedPage = false;
    EXPECT_FALSE(paged.isObjectDisplayed(object));
    EXPECT_FALSE(paged.isObjectEditable(object));
    paged.onDisplayedPage = true;

    layers[10].displayed = false;
    EXPECT_FALSE(paged.isObjectDisplayed(object));
    layers[10].displayed = true;

    object.editable = false;
    EXPECT_FALSE(paged.isObjectEditable(object));
}

TEST_F(basePlanTest, DrawAngularDimensionsAreTheDisplayedOnes)
{
    TestObject shown, hidden;
    hidden.rawLayer = 20;
    layers[20].displayed = false;
    plan.angularDimensions = {&shown, nullptr, &hidden};
    std::vector<lobject*> drawn;
    plan.getDrawAngularDimensions(drawn);
    EXPECT_EQ(drawn, std::vector<lobject*>{&shown});
}

TEST_F(basePlanTest, UnitsFollowTheDocumentsMetricOption)
{
    EXPECT_FALSE(plan.isMetric());
    EXPECT_EQ(plan.getUnitsPerInch(), 16);
    EXPECT_EQ(plan.getInchesPerUnit(), 0.0625);
    EXPECT_EQ(plan.getNominalInch(), 1.0);
    EXPECT_EQ(plan.getExactInch(), 1.0);
    EXPECT_EQ(plan.getUnitsPerNominalFoot(), 12);
    EXPECT_EQ(plan.getUnitsPerNominalInch(), 16);

    plan.setPlanOption(32, false); // the plan's own option set does not decide
    document.options.set(32);
    EXPECT_TRUE(plan.isMetric());
    EXPECT_EQ(plan.getUnitsPerInch(), 10);
    EXPECT_EQ(plan.getInchesPerUnit(), 0.1);
    EXPECT_EQ(plan.getNominalInch(), 2.5);
    EXPECT_EQ(plan.getExactInch(), 2.54);
    EXPECT_EQ(plan.getUnitsPerNominalFoot(), 30);
    EXPECT_EQ(plan.getUnitsPerNominalInch(), 25);
}

TEST_F(basePlanTest, PlanOptionsOutsideTheSetAreReportedAndIgnored)
{
    ShownMessages shown;
    plan.setAutoLineWeightScaling(true);
    EXPECT_TRUE(plan.getAutoLineWeightScaling());
    EXPECT_TRUE(plan.options.test(81));

    const basePlan::PlanOptions before = plan.options;
    for (int bit : {128, -1, 1000}) {
        plan.setPlanOption(bit, true);
        EXPECT_FALSE(plan.isPlanOptionSet(bit));
    }
    EXPECT_EQ(plan.options, before);
    EXPECT_EQ(shown.ids(), std::vector<long>(6, -1));
}

TEST_F(basePlanTest, FillScreenRectangleRestoresTheFlagsHoweverItEnds)
{
    twoThreeTrans trans;
    tRect<double> rect;
    snap_test_support::PlainView view;
    bool modeDuringComputation = false;
    bool transDuringComputation = false;
    plan.computeFillScreen = [&](tRect<double>& area) {
        modeDuringComputation = plan.isFillScreenMode();
        transDuringComputation = trans.getForFillScreen();
        plan.sheet.setShowSheet(false);
        area.right = 10.0;
        return true;
    };
    plan.setRectFillScreen(view, rect, trans);
    EXPECT_TRUE(modeDuringComputation);
    EXPECT_TRUE(transDuringComputation);
    EXPECT_EQ(rect.right, 10.0);
    EXPECT_FALSE(plan.isFillScreenMode());
    EXPECT_TRUE(plan.sheet.getShowSheet());

    plan.computeFillScreen = [&](tRect<double>&) -> bool {
        plan.setFillScreenMode(false);
        plan.sheet.setShowSheet(true);
        throw std::runtime_error("no extent");
    };
    plan.setFillScreenMode(true);
    plan.sheet.setShowSheet(false);
    EXPECT_THROW(plan.setRectFillScreen(view, rect, trans), std::runtime_error);
    EXPECT_TRUE(plan.isFillScreenMode());
    EXPECT_FALSE(plan.sheet.getShowSheet());
}

TEST_F(basePlanTest, APrintPreviewShowsTheSheetWhileItsFillScreenRectangleIsComputed)
{
    class PreviewView : public snap_test_support::PlainView
    {
    public:
        using TrelmViewBase::setPrintPreviewBase;
    };
    twoThreeTrans trans;
    tRect<double> rect;
    PreviewView view;
    bool sheetDuringComputation = false;
    plan.computeFillScreen = [&](tRect<double>&) {
        sheetDuringComputation = plan.sheet.getShowSheet();
        return true;
    };
    for (const bool preview : {false, true}) {
        view.setPrintPreviewBase(preview);
        plan.sheet.setShowSheet(false);
        plan.setRectFillScreen(view, rect, trans);
        EXPECT_EQ(sheetDuringComputation, preview);
        EXPECT_FALSE(plan.sheet.getShowSheet());
    }
}

TEST_F(basePlanTest, BlockInstancesWithDimensionsGiveTheDrawingDimensions)
{
    auto withDimension = block_test_support::makeBlock(2.0, 2.0);
    withDimension->addDimensionLine(new dimenLine(pvector(location(0.0, 0.0), vector(1.0, 0.0, 2.0))));
    const auto without = block_test_support::makeBlock(2.0, 2.0);
    snap_test_support::DrawingPlan drawingPlan{document};
    auto* instance = new cadBlockInst;
    drawingPlan.drawing.addA(instance, -1, false);
    EXPECT_FALSE(drawingPlan.hasDimensions());
    instance->setBlock(without.get(), false);
    EXPECT_FALSE(drawingPlan.hasDimensions());
    instance->setBlock(withDimension.get(), false);
    EXPECT_TRUE(drawingPlan.hasDimensions());
}

TEST_F(basePlanTest, DimensionBoundsComeFromTheDimensionsTheViewDisplays)
{
    class PlacedDimension : public TestDimension
    {
    public:
        explicit PlacedDimension(location place) : at(place) {}
        void getBoundingBox(const TrelmView*, BoundingBox& box) const override { box.include(at); }
        location at;
    };
    // A view whose layer group has no owner; FakeLayers answers for its layers.
    class LayerView : public snap_test_support::PlainView
    {
    public:
        const layerGroup& getLayerGroup() const override { return mGroup; }
        layerGroup& getLayerGroup() override { return mGroup; }

    private:
        layerGroup mGroup{nullptr};
    };
    auto* shown = new PlacedDimension(location(5.0, 7.0));
    auto* hidden = new PlacedDimension(location(-50.0, -50.0));
    hidden->rawLayer = 20;
    layers[20].displayed = false;
    plan.addDimList(shown, 1);
    plan.addDimList(hidden, 1);
    plan.dimensions.push_back(nullptr);
    LayerView view;
    for (const TrelmView* owner : {static_cast<const TrelmView*>(&view), static_cast<const TrelmView*>(nullptr)}) {
        BoundingBox box;
        plan.getBoundingBoxDimension(owner, box);
        EXPECT_EQ(box.getXmin(), 5.0);
        EXPECT_EQ(box.getXmax(), 5.0);
        EXPECT_EQ(box.getYmin(), 7.0);
        EXPECT_EQ(box.getYmax(), 7.0);
    }
    plan.clearDimList();
}

TEST_F(basePlanTest, TheEditSurfaceIsTheDefaultSurface)
{
    EXPECT_EQ(plan.makeEditSurface(), Surface());
}

TEST_F(basePlanTest, ViewUpdatesGoToTheDocument)
{
    TestObject object;
    plan.updateAllViews(&object, kUpdateObjectArea, true);
    plan.updateAllViews(nullptr, kUpdateFull, false);
    ASSERT_EQ(document.updates.size(), 2u);
    EXPECT_EQ(document.updates[0].plan, &plan);
    EXPECT_EQ(document.updates[0].object, &object);
    EXPECT_EQ(document.updates[0].state, kUpdateObjectArea);
    EXPECT_TRUE(document.updates[0].invalidate);
    EXPECT_EQ(document.updates[1].object, nullptr);
    EXPECT_EQ(document.updates[1].state, kUpdateFull);
}

TEST_F(basePlanTest, PlainAnswersOfTheBase)
{
    ShownMessages shown;
    EXPECT_EQ(plan.getFloorNumber(), -1);
    EXPECT_EQ(shown.ids(), std::vector<long>{-1});
    EXPECT_EQ(plan.getCurrentFloor(), -1);
    EXPECT_EQ(plan.getObjectPlan(), &plan);
    EXPECT_TRUE(plan.hasBasePlanPtr());
    EXPECT_EQ(plan.getBasePlanPtr(), &plan);
    EXPECT_EQ(plan.toParametric(Location3(1.0, 2.0, 3.0)), location(1.0, 2.0));
    EXPECT_EQ(plan.fromParametric(location(1.0, 2.0)), Location3(1.0, 2.0, 0.0));
    EXPECT_EQ(&plan.getCommonDocumentInterface(), static_cast<CommonDocumentInterface*>(&document));
    EXPECT_FALSE(plan.isFillScreenMode());
    EXPECT_FALSE(plan.isBuildingBoundsOnly());
    plan.setBuildingBoundsOnly(true);
    EXPECT_TRUE(plan.isBuildingBoundsOnly());
}

TEST_F(basePlanTest, ACopyHasItsOwnIdentityInTheSameDocumentAndNoFlags)
{
    plan.setFillScreenMode(true);
    plan.setBuildingBoundsOnly(true);
    TestPlan copy(plan);
    EXPECT_EQ(&copy.getManager(), &plan.getManager());
    EXPECT_NE(copy.getID(), plan.getID());
    EXPECT_FALSE(copy.isFillScreenMode());
    EXPECT_FALSE(copy.isBuildingBoundsOnly());
    EXPECT_EQ(&copy.getCommonDocumentInterface(), static_cast<CommonDocumentInterface*>(&document));
}

TEST_F(basePlanTest, SettingThePlanPointerMovesTheIdentityToTheOtherPlansDocument)
{
    class Watching : public TestPlan
    {
    public:
        using TestPlan::TestPlan;
        void basePlanPointerChanged(basePlan* plan) override { told = plan; }
        basePlan* told = nullptr;
    };
    TestDocument otherDocument;
    TestPlan target(otherDocument);
    Watching moving(document);
    moving.setBasePlanPtr(&target);
    EXPECT_EQ(moving.told, &target);
    EXPECT_EQ(&moving.getManager(), static_cast<managedDocument*>(&otherDocument));
    EXPECT_EQ(&moving.getCommonDocumentInterface(), static_cast<CommonDocumentInterface*>(&otherDocument));
}

TEST(basePlanWithoutDocumentTest, APlanOfAnotherManagerReportsAndRefusesDocumentWork)
{
    ShownMessages shown;
    managedDocument notADocument;
    TestPlan plan(notADocument);
    ASSERT_EQ(shown.ids(), std::vector<long>{-1});
    EXPECT_NE(shown.all()[0].mMessage.find("owner != NULL"), std::string::npos);
    EXPECT_THROW(plan.getCommonDocumentInterface(), ArtException);
    EXPECT_THROW(plan.isMetric(), ArtException);
    EXPECT_THROW(plan.updateAllViews(nullptr, kUpdateFull, true), ArtException);
}

TEST_F(basePlanTest, IdentityIsStoredFromVersion1062)
{
    std::vector<unsigned char> written;
    {
        Dyn_BuffIOStream out(written, currentStreamVersion, baseIOStream::out);
        plan.write(out);
    }
    const TrelmUUID::Bytes id = plan.getID().toBytes();
    EXPECT_EQ(written, std::vector<unsigned char>(id.begin(), id.end()));

    struct Case
    {
        int version;
        std::vector<std::uint8_t> stored;
        unsigned consumed;
    };
    const Case cases[] = {
        {1061, testsupport::ByteBuilder().i32(77).bytes(), 0},
        {1062, testsupport::ByteBuilder().i32(77).bytes(), 4},
        {currentStreamVersion, std::vector<std::uint8_t>(id.begin(), id.end()), 16},
    };
    for (const Case& c : cases) {
        TestDocument target;
        TestPlan read(document);
        std::vector<unsigned char> bytes(c.stored.begin(), c.stored.end());
        Dyn_BuffIOStream in(bytes, c.version, baseIOStream::in);
        in.setManagedDocumentPtr(&target, false);
        read.read(in);
        EXPECT_EQ(in.getPosition(), c.consumed) << "version " << c.version;
        EXPECT_EQ(&read.getManager(), static_cast<managedDocument*>(&target)) << "version " << c.version;
        EXPECT_EQ(&read.getCommonDocumentInterface(), static_cast<CommonDocumentInterface*>(&target));
    }
}

} // namespace base_plan_test
