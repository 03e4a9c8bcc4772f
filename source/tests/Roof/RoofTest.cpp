// Roof planes as objects: defaults, kinds and their names and layers, copies, soffit planes, moldings,
// surfaces and the plan's status.

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/Shape/Surface.h"
#include "source/Roof/Roof.h"
#include "source/Wall/Wall.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/RoofTestSupport.h"

namespace roof_test {

// A molding that is nothing but a plan object.
class TestMolding : public moldingObject
{
public:
    explicit TestMolding(int tag) : mTag(tag) {}
    TestMolding* makeCopy() const override { return new TestMolding(*this); }
    std::int16_t which() const override { return 500; }
    LayerID getRawLayerIndex() const override { return 0; }
    void setRawLayerIndex(LayerID) override {}
    int mTag;
};

using roof_test_support::layerKinds;

// A hole chained under the plane.
Roof* addHole(Roof& plane)
{
    auto* hole = new Roof();
    plane.setContained(hole);
    hole->setContainer(plane);
    return hole;
}

TEST(RoofTest, ADefaultPlaneHasTheDefaultsOfARoofPlane)
{
    Roof plane;
    EXPECT_EQ(50, plane.which());
    EXPECT_EQ(Roof::kRoofPlaneName, plane.getObjectNameIndex());
    EXPECT_EQ("Roof Plane", StringUtils::programStringTable()->find(6050).value_or(""));
    EXPECT_EQ((std::vector<RoofLayer::Kind>{RoofLayer::SURFACE, RoofLayer::SHEATHING, RoofLayer::STRUCTURE}),
              layerKinds(plane));
    for (std::size_t i = 0; i < plane.getLayers().size(); ++i) {
        EXPECT_EQ(&plane, plane.getLayers()[i].getRoof());
        EXPECT_EQ(static_cast<std::int32_t>(i), plane.getLayers()[i].getLayerIndex());
    }
    EXPECT_EQ(&plane, plane.getSoffit().getRoof());
    EXPECT_EQ(&plane, plane.getFascia().getRoof());
    EXPECT_DOUBLE_EQ(0.375 * sm_in, plane.getSoffitThickness());
    for (std::int16_t material : plane.mMaterials)
        EXPECT_EQ(Roof::kNoMaterial, material);
    EXPECT_EQ(Vector3(1.0, 0.0, 0.0), plane.mNormal);
    EXPECT_EQ(4 * sm_inch, plane.mSkylightFrameHeight);
    EXPECT_EQ(2 * sm_inch, plane.mSkylightFrameWidth);
    EXPECT_EQ(-1, plane.mFloorNumber);
    EXPECT_EQ(Roof::kHoleNotInCeiling, plane.mCeilingHoleKind);
    EXPECT_TRUE(plane.mCeilingFromRooms && plane.mHasFascia && plane.mHasSoffit && plane.mBuildTrim);
    EXPECT_TRUE(plane.isClosed());
    EXPECT_EQ(pvector(location(0.0, 0.0), vector(1.0, 0.0, 1.0)), plane.getBaselineLine().getPvector());
    EXPECT_EQ(&plane, dynamic_cast<Roof*>(plane.getBaselineLine().getOwner()));
    EXPECT_EQ(LayerID(10), plane.getLayerIndex());
}

TEST(RoofTest, FramingSizesFollowTheUnitMode)
{
    struct Case
    {
        bool metric;
        std::vector<double> sizes; // rafter, ridge, lookout, sub-fascia, header (width, depth), fascia heights
    };
    const Case cases[] = {
        {false, {1.5, 5.5, 1.5, 7.25, 3.5, 1.5, 1.5, 5.5, 1.5, 5.5, 7.25, 7.25}},
        {true, {3.8, 14.0, 3.8, 18.4, 8.9, 3.8, 3.8, 14.0, 3.8, 14.0, 18.4, 18.4}},
    };
    for (const Case& c : cases) {
        Units::UnitModeKeeper keeper;
        Units::changeUnits(c.metric);
        const double unit = c.metric ? 1.0 : sm_in;
        Roof plane;
        const std::vector<double> sizes = {plane.mRafterWidth,   plane.mRafterDepth,    plane.mRidgeWidth,
                                           plane.mRidgeDepth,    plane.mLookoutWidth,   plane.mLookoutDepth,
                                           plane.mSubFasciaWidth, plane.mSubFasciaDepth, plane.mHeaderWidth,
                                           plane.mHeaderDepth,   plane.mGableFasciaHeight, plane.mEaveFasciaHeight};
        for (std::size_t i = 0; i < sizes.size(); ++i)
            EXPECT_DOUBLE_EQ(c.sizes[i] * unit, sizes[i]) << c.metric << " size " << i;
        EXPECT_DOUBLE_EQ(0.75 * sm_in, plane.mGableFasciaThickness);
        EXPECT_DOUBLE_EQ(0.75 * sm_in, plane.mEaveFasciaThickness);
        EXPECT_EQ(plane.mRafterWidth, plane.mBlockingWidth);
        EXPECT_EQ(plane.mRafterDepth, plane.mBlockingDepth);
    }
}

// The kinds in the order their flags are tested, with their names, default layers and layer stacks.
TEST(RoofTest, EachKindHasItsNameLayerAndLayers)
{
    struct Case
    {
        const char* kind;
        void (*make)(Roof&);
        bool hole;
        short name;
        std::int32_t layer;
        std::vector<RoofLayer::Kind> layers;
    };
    using K = RoofLayer::Kind;
    const std::vector<K> twoLayers{K::STRUCTURE, K::CEILING};
    const std::vector<K> threeLayers{K::SURFACE, K::SHEATHING, K::STRUCTURE};
    const Case cases[] = {
        {"soffit", [](Roof& r) { r.mIsSoffit = true; r.mIsCeilingPlane = true; }, false, 6300, 11, twoLayers},
        // the name and layer take the ceiling plane, the layer stack the truss base
        {"ceiling", [](Roof& r) { r.mIsCeilingPlane = true; r.mIsTrussBase = true; }, false, 6302, 11, {}},
        {"plain ceiling", [](Roof& r) { r.mIsCeilingPlane = true; }, false, 6302, 11, twoLayers},
        {"ceiling hole", [](Roof& r) { r.mIsCeilingPlane = true; }, true, 6303, 11, twoLayers},
        {"truss base", [](Roof& r) { r.mIsTrussBase = true; r.mIsSkylight = true; }, false, 6304, 12, {}},
        {"skylight", [](Roof& r) { r.mIsSkylight = true; }, true, 6307, 13, twoLayers},
        {"roof plane", [](Roof&) {}, false, 6050, 10, threeLayers},
        {"roof hole", [](Roof&) {}, true, 6308, 13, twoLayers},
        {"plain soffit", [](Roof& r) { r.mIsSoffit = true; }, false, 6300, 14, threeLayers},
    };
    for (const Case& c : cases) {
        Roof outer;
        Roof* plane = c.hole ? addHole(outer) : &outer;
        c.make(*plane);
        plane->resetLayers();
        EXPECT_EQ(c.name, plane->getObjectNameIndex()) << c.kind;
        EXPECT_EQ(LayerID(c.layer), plane->getDefaultLayerIndex()) << c.kind;
        EXPECT_EQ(c.layers, layerKinds(*plane)) << c.kind;
        EXPECT_TRUE(StringUtils::programStringTable()->find(static_cast<std::uint32_t>(c.name)).has_value())
            << c.kind;
    }
}

TEST(RoofTest, SearchesAndNamedValuesSeeARoof)
{
    Roof plane;
    const auto* kind = dynamic_cast<const FindObjectKind*>(&plane);
    ASSERT_NE(nullptr, kind);
    EXPECT_TRUE(kind->isRoof());
    EXPECT_FALSE(kind->isSkyLight());
    plane.mIsSkylight = true;
    EXPECT_TRUE(kind->isSkyLight());
    const Roof& shown = plane;
    EXPECT_TRUE(shown.getNVP("area", false).has_value());
    EXPECT_TRUE(shown.getNVP("num_lines", false).has_value());
    EXPECT_FALSE(shown.getNVP("thickness", false).has_value());
    EXPECT_FALSE(shown.getNVP("volume", false).has_value());
}

TEST(RoofTest, ASoffitPlaneIsPersistentOnlyWhileItsPrimaryWritesIt)
{
    Roof plane;
    EXPECT_TRUE(plane.isPersistent());
    plane.mIsSoffit = true;
    EXPECT_FALSE(plane.isPersistent());
    plane.mWritingAsSoffit = true;
    EXPECT_TRUE(plane.isPersistent());
}

TEST(RoofTest, DestroyingASoffitPlaneClosesUpItsPrimarysList)
{
    Roof primary;
    std::vector<Roof*> soffits;
    for (int i = 0; i < 3; ++i) {
        soffits.push_back(new Roof());
        ASSERT_TRUE(primary.addSoffitPlane(soffits.back()));
        EXPECT_EQ(&primary, soffits.back()->getOwnerPlane());
    }
    delete soffits[1];
    EXPECT_EQ(soffits[0], primary.getSoffitPlane(0));
    EXPECT_EQ(soffits[2], primary.getSoffitPlane(1));
    EXPECT_EQ(nullptr, primary.getSoffitPlane(2));
    EXPECT_EQ(nullptr, primary.getSoffitPlane(3));
    Roof refused;
    EXPECT_FALSE(soffits[0]->addSoffitPlane(&refused)) << "a soffit plane owns no soffit planes";
    EXPECT_EQ(nullptr, refused.getOwnerPlane());
}

TEST(RoofTest, APrimaryPlaneDeletesItsSoffitPlanes)
{
    auto primary = std::make_unique<Roof>();
    auto* soffit = new Roof();
    primary->addSoffitPlane(soffit);
    model_test_support::ShownMessages shown;
    primary.reset();
    EXPECT_TRUE(shown.all().empty());
}

TEST(RoofTest, ACopyHasNoSoffitPlanesButItsOwnPartsAndHoles)
{
    Roof source;
    source.addSoffitPlane(new Roof());
    source.mPitchDegrees = 30.0;
    source.mRafterDepth = 9.25;
    source.mIsRoofReturn = true;
    source.mPendingRebuild = true;
    source.mLegacyOuterMark = true;
    addHole(source)->mIsSkylight = true;

    struct Case
    {
        std::unique_ptr<Roof> copy;
        bool withHoles;
    };
    Case cases[] = {{std::unique_ptr<Roof>(source.makeCopy()), true},
                    {std::unique_ptr<Roof>(source.makeCopyNoLines()), false}};
    for (Case& c : cases) {
        Roof& copy = *c.copy;
        EXPECT_EQ(nullptr, copy.getSoffitPlane(0));
        EXPECT_EQ(30.0, copy.mPitchDegrees);
        EXPECT_EQ(9.25, copy.mRafterDepth);
        EXPECT_TRUE(copy.mIsRoofReturn);
        EXPECT_TRUE(copy.mLegacyOuterMark);
        EXPECT_FALSE(copy.mPendingRebuild);
        EXPECT_EQ(&copy, copy.getSoffit().getRoof());
        EXPECT_EQ(&copy, copy.getLayers()[2].getRoof());
        EXPECT_EQ(&copy, dynamic_cast<Roof*>(copy.getBaselineLine().getOwner()));
        const std::vector<Roof*> holes = copy.getHolePlanes();
        ASSERT_EQ(c.withHoles ? 1U : 0U, holes.size());
        if (c.withHoles) {
            EXPECT_TRUE(holes[0]->mIsSkylight);
            EXPECT_EQ(&copy, holes[0]->getContainer());
        }
    }
}

TEST(RoofTest, CopyingPlaneDataKeepsWhatBelongsToTheTarget)
{
    Roof source;
    source.mBaselineHeight = 108.0;
    source.mIsCeilingPlane = true;
    source.mMaterials[2] = 17;
    source.mHasFascia = false;
    source.mHeaderDepth = 11.25;
    source.resetLayers();
    Roof target;
    auto* soffit = new Roof();
    target.addSoffitPlane(soffit);
    Wall wall;
    target.addSupportWall(wall);
    target.addSupportWall(wall);
    EXPECT_EQ(1U, target.getSupportWalls().size());
    target.copyPlaneData(source);
    EXPECT_EQ(108.0, target.mBaselineHeight);
    EXPECT_TRUE(target.mIsCeilingPlane);
    EXPECT_EQ(17, target.mMaterials[2]);
    EXPECT_FALSE(target.mHasFascia);
    EXPECT_EQ(11.25, target.mHeaderDepth);
    EXPECT_EQ((std::vector<RoofLayer::Kind>{RoofLayer::STRUCTURE, RoofLayer::CEILING}), layerKinds(target));
    EXPECT_EQ(&target, target.getLayers()[0].getRoof());
    EXPECT_EQ(soffit, target.getSoffitPlane(0));
    EXPECT_EQ(1U, target.getSupportWalls().size());
}

// A surface handed out stays usable after the cache has been emptied, even while another thread empties it.
TEST(RoofTest, SurfacesOutliveTheInvalidationOfTheCache)
{
    Roof plane;
    plane.getBaselineLine().setPvector(pvector(location(0.0, 0.0), location(120.0, 0.0)));
    plane.mBaselineHeight = 96.0;
    plane.mPitchDegrees = 30.0;
    plane.updatePlane();
    const Roof::SurfacePtr held = plane.getSurface(STRUCTURE_SURFACE);
    std::thread invalidating([&plane] {
        for (int i = 0; i < 200; ++i)
            plane.invalidateSurfaces();
    });
    for (int i = 0; i < 200; ++i)
        EXPECT_NEAR(plane.planeHeightAt(location(30.0, -24.0), STRUCTURE_SURFACE),
                    plane.surfaceHeightAt(location(30.0, -24.0), STRUCTURE_SURFACE), 1e-9);
    invalidating.join();
    EXPECT_NEAR(plane.planeHeightAt(location(60.0, -10.0), STRUCTURE_SURFACE),
                held->fromParametric(location(60.0, -10.0)).getZ(), 1e-9);
    EXPECT_NE(held, plane.getSurface(STRUCTURE_SURFACE));
    EXPECT_EQ(plane.getSurface(9), plane.getSurface(STRUCTURE_SURFACE));
}

class RoofDocumentTest : public document_test_support::DocumentTest
{
};

TEST_F(RoofDocumentTest, InvalidationTellsTheDocumentToRebuildItsRoofs)
{
    std::shared_ptr<Document> document = documentWithInfo();
    document->setStatusBit0();
    document->setStatusBit1();
    Roof plane;
    plane.setManager(*document);
    plane.mPendingRebuild = true;
    plane.invalidateObject();
    EXPECT_TRUE(document->isGenInfoStatusBit0Clear());
    EXPECT_TRUE(document->isStatusBit1Clear());
    EXPECT_FALSE(plane.mPendingRebuild);
    plane.unManage();

    Roof alone;
    alone.mPendingRebuild = true;
    alone.invalidateObject();
    EXPECT_FALSE(alone.mPendingRebuild);
}

TEST(RoofTest, SettingsCopyTheMoldingsAndLayersButNotThePlane)
{
    Roof source;
    source.mIsTrussBase = true;
    source.resetLayers();
    source.mSquareSides = true;
    source.mSoffitOptionCount = 24;
    source.mPitchDegrees = 45.0;
    Roof target;
    target.copySettings(source);
    EXPECT_TRUE(target.mSquareSides);
    EXPECT_EQ(24, target.mSoffitOptionCount);
    EXPECT_EQ(0.0, target.mPitchDegrees);
    EXPECT_FALSE(target.mIsTrussBase);
    EXPECT_TRUE(target.getLayers().empty());
    target.copySettings(target);
    EXPECT_TRUE(target.getLayers().empty());
}

TEST(RoofTest, MoldingListsAreCopiedSlotBySlot)
{
    Roof::MoldingList moldings;
    moldings.setAt(0, new TestMolding(1));
    moldings.setAt(2, new TestMolding(3));
    Roof plane;
    plane.copyMoldings(moldings);
    plane.copyBaseMoldings(moldings);
    for (const Roof::MoldingList* list : {&plane.getMoldings(), &plane.getBaseMoldings()}) {
        ASSERT_EQ(3, list->getCount());
        EXPECT_NE(moldings.getAt(0), list->getAt(0));
        EXPECT_EQ(1, dynamic_cast<TestMolding*>(list->getAt(0))->mTag);
        EXPECT_EQ(nullptr, list->getAt(1));
        EXPECT_EQ(3, dynamic_cast<TestMolding*>(list->getAt(2))->mTag);
    }
    const moldingObject* const kept = plane.getMoldings().getAt(0);
    plane.copyMoldings(plane.getMoldings());
    EXPECT_EQ(kept, plane.getMoldings().getAt(0)) << "a plane's own list is left as it is";

    const std::unique_ptr<Roof> copy(plane.makeCopy());
    EXPECT_EQ(3, copy->getBaseMoldings().getCount());
    EXPECT_NE(plane.getBaseMoldings().getAt(2), copy->getBaseMoldings().getAt(2));
    plane.clearBaseMoldings();
    EXPECT_EQ(0, plane.getBaseMoldings().getCount());
    moldings.deleteAll();
}

} // namespace roof_test
