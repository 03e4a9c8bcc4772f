// The plan's CAD drawing as the views use it: which objects are locked, shown and editable on the current
// layout page, the display groups and their drawing order, picking a CAD object among the search's
// candidates, the points' removal, the snap distance and the layout page, and pictures in old record files.

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Line/lineStyleSet.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/FakeLayersContext.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace picture_drawing_test {

using model_test_support::FakeLayers;
using model_test_support::ShownMessages;
using model_test_support::TestPlan;
using testsupport::ByteBuilder;

using Names = std::vector<std::string>;

// A CAD object with a name, a display order, the distance it reports to a search and an edit permission; it
// notes into a shared log when it is drawn.
class Probe : public CADObject
{
public:
    Probe(std::string probeName, int order, Names* drawLog = nullptr)
        : name(std::move(probeName)), displayOrder(order), log(drawLog)
    {
    }

    lobject* makeCopy() const override { return new Probe(*this); }
    std::int16_t which() const override { return type; }
    DisplayOrder getDisplayOrder() const override { return static_cast<DisplayOrder>(displayOrder); }
    bool canEdit() const override { return editable; }
    void findObject(const FindInfoParameters&, FindInfoResult& result) const override { result.mDistance = distance; }
    void adraw(drawingContext&) override
    {
        if (log != nullptr)
            log->push_back(name);
    }

    std::string name;
    int displayOrder;
    Names* log;
    std::int16_t type = 500;
    double distance = FindInfoResult::kNotNear;
    bool editable = true;
};

std::string nameOf(const lobject* object)
{
    if (auto* const probe = dynamic_cast<const Probe*>(object))
        return probe->name;
    if (dynamic_cast<const point*>(object) != nullptr)
        return "point";
    if (dynamic_cast<const dimenLine*>(object) != nullptr)
        return "dimension";
    if (dynamic_cast<const pictframe*>(object) != nullptr)
        return "sheet frame";
    return "?";
}

Names namesOf(const std::vector<lobject*>& objects)
{
    Names names;
    for (const lobject* object : objects)
        names.push_back(nameOf(object));
    return names;
}

// A floor plan with layout pages: an object is on the current page when its page is the current one, and
// shows there also when its page is 0 (every page).
class PagedPlan : public TestPlan
{
public:
    using TestPlan::TestPlan;
    bool isObjectOnEditablePage(const lobject& object) override
    {
        return object.getLayoutPage() == ApplicationStates::getCurrentLayoutPage();
    }
    bool isObjectOnDisplayedPage(const lobject& object) override
    {
        return object.getLayoutPage() == 0 || isObjectOnEditablePage(object);
    }
};

// Plan information whose current layer the tests choose.
class LayerPlanInfo : public material_test_support::FakePlanInfo
{
public:
    LayerID getCurrentLayer() const override { return currentLayer; }
    LayerID currentLayer = 1;
};

class PictureViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedPage = ApplicationStates::getCurrentLayoutPage();
        savedSnap = ApplicationStates::getSnapDistance();
        ApplicationStates::setCurrentLayoutPage(2);
        ApplicationStates::setSnapDistance(1.0);
    }
    void TearDown() override
    {
        ApplicationStates::setCurrentLayoutPage(savedPage);
        ApplicationStates::setSnapDistance(savedSnap);
    }

    // A probe in the picture at the next free slot, on layer 1 and the current page.
    Probe* add(const std::string& name, int order)
    {
        auto* const probe = new Probe(name, order, &drawLog);
        probe->setLayer(LayerID(1));
        probe->setLayoutPage(2, false);
        pict->addA(probe, -1, true);
        return probe;
    }

    short savedPage = 0;
    double savedSnap = 0.0;
    FakeLayers layers;
    LayerPlanInfo planInfo;
    material_test_support::FakePlanInfoResolver resolver;
    material_test_support::PlanDocument document{&planInfo};
    PagedPlan plan{document};
    std::unique_ptr<picture> pict = std::make_unique<picture>(plan);
    Names drawLog;
};

