// Finding objects: which hits a search keeps, in which order, how it hands them out, which objects it never
// measures, and the object predicates.

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/FindObjectKind.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace find_info_test {

using model_test_support::FakeLayers;
using model_test_support::TestDocument;
using model_test_support::TestObject;
using model_test_support::TestPlan;

constexpr double kTolerance = 2.0;

// An object at a fixed distance from every search location; it counts how often it is measured.
class MeasuredObject : public TestObject
{
public:
    explicit MeasuredObject(double at = 1.0, std::int16_t type = 500) : TestObject(type), distance(at) {}

    void findObject(const FindInfoParameters&, FindInfoResult& result) const override
    {
        ++probes;
        result.mDistance = distance;
        result.mPart = 2;
        if (reportAs != nullptr)
            result.mObject = reportAs;
    }

    double distance;
    lobject* reportAs = nullptr;
    mutable int probes = 0;
};

// A plan that keeps one object out of every search.
class FilteringPlan : public TestPlan
{
public:
    using TestPlan::TestPlan;
    bool acceptsObjectInSearch(const lobject& object) const override { return &object != refused; }
    const lobject* refused = nullptr;
};

class FindInfoTest : public ::testing::Test
{
protected:
    FindInfoTest() { search.mPlan = &plan; }

    std::vector<std::pair<const lobject*, double>> kept() const
    {
        std::vector<std::pair<const lobject*, double>> out;
        for (const FindInfoResult& hit : *search.mResults)
            out.emplace_back(hit.mObject, hit.mDistance);
        return out;
    }

    FakeLayers layers;
    TestDocument document;
    FilteringPlan plan{document};
    FindInfoParameters search{kTolerance};
};

TEST_F(FindInfoTest, NewSearchStartsEmptyOnTheDefaultSurface)
{
    EXPECT_EQ(search.mEditSurface, EditSurfaceDefault);
    EXPECT_EQ(search.mRejectMargin, std::numeric_limits<double>::max());
    EXPECT_EQ(search.mMaxResults, std::numeric_limits<std::uint32_t>::max());
    EXPECT_FALSE(search.mTrivialReject);
    EXPECT_FALSE(search.mHit3D.has_value());
    EXPECT_TRUE(search.mResults->empty());

    const FindInfoResult result(nullptr);
    EXPECT_EQ(result.mDistance, std::numeric_limits<double>::max());
    EXPECT_EQ(result.mPart, 0);
    EXPECT_EQ(result.mItemIndex, 4294967295u);
    EXPECT_EQ(result.mEditSurface, EditSurfaceDefault);
}

TEST_F(FindInfoTest, HitAtThePickToleranceIsKeptAndOneAHairFartherIsNot)
{
    struct Case
    {
        double distance;
        bool kept;
    };
    const double hair = std::nextafter(kTolerance, 10.0);
    for (const Case& c : {Case{kTolerance, true}, Case{-kTolerance, true}, Case{hair, false}, Case{-hair, false}}) {
        FindInfoParameters fresh(kTolerance);
        MeasuredObject object(c.distance);
        fresh(object);
        EXPECT_EQ(fresh.mResults->size(), c.kept ? 1u : 0u) << c.distance;
    }
}

TEST_F(FindInfoTest, Find3DKeepsAnyDistanceInPlaceOfTheMeasuredOne)
{
    MeasuredObject object(1.0);
    search.find3D(object, 1.0e6);
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept()[0].second, 1.0e6);
}

TEST_F(FindInfoTest, MeasuringAnObjectAgainKeepsOneEntryWithTheNearerDistanceInItsSortedPlace)
{
    MeasuredObject a(0.5), b(1.0), c(1.5);
    search(a);
    search(b);
    search(c);

    c.distance = 0.25; // nearer: moves to the front
    search(c);
    EXPECT_EQ(kept(), (std::vector<std::pair<const lobject*, double>>{{&c, 0.25}, {&a, 0.5}, {&b, 1.0}}));

    a.distance = 1.9; // farther: nothing changes
    search(a);
    b.distance = -1.0; // the same absolute distance at its own place: nothing changes
    search(b);
    EXPECT_EQ(kept(), (std::vector<std::pair<const lobject*, double>>{{&c, 0.25}, {&a, 0.5}, {&b, 1.0}}));

    b.distance = 0.75; // nearer, still behind a
    search(b);
    EXPECT_EQ(kept(), (std::vector<std::pair<const lobject*, double>>{{&c, 0.25}, {&a, 0.5}, {&b, 0.75}}));
}

TEST_F(FindInfoTest, HitsOfEqualDistanceComeOutLastKeptFirst)
{
    MeasuredObject first(1.0), second(-1.0);
    search(first);
    search(second);
    EXPECT_EQ(kept(), (std::vector<std::pair<const lobject*, double>>{{&second, -1.0}, {&first, 1.0}}));
}

TEST_F(FindInfoTest, MaxResultsOneKeepsOnlyTheNearest)
{
    search.mMaxResults = 1;
    MeasuredObject far(1.5), nearest(0.5), middle(1.0);
    search(far);
    search(nearest);
    search(middle);
    EXPECT_EQ(kept(), (std::vector<std::pair<const lobject*, double>>{{&nearest, 0.5}}));
}

