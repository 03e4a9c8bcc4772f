#include <gtest/gtest.h>

#include <boost/array.hpp>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/OwnerPlanInfoTestSupport.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"


namespace {

using dimension_test_support::DefaultsTable;
using dimension_test_support::InfoDocument;
using dimension_test_support::MarkedObject;
using dimension_test_support::PlainView;
using dimension_test_support::markAt;
using model_test_support::TestPlan;

class dimenLineTest : public ::testing::Test
{
protected:
    void SetUp() override { savedLimit = dimenLine::fDimenLimit; }
    void TearDown() override { dimenLine::fDimenLimit = savedLimit; }

    // A manual line from (0, 0) to (length, 0), listed in the plan.
    std::unique_ptr<dimenLine> listedLine(double length = 100.0,
                                          dimenLine::dimensionType kind = dimenLine::kManual)
    {
        return std::make_unique<dimenLine>(Vector3(0.0, 1.0, 0.0), Location3(0.0, 0.0, 0.0),
                                           Location3(length, 0.0, 0.0), 12.0, &plan, view, kind);
    }

    std::vector<dimenLine*> listed() const { return {plan.dimensions.begin(), plan.dimensions.end()}; }

    double savedLimit = 0.0;
    InfoDocument document;
    TestPlan plan{document};
    DefaultsTable defaults;
    PlainView view;
};

TEST_F(dimenLineTest, KindPredicatesFollowTheStoredCode)
{
    struct Case
    {
        dimenLine::dimensionType kind;
        bool temporary, centerline, elevation, horizontal, vertical;
    };
    const Case cases[] = {
        {dimenLine::kAutomatic, false, false, false, false, false},
        {dimenLine::kManual, false, false, false, false, false},
        {dimenLine::kElevationHorizontal, false, false, true, true, false},
        {dimenLine::kElevationVertical, false, false, true, false, true},
        {dimenLine::kTemporary, true, false, false, false, false},
        {dimenLine::kTemporaryAlt, true, false, false, false, false},
        {dimenLine::kSuppressedA, false, false, false, false, false},
        {dimenLine::kCenterline, false, true, false, false, false},
        {dimenLine::kCenterlineHorizontal, false, true, true, true, false},
        {dimenLine::kCenterlineVertical, false, true, true, false, true},
        {dimenLine::kTemporaryHorizontal, true, false, true, true, false},
        {dimenLine::kTemporaryVertical, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        dimenLine line;
        line.setType(c.kind);
        EXPECT_EQ(line.isTemporary(), c.temporary);
        EXPECT_EQ(line.isCenterlineDimension(), c.centerline);
        EXPECT_EQ(line.isElevationDimension(), c.elevation);
        EXPECT_EQ(line.isHorizontalElevationDim(), c.horizontal);
        EXPECT_EQ(line.isVerticalElevationDim(), c.vertical);
    }
}

TEST_F(dimenLineTest, OnlyLivingLinesThatAreNotTemporaryArePersistent)
{
    struct Case
    {
        dimenLine::dimensionType kind;
        int marks;
        bool persistent;
    };
    for (const Case& c : {Case{dimenLine::kManual, 2, true}, Case{dimenLine::kManual, 1, false},
                          Case{dimenLine::kManual, 0, false}, Case{dimenLine::kTemporaryHorizontal, 2, false},
                          Case{dimenLine::kTemporary, 10, false}, Case{dimenLine::kAutomatic, 3, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        dimenLine line;
        line.setType(c.kind);
        line.dMark.assign(static_cast<std::size_t>(c.marks), markAt(0.0));
        EXPECT_EQ(line.isPersistent(), c.persistent);
    }
}

TEST_F(dimenLineTest, PointConstructorAppliesTheRequestedKindAndListsTheLineFirst)
{
    struct Case
    {
        dimenLine::dimensionType requested, stored;
        bool suppress;
    };
    for (const Case& c : {Case{dimenLine::kUnlisted, dimenLine::kSuppressedA, true},
                          Case{dimenLine::kTemporary, dimenLine::kSuppressedB, true},
                          Case{dimenLine::kTemporaryAlt, dimenLine::kCenterline, false},
                          Case{dimenLine::kAutomatic, dimenLine::kManual, false},
                          Case{dimenLine::kElevationVertical, dimenLine::kManual, false}}) {
        SCOPED_TRACE(static_cast<int>(c.requested));
        auto earlier = listedLine();
        auto line = listedLine(50.0, c.requested);
        EXPECT_EQ(line->getType(), c.stored);
        EXPECT_EQ(line->getSuppressWallWidths(), c.suppress);
        EXPECT_EQ(listed(), (std::vector<dimenLine*>{line.get(), earlier.get()}));
        EXPECT_EQ(line->getBasePlanPtr(), &plan);
        EXPECT_EQ(dimenLine::fDimenLimit, 12.0);
        EXPECT_EQ(line->getReferencedDimensionDefaultId(), defaults.current->id);
        EXPECT_DOUBLE_EQ(line->getDistToFixedMark(), 36.0);
        line.reset();
        earlier.reset();
        EXPECT_TRUE(plan.dimensions.empty()) << "a listed line leaves the list when destroyed";
    }
}

TEST_F(dimenLineTest, DefaultsThatSuppressWallWidthsSuppressThemForEveryKind)
{
    defaults.current->locateSettings = 1U << DimensionDefaultValues::kSuppressWallWidthsBit;
    EXPECT_TRUE(listedLine()->getSuppressWallWidths());
}

TEST_F(dimenLineTest, ConstructorsThatNeedDefaultsRefuseAPlanWithoutThem)
{
    EXPECT_THROW(dimenLine(12.0, nullptr, view, dimenLine::kManual), ArtException);
    document.hasInfo = false;
    EXPECT_THROW(dimenLine(12.0, &plan, view, dimenLine::kManual), ArtException);
    document.hasInfo = true;
    defaults.current = nullptr;
    EXPECT_THROW(dimenLine(12.0, &plan, view, dimenLine::kManual), ArtException);
}

TEST_F(dimenLineTest, LimitConstructorAndReadingConstructorDoNotListTheLine)
{
    {
        dimenLine line(7.0, &plan, view, dimenLine::kManual);
        EXPECT_EQ(line.getVectorLength(), 0.0);
        EXPECT_EQ(line.getBasePlanPtr(), nullptr);
        EXPECT_EQ(dimenLine::fDimenLimit, 7.0);
    }
    dimenLine reading(nullptr, &plan);
    EXPECT_EQ(reading.getType(), dimenLine::kUnlisted);
    EXPECT_EQ(reading.getBasePlanPtr(), &plan);
    EXPECT_EQ(reading.getReferencedDimensionDefaultId(), defaults.current->id);
    EXPECT_TRUE(plan.dimensions.empty());
}

TEST_F(dimenLineTest, ACopyStandsInNoListAndKeepsTheMarks)
{
    auto line = listedLine();
    line->dMark = {markAt(0.0), markAt(100.0)};
    line->markTemp.push_back(std::make_unique<DimenMarkInfo>(nullptr, LegacyDimenMarkType(4)));
    const Surface* ownSurface = &line->getSurface();
    std::unique_ptr<lobject> copy(line->makeCopy());
    auto* copied = dynamic_cast<dimenLine*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(listed(), std::vector<dimenLine*>{line.get()});
    EXPECT_EQ(copied->getBasePlanPtr(), &plan);
    EXPECT_EQ(copied->dMark.size(), 2u);
    ASSERT_EQ(copied->markTemp.size(), 1u);
    EXPECT_NE(copied->markTemp[0]->getMarkType(), line->markTemp[0]->getMarkType()) << "deep copy";
    EXPECT_NE(&copied->getSurface(), ownSurface);
    copied->setType(dimenLine::kUnlisted);
    copy.reset();
    EXPECT_EQ(listed(), std::vector<dimenLine*>{line.get()}) << "an unlisted line leaves the list alone";
}

TEST_F(dimenLineTest, TheSurfaceIsKeptForTheSamePlanAndDroppedForAnother)
{
    auto line = listedLine();
    const Surface* first = &line->getSurface();
    line->setBasePlanPtr(&plan);
    EXPECT_EQ(&line->getSurface(), first);
    TestPlan other(document);
    line->removeFromPlanList();
    other.addDimList(line.get(), 0);
    EXPECT_EQ(line->getBasePlanPtr(), &other);
    // A dropped surface is built anew: the old one is gone, so only the plane it answers can be compared.
    EXPECT_EQ(line->getViewParametricPVector(), pvector(location(0.0, 0.0), location(100.0, 0.0)));
    line->removeFromPlanList();
}

TEST_F(dimenLineTest, DelMarkKeepsTheLastMarkAndIgnoresBadIndices)
{
    dimenLine line;
    line.dMark = {markAt(0.0), markAt(10.0), markAt(20.0)};
    line.delMark(3);
    line.delMark(-1);
    EXPECT_EQ(line.dMark.size(), 3u);
    line.delMark(1);
    ASSERT_EQ(line.dMark.size(), 2u);
    EXPECT_EQ(line.dMark[1].getDistance(), 20.0);
    line.delMark(0);
    line.delMark(0);
    ASSERT_EQ(line.dMark.size(), 1u);
    EXPECT_EQ(line.dMark[0].getDistance(), 20.0);
}

TEST_F(dimenLineTest, FixLengthFitsTheLineToItsFirstAndLastMarks)
{
    struct Case
    {
        double first, shifted, start;
    };
    for (const Case& c : {Case{0.05 * sm_in, 0.05 * sm_in, 0.0}, Case{5.0 * sm_in, 0.0, 5.0 * sm_in}}) {
        SCOPED_TRACE(c.first);
        dimenLine line(pvector(location(0.0, 0.0), location(200.0 * sm_in, 0.0)));
        line.dMark = {markAt(c.first), markAt(40.0 * sm_in), markAt(100.0 * sm_in)};
        line.fixLength();
        EXPECT_DOUBLE_EQ(line.dMark[0].getDistance(), c.shifted);
        EXPECT_DOUBLE_EQ(line.dMark[1].getDistance(), 40.0 * sm_in - (c.first - c.shifted));
        EXPECT_DOUBLE_EQ(line.getLine().getLoc(0).getX(), c.start);
        EXPECT_DOUBLE_EQ(line.getLine().getLoc(1).getX(), 100.0 * sm_in);
    }
}

TEST_F(dimenLineTest, LockProximityToNearestFixesTheFirstNearestMark)
{
    dimenLine line;
    line.dMark = {markAt(0.0, -30.0), markAt(1.0, 12.0), markAt(2.0, -12.0)};
    line.dMark[0].setProximityFixed(true);
    line.lockProximityToNearest();
    EXPECT_EQ(line.getDistToFixedMark(), 12.0);
    EXPECT_FALSE(line.dMark[0].getProximityFixed());
    EXPECT_TRUE(line.dMark[1].getProximityFixed());
    EXPECT_FALSE(line.dMark[2].getProximityFixed());

    line.dMark.push_back(markAt(3.0, 0.0));
    line.setDistToFixedMark(5.0);
    line.lockProximityToNearest();
    EXPECT_EQ(line.getDistToFixedMark(), 5.0) << "a mark on the line fixes nothing";
    for (const dimenMark& mark : line.dMark)
        EXPECT_FALSE(mark.getProximityFixed());
}

TEST_F(dimenLineTest, SwapMarksSortsByDistance)
{
    std::vector<dimenMark> marks{markAt(30.0), markAt(10.0), markAt(20.0), markAt(0.0)};
    dimenLine::swapMarks(marks.data(), static_cast<long>(marks.size()));
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i].getDistance(), 10.0 * static_cast<double>(i));
}

TEST_F(dimenLineTest, CandidatesPairUpOnlyWhenTheInnerOnesShareObjects)
{
    MarkedObject a, b, c, d;
    auto infosOf = [](std::vector<lobject*> objects) {
        std::vector<DimenMarkInfo> infos;
        for (lobject* object : objects)
            infos.emplace_back(object, LegacyDimenMarkType(1));
        return infos;
    };
    auto pointers = [](std::vector<DimenMarkInfo>& infos) {
        std::vector<DimenMarkInfo*> out;
        for (DimenMarkInfo& info : infos)
            out.push_back(&info);
        return out;
    };
    std::vector<DimenMarkInfo> paired = infosOf({&a, &a, &b, &b, &c, &c});
    int first = 0, last = 5;
    EXPECT_TRUE(dimenLine::candidatesPairUp(pointers(paired), first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 4);

    std::vector<DimenMarkInfo> unpaired = infosOf({&a, &b, &c, &d});
    first = 0;
    last = 3;
    EXPECT_FALSE(dimenLine::candidatesPairUp(pointers(unpaired), first, last));

    first = 0;
    last = 9;
    EXPECT_FALSE(dimenLine::candidatesPairUp(pointers(unpaired), first, last)) << "indices past the list";
}

TEST_F(dimenLineTest, TrimEndCandidatesDropsEndsFartherOutsideThanTheirNeighbours)
{
    dimenLine line(pvector(location(0.0, 0.0), location(100.0, 0.0)));
    std::vector<DimenMarkInfo> infos(4);
    const double xs[] = {-10.0, 2.0, 99.0, 120.0};
    std::vector<DimenMarkInfo*> pointers;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        infos[i].setLocation(location(xs[i], 5.0));
        pointers.push_back(&infos[i]);
    }
    int first = 0, last = 3;
    EXPECT_TRUE(line.trimEndCandidates(pointers, first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);

    std::vector<DimenMarkInfo*> single{pointers[0]};
    first = 0;
    last = 0;
    EXPECT_FALSE(line.trimEndCandidates(single, first, last)) << "one candidate spans nothing";
}

TEST_F(dimenLineTest, CandidateSearchesAndComparisons)
{
    MarkedObject wall, edge;
    dimenLine line(pvector(location(0.0, 0.0), location(100.0, 0.0)));
    for (lobject* object : std::vector<lobject*>{&wall, &edge, &wall})
        line.markTemp.push_back(std::make_unique<DimenMarkInfo>(object, LegacyDimenMarkType(1)));
    line.markTemp[1]->setOwner(&wall);
    EXPECT_EQ(line.findMarkedEdge(line.markTemp.begin(), &edge), line.markTemp.begin() + 1);
    EXPECT_EQ(line.findMarkedEdge(line.markTemp.begin(), nullptr), line.markTemp.end());
    EXPECT_EQ(line.findLastMarkOnObject(line.markTemp.begin(), wall), line.markTemp.begin() + 2);
    EXPECT_EQ(line.findLastMarkOnObject(line.markTemp.begin() + 1, edge), line.markTemp.begin() + 1)
        << "none found: the start";

    line.markTemp[0]->setLocation(location(10.0, 3.0));
    line.markTemp[2]->setLocation(location(20.0, -3.0));
    EXPECT_TRUE(line.markInfoCompare(line.markTemp[0].get(), line.markTemp[2].get()));
    EXPECT_FALSE(line.markInfoCompare(line.markTemp[2].get(), line.markTemp[0].get()));

    DimenMarkInfo same = *line.markTemp[0];
    EXPECT_TRUE(dimenLine::sameMarkPoint(*line.markTemp[0], same));
    same.setLocation(location(10.0, 3.001));
    EXPECT_FALSE(dimenLine::sameMarkPoint(*line.markTemp[0], same));
    EXPECT_FALSE(dimenLine::isEmptyInfo(same));
    same.clear();
    EXPECT_TRUE(dimenLine::isEmptyInfo(same));
}

TEST_F(dimenLineTest, MarksTakeTheirDistancesAndExtensionsFromTheObjectAndTheDefaults)
{
    MarkedObject object;
    object.along = 25.0;
    object.beside = -8.0;
    object.centerline = true;
    for (dimenLine::dimensionType kind : {dimenLine::kManual, dimenLine::kTemporaryAlt}) {
        auto line = listedLine(100.0, kind);
        dimenMark mark;
        ASSERT_TRUE(line->createDimenMarkForExistingDimenLine(&object, mark, LegacyDimenMarkType(4)));
        EXPECT_EQ(mark.getMarkedObject(), &object);
        EXPECT_EQ(mark.getDistance(), 25.0);
        EXPECT_EQ(mark.getDistToMark(), -8.0);
        EXPECT_EQ(mark.getExtOffset(), 4.0);
        EXPECT_EQ(mark.getExtAbove(), 5.0);
        EXPECT_EQ(mark.getExtBelow(), 6.0);
        EXPECT_FALSE(mark.getStretch());
        EXPECT_EQ(mark.isCenterline(), kind == dimenLine::kTemporaryAlt) << "only centre-line lines";
    }
}

TEST_F(dimenLineTest, NoMarkForAnInvalidTypeOrAnObjectThatCannotBeDimensioned)
{
    auto line = listedLine();
    MarkedObject object;
    model_test_support::TestObject plain;
    dimenMark out = markAt(3.0);
    EXPECT_FALSE(line->createDimenMarkForExistingDimenLine(&object, out, LegacyDimenMarkType()));
    EXPECT_FALSE(line->createDimenMarkForExistingDimenLine(&plain, out, LegacyDimenMarkType(4)));
    EXPECT_EQ(out.getDistance(), 3.0);
    EXPECT_THROW(line->makeMarkFromInfo(DimenMarkInfo()), ArtException);
}

TEST_F(dimenLineTest, ResetDimenMarkRemeasuresOnlyItsOwnAcceptedMarks)
{
    MarkedObject object;
    object.along = 40.0;
    object.beside = 9.0;
    dimenLine line;
    line.dMark = {markAt(0.0, 0.0, &object), markAt(10.0, 0.0, &object)};

    dimenMark stranger = markAt(1.0, 0.0, &object);
    EXPECT_TRUE(line.resetDimenMark(&stranger, false));
    EXPECT_EQ(stranger.getDistance(), 1.0);
    EXPECT_TRUE(line.resetDimenMark(nullptr, false));

    object.accepts = false;
    EXPECT_TRUE(line.resetDimenMark(&line.dMark[1], true));
    EXPECT_FALSE(line.resetDimenMark(&line.dMark[1], false));
    EXPECT_EQ(line.dMark[1].getDistance(), 10.0);

    object.accepts = true;
    EXPECT_FALSE(line.resetDimenMark(&line.dMark[1], true));
    EXPECT_EQ(line.dMark[1].getDistance(), 40.0);
    EXPECT_EQ(line.dMark[1].getDistToMark(), 9.0);

    line.dMark[0].setMarkedObject(nullptr);
    EXPECT_TRUE(line.resetDimenMark(&line.dMark[0], false));
}

TEST_F(dimenLineTest, RemappingFollowsTheCopiesOfMarkedObjects)
{
    MarkedObject original, copy, untouched;
    dimenLine line;
    line.dMark = {markAt(0.0, 0.0, &original), markAt(5.0, 0.0, &untouched), markAt(9.0)};
    line.updateObjectAfter({{&original, &copy}});
    EXPECT_EQ(line.dMark[0].getMarkedObject(), &copy);
    EXPECT_EQ(line.dMark[1].getMarkedObject(), &untouched);
    EXPECT_EQ(line.dMark[2].getMarkedObject(), nullptr);
    EXPECT_TRUE(dimenLine::marksObject(line.dMark[0], &copy));
    EXPECT_FALSE(dimenLine::marksObject(line.dMark[1], &copy));
}

TEST_F(dimenLineTest, ExtMarkLoadMergesMarksWithinAnInchAndListsTheLine)
{
    MarkedObject a, b, c;
    boost::array<dimenMark, dimenLine::kLegacyMarkCapacity> marks;
    marks[0] = markAt(10.0 * sm_in, 2.0, &c);
    marks[1] = markAt(0.0, 8.0, &a);
    marks[2] = markAt(0.5 * sm_in, 3.0, &b);
    marks[3] = markAt(-1.0 * sm_in, 1.0); // beyond the count: never looked at
    auto line = std::make_unique<dimenLine>(pvector(location(0.0, 0.0), location(50.0 * sm_in, 0.0)));
    line->setType(dimenLine::kManual);
    line->setBasePlanPtr(&plan);
    line->extMarkLoad(3, marks);
    ASSERT_EQ(line->dMark.size(), 2u);
    EXPECT_EQ(line->dMark[0].getMarkedObject(), &b) << "the nearer of the duplicates";
    EXPECT_EQ(line->dMark[1].getMarkedObject(), &c);
    EXPECT_EQ(listed(), std::vector<dimenLine*>{line.get()});
    EXPECT_DOUBLE_EQ(line->getVectorLength(), 9.5 * sm_in) << "fitted to the marks";
    line.reset();

    dimenLine lonely(pvector(location(0.0, 0.0), location(5.0, 0.0)));
    lonely.setType(dimenLine::kManual);
    marks[0] = markAt(0.0);
    marks[1] = markAt(0.2 * sm_in);
    lonely.extMarkLoad(2, marks);
    EXPECT_TRUE(lonely.dMark.empty());
    EXPECT_TRUE(plan.dimensions.empty());

    marks[1] = markAt(20.0 * sm_in);
    EXPECT_THROW(lonely.extMarkLoad(2, marks), ArtException) << "a line without a plan";
}

TEST_F(dimenLineTest, AutomaticLinesBecomeManualOnTheLayerTheyShowed)
{
    auto line = listedLine();
    line->setType(dimenLine::kAutomatic);
    line->setLayerIndex(LayerID(kDefaultLayer));
    EXPECT_EQ(line->getLayerIndex(), LayerID(-2));
    line->makeAutoDimenManual();
    EXPECT_EQ(line->getType(), dimenLine::kManual);
    EXPECT_EQ(line->getLayerIndex(), LayerID(-2));

    line->setLayerIndex(LayerID(7));
    line->setType(dimenLine::kCenterline);
    line->makeAutoDimenManual();
    EXPECT_EQ(line->getType(), dimenLine::kCenterline);
}

TEST_F(dimenLineTest, PastingKeepsAnExistingReferenceAndReplacesAMissingOne)
{
    auto line = listedLine();
    DimensionDefaultValues* other = defaults.add();
    auto& info = dimension_test_support::untouchedArgument<PasteInfo>();
    auto& locations = dimension_test_support::untouchedArgument<LocPair2D3D>();
    line->setReferencedDimensionDefaultId(other->id);
    line->postPaste(info, locations, false, {});
    EXPECT_EQ(line->getReferencedDimensionDefaultId(), other->id);

    line->setReferencedDimensionDefaultId(std::make_shared<boost::uuids::uuid>());
    line->postPaste(info, locations, false, {});
    EXPECT_EQ(line->getReferencedDimensionDefaultId(), defaults.current->id);

    document.hasInfo = false;
    line->postPaste(info, locations, false, {});
    EXPECT_EQ(line->getReferencedDimensionDefaultId(), nullptr);
}

TEST_F(dimenLineTest, BlockingFlattensTheLineAndDropsItsDefaultsReference)
{
    auto line = listedLine();
    line->prepForBlockingInCadBlock(plan);
    EXPECT_EQ(line->getReferencedDimensionDefaultId(), nullptr);
    EXPECT_EQ(line->getLine().getLoc(1), Location3(100.0, 0.0, 0.0));
}

TEST_F(dimenLineTest, PlacingManagesTheLineAndListsItLast)
{
    auto earlier = listedLine();
    dimension_test_support::PlaceableLine line(pvector(location(1.0, 2.0), location(3.0, 4.0)));
    line.setType(dimenLine::kManual);
    line.placeInPlanImpl(plan, dimension_test_support::untouchedArgument<AssociatedData>(), nullptr);
    EXPECT_EQ(listed(), (std::vector<dimenLine*>{earlier.get(), &line}));
    EXPECT_TRUE(line.isManaged());
    EXPECT_EQ(line.getLine(), PVector3(Location3(1.0, 2.0, 0.0), Location3(3.0, 4.0, 0.0)));
    line.removeFromPlanList();
}

TEST_F(dimenLineTest, LayoutPagesAreCheckedAndViewerModeForbidsEditing)
{
    dimenLine line;
    line.setLayoutPage(-3, false);
    EXPECT_EQ(line.getLayoutPage(), 0);
    line.setLayoutPage(4, false);
    EXPECT_EQ(line.getLayoutPage(), 4);
    EXPECT_TRUE(line.canEdit());
    ApplicationStates::setViewerMode(true);
    EXPECT_FALSE(line.canEdit());
    ApplicationStates::setViewerMode(false);
}

} // namespace

namespace dimen_line_life_test {

using dimension_test_support::DefaultsTable;
using dimension_test_support::InfoDocument;
using dimension_test_support::markAt;
using model_test_support::TestPlan;

// The program's document, live while it exists, whose plan information keeps a defaults owner.
class ViewDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    using Info = owner_plan_info_test_support::OwnerPlanInfo;

    Document& getDocument() override { return *reinterpret_cast<Document*>(&tag); }
    genPlanInfo* getGenPlanInfo() const override { return const_cast<Info&>(info).info(); }
    std::shared_ptr<Document> shared() { return std::shared_ptr<Document>(&getDocument(), [](Document*) {}); }

    int tag = 0;
    defaults_test_support::TestDefaultsOwner owner{*this};
    Info info{&owner};
};

class AutomaticLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedLimit = dimenLine::fDimenLimit;
        std::shared_ptr<Document> shared = document.shared();
        view.setSharedDocumentPtr(shared);
    }
    void TearDown() override { dimenLine::fDimenLimit = savedLimit; }