TEST_F(PictureViewsTest, LockDisplayAndEditFollowTheLayerThePageAndTheObject)
{
    struct Case
    {
        std::string name;
        short page;
        bool layerLocked;
        bool layerHidden;
        bool editable;
        bool expectLocked;
        bool expectDisplayed;
        bool expectEditable;
    };
    const std::vector<Case> cases{
        {"on the current page", 2, false, false, true, false, true, true},
        {"on every page", 0, false, false, true, true, true, false},
        {"on another page", 3, false, false, true, true, false, false},
        {"on a locked layer", 2, true, false, true, true, true, false},
        {"on a hidden layer", 2, false, true, true, false, false, false},
        {"not editable itself", 2, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        layers[7].locked = c.layerLocked;
        layers[7].displayed = !c.layerHidden;
        Probe probe(c.name, 4);
        probe.setLayer(LayerID(7));
        probe.setLayoutPage(c.page, false);
        probe.editable = c.editable;
        EXPECT_EQ(pict->isObjectLocked(probe), c.expectLocked) << c.name;
        EXPECT_EQ(pict->isObjectDisplayed(probe), c.expectDisplayed) << c.name;
        EXPECT_EQ(pict->isObjectEditable(probe), c.expectEditable) << c.name;
    }
}

TEST_F(PictureViewsTest, DisplayGroupsComeInDrawingOrderWithDimensionsAndPointsInFront)
{
    add("front", 13);
    add("back", 1);
    add("normal", 4);
    add("annotation", 12);
    add("back2", 2);
    add("hidden", 4)->setLayer(LayerID(9));
    layers[9].displayed = false;
    model_test_support::TestDimension dimension;
    plan.dimensions.push_back(&dimension);
    pict->placePoint(nullptr, location(5.0, 5.0));

    struct Case
    {
        picture::drawCadItems which;
        bool hidePoints;
        Names expected;
    };
    // The sheet frame (slot 0, normal order, on every page) is always delivered; it draws itself only where
    // the sheet is shown.
    const std::vector<Case> cases{
        {picture::kDrawBack, false, {"back", "back2"}},
        {picture::kDrawNormal, false, {"sheet frame", "normal"}},
        {picture::kDrawFront, false, {"point", "dimension", "annotation", "front"}},
        {picture::kDrawFront, true, {"dimension", "annotation", "front"}},
        {picture::kDrawAll,
         false,
         {"point", "back", "back2", "sheet frame", "normal", "dimension", "annotation", "front"}},
    };
    for (const Case& c : cases) {
        std::vector<lobject*> objects;
        pict->reserveDrawObjects(objects);
        EXPECT_GE(objects.capacity(), 8u);
        pict->getDrawObjects(*pict, c.hidePoints, false, c.which, objects);
        EXPECT_EQ(namesOf(objects), c.expected) << c.which << " " << c.hidePoints;
    }
    plan.dimensions.clear();
}

// A drawing context whose pen follows the test layers and whose layer specs are those of the fixture's layers.
class LayerContext : public model_test_support::FakeLayersContext
{
public:
    LayerContext() { addLayer(1, RGBColor(0, 0, 0), 1, 0); }
};

TEST_F(PictureViewsTest, DrawingAGroupDrawsItsShownObjectsInOrderThroughTheContext)
{
    add("front", 13);
    add("normal", 4);
    add("back", 1);
    add("other page", 4)->setLayoutPage(5, false);
    LayerContext context;
    // The context knows every layer of the drawing, the sheet frame's too; the frame draws nothing while the
    // sheet is not shown.
    context.addLayer(pict->getSheetFrame().getLayerIndex().getValue(), RGBColor(0, 0, 0), 1, 0);
    pict->drawPict(context, picture::kDrawAll);
    EXPECT_EQ(drawLog, (Names{"back", "normal", "front"}));
    drawLog.clear();
    pict->drawPict(context, picture::kDrawNormal);
    EXPECT_EQ(drawLog, (Names{"normal"}));
}

// ---- Picking

struct Candidate
{
    std::string name;
    std::int16_t type;
    int layer;
    double distance;
};

class PictureFindTest : public PictureViewsTest
{
protected:
    // The names in the order the pick hands them out: the result first, then the rest of the search.
    Names pick(const std::vector<Candidate>& candidates, bool keepPlaceKeepers = false,
               std::uint8_t flagsA = 0)
    {
        plan.objects.clear();
        probes.clear();
        for (const Candidate& c : candidates) {
            probes.push_back(std::make_unique<Probe>(c.name, 4));
            Probe& probe = *probes.back();
            probe.type = c.type;
            probe.setLayer(LayerID(c.layer));
            probe.setLayoutPage(2, false);
            probe.distance = c.distance;
            if (c.name.find('*') != std::string::npos)
                probe.setFlagA(flagsA, true);
            plan.objects.push_back(&probe);
        }
        FindInfoParameters params(ApplicationStates::getSnapDistance());
        params.mPlan = &plan;
        params.mKeepPlaceKeepers = keepPlaceKeepers;
        FindInfoResult result;
        pict->findCADObject(params, result);
        Names order;
        if (result.mObject == nullptr)
            return order;
        order.push_back(nameOf(result.mObject));
        for (const FindInfoResult& rest : *params.mResults)
            order.push_back(nameOf(rest.mObject));
        return order;
    }

    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(PictureFindTest, CandidatesOnTheCurrentLayerAndOnOutlineEdgesComeFirst)
{
    struct Case
    {
        std::string name;
        // In the order the plan offers them; the search sorts them by distance, a later one before an
        // earlier one of the same distance.
        std::vector<Candidate> candidates;
        Names expected;
    };
    const std::vector<Case> cases{
        {"inside an outline gives way to an edge on the current layer",
         {{"inside", 48, 1, -0.1}, {"edge", 48, 1, 0.3}},
         {"edge", "inside"}},
        {"inside an outline keeps its place before an edge off the layer",
         {{"inside", 48, 1, -0.1}, {"edge", 48, 2, 0.3}},
         {"inside", "edge"}},
        {"off the layer gives way to the current layer",
         {{"off", 500, 2, 0.1}, {"on", 500, 1, 0.3}},
         {"on", "off"}},
        {"on the current layer keeps its place",
         {{"near", 500, 1, 0.1}, {"far", 500, 2, 0.3}},
         {"near", "far"}},
        {"only matched at the snap distance gives way to a real distance",
         {{"inside", 48, 2, -1.0}, {"at snap", 500, 2, 1.0}},
         {"inside", "at snap"}},
        {"a later candidate only at the snap distance is passed over",
         {{"inside", 48, 1, -1.0}, {"at snap", 500, 1, 1.0}, {"off", 500, 2, 0.5}},
         {"inside", "at snap", "off"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pick(c.candidates), c.expected) << c.name;
}

TEST_F(PictureFindTest, ObjectsKeepingTheirPlaceOnOffsetsAreLeftOutUnlessKeptOrLines)
{
    const std::vector<Candidate> candidates{{"image*", 500, 1, 0.1}, {"line*", 31, 1, 0.2}, {"arc*", 40, 1, 0.3},
                                            {"plain", 500, 1, 0.4}};
    EXPECT_EQ(pick(candidates, false, CADObject::kKeepPlaceOnOffset), (Names{"line*", "arc*", "plain"}));
    EXPECT_EQ(pick(candidates, true, CADObject::kKeepPlaceOnOffset), (Names{"image*", "line*", "arc*", "plain"}));
}

TEST_F(PictureFindTest, NothingFoundLeavesTheSnapDistanceAndPartThree)
{
    FindInfoParameters params(1.0);
    params.mPlan = &plan;
    FindInfoResult result;
    pict->findCADObject(params, result);
    EXPECT_EQ(result.mObject, nullptr);
    EXPECT_DOUBLE_EQ(result.mDistance, 1.0);
    EXPECT_EQ(result.mPart, 3);
    EXPECT_EQ(params.mLayerSet, &pict->getLayerSet());
}

TEST_F(PictureFindTest, PickingWithoutPlanInformationThrows)
{
    material_test_support::PlanDocument bare(nullptr);
    PagedPlan barePlan(bare);
    picture barePicture(barePlan);
    FindInfoParameters params(1.0);
    FindInfoResult result;
    try {
        barePicture.findCADObject(params, result);
        FAIL() << "no exception";
    } catch (const ArtException& fault) {
        EXPECT_EQ(fault.getExceptionType(), 272000004);
    }
}

// ---- Points, snap distance and layout pages

TEST_F(PictureViewsTest, DeletingAllPointsTellsTheViewsOnlyWithAWindowAndMarksTheDocumentChanged)
{
    for (bool withWindow : {false, true}) {
        point* const first = pict->placePoint(nullptr, location(1.0, 1.0));
        point* const second = pict->placePoint(nullptr, location(9.0, 9.0));
        pict->setPendingPoint(second);
        document.updates.clear();
        int const marks = document.changeMarks;
        int windowStandIn = 0;
        pict->deleteAllPoints(withWindow ? reinterpret_cast<coreWindow*>(&windowStandIn) : nullptr);
        EXPECT_TRUE(pict->getPointList().getPoints().empty());
        EXPECT_EQ(pict->getPendingPoint(), nullptr);
        EXPECT_EQ(document.changeMarks, marks + 1);
        if (!withWindow) {
            EXPECT_TRUE(document.updates.empty());
            continue;
        }
        ASSERT_EQ(document.updates.size(), 2u); // the current point first
        EXPECT_EQ(document.updates[0].object, second);
        EXPECT_EQ(document.updates[1].object, first);
        for (const auto& update : document.updates) {
            EXPECT_EQ(update.state, kUpdateFull);
            EXPECT_TRUE(update.invalidate);
            EXPECT_EQ(update.plan, &plan);
        }
    }
}

TEST_F(PictureViewsTest, DeletingTheCurrentPointMarksTheDocumentChanged)
{
    pict->deleteCurrentPoint(nullptr);
    EXPECT_EQ(document.changeMarks, 0);
    pict->placePoint(nullptr, location(1.0, 1.0));
    pict->deleteCurrentPoint(nullptr);
    EXPECT_EQ(document.changeMarks, 1);
}

TEST_F(PictureViewsTest, TheSnapDistanceIsThePickDistanceInPlanUnits)
{
    editingData& edit = editingData::getEditData();
    std::int32_t const savedDistance = edit.snapDistance;
    edit.snapDistance = 12;
    devTrans trans;
    trans.setScale(4.0, 4.0);
    picture::setMin(trans);
    EXPECT_DOUBLE_EQ(ApplicationStates::getSnapDistance(), 3.0);

    ShownMessages shown;
    trans.setScale(0.0, 0.0);
    picture::setMin(trans);
    EXPECT_DOUBLE_EQ(ApplicationStates::getSnapDistance(), 3.0);
    // Internal errors are shown as the internal-error message naming their number.
    ASSERT_EQ(shown.ids(), (std::vector<long>{272000001}));
    EXPECT_NE(shown.all()[0].mMessage.find("314003322"), std::string::npos);
    edit.snapDistance = savedDistance;
}

class PageView : public wind_context_test_support::TestView, public TrelmViewDLLInterface
{
public:
    void layoutPageChanged(bool redraw) const override { redraws.push_back(redraw); }
    mutable std::vector<bool> redraws;
};

TEST_F(PictureViewsTest, ChangingTheLayoutPageTellsTheViewOnlyWhenThePageChanges)
{
    PageView view;
    picture::setCurrentLayoutPage(&view, 2, true);
    EXPECT_TRUE(view.redraws.empty());
    picture::setCurrentLayoutPage(&view, 4, false);
    EXPECT_EQ(ApplicationStates::getCurrentLayoutPage(), 4);
    EXPECT_EQ(view.redraws, (std::vector<bool>{false}));
    picture::setCurrentLayoutPage(nullptr, 6, true);
    EXPECT_EQ(ApplicationStates::getCurrentLayoutPage(), 6);
}

// ---- Old record files

// An application that hands out the objects of an old record file from a list: (stored sequence, name).
class LegacyApplication : public ApplicationManagerDLLInterface
{
public:
    LegacyApplication() { setApplicationManager(this); }
    ~LegacyApplication() override { setApplicationManager(nullptr); }

    TrelmViewBase* getFrontView() const override { return nullptr; }
    void convertLegacyCADItems(SequencedArray<CADObject*>& items, int version) override
    {
        convertedVersions.push_back(version);
        convertedCounts.push_back(items.getCount());
    }
    bool readLegacyCADObject(pictIO&, picture&, CADObject*& object) override
    {
        if (next == pending.size())
            return false;
        auto* const probe = new Probe(pending[next].second, 4);
        probe->setSequence(pending[next].first);
        ++next;
        object = probe;
        return true;
    }

    std::vector<std::pair<long, std::string>> pending;
    std::size_t next = 0;
    std::vector<int> convertedVersions;
    std::vector<long> convertedCounts;
};

// (slot, name) of every occupied slot.
std::vector<std::pair<long, std::string>> slotsOf(const picture& pict)
{
    std::vector<std::pair<long, std::string>> found;
    for (long i = 0; i < pict.getCADList().getCount(); ++i)
        if (const CADObject* object = pict.getCADList().at(i))
            found.emplace_back(i, nameOf(object));
    return found;
}

TEST_F(PictureViewsTest, OldRecordFilesBringTheirObjectsAfterThePictureRecord)
{
    LegacyApplication application;
    application.pending = {{0, "a"}, {2, "b"}, {0, "c"}, {-1, "loose"}};
    material_test_support::RecordFile file(ByteBuilder().i16(4).i16(217).bytes(), 400);
    pict->readRelatedObjects(file.io);
    using Slots = std::vector<std::pair<long, std::string>>;
    EXPECT_EQ(slotsOf(*pict), (Slots{{0, "a"}, {2, "b"}}));
    EXPECT_EQ(application.convertedVersions, (std::vector<int>{400}));
    pict->processDeferredReadList();
    // The waiting object goes after the others; a new sheet frame takes the first free slot.
    EXPECT_EQ(slotsOf(*pict), (Slots{{0, "a"}, {1, "sheet frame"}, {2, "b"}, {3, "c"}}));

    file.io.setVersion(485);
    application.pending = {{1, "late"}};
    application.next = 0;
    pict->readRelatedObjects(file.io);
    EXPECT_EQ(application.next, 0u);
}

TEST_F(PictureViewsTest, APictureRecordIsReadWhenItIsTheNextRecord)
{
    CadDefaults settings;
    settings.setDefaults();
    const container_test_support::Bytes settingsBody =
        container_test_support::written([&](baseIOStream& stream) { settings.write(stream); });
    ByteBuilder body;
    body.i16(1829).i32(0).i32(-1).i32(-1).i32(1234).raw(settingsBody).i32(0).i32(0);
    const container_test_support::Bytes pictureBody = body.bytes();
    ByteBuilder records;
    records.i16(static_cast<std::int16_t>(pictureBody.size() + 4)).i16(98).raw(pictureBody);
    records.i16(8).i16(55).i32(0);

    material_test_support::RecordFile file(records.bytes(), 1829);
    EXPECT_TRUE(pict->read(file.io));
    EXPECT_EQ(pict->getNorthAngle(), 1234);
    EXPECT_FALSE(pict->read(file.io)) << "a record of another kind";

    ShownMessages shown;
    EXPECT_FALSE(pict->read(file.io)) << "no record left";
    EXPECT_EQ(shown.ids(), (std::vector<long>{272011614}));
}

// ---- Widening a drawing rectangle

// A probe whose line is as thick as it says; it notes the line style it was measured with.
class ThickProbe : public Probe
{
public:
    ThickProbe(double lineThickness, bool inExtent) : Probe("thick", 4), thickness(lineThickness), counts(inExtent) {}
    double getAdjustRectThickness(const layerSet&, const lineStyle& style, const sheetSetup&, const twoThreeTrans&,
                                  LayerID) const override
    {
        styles.push_back(style.name);
        return thickness;
    }
    bool isIncludedInPlanBoundingBox(const basePlan&) const override { return counts; }

    double thickness;
    bool counts;
    mutable Names styles;
};

// Plan information with the three built-in line styles.
class StylePlanInfo : public LayerPlanInfo
{
public:
    StylePlanInfo() { styles.initialize(1829); }
    const lineStyleSet* getLineStyleSet() const override { return &styles; }
    lineStyleSet styles;
};

// A view of the picture's plan and layers that may know the plan information.
class PlanInfoView : public wind_context_test_support::TestView, public TrelmViewDLLInterface
{
public:
    PlanInfoView(picture& shown, basePlan& plan, genPlanInfo* info) : mShown(shown), mInfo(info)
    {
        setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));
    }
    const layerGroup& getLayerGroup() const override { return mShown.getLayerGroup(); }
    layerGroup& getLayerGroup() override { return mShown.getLayerGroup(); }
    genPlanInfo* getGenInfo() const override { return mInfo; }

private:
    picture& mShown;
    genPlanInfo* mInfo;
};

class PictureRectTest : public PictureViewsTest
{
protected:
    ThickProbe* addThick(double thickness, LayerID layer, bool inExtent)
    {
        auto* const probe = new ThickProbe(thickness, inExtent);
        probe->setLayer(layer);
        pict->addA(probe, -1, true);
        return probe;
    }

    StylePlanInfo styledInfo;
    twoThreeTrans trans;
};

TEST_F(PictureRectTest, TheRectangleGrowsByTheThickestShownLineCountingTowardTheExtent)
{
    layers[7].displayed = false;
    addThick(0.5, LayerID(1), true);
    addThick(2.0, LayerID(1), true);
    addThick(9.0, LayerID(7), true);  // on a hidden layer
    addThick(8.0, LayerID(1), false); // outside the plan's extent
    PlanInfoView view(*pict, plan, styledInfo.info());
    tRect<double> rect{0.0, 10.0, 20.0, 0.0}; // a plan rectangle: top above bottom
    pict->adjustPictRect(view, rect, trans);
    EXPECT_DOUBLE_EQ(rect.left, -2.0);
    EXPECT_DOUBLE_EQ(rect.top, 12.0);
    EXPECT_DOUBLE_EQ(rect.right, 22.0);
    EXPECT_DOUBLE_EQ(rect.bottom, -2.0);
}

TEST_F(PictureRectTest, EachLineIsMeasuredWithItsOwnStyleOrItsLayersStyle)
{
    pict->getLayer(LayerID(1)).setLineType(2);
    ThickProbe* const ownStyle = addThick(1.0, LayerID(1), true);
    ownStyle->setRawLineType(1);
    ThickProbe* const layerStyle = addThick(1.0, LayerID(1), true);
    PlanInfoView view(*pict, plan, styledInfo.info());
    tRect<double> rect;
    pict->adjustPictRect(view, rect, trans);
    EXPECT_EQ(ownStyle->styles, Names{styledInfo.styles.getLineStyle(1).name});
    EXPECT_EQ(layerStyle->styles, Names{styledInfo.styles.getLineStyle(2).name});
    EXPECT_NE(styledInfo.styles.getLineStyle(1).name, styledInfo.styles.getLineStyle(2).name);
}

TEST_F(PictureRectTest, AViewWithoutPlanInformationThrowsOnlyWhenAnObjectCounts)
{
    PlanInfoView view(*pict, plan, nullptr);
    tRect<double> rect{1.0, 2.0, 3.0, 4.0};
    EXPECT_NO_THROW(pict->adjustPictRect(view, rect, trans));
    EXPECT_DOUBLE_EQ(rect.left, 1.0);
    addThick(1.0, LayerID(1), true);
    EXPECT_THROW(pict->adjustPictRect(view, rect, trans), ArtException);
}

// ---- The sheet frame

TEST_F(PictureViewsTest, AnEmptiedPictureHasNoSheetFrameUntilOneIsSet)
{
    pict->clear(true);
    add("first", 4);
    try {
        pict->getSheetFrame();
        ADD_FAILURE() << "a picture without a frame has no sheet frame";
    } catch (const ArtException& error) {
        EXPECT_EQ(error.getExceptionType(), ExceptionNoManagingDocument);
    }
    EXPECT_EQ(pict->getCADList().getCount(), 1);

    pictframe wanted(pvector(location(0, 0), vector(0, -1)), 0.0);
    wanted.setLayoutPage(5, false);
    pict->setSheetFrame(wanted);
    ASSERT_EQ(pict->getCADList().getCount(), 2);
    EXPECT_EQ(pict->getSheetFrameSequence(), 1);
    EXPECT_EQ(&pict->getSheetFrame(), pict->getCADList().at(1));
    EXPECT_EQ(pict->getSheetFrame().getSequence(), 1);
    EXPECT_EQ(pict->getSheetFrame().getLayoutPage(), 5);

    wanted.setLayoutPage(6, false);
    pict->setSheetFrame(wanted);
    EXPECT_EQ(pict->getCADList().getCount(), 2) << "the existing frame takes the values";
    EXPECT_EQ(pict->getSheetFrame().getLayoutPage(), 6);
}

TEST_F(PictureViewsTest, AFrameAlreadyInTheListBecomesTheSheetFrame)
{
    pict->clear(true);
    add("first", 4);
    auto* const frame = new pictframe(pvector(location(0, 0), vector(0, -1)), 0.0, *pict);
    EXPECT_NE(pict->getSheetFrameSequence(), frame->getSequence());
    EXPECT_EQ(&pict->getSheetFrame(), frame);
    EXPECT_EQ(pict->getSheetFrameSequence(), frame->getSequence());
}

} // namespace picture_drawing_test