TEST_F(FindInfoTest, NextObjectHandsOutTheNearestFirstThenNothing)
{
    MeasuredObject a(1.0), b(0.5);
    search(a);
    search(b);
    FindInfoResult result;
    search.nextObject(result);
    EXPECT_EQ(result.mObject, &b);
    EXPECT_EQ(result.mPart, 2);
    search.nextObject(result);
    EXPECT_EQ(result.mObject, &a);
    search.nextObject(result);
    EXPECT_EQ(result.mObject, nullptr);
    EXPECT_EQ(result.mDistance, std::numeric_limits<double>::max());
    EXPECT_EQ(result.mPart, 3);
}

TEST_F(FindInfoTest, CopiesOfTheSearchFillOneResultList)
{
    MeasuredObject a(1.0), b(0.5);
    plan.objects = {&a, &b};
    plan.findPlanObject(search);
    EXPECT_EQ(kept(), (std::vector<std::pair<const lobject*, double>>{{&b, 0.5}, {&a, 1.0}}));
}

TEST_F(FindInfoTest, PriorityDistanceStepsRepresentableDoublesTowardZero)
{
    EXPECT_EQ(search.getPriorityCloseDistance(0), kTolerance);
    const double three = std::nextafter(std::nextafter(std::nextafter(kTolerance, 0.0), 0.0), 0.0);
    EXPECT_EQ(search.getPriorityCloseDistance(3), three);
    EXPECT_EQ(FindInfoParameters::computeCloserInsideDistance(1.0),
              1.0 - 100000.0 * std::numeric_limits<double>::epsilon());
}

TEST_F(FindInfoTest, ExcludedObjectsAreNeverMeasured)
{
    MeasuredObject listed(0.1), filtered(0.1), refusedByPlan(0.1), measured(0.1);
    const std::vector<lobject*> excluded{&listed};
    search.mExcluded = &excluded;
    search.mFilter = [&filtered](const lobject& object) { return &object != &filtered; };
    plan.refused = &refusedByPlan;
    for (MeasuredObject* object : {&listed, &filtered, &refusedByPlan, &measured})
        search(*object);
    EXPECT_EQ(listed.probes + filtered.probes + refusedByPlan.probes, 0);
    EXPECT_EQ(measured.probes, 1);
    EXPECT_EQ(kept().size(), 1u);
}

TEST_F(FindInfoTest, ReportedChildThatTheFilterRefusesIsDropped)
{
    MeasuredObject child(0.1, 25), parent(0.1);
    parent.reportAs = &child;
    search.mFilter = [](const lobject& object) { return object.which() != 25; };
    search(parent);
    EXPECT_TRUE(search.mResults->empty());
}

TEST_F(FindInfoTest, HiddenAndLockedObjectsAreDroppedUnlessAskedFor)
{
    struct Case
    {
        bool displayed;
        bool locked;
        bool findHidden;
        bool findLocked;
        bool kept;
    };
    const Case cases[] = {
        {true, false, false, false, true},  {false, false, false, false, false}, {false, false, true, false, true},
        {true, true, false, false, false},  {true, true, false, true, true},     {false, true, true, true, true},
    };
    for (const Case& c : cases) {
        layers[7].displayed = c.displayed;
        layers[7].locked = c.locked;
        FindInfoParameters fresh(kTolerance);
        fresh.mPlan = &plan;
        fresh.mFindHidden = c.findHidden;
        fresh.mFindLocked = c.findLocked;
        MeasuredObject object(0.5);
        object.rawLayer = 7;
        fresh(object);
        EXPECT_EQ(fresh.mResults->size(), c.kept ? 1u : 0u)
            << c.displayed << c.locked << c.findHidden << c.findLocked;
    }
}

TEST(FindInfoPredicates, ObjectKindsAreRecognised)
{
    TestObject text(25), callout(26);
    Line plain, bearing, joist, gable;
    bearing.setFlagA(CADObject::kBearingLine, true);
    joist.setFlagA(CADObject::kJoistDirectionLine, true);
    gable.setFlagA(CADObject::kGableRoofLine, true);

    struct Case
    {
        std::string name;
        const lobject* object;
        bool text, generic, bearing, joist, gable;
    };
    const Case cases[] = {
        {"text", &text, true, false, false, false, false},
        {"callout", &callout, false, false, false, false, false},
        {"line", &plain, false, true, false, false, false},
        {"bearing", &bearing, false, true, true, false, false},
        {"joist", &joist, false, true, false, true, false},
        {"gable", &gable, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTextObject()(*c.object), c.text) << c.name;
        EXPECT_EQ(IsGenericCad()(*c.object), c.generic) << c.name;
        EXPECT_EQ(IsBearingLine()(*c.object), c.bearing) << c.name;
        EXPECT_EQ(IsJoistDirectionLine()(*c.object), c.joist) << c.name;
        EXPECT_EQ(IsGableLine()(*c.object), c.gable) << c.name;
        EXPECT_FALSE(IsArrowObject()(*c.object)) << c.name;
    }
}

