// The thickened slab: the slab over the whole outline, and a rim band of the footing width down to the footing.
#include <gtest/gtest.h>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/Shape/Surface.h"
#include "source/Shape/ThickenedSlabSolid.h"
#include "source/tests/support/PlatformTestSupport.h"

namespace thickened_slab_solid_test {

Surface planeAt(double z)
{
    return Surface::makePlane(Location3(0, 0, z), Vector3(0, 0, 1), Vector3(1, 0, 0));
}

double volumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return properties.Mass();
}

TEST(ThickenedSlabSolidTest, theRimReachesDownToTheFootingOverItsWidth)
{
    auto outline = platform_test_support::rectangle(0, 0, 100, 100);
    Surface top = planeAt(0);
    Surface bottom = planeAt(-4);
    Surface footing = planeAt(-14);
    struct Case
    {
        double width;
        double volume;
    };
    for (const Case& item : {Case{16, 100 * 100 * 4 + (100 * 100 - 68 * 68) * 10}, Case{0, 100 * 100 * 4}}) {
        ThickenedSlabSolid slab(*outline, item.width, top, bottom, footing);
        EXPECT_NEAR(volumeOf(slab.getShape()), item.volume, 1e-3) << item.width;
    }
}

} // namespace thickened_slab_solid_test
