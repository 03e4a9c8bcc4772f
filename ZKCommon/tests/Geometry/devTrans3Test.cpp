#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "ZKCommon/tests/support/SpaceTransformTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace devtrans3_test {

using geometry_test_support::readFromBytes;
using space_transform_test_support::ReportsFrom;
using testsupport::ByteBuilder;

constexpr double kDefaultFOV = 0.7853981633974483;

void expectNear(Location3 const& actual, Location3 const& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), tolerance) << "x";
    EXPECT_NEAR(actual.getY(), expected.getY(), tolerance) << "y";
    EXPECT_NEAR(actual.getZ(), expected.getZ(), tolerance) << "z";
}

void expectNear(Vector3 const& actual, Vector3 const& expected, double tolerance = 1e-9)
{
    expectNear(actual.toLocation3(), expected.toLocation3(), tolerance);
}

std::vector<uint8_t> written(devTrans3& view)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    view.write(stream);
    return bytes;
}

class devTrans3Test : public ::testing::Test
{
protected:
    void SetUp() override { genTrans::statAspect = -1.0; }
    void TearDown() override { genTrans::statAspect = -1.0; }

    // A 400 x 300 device looking straight down at (10, 20, 0) from 100 units above.
    static devTrans3 topView()
    {
        devTrans3 view(400, 300);
        view.makeDevTrans(Location3(10, 20, 0), 100, 0, 0);
        return view;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Defaults and the camera

TEST_F(devTrans3Test, NewTransformHasTheDefaultCamera)
{
    const devTrans3 view(400, 300);
    EXPECT_EQ(view.getEyePointLog(), Location3(1, 1, 1));
    EXPECT_EQ(view.getViewCenterLog(), Location3(0, 0, 0));
    EXPECT_EQ(view.getNearClippingDistance(), 24.0);
    EXPECT_EQ(view.getFarClippingDistance(), 2400.0);
    EXPECT_FALSE(view.isPerspective());
    EXPECT_EQ(view.getTransformID(), 0);
    EXPECT_EQ(view.getOrthographicSize(), 1.0);
    EXPECT_EQ(view.getPerspectiveFOV(), kDefaultFOV);
    EXPECT_EQ(view.which(), 85);
    EXPECT_FALSE(view.is2D());
    EXPECT_EQ(view.getAspect(), -1.0);

    // The view centre lands in the middle of the device, and what is above it higher up on the device.
    const Location3 center = view.toDev(view.getViewCenterLog());
    EXPECT_NEAR(center.getX(), 200.0, 1e-9);
    EXPECT_NEAR(center.getY(), 150.0, 1e-9);
    EXPECT_LT(view.toDev(Location3(0, 0, 1)).getY(), 150.0);
    EXPECT_NEAR(view.getScaleX(), 300.0, 1e-9); // the window's smaller side is 1 unit
    EXPECT_NEAR(view.getScaleY(), -300.0, 1e-9);

    const devTrans3 sized{devTrans(640, 480, 64, 48)};
    EXPECT_EQ(sized.getDevRect().right, 640.0);
    EXPECT_EQ(sized.getDevRect().bottom, 480.0);
}

TEST_F(devTrans3Test, TopViewLooksStraightDown)
{
    const devTrans3 view = topView();
    EXPECT_EQ(view.getEyePointLog(), Location3(10, 20, 100));
    EXPECT_EQ(view.getViewCenterLog(), Location3(10, 20, 0));
    EXPECT_EQ(view.getNearClippingDistance(), -50.0);
    EXPECT_EQ(view.getFarClippingDistance(), 50.0);
    expectNear(view.getViewPlaneNormalLog(), Vector3(0, 0, 1));

    expectNear(view.toDev(Location3(10, 20, 0)), Location3(200, 150, view.toDev(Location3(10, 20, 0)).getZ()));
    const Location3 right = view.toDev(Location3(11, 20, 0));
    const Location3 up = view.toDev(Location3(10, 21, 0));
    EXPECT_NEAR(right.getX(), 500.0, 1e-9);
    EXPECT_NEAR(up.getY(), -150.0, 1e-9);
    expectNear(view.getViewPlaneXAxisLog(), Vector3(400.0 / 300.0, 0, 0));

    // Device depth 0 on the near plane, -2 on the far one.
    EXPECT_NEAR(view.calculateZDev(-50), 0.0, 1e-12);
    EXPECT_NEAR(view.calculateZDev(50), -2.0, 1e-12);
    EXPECT_NEAR(view.calcCornerZDistDev(50), -2.0, 1e-12);
}

TEST_F(devTrans3Test, EyeVectorsFromAngles)
{
    const PVector3 fromSide = devTrans3::makeEyeVector(Location3(1, 2, 3), 10, 90, 90);
    expectNear(fromSide.getLocation3(), Location3(11, 2, 3));
    expectNear(fromSide.getVector3(), Vector3(-10, 0, 0));
    const PVector3 fromFront = devTrans3::makeEyeVector(Location3(0, 0, 0), 10, 0, 90);
    expectNear(fromFront.getLocation3(), Location3(0, -10, 0)); // at 0 the eye lies towards -y

    devTrans3 view = topView();
    view.setFromZDeg(90);
    expectNear(view.getEyePointLog(), Location3(10, -80, 0));
    EXPECT_EQ(view.getNearClippingDistance(), -50.0); // the clipping distances stay
    expectNear(view.toDev(Location3(10, 20, 0)), Location3(200, 150, view.toDev(Location3(10, 20, 0)).getZ()));
    EXPECT_LT(view.toDev(Location3(10, 20, 1)).getY(), 150.0); // z is up on the device

    view.setAroundZDeg(90);
    expectNear(view.getEyePointLog(), Location3(110, 20, 0));
    view.setAnglesDeg(0, 0);
    expectNear(view.getEyePointLog(), Location3(10, 20, 100));
    EXPECT_NEAR(view.getFarClippingDistance(), 50.0, 1e-12);
}

TEST_F(devTrans3Test, CameraMovedUnderADevicePoint)
{
    const devTrans3 view = topView();
    const PVector3 moved = view.makeEyeToCenterAtDev(location(500, 150));
    expectNear(moved.getLoc(1), Location3(11, 20, 0));
    expectNear(moved.getLocation3(), Location3(11, 20, 100));
}

TEST_F(devTrans3Test, AnEyeVectorThatAgreesWithTheAnglesUsesThem)
{
    devTrans3 view = topView();
    view.setEyeToCenterLog(PVector3(Location3(0, 0, 50), Vector3(0, 0, -50)));
    view.resetZoom();
    // Straight down, as the angles say: the model transform is built from them (a look-at with z up would
    // have no sideways direction).
    EXPECT_EQ(written(view)[376], 1);
    expectNear(view.toDev(Location3(1, 0, 0)) - view.toDev(Location3(0, 0, 0)), Vector3(300, 0, 0));
}

// ---------------------------------------------------------------------------------------------------------
// Mapping

TEST_F(devTrans3Test, MappingForms)
{
    const devTrans3 view = topView();
    double z = 0;
    const location device = view.toDev(Location3(11, 21, 0), z);
    EXPECT_NEAR(device.pGetx(), 500.0, 1e-9);
    EXPECT_NEAR(device.pGety(), -150.0, 1e-9);
    expectNear(view.toLog(device, z), Location3(11, 21, 0));
    expectNear(view.toDev(Vector3(1, 1, 0)), Vector3(300, -300, 0));
    expectNear(view.toLog(Vector3(300, -300, 0)), Vector3(1, 1, 0));
    expectNear(view.toDev(Location3(10, 20, 0), Vector3(0, 2, 0)), Vector3(0, -600, 0));
}

TEST_F(devTrans3Test, ViewRayStartsNearestTheEye)
{
    const devTrans3 view = topView();
    const PVector3 ray = view.getViewVector(location(500, 150));
    expectNear(ray.getLocation3(), Location3(11, 20, 100));
    EXPECT_NEAR(ray.getVector3().getDX(), 0.0, 1e-12);
    EXPECT_LT(ray.getVector3().getDZ(), 0.0);
}

// ---------------------------------------------------------------------------------------------------------
// Projection, scale and zoom

TEST_F(devTrans3Test, RebuildsResetTheIdAndStampTheMatrices)
{
    devTrans3 view(400, 300);
    view.setTransformID(7);
    const std::int16_t stamp = view.getMatricesStamp();
    view.resetZoom();
    EXPECT_EQ(view.getTransformID(), 0);
    EXPECT_NE(view.getMatricesStamp(), stamp);

    view.setZoomTransform(transform(transform::Scale, 0.5, 0.5));
    EXPECT_NEAR(view.getScaleX(), 300.0, 1e-9); // stored only
    view.recalculateProjectionTransform();
    EXPECT_NEAR(view.getScaleX(), 600.0, 1e-9);
}

TEST_F(devTrans3Test, TransformIdsSkipZero)
{
    std::uint8_t previous = devTrans3::nextTransformID();
    for (int i = 0; i < 300; ++i) {
        const std::uint8_t id = devTrans3::nextTransformID();
        ASSERT_NE(id, 0);
        EXPECT_EQ(id, previous == 255 ? 1 : previous + 1);
        previous = id;
    }
}

TEST_F(devTrans3Test, CountersAreSafeFromWorkerThreads)
{
    constexpr int kThreads = 4;
    constexpr int kRebuilds = 2000;
    std::vector<std::vector<std::int16_t>> stamps(kThreads);
    std::vector<std::vector<std::uint8_t>> ids(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t, &stamps, &ids] {
            devTrans3 view(100, 100);
            for (int i = 0; i < kRebuilds; ++i) {
                view.resetZoom();
                stamps[t].push_back(view.getMatricesStamp());
                ids[t].push_back(devTrans3::nextTransformID());
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    std::set<std::int16_t> distinct;
    for (int t = 0; t < kThreads; ++t) {
        distinct.insert(stamps[t].begin(), stamps[t].end());
        for (std::uint8_t id : ids[t])
            ASSERT_NE(id, 0);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads * kRebuilds));
}

TEST_F(devTrans3Test, PerspectiveWindowAndDepths)
{
    devTrans3 view(400, 300);
    view.setPerspective(true);
    view.recalculateProjectionTransform();
    EXPECT_TRUE(view.isPerspective());
    const Location3 center = view.toDev(view.getViewCenterLog());
    EXPECT_NEAR(center.getX(), 200.0, 1e-9);
    EXPECT_NEAR(center.getY(), 150.0, 1e-9);
    EXPECT_NEAR(view.calculateZDev(24), 0.0, 1e-9);
    EXPECT_NEAR(view.calculateZDev(2400), -2.0, 1e-9);

    view.setClippingDistances(10, 100);
    EXPECT_EQ(view.getNearClippingDistance(), 10.0);
    EXPECT_NEAR(view.calculateZDev(10), 0.0, 1e-9);
}

TEST_F(devTrans3Test, SetScaleZoomsAndANegativeFactorFlipsTheAspect)
{
    devTrans3 view(400, 300);
    view.setScale(2, 2);
    EXPECT_NEAR(view.getScaleX(), 600.0, 1e-9);
    EXPECT_EQ(view.getAspect(), -1.0);
    view.setScale(0, 2);
    view.setScale(2, 0);
    EXPECT_NEAR(view.getScaleX(), 600.0, 1e-9);

    devTrans3 flipped(400, 300);
    flipped.setScale(2, -2);
    EXPECT_EQ(flipped.getAspect(), 1.0);
    EXPECT_NEAR(flipped.getScaleX(), 600.0, 1e-9);
    EXPECT_GT(flipped.getScaleY(), 0.0); // the picture is upside down now

    devTrans3 top = topView();
    top.setScale(2, 2);
    EXPECT_NEAR(top.getScaleX(), 600.0, 1e-9);
    EXPECT_NEAR(top.devOvrLog(), 600.0, 1e-9);
}

TEST_F(devTrans3Test, TranslateMovesThePicture)
{
    for (devTrans3 view : {devTrans3(400, 300), topView()}) {
        const Location3 before = view.toDev(Location3(0.5, 0.25, 0));
        view.translate(10, -4);
        const Location3 after = view.toDev(Location3(0.5, 0.25, 0));
        EXPECT_NEAR(after.getX() - before.getX(), 10.0, 1e-9);
        EXPECT_NEAR(after.getY() - before.getY(), -4.0, 1e-9);
    }
}

TEST_F(devTrans3Test, RescaleFillsTheDeviceWithTheRectangle)
{
    devTrans3 view = topView();
    const Location3 corner = view.toLog(Location3(100, 75, 0));
    view.rescale({100, 75, 300, 225});
    const Location3 moved = view.toDev(corner);
    EXPECT_NEAR(moved.getX(), 0.0, 1e-9);
    EXPECT_NEAR(moved.getY(), 0.0, 1e-9);
    EXPECT_NEAR(view.getScaleX(), 600.0, 1e-9);
    expectNear(view.getViewCenterLog(), Location3(10, 20, 0)); // the middle stayed: the camera did not move
}

TEST_F(devTrans3Test, SetDevScalesTheExtents)
{
    devTrans3 view = topView();
    view.setDeviceExtents({-10, -20, 410, 320});
    view.setDev(800, 300);
    const tRect<double> extents = view.getDeviceExtents();
    EXPECT_EQ(extents.left, -20.0);
    EXPECT_EQ(extents.top, -40.0);
    EXPECT_EQ(extents.right, 820.0);
    EXPECT_EQ(extents.bottom, 640.0);
    EXPECT_EQ(view.getDevRect().right, 800.0);
    view.setDev(0, 300);
    EXPECT_EQ(view.getDevRect().right, 800.0);
}

TEST_F(devTrans3Test, CheckAndCorrectScaleReachesTheTarget)
{
    devTrans3 view = topView();
    view.checkAndCorrectScale(450);
    EXPECT_NEAR(view.devOvrLog(), 450.0, 1e-9);
    const std::int16_t stamp = view.getMatricesStamp();
    view.checkAndCorrectScale(450 * (1 + 1e-14));
    EXPECT_EQ(view.getMatricesStamp(), stamp); // close enough: nothing done
}

TEST_F(devTrans3Test, ScaleViewMovesTheEyeWithTheZoom)
{
    devTrans3 view = topView();
    view.scaleView(2);
    expectNear(view.getEyePointLog(), Location3(10, 20, 200));
    EXPECT_EQ(view.getFarClippingDistance(), 100.0);
    EXPECT_NEAR(view.getScaleX(), 150.0, 1e-9);
}

TEST_F(devTrans3Test, CropKeepsThePictureOfTheCroppedPart)
{
    devTrans3 view = topView();
    const Location3 inside(11, 19, 0);
    const Location3 before = view.toDev(inside);
    view.cropToNewDeviceRect({200, 0, 400, 300});
    EXPECT_EQ(view.getDevRect().right, 200.0);
    EXPECT_EQ(view.getDevRect().bottom, 300.0);
    const Location3 after = view.toDev(inside);
    EXPECT_NEAR(after.getX(), before.getX() - 200, 1e-6);
    EXPECT_NEAR(after.getY(), before.getY(), 1e-6);
}

// ---------------------------------------------------------------------------------------------------------
// Validity and clipping

TEST_F(devTrans3Test, PointsBehindTheEyeAreInvalidInPerspective)
{
    devTrans3 view(400, 300);
    const Location3 behind(2, 2, 2);
    const Location3 ahead(-50, -50, -50);
    EXPECT_TRUE(view.isValidLocation(behind));
    view.setPerspective(true);
    view.recalculateProjectionTransform();
    EXPECT_FALSE(view.isValidLocation(behind));
    EXPECT_TRUE(view.isValidLocation(ahead));
    EXPECT_FALSE(view.isValidLocation(Location3(-2000, -2000, -2000))); // beyond the far plane
}

TEST_F(devTrans3Test, ClippingToTheNearPlane)
{
    devTrans3 view(400, 300);
    view.makeDevTrans(Location3(0, 0, 0), 100, 0, 0);
    view.setClippingDistances(10, 1000);
    Location3 a(1, 1, 95);
    Location3 b(2, 2, 92);
    EXPECT_FALSE(view.clipToFrontClippingPlane(a, b)); // orthographic: nothing happens
    EXPECT_EQ(a, Location3(1, 1, 95));

    view.setPerspective(true);
    view.recalculateProjectionTransform();
    EXPECT_TRUE(view.clipToFrontClippingPlane(a, b)); // wholly in front of the near plane
    EXPECT_EQ(a, Location3(1, 1, 95));
    EXPECT_EQ(b, Location3(2, 2, 92));

    Location3 c(0, 0, 95);
    Location3 d(0, 10, 70);
    EXPECT_FALSE(view.clipToFrontClippingPlane(c, d));
    expectNear(c, Location3(0, 2, 90));
    EXPECT_EQ(d, Location3(0, 10, 70));

    Location3 e(0, 0, 80); // along the near plane, beyond it: nothing to cut
    Location3 f(5, 0, 80);
    EXPECT_FALSE(view.clipToFrontClippingPlane(e, f));
    EXPECT_EQ(e, Location3(0, 0, 80));
}

// ---------------------------------------------------------------------------------------------------------
// Plan view exchange

TEST_F(devTrans3Test, ThePlanViewTakesTheZoomAndPan)
{
    devTrans3 view = topView();
    view.setScale(3, 3);
    view.translate(17, -5);
    devTrans plan;
    view.moveTo2D(plan);
    EXPECT_EQ(plan.getDevRect().right, 400.0);
    EXPECT_EQ(plan.getAspect(), -1.0);
    EXPECT_EQ(plan.getFlags(), 0);
    for (const location p : {location(0, 0), location(10, 20), location(-3, 7)}) {
        const location flat = plan.toDev(p);
        const Location3 space = view.toDev(Location3(p, 0));
        EXPECT_NEAR(flat.pGetx(), space.getX(), 1e-9);
        EXPECT_NEAR(flat.pGety(), space.getY(), 1e-9);
    }

    const std::int16_t stamp = view.getMatricesStamp();
    view.moveTo3D(plan);
    EXPECT_EQ(view.getMatricesStamp(), stamp); // the same picture: nothing to do
    EXPECT_NEAR(view.getScaleX(), 900.0, 1e-9);
}

TEST_F(devTrans3Test, ATopViewTakesThePlanViewsPicture)
{
    const devTrans plan(400, 300, 200, 150); // scale 2, origin at the top-left
    devTrans3 view = topView();
    view.moveTo3D(plan);
    for (const location p : {location(0, 0), location(10, 20), location(-3, 7)}) {
        const location flat = plan.toDev(p);
        const Location3 space = view.toDev(Location3(p, 0));
        EXPECT_NEAR(flat.pGetx(), space.getX(), 1e-6);
        EXPECT_NEAR(flat.pGety(), space.getY(), 1e-6);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Copies

TEST_F(devTrans3Test, AssignCopiesOnlyAnotherDevTrans3)
{
    ReportsFrom reports("zkcommon\\geometry\\devtrans3");
    devTrans3 view(400, 300);
    const devTrans3 other = topView();
    view.assign(&other);
    EXPECT_EQ(view.getEyePointLog(), Location3(10, 20, 100));
    EXPECT_EQ(view.getToDeviceTransform(), other.getToDeviceTransform());
    EXPECT_TRUE(reports.all().empty());

    const devTrans plan(400, 300, 200, 150);
    view.assign(&plan);
    view.assign(nullptr);
    EXPECT_EQ(view.getEyePointLog(), Location3(10, 20, 100));
    ASSERT_EQ(reports.lines(), (std::vector<int>{152, 152}));
    EXPECT_TRUE(reports.says(0, "dynamic_cast<devTrans3*>(t) != NULL"));

    const std::unique_ptr<genTrans> copy = other.makeCopy();
    EXPECT_EQ(copy->which(), 85);
    EXPECT_EQ(dynamic_cast<devTrans3&>(*copy).getEyePointLog(), Location3(10, 20, 100));
}

TEST_F(devTrans3Test, DumpsTheMatricesToTheDebugOutput)
{
    std::string output;
    const DebugSink saved = setDebugSink([&output](std::string const& text) { output += text; });
    topView().dumpMatrices("camera");
    setDebugSink(saved);
    const std::string rule(59, '=');
    EXPECT_EQ(output.rfind(rule + "\ncamera\nM\n", 0), 0u);
    for (const char* title : {"\nP\n", "\nQ\n", "\nDeviceToView\n", "\nToDevice\n", "\nFromDevice\n"})
        EXPECT_NE(output.find(title), std::string::npos) << title;
    EXPECT_EQ(output.substr(output.size() - 60), rule + "\n");
}

// ---------------------------------------------------------------------------------------------------------
// Stream layouts

void appendMatrix(ByteBuilder& bytes, transform3 const& t)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            bytes.f64(t(row, column));
    bytes.f64(t.getScaleX()).f64(t.getScaleY()).f64(t.getScaleZ());
}

// The layout written today, up to (not including) the zoom and the window sizes.
ByteBuilder layoutWithoutZoom(devTrans3 const& view)
{
    ByteBuilder bytes;
    const tRect<double> extents = view.getDeviceExtents();
    bytes.f64(view.getDevRect().right).f64(view.getDevRect().bottom);
    bytes.f64(extents.left).f64(extents.top).f64(extents.right).f64(extents.bottom).f64(view.getAspect());
    appendMatrix(bytes, view.getModelTransform());
    appendMatrix(bytes, view.getPerspectiveTransform());
    bytes.f64(view.getAroundZDeg()).f64(view.getFromZDeg());
    const PVector3 camera = view.getEyeToCenterLog();
    bytes.u8(0); // the default camera's vector does not agree with its angles
    bytes.f64(camera.getVector3().getDX()).f64(camera.getVector3().getDY()).f64(camera.getVector3().getDZ());
    bytes.f64(camera.getLocation3().getX()).f64(camera.getLocation3().getY()).f64(camera.getLocation3().getZ());
    bytes.f64(view.getNearClippingDistance()).f64(view.getFarClippingDistance());
    bytes.i16(view.isPerspective() ? 1 : 0).i16(view.getViewFlags()).u8(view.getTransformID());
    return bytes.i16(view.getMatricesStamp());
}

TEST_F(devTrans3Test, WritesTheCurrentLayout)
{
    devTrans3 view(400, 300);
    view.setViewFlags(0x0102);
    view.setTransformID(9);
    ByteBuilder expected = layoutWithoutZoom(view);
    for (double value : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
        expected.f64(value);
    expected.f64(1.0).f64(kDefaultFOV);
    EXPECT_EQ(expected.size(), 552u);
    EXPECT_EQ(written(view), expected.bytes());
}

TEST_F(devTrans3Test, ReadsTheCurrentLayoutBack)
{
    devTrans3 view = topView();
    view.setScale(2, 2);
    view.setViewFlags(3);
    const std::vector<uint8_t> bytes = written(view);
    devTrans3 read;
    EXPECT_EQ(readFromBytes(bytes, 1500, read), 552u);
    EXPECT_EQ(read.getToDeviceTransform(), view.getToDeviceTransform());
    EXPECT_EQ(read.getZoomTransform(), view.getZoomTransform());
    EXPECT_EQ(read.getViewFlags(), 3);
    EXPECT_EQ(read.getEyeToCenterLog(), view.getEyeToCenterLog());
    EXPECT_EQ(read.getTransformID(), 0); // rebuilt
}

TEST_F(devTrans3Test, StreamsWithoutAZoomDeriveItFromTheProjection)
{
    devTrans3 view(400, 300);
    view.setScale(2, 2);
    view.translate(30, -12);
    const std::vector<uint8_t> bytes = layoutWithoutZoom(view).bytes();
    devTrans3 read;
    EXPECT_EQ(readFromBytes(bytes, 1300, read), bytes.size());
    const transform zoom = read.getZoomTransform();
    const transform expected = view.getZoomTransform();
    EXPECT_NEAR(zoom[0][0], expected[0][0], 1e-12);
    EXPECT_NEAR(zoom[0][2], expected[0][2], 1e-12);
    EXPECT_NEAR(zoom[1][1], expected[1][1], 1e-12);
    EXPECT_NEAR(zoom[1][2], expected[1][2], 1e-12);
    EXPECT_EQ(read.getToDeviceTransform(), view.getToDeviceTransform());
}

// The layout of streams before version 1262, holding the to-device transform of `view` (its scales
// multiplied by the divisor 2) and the camera as an eye and a vector halved (with the factor 2).
std::vector<uint8_t> oldLayout(devTrans3 const& view, int version)
{
    const bool doubles = version >= 900;
    ByteBuilder bytes;
    auto number = [&bytes, doubles](double value) {
        doubles ? bytes.f64(value) : bytes.f32(static_cast<float>(value));
    };
    auto matrix = [&bytes, &number, version](transform3 const& t, Vector3 const& scales) {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                number(t(row, column));
        if (version < 300)
            bytes.raw(std::vector<uint8_t>(16, 0));
        number(scales.getDX());
        number(scales.getDY());
        number(scales.getDZ());
        bytes.u16(0);
    };
    bytes.f64(400).f64(300).f64(0).f64(0).f64(400).f64(300).f64(-1).i16(0);
    if (version < 1098)
        number(0);
    Vector3 scale;
    view.getScale(scale);
    matrix(view.getToDeviceTransform(), Vector3(scale.getDX() * 2, scale.getDY() * 2, 1));
    matrix(view.getFromDeviceTransform(), Vector3(1, 1, 1));
    matrix(transform3(), Vector3(1, 1, 1));
    number(view.getAroundZDeg());
    number(view.getFromZDeg());
    number(0);
    const Vector3 halfBack = -view.getEyeToCenterLog().getVector3() / 2.0;
    const Location3 eye = view.getEyePointLog();
    if (version > 1246) {
        bytes.f64(halfBack.getDX()).f64(halfBack.getDY()).f64(halfBack.getDZ());
        bytes.f64(eye.getX()).f64(eye.getY()).f64(eye.getZ());
    } else {
        const Vector3 unit = halfBack.unitVector();
        if (version < 300)
            bytes.u32(0);
        bytes.f32(unit.getDX()).f32(unit.getDY()).f32(unit.getDZ()).f32(halfBack.getLength()).u8(1);
        bytes.f32(eye.getX()).f32(eye.getY()).f32(eye.getZ());
    }
    number(2);
    bytes.i16(0).i16(5);
    for (int i = 0; i < 4; ++i)
        number(0);
    bytes.i16(2);
    if (version < 907)
        bytes.raw(std::vector<uint8_t>(6, 0));
    bytes.u8(4).raw({0, 0, 0});
    for (int i = 0; i < 4; ++i)
        version > 314 ? bytes.f64(0) : bytes.i32(0);
    for (int i = 0; i < 4; ++i)
        number(0);
    bytes.i16(77);
    for (int i = 0; i < 4; ++i)
        version > 993 ? bytes.f64(0) : bytes.i32(0);
    return bytes.raw({0, 0, 0}).bytes();
}

TEST_F(devTrans3Test, ReadsTheOlderLayouts)
{
    devTrans3 view(400, 300);
    view.makeDevTrans(Location3(10, 20, 0), 100, 30, 60);
    view.setScale(1.5, 1.5);
    const struct
    {
        int version;
        double tolerance;
    } cases[] = {{1250, 1e-9}, {1000, 1e-3}, {500, 1e-3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::vector<uint8_t> bytes = oldLayout(view, c.version);
        devTrans3 read(400, 300);
        EXPECT_EQ(readFromBytes(bytes, c.version, read), bytes.size());
        EXPECT_EQ(read.getViewFlags(), 5);
        EXPECT_EQ(read.getAroundZDeg(), 30.0);
        expectNear(read.getEyePointLog(), view.getEyePointLog(), c.tolerance);
        expectNear(read.getViewCenterLog(), view.getViewCenterLog(), c.tolerance);
        for (const Location3 p : {Location3(10, 20, 0), Location3(0, 0, 0), Location3(15, 25, 5)})
            expectNear(read.toDev(p), view.toDev(p), c.tolerance);
    }
}

} // namespace devtrans3_test
