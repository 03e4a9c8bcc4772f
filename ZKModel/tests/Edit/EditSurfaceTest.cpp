// The edit-surface factory and conversions between device points, edit surfaces and model points.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Edit/SurfaceTransform.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"

namespace edit_surface_test {

// A plan view drawing one plan unit as ten device units.
devTrans tenToOne()
{
    return devTrans(100.0, 100.0, 10.0, 10.0);
}

TEST(SurfaceTransform, PlanViewScalesDistancesByItsScale)
{
    const devTrans view = tenToOne();
    const Surface floor;
    const SurfaceTransform transform(view, floor);
    EXPECT_NEAR(transform.getDeviceUnitsPerLogicalUnit(location(3, 4)), 10.0, 1e-9);
    EXPECT_NEAR(transform.getDeviceUnitsPerLogicalUnit(location(-30, 7)), 10.0, 1e-9);

    editingData& data = editingData::getEditData();
    const std::int32_t keptSnap = data.snapDistance;
    data.snapDistance = 5;
    EXPECT_NEAR(transform.getLogicalSnapDistance(location(1, 1)), 0.5, 1e-9);
    data.snapDistance = keptSnap;

    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefBumpDistance, "Bump Distance", std::any(150L)));
    EXPECT_NEAR(transform.getLogicalBumpThroughDistance(location(1, 1)), 15.0, 1e-9);
}

TEST(SurfaceTransform, DevicePointsAndSurfacePointsConvertBothWays)
{
    const devTrans view = tenToOne();
    const Surface floor;
    const SurfaceTransform transform(view, floor);
    const location device = transform.toDevice(location(3, 4));
    bool ok = false;
    const location back = transform.toLogical(device, ok);
    EXPECT_TRUE(ok);
    EXPECT_LT(back.DistToLoc(location(3, 4)), 1e-9);

    ok = false;
    const location fromModel = transform.toParametric(Location3(2, 5, 0), ok);
    EXPECT_TRUE(ok);
    EXPECT_LT(fromModel.DistToLoc(location(2, 5)), 1e-9);
}

TEST(SurfaceTransform, RayMissingAVerticalSurface)
{
    const devTrans view = tenToOne();
    const Surface wall = Surface::makePlane(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    const SurfaceTransform transform(view, wall);
    bool ok = true;
    transform.toLogical(location(30, 40), ok);
    EXPECT_FALSE(ok);
}

TEST(SurfaceTransform, GrazingSurfaceAveragesItsTwoUnitSteps)
{
    const devTrans view = tenToOne();
    const double tilt = std::numbers::pi / 3.0;
    const Surface slope =
        Surface::makePlane(Location3(0, 0, 0), Vector3(0, -std::sin(tilt), std::cos(tilt)), Vector3(1, 0, 0));
    const SurfaceTransform transform(view, slope);
    EXPECT_NEAR(transform.getDeviceUnitsPerLogicalUnit(location(1, 2)), (10.0 + 5.0) / 2.0, 1e-9);
}

class FixedSurfaceFactory : public MakeEditSurfaceFactory
{
public:
    explicit FixedSurfaceFactory(Surface surface) : mSurface(std::move(surface)) { setFactory(this); }
    ~FixedSurfaceFactory() override { setFactory(nullptr); }

    const lobject* askedFor = nullptr;

protected:
    Surface makeSurface(const lobject& object, std::shared_ptr<EditSurfaceData>) override
    {
        askedFor = &object;
        return mSurface;
    }

private:
    Surface mSurface;
};

TEST(MakeEditSurfaceFactory, InstalledFactoryMakesTheSurface)
{
    const polyLine object;
    const Surface wall = Surface::makePlane(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    {
        FixedSurfaceFactory factory(wall);
        const Surface made = MakeEditSurface(object, nullptr);
        EXPECT_EQ(factory.askedFor, &object);
        EXPECT_NEAR(made.fromParametric(location(0, 0)).getX(), 0.0, 1e-12);
        EXPECT_NEAR(made.fromParametric(location(2, 0)).getY(), 2.0, 1e-12);
    }
    EXPECT_THROW(MakeEditSurface(object, nullptr), NoEditSurfaceFactory);
}

TEST(MakeEditSurfaceFactory, WithoutPlanTheDefaultSurface)
{
    const Surface made = MakeEditSurfaceFactory::makeBasePlanEditSurface(nullptr);
    const Location3 p = made.fromParametric(location(3, 4));
    EXPECT_DOUBLE_EQ(p.getX(), 3.0);
    EXPECT_DOUBLE_EQ(p.getY(), 4.0);
    EXPECT_DOUBLE_EQ(p.getZ(), 0.0);
}

} // namespace edit_surface_test