    double savedLimit = 0.0;
    material_test_support::FakePlanInfoResolver resolver;
    ViewDocument document;
    TestPlan plan{document};
    DefaultsTable defaults;
    dimension_test_support::PlainView view;
};

TEST_F(AutomaticLineTest, TheAutomaticLineTakesTheAutomaticLayerAndStaysUnlisted)
{
    auto automatic = std::make_unique<AutomaticDimensionDefaults>();
    automatic->setRawLayerIndex(LayerID(40));
    document.owner.setDefaultObject(DefaultObjectType::AutomaticDimensions, automatic.release());
    defaults.current->locateSettings = 1U << DimensionDefaultValues::kSuppressWallWidthsBit;
    dimenLine::fDimenLimit = 12.0;

    dimenLine line(view, location(0, 0), location(0, 10), &plan);
    EXPECT_EQ(line.getType(), dimenLine::kAutomatic);
    EXPECT_EQ(line.getRawDimLayerIndex().getValue(), 40);
    EXPECT_EQ(line.getBasePlanPtr(), &plan);
    EXPECT_TRUE(plan.dimensions.empty());
    EXPECT_EQ(dimenLine::fDimenLimit, 0.0);
    EXPECT_TRUE(line.isManaged());
    EXPECT_EQ(line.getReferencedDimensionDefaultId(), defaults.current->id);
    EXPECT_DOUBLE_EQ(line.getDistToFixedMark(), 36.0);
    EXPECT_TRUE(line.getSuppressWallWidths());
    EXPECT_EQ(line.getViewParametricPVector(), pvector(location(0, 0), location(0, 10)));
    EXPECT_DOUBLE_EQ(line.getSideVector().getDX(), -1.0) << "the left of the line";
    EXPECT_DOUBLE_EQ(line.getSideVector().getDY(), 0.0);
}