// Stand-ins for the kinds of objects the predicates recognise through their kind answers.
struct Kinds
{
    bool textBox = false, rootText = false, roof = false, skylight = false, opening = false, fireplace = false,
         hatch = false, bumpOut = false, window = false, planSetting = false, terrain = false;
    std::uint32_t featureFlags = 0;
};

template <class Base>
class KindedObject : public Base, public FindObjectKind
{
public:
    explicit KindedObject(const Kinds& kinds) : k(kinds) {}
    bool isTextBox() const override { return k.textBox; }
    bool isRootTextObject() const override { return k.rootText; }
    bool isRoof() const override { return k.roof; }
    bool isSkyLight() const override { return k.skylight; }
    bool isOpening() const override { return k.opening; }
    bool isFirePlace() const override { return k.fireplace; }
    bool isHatch() const override { return k.hatch; }
    bool isBumpOutWindow() const override { return k.bumpOut; }
    bool isWindow() const override { return k.window; }
    bool getPlanSetting() const override { return k.planSetting; }
    bool isTerrainFeature() const override { return k.terrain; }
    std::uint32_t getFeatureFlags() const override { return k.featureFlags; }

private:
    Kinds k;
};

using KindedModelObject = KindedObject<TestObject>;

TEST(FindInfoPredicates, KindsFromOtherLibrariesAreRecognisedThroughTheirAnswers)
{
    auto with = [](auto change) {
        Kinds kinds;
        change(kinds);
        return kinds;
    };
    const KindedModelObject textBox(with([](Kinds& k) { k.textBox = true; }));
    const KindedModelObject skylight(with([](Kinds& k) { k.roof = k.skylight = true; }));
    const KindedModelObject plainRoof(with([](Kinds& k) { k.roof = true; }));
    const KindedModelObject skylightFlagOnly(with([](Kinds& k) { k.skylight = true; }));
    const KindedModelObject door(with([](Kinds& k) { k.opening = true; }));
    const KindedModelObject fireplace(with([](Kinds& k) { k.opening = k.fireplace = true; }));
    const KindedModelObject hatch(with([](Kinds& k) { k.opening = k.hatch = true; }));
    const KindedModelObject bumpOut(with([](Kinds& k) { k.bumpOut = true; }));
    const KindedModelObject windowOn(with([](Kinds& k) { k.window = k.planSetting = true; }));
    const KindedModelObject windowOff(with([](Kinds& k) { k.window = true; }));
    const KindedModelObject hole(with([](Kinds& k) { k.terrain = true; k.featureFlags = 2 | 8; }));
    const KindedModelObject bump(with([](Kinds& k) { k.terrain = true; k.featureFlags = 1 | 4; }));
    const TestObject unrelated(500);

    struct Case
    {
        std::string name;
        const lobject* object;
        bool text, skylight, pureOpening, selectableWhenOn, selectableWhenOff, terrainHole;
    };
    const Case cases[] = {
        {"text box", &textBox, true, false, false, false, false, false},
        {"roof with skylight", &skylight, false, true, false, false, false, false},
        {"roof", &plainRoof, false, false, false, false, false, false},
        {"skylight flag of no roof", &skylightFlagOnly, false, false, false, false, false, false},
        {"door", &door, false, false, true, false, false, false},
        {"fireplace", &fireplace, false, false, false, false, false, false},
        {"hatch", &hatch, false, false, false, false, false, false},
        {"bump-out window", &bumpOut, false, false, false, true, true, false},
        {"window made with the setting on", &windowOn, false, false, false, true, false, false},
        {"window made with the setting off", &windowOff, false, false, false, false, true, false},
        {"terrain hole", &hole, false, false, false, false, false, true},
        {"terrain feature without the hole bit", &bump, false, false, false, false, false, false},
        {"object of no such kind", &unrelated, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTextObject()(*c.object), c.text) << c.name;
        EXPECT_EQ(IsSkyLight()(*c.object), c.skylight) << c.name;
        EXPECT_EQ(IsPureOpening()(*c.object), c.pureOpening) << c.name;
        EXPECT_EQ(IsSelectableWindowObject(true)(*c.object), c.selectableWhenOn) << c.name;
        EXPECT_EQ(IsSelectableWindowObject(false)(*c.object), c.selectableWhenOff) << c.name;
        EXPECT_EQ(IsTerrainHole()(*c.object), c.terrainHole) << c.name;
    }
}

TEST(FindInfoPredicates, RoofsAndRootTextAreNoGenericCad)
{
    Kinds roof, rootText, other;
    roof.roof = true;
    rootText.rootText = true;
    const KindedObject<Line> roofOutline(roof), rootTextObject(rootText), kindedLine(other);
    EXPECT_FALSE(IsGenericCad()(roofOutline));
    EXPECT_FALSE(IsGenericCad()(rootTextObject));
    EXPECT_TRUE(IsGenericCad()(kindedLine));
}

} // namespace find_info_test