TEST_F(AutomaticLineTest, WithoutAutomaticDefaultsTheBuiltInLayerIsTaken)
{
    dimenLine line(view, location(0, 0), location(10, 0), &plan);
    EXPECT_EQ(line.getRawDimLayerIndex().getValue(), AutomaticDimensionDefaults::kAutomaticDimensionLayer);
    EXPECT_FALSE(line.getSuppressWallWidths());
    EXPECT_THROW(dimenLine(view, location(0, 0), location(10, 0), nullptr), ArtException);
}

class dimenLineLifeTest : public ::testing::Test
{
protected:
    InfoDocument document;
    TestPlan plan{document};
    DefaultsTable defaults;
};

TEST_F(dimenLineLifeTest, AnUnlistedLineThatWasListedAnywayLeavesTheListWhenDestroyed)
{
    auto line = std::make_unique<dimenLine>();
    plan.addDimList(line.get(), 0);
    line->setType(dimenLine::kUnlisted);
    line->dMark = {markAt(0), markAt(10)};
    line->dMark[0].setMoving(true);
    line.reset();
    EXPECT_TRUE(plan.dimensions.empty()) << "no dangling entry";
}

class LineVisitor : public BaseVisitor, public Visitor<dimenLine>, public Visitor<const dimenLine>
{
public:
    void visit(dimenLine&) override { ++visits; }
    void visit(const dimenLine&) override { ++constVisits; }
    int visits = 0;
    int constVisits = 0;
};

class ObjectVisitor : public BaseVisitor, public Visitor<lobject>
{
public:
    void visit(lobject&) override { ++visits; }
    bool catchAll() override { return passOn; }
    int visits = 0;
    bool passOn = true;
};

TEST_F(dimenLineLifeTest, VisitorsSeeTheLineAsItsOwnKindOrAsAnObject)
{
    dimenLine line;
    LineVisitor own;
    EXPECT_TRUE(line.accept(own));
    EXPECT_TRUE(std::as_const(line).accept(own));
    EXPECT_EQ(own.visits, 1);
    EXPECT_EQ(own.constVisits, 1);
    ObjectVisitor general;
    EXPECT_TRUE(line.accept(general));
    EXPECT_EQ(general.visits, 1);
    general.passOn = false;
    EXPECT_FALSE(line.accept(general));
    EXPECT_EQ(general.visits, 1);
}

TEST_F(dimenLineLifeTest, AttachPointsAreTheMiddleAndTheEndsOfTheLine)
{
    dimenLine line(pvector(location(0, 0), location(10, 20)));
    std::vector<location> points;
    line.getAttachPoints(points, true);
    EXPECT_EQ(points, (std::vector<location>{location(5, 10), location(0, 0), location(10, 20)}));
}

TEST_F(dimenLineLifeTest, TheMarksReferencesFollowTheLineIntoAndOutOfItsDocument)
{
    model_test_support::TestDocument elsewhere;
    dimenLine line;
    line.dMark = {markAt(0), markAt(10), markAt(20)};
    line.dMark[2].setManager(elsewhere);
    line.setManager(document);
    EXPECT_TRUE(line.isManaged());
    EXPECT_EQ(&line.dMark[0].getMarkedID().getManager(), &document);
    EXPECT_EQ(&line.dMark[2].getMarkedID().getManager(), &elsewhere) << "resolved elsewhere already";
    line.unManage();
    EXPECT_FALSE(line.isManaged());
    EXPECT_FALSE(line.dMark[0].getMarkedID().isManaged());
    EXPECT_TRUE(line.dMark[2].getMarkedID().isManaged());
}

} // namespace dimen_line_life_test
