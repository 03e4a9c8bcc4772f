#include "ZKCommon/Geometry/devTrans.h"

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace plan_view_transform_test {

using testsupport::ByteBuilder;

// Records the messages from the view transforms that the messaging system shows while it lives; internal
// errors are displayed meanwhile. Its clock moves an hour per message, so that a report repeated by a later
// test is never taken for a recent duplicate.
class ShownMessages
{
public:
    ShownMessages()
    {
        setDisplayInternalErrors(true);
        error::messagingHooks().currentTime = [] {
            static std::int64_t clock = 4'000'000'000;
            return clock += 3600;
        };
        error::messagingHooks().showSystemBox = [this](const error::MessageInformation& message) {
            if (message.mFile == "ZKCommon\\Geometry\\trans")
                mMessages.push_back(message);
            return message.mLayout.getButton(0);
        };
    }
    ~ShownMessages()
    {
        error::messagingHooks().showSystemBox = mSavedHooks.showSystemBox;
        error::messagingHooks().currentTime = mSavedHooks.currentTime;
        setDisplayInternalErrors(false);
    }
    ShownMessages(const ShownMessages&) = delete;
    ShownMessages& operator=(const ShownMessages&) = delete;

    std::vector<error::MessageInformation> const& all() const { return mMessages; }

private:
    const error::MessagingHooks mSavedHooks = error::messagingHooks();
    static void setDisplayInternalErrors(bool display)
    {
        const error::MessagingSettings settings = error::getMessagingSettings();
        error::initializeMessagingSystem(settings.makeEventPair, settings.getParentWindow, settings.errorFolder,
                                         "Domiq", 10, 4, 0, 45, display);
    }

    std::vector<error::MessageInformation> mMessages;
};

class PlanViewTransformTest : public ::testing::Test
{
protected:
    void SetUp() override { genTrans::statAspect = -1.0; }
    void TearDown() override { genTrans::statAspect = -1.0; }

    // A 400 x 300 window showing 400 x 300 logical units: x unchanged, y flipped.
    static devTrans unitView() { return devTrans(400.0, 300.0, 400.0, 300.0); }
};

void expectRect(tRect<double> const& actual, double left, double top, double right, double bottom)
{
    EXPECT_DOUBLE_EQ(actual.left, left);
    EXPECT_DOUBLE_EQ(actual.top, top);
    EXPECT_DOUBLE_EQ(actual.right, right);
    EXPECT_DOUBLE_EQ(actual.bottom, bottom);
}

void expectPoint(location const& actual, double x, double y)
{
    EXPECT_DOUBLE_EQ(actual.pGetx(), x);
    EXPECT_DOUBLE_EQ(actual.pGety(), y);
}

// ---------------------------------------------------------------------------------------------------------
// Construction and mapping

TEST_F(PlanViewTransformTest, FittedViewFlipsYAndPassesTheSanityCheck)
{
    const devTrans view = unitView();
    EXPECT_EQ(view.toDev(location(0.0, 0.0)), location(0.0, 0.0));
    EXPECT_EQ(view.toDev(location(10.0, 10.0)), location(10.0, -10.0));
    EXPECT_EQ(view.toLog(location(10.0, -10.0)), location(10.0, 10.0));
    EXPECT_EQ(view.getScaleX(), 1.0);
    EXPECT_EQ(view.getScaleY(), -1.0);
    EXPECT_TRUE(view.sanityCheck());
    expectRect(view.getDeviceExtents(), 0.0, 0.0, 400.0, 300.0);
    expectRect(view.getDevRect(), 0.0, 0.0, 400.0, 300.0);
    EXPECT_EQ(view.getAspect(), -1.0);
    EXPECT_EQ(view.getFlags(), 0);
}

TEST_F(PlanViewTransformTest, FittedViewTakesTheSmallerRatio)
{
    const devTrans wide(800.0, 300.0, 400.0, 300.0);
    EXPECT_EQ(wide.getScaleX(), 1.0);
    EXPECT_EQ(wide.devOvrLog(), 1.0);

    genTrans::statAspect = -0.5;
    const devTrans squat(800.0, 600.0, 400.0, 200.0);
    EXPECT_EQ(squat.getScaleX(), 2.0);
    EXPECT_EQ(squat.getScaleY(), -1.0);
    EXPECT_EQ(squat.getAspect(), -0.5);
}

TEST_F(PlanViewTransformTest, ViewOfNoLogicalAreaKeepsTheIdentity)
{
    const devTrans empty(400.0, 300.0, 0.0, 0.0);
    EXPECT_EQ(empty.getScaleX(), 1.0);
    EXPECT_EQ(empty.getScaleY(), 1.0);
    EXPECT_FALSE(empty.sanityCheck());
}

TEST_F(PlanViewTransformTest, DefaultTransformFailsTheSanityCheck)
{
    const devTrans plain;
    EXPECT_FALSE(plain.sanityCheck());
    expectRect(plain.getDevRect(), 0.0, 0.0, 1.0, 1.0);
    EXPECT_EQ(plain.toDev(location(3.0, 4.0)), location(3.0, 4.0));
}

TEST_F(PlanViewTransformTest, SanityCheckRejectsDamagedScales)
{
    struct Case
    {
        double sx, sy;
        bool sound;
    } const cases[] = {
        {1.0, -1.0, true},  {1e-6, -1e6, false}, {1e50, -1e50, true}, {1e101, -1e101, false},
        {-1.0, -1.0, false}, {1.0, 1.0, false},   {2.0, -3e10, false},
    };
    for (Case const& c : cases) {
        devTrans view;
        view.setScale(c.sx, c.sy);
        EXPECT_EQ(view.sanityCheck(), c.sound) << c.sx << " " << c.sy;
    }
}

TEST_F(PlanViewTransformTest, RectanglesKeepTheirCornerOrder)
{
    const devTrans view = unitView();
    const tRect<double> onDevice = view.toDev(tRect<double>{0.0, 0.0, 10.0, 10.0});
    expectRect(onDevice, 0.0, 0.0, 10.0, -10.0);
    EXPECT_GT(onDevice.top, onDevice.bottom);
    expectRect(view.toLog(onDevice), 0.0, 0.0, 10.0, 10.0);
    expectRect(view.toDev(tRect<std::int32_t>{1, 2, 3, 4}), 1.0, -2.0, 3.0, -4.0);
    expectRect(view.toLog(tRect<std::int32_t>{1, 2, 3, 4}), 1.0, -2.0, 3.0, -4.0);
}

TEST_F(PlanViewTransformTest, IntegerRectanglesRoundHalvesToEven)
{
    devTrans view;
    view.setScale(0.5, 0.5);
    tagRECT device;
    view.fRectToRect(device, tRect<double>{5.0, 7.0, -5.0, 1.0});
    EXPECT_EQ(device.left, 2);   // 2.5
    EXPECT_EQ(device.top, 4);    // 3.5
    EXPECT_EQ(device.right, -2); // -2.5
    EXPECT_EQ(device.bottom, 0); // 0.5

    tRect<double> logical;
    view.RectTofRect(logical, tagRECT{2, 4, -2, 0});
    expectRect(logical, 4.0, 8.0, -4.0, 0.0);
}

TEST_F(PlanViewTransformTest, SpaceValuesMapInPlanAndKeepTheirHeight)
{
    devTrans view(400.0, 300.0, 200.0, 150.0); // scale 2, y flipped
    const Location3 point = view.toDev(Location3(1.0, 2.0, 9.0));
    EXPECT_EQ(point, Location3(2.0, -4.0, 9.0));
    EXPECT_EQ(view.toLog(point), Location3(1.0, 2.0, 9.0));

    const Vector3 v = view.toDev(Vector3(3.0, 4.0, -1.0));
    EXPECT_DOUBLE_EQ(v.getDX(), 6.0);
    EXPECT_DOUBLE_EQ(v.getDY(), -8.0);
    EXPECT_EQ(v.getDZ(), -1.0);
    const Vector3 back = view.toLog(v);
    EXPECT_DOUBLE_EQ(back.getDX(), 3.0);
    EXPECT_DOUBLE_EQ(back.getDY(), 4.0);

    const vector planVector = view.toDev(vector(3.0, 4.0));
    EXPECT_DOUBLE_EQ(planVector.vectorGetLength(), 10.0);
    EXPECT_DOUBLE_EQ(planVector.vGety(), -0.8);
    EXPECT_DOUBLE_EQ(view.toLog(planVector).vectorGetLength(), 5.0);
}

TEST_F(PlanViewTransformTest, DistancesUseTheHorizontalScale)
{
    const devTrans view(400.0, 300.0, 100.0, 75.0); // scale 4
    EXPECT_EQ(view.devOvrLog(), 4.0);
    EXPECT_EQ(view.toDevDist(2.5), 10.0);
    EXPECT_EQ(view.fromDevDist(10.0), 2.5);
    EXPECT_EQ(view.toLogDist(10.0), 2.5);
}

// ---------------------------------------------------------------------------------------------------------
// Changing the mapping

TEST_F(PlanViewTransformTest, SetDevFollowsTheNewWidth)
{
    devTrans view = unitView();
    view.setDev(800.0, 1.0);
    EXPECT_EQ(view.getScaleX(), 2.0);
    EXPECT_EQ(view.getScaleY(), -2.0);
    expectRect(view.getDevRect(), 0.0, 0.0, 800.0, 1.0);
    expectRect(view.getDeviceExtents(), 0.0, 0.0, 800.0, 600.0);
    EXPECT_EQ(view.toLog(location(20.0, -20.0)), location(10.0, 10.0));

    const devTrans before = view;
    view.setDev(0.0, 50.0);
    EXPECT_EQ(view.getScaleX(), before.getScaleX());
    expectRect(view.getDevRect(), 0.0, 0.0, 800.0, 1.0);
}

TEST_F(PlanViewTransformTest, SetDevOnAZeroWidthDeviceIsReportedAndTakesTheSize)
{
    ShownMessages shown;
    devTrans view(0.0, 10.0, 1.0, 1.0);
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(shown.all()[0].mLine, 14);
    EXPECT_NE(shown.all()[0].mMessage.find("xd != 0 && yd != 0"), std::string::npos);

    view.setDev(300.0, 200.0);
    ASSERT_EQ(shown.all().size(), 2u);
    EXPECT_EQ(shown.all()[1].mFile, "ZKCommon\\Geometry\\trans");
    EXPECT_EQ(shown.all()[1].mLine, 356);
    EXPECT_NE(shown.all()[1].mMessage.find("xDev != 0"), std::string::npos);
    expectRect(view.getDevRect(), 0.0, 0.0, 300.0, 200.0);
    expectRect(view.getDeviceExtents(), 0.0, 0.0, 300.0, 200.0);
    EXPECT_TRUE(std::isfinite(view.getScaleX()));
}

TEST_F(PlanViewTransformTest, SetScaleScalesMappingAndExtents)
{
    devTrans view = unitView();
    view.setScale(2.0, 3.0);
    EXPECT_EQ(view.getScaleX(), 2.0);
    EXPECT_EQ(view.getScaleY(), -3.0);
    expectRect(view.getDeviceExtents(), 0.0, 0.0, 800.0, 900.0);
    EXPECT_EQ(view.toLog(location(2.0, -3.0)), location(1.0, 1.0));
}

TEST_F(PlanViewTransformTest, TranslateMovesThePictureAndSpreadsTheExtents)
{
    devTrans view;
    view.setDeviceExtents({0.0, 0.0, 100.0, 50.0});
    view.translate(5.0, 0.0);
    expectRect(view.getDeviceExtents(), -5.0, 0.0, 105.0, 50.0);
    EXPECT_EQ(view.toDev(location(0.0, 0.0)), location(5.0, 0.0));
    EXPECT_EQ(view.toLog(location(5.0, 0.0)), location(0.0, 0.0));

    view.setDeviceExtents({100.0, 50.0, 0.0, 0.0}); // stored the other way round
    view.translate(5.0, -2.0);
    expectRect(view.getDeviceExtents(), 105.0, 48.0, -5.0, 2.0);
}

TEST_F(PlanViewTransformTest, ShapeDevWidensToTheDeviceProportions)
{
    tRect<double> tall{0.0, 0.0, 100.0, 200.0};
    double s = 0.0;
    EXPECT_EQ(devTrans::shapeDev(tall, s, 400.0, 400.0), 1);
    EXPECT_EQ(s, 0.5);
    expectRect(tall, -50.0, 0.0, 150.0, 200.0);

    tRect<double> wide{0.0, 0.0, 200.0, 100.0};
    EXPECT_EQ(devTrans::shapeDev(wide, s, 400.0, 400.0), 1);
    EXPECT_EQ(s, 0.5);
    expectRect(wide, 0.0, -50.0, 200.0, 150.0);

    tRect<double> flat{0.0, 10.0, 200.0, 10.0};
    EXPECT_EQ(devTrans::shapeDev(flat, s, 400.0, 400.0), 0);
    EXPECT_EQ(s, 0.5);
    expectRect(flat, 0.0, 10.0, 200.0, 10.0);

    EXPECT_EQ(devTrans::shapeDev(wide, s, 0.0, 400.0), 0);
    EXPECT_EQ(s, 1e10);
}

TEST_F(PlanViewTransformTest, RescaleZoomsTheRectangleOntoTheDevice)
{
    devTrans view(800.0, 400.0, 800.0, 400.0);
    view.rescale({100.0, 100.0, 300.0, 200.0});
    EXPECT_EQ(view.getScaleX(), 4.0);
    EXPECT_EQ(view.getScaleY(), -4.0);
    // The logical point that was at device (100, 100) is now at the device origin.
    expectPoint(view.toDev(location(100.0, -100.0)), 0.0, 0.0);
    expectPoint(view.toDev(location(300.0, -200.0)), 800.0, 400.0);
    expectRect(view.getDeviceExtents(), -400.0, -400.0, 2800.0, 1200.0);
}

TEST_F(PlanViewTransformTest, RescaleOfAFlatRectangleZoomsToItsWidth)
{
    devTrans view(800.0, 400.0, 800.0, 400.0);
    view.rescale({100.0, 100.0, 300.0, 100.0});
    EXPECT_EQ(view.getScaleX(), 4.0);
    expectPoint(view.toDev(location(100.0, -100.0)), 0.0, 0.0);
}

TEST_F(PlanViewTransformTest, RescaleOfANarrowRectangleChangesNothing)
{
    devTrans view(800.0, 400.0, 800.0, 400.0);
    const devTrans before = view;
    view.rescale({100.0, 100.0, 100.0, 300.0});
    EXPECT_EQ(view.getToDevice(), before.getToDevice());
    expectRect(view.getDeviceExtents(), 0.0, 0.0, 800.0, 400.0);
}

TEST_F(PlanViewTransformTest, CropMakesThePartTheWholeDevice)
{
    devTrans view = unitView();
    view.cropToNewDeviceRect({100.0, 50.0, 300.0, 250.0});
    expectRect(view.getDevRect(), 0.0, 0.0, 200.0, 200.0);
    EXPECT_EQ(view.toDev(location(100.0, -50.0)), location(0.0, 0.0));
    expectRect(view.getDeviceExtents(), 100.0, 50.0, 300.0, 250.0);
}

TEST_F(PlanViewTransformTest, CenterNewPutsTheOriginInTheMiddle)
{
    devTrans view = unitView();
    view.translate(37.0, -12.0);
    view.centerNew();
    EXPECT_EQ(view.toDev(location(0.0, 0.0)), location(200.0, 150.0));
    expectRect(view.getDeviceExtents(), 0.0, 0.0, 400.0, 300.0);
}

TEST_F(PlanViewTransformTest, SavedMappingComesBackWithItsFlag)
{
    devTrans view = unitView();
    view.toDevSave();
    EXPECT_EQ(view.getFlags() & devTrans::savedMappingFlag, devTrans::savedMappingFlag);
    view.setScale(3.0, 3.0);
    view.toDevRestore();
    view.setMatrices();
    EXPECT_EQ(view.getFlags() & devTrans::savedMappingFlag, 0);
    EXPECT_EQ(view.getToDevice(), unitView().getToDevice());
    EXPECT_EQ(view.toLog(location(10.0, -10.0)), location(10.0, 10.0));
}

TEST_F(PlanViewTransformTest, AspectIsStoredAndKeepsTheInverse)
{
    devTrans view = unitView();
    view.setAspect(-0.75);
    EXPECT_EQ(view.getAspect(), -0.75);
    EXPECT_EQ(view.getScaleY(), -1.0);
    EXPECT_EQ(view.toLog(location(4.0, -4.0)), location(4.0, 4.0));
}

// ---------------------------------------------------------------------------------------------------------
// Checks, copies and rays

TEST_F(PlanViewTransformTest, TemplateZoomAllowsFiveTimes32767Units)
{
    ShownMessages shown;
    devTrans view = unitView();
    view.setDeviceExtents({0.0, 0.0, 5.0 * 32767.0, 10.0});
    EXPECT_TRUE(view.checkTemplateZoom(1.0));
    EXPECT_TRUE(shown.all().empty());

    view.setDeviceExtents({0.0, 0.0, 5.0 * 32767.0 + 1.0, 10.0});
    EXPECT_FALSE(view.checkTemplateZoom(1.0));
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(shown.all()[0].mFile, "ZKCommon\\Geometry\\trans");
    EXPECT_EQ(shown.all()[0].mLine, 429);
    EXPECT_NE(shown.all()[0].mMessage.find("314030108"), std::string::npos);

    view.setDeviceExtents({-5.0 * 32767.0 - 1.0, 0.0, 0.0, 10.0});
    EXPECT_FALSE(view.checkTemplateZoom(1.0));
    ASSERT_EQ(shown.all().size(), 2u);
    EXPECT_EQ(shown.all()[1].mLine, 426);

    view.setDeviceExtents({0.0, 0.0, 10.0, 5.0 * 32767.0 + 1.0});
    EXPECT_FALSE(view.checkTemplateZoom(1.0));
    ASSERT_EQ(shown.all().size(), 3u);
    EXPECT_EQ(shown.all()[2].mLine, 435);
}

TEST_F(PlanViewTransformTest, TemplateZoomFollowsAChangeOfUnit)
{
    ShownMessages shown;
    devTrans view = unitView();
    view.setDeviceExtents({0.0, 0.0, 100000.0, 10.0});
    EXPECT_TRUE(view.checkTemplateZoom(1.0));
    EXPECT_FALSE(view.checkTemplateZoom(2.5)); // 5 x 32767 / 2.5 = 65534
    EXPECT_TRUE(view.checkTemplateZoom(1.0));
    EXPECT_EQ(shown.all().size(), 1u);
}

TEST_F(PlanViewTransformTest, CopiesAreDeepAndOfTheSameKind)
{
    devTrans view = unitView();
    view.toDevSave();
    view.setDeviceExtents({1.0, 2.0, 3.0, 4.0});
    const std::unique_ptr<genTrans> copy = view.makeCopy();
    ASSERT_NE(dynamic_cast<devTrans*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->is2D());
    EXPECT_EQ(copy->which(), 84);
    EXPECT_FALSE(copy->isPerspective());

    devTrans other;
    other.assign(copy.get());
    EXPECT_EQ(other.getToDevice(), view.getToDevice());
    EXPECT_EQ(other.getFlags(), view.getFlags());
    expectRect(other.getDeviceExtents(), 1.0, 2.0, 3.0, 4.0);
    expectRect(other.getDevRect(), 0.0, 0.0, 400.0, 300.0);
    EXPECT_EQ(other.toLog(location(10.0, -10.0)), location(10.0, 10.0));
}

// A view transform of another kind, to hand to assign.
class OtherKindOfTransform : public genTrans
{
public:
    std::int16_t which() const override { return 85; }
    std::unique_ptr<genTrans> makeCopy() const override { return std::make_unique<OtherKindOfTransform>(*this); }
    double devOvrLog() const override { return 1.0; }
    void setDev(double, double) override {}
    void rescale(tRect<double> const&) override {}
    void translate(double, double) override {}
    void cropToNewDeviceRect(tRect<double> const&) override {}
    void checkAndCorrectScale(double) override {}
    void assign(genTrans const*) override {}
    void setScale(double, double) override {}
    double getScaleX() const override { return 1.0; }
    double getScaleY() const override { return 1.0; }
    Vector3 toDev(Vector3 const& v) const override { return v; }
    Location3 toDev(Location3 const& p) const override { return p; }
    Vector3 toLog(Vector3 const& v) const override { return v; }
    Location3 toLog(Location3 const& p) const override { return p; }
    bool isValidLocation(Location3 const&) const override { return true; }
    PVector3 getViewVector(location const&) const override { return PVector3(); }
    bool clipToFrontClippingPlane(Location3&, Location3&) const override { return false; }
    void setMatrices() override {}
};

TEST_F(PlanViewTransformTest, AssigningAnotherKindIsReportedAndChangesNothing)
{
    ShownMessages shown;
    devTrans view = unitView();
    OtherKindOfTransform other;
    EXPECT_FALSE(other.is2D());
    view.assign(&other);
    EXPECT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(view.getToDevice(), unitView().getToDevice());
    expectRect(view.getDevRect(), 0.0, 0.0, 400.0, 300.0);

    view.assign(nullptr);
    EXPECT_EQ(view.getToDevice(), unitView().getToDevice());
}

TEST_F(PlanViewTransformTest, ViewRayLooksStraightDown)
{
    const devTrans view(400.0, 300.0, 200.0, 150.0);
    const PVector3 ray = view.getViewVector(location(20.0, -40.0));
    EXPECT_EQ(ray.getLocation3(), Location3(10.0, 20.0, 0.0));
    EXPECT_EQ(ray.getVector3(), Vector3(0.0, 0.0, -1.0));
    EXPECT_TRUE(view.isValidLocation(Location3(1e300, 0.0, 0.0)));

    Location3 from(1.0, 2.0, 3.0);
    Location3 to(4.0, 5.0, 6.0);
    EXPECT_FALSE(view.clipToFrontClippingPlane(from, to));
    EXPECT_EQ(from, Location3(1.0, 2.0, 3.0));
    EXPECT_EQ(to, Location3(4.0, 5.0, 6.0));
}

TEST_F(PlanViewTransformTest, LocationOnPlaneMeetsThePlaneAboveTheLogicalPoint)
{
    const devTrans view(400.0, 300.0, 200.0, 150.0);
    bool failed = true;
    const Location3 onFloor =
        view.locationOnPlane(location(20.0, -40.0), PVector3(Location3(0.0, 0.0, 5.0), Vector3(0.0, 0.0, 1.0)), failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(onFloor, Location3(10.0, 20.0, 5.0));

    view.locationOnPlane(location(20.0, -40.0), PVector3(Location3(0.0, 0.0, 0.0), Vector3(1.0, 0.0, 0.0)), failed);
    EXPECT_TRUE(failed);
}

TEST_F(PlanViewTransformTest, StatAspectComesFromTheScreen)
{
    const bool hasScreen = testsupport::ensureWxApp();
    genTrans::setupStatAspect();
    if (hasScreen) {
        EXPECT_LT(genTrans::statAspect, 0.0);
        EXPECT_TRUE(std::isfinite(genTrans::statAspect));
    } else {
        EXPECT_EQ(genTrans::statAspect, -1.0); // a console application has no screen to ask
    }
}

// ---------------------------------------------------------------------------------------------------------
// Stream layout

ByteBuilder transformBytes(transform const& t)
{
    ByteBuilder bytes;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            bytes.f64(t[row][column]);
    return bytes.f64(t.getXScale()).f64(t.getYScale());
}

// A 400 x 300 view at scale 2 with a saved mapping, odd extents and aspect.
devTrans sampleView()
{
    genTrans::statAspect = -0.5;
    devTrans view(400.0, 300.0, 200.0, 150.0);
    view.toDevSave();
    view.translate(3.0, 4.0);
    view.setDeviceExtents({-1.0, -2.0, 401.0, 302.0});
    genTrans::statAspect = -1.0;
    return view;
}

ByteBuilder headerBytes(devTrans const& view)
{
    const tRect<double> extents = view.getDeviceExtents();
    ByteBuilder bytes;
    bytes.f64(400.0).f64(300.0).f64(extents.left).f64(extents.top).f64(extents.right).f64(extents.bottom);
    return bytes.f64(view.getAspect());
}

std::vector<uint8_t> concat(std::initializer_list<ByteBuilder> parts)
{
    std::vector<uint8_t> all;
    for (ByteBuilder const& part : parts)
        all.insert(all.end(), part.bytes().begin(), part.bytes().end());
    return all;
}

devTrans readView(std::vector<uint8_t> bytes, int version, unsigned& position)
{
    devTrans view;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    view.read(stream);
    position = stream.getPosition();
    return view;
}

void expectSameView(devTrans const& actual, devTrans const& expected)
{
    expectRect(actual.getDevRect(), 0.0, 0.0, expected.getDevRect().right, expected.getDevRect().bottom);
    const tRect<double> extents = expected.getDeviceExtents();
    expectRect(actual.getDeviceExtents(), extents.left, extents.top, extents.right, extents.bottom);
    EXPECT_EQ(actual.getAspect(), expected.getAspect());
    EXPECT_EQ(actual.getFlags(), expected.getFlags());
    EXPECT_EQ(actual.getToDevice(), expected.getToDevice());
}

TEST_F(PlanViewTransformTest, StreamIs322BytesInTheCurrentLayout)
{
    devTrans view = sampleView();
    std::vector<unsigned char> written;
    Dyn_BuffIOStream stream(written, currentStreamVersion, baseIOStream::out);
    view.write(stream);

    devTrans saved = view;
    saved.toDevRestore();
    ByteBuilder flags;
    flags.i16(1);
    const std::vector<uint8_t> expected =
        concat({headerBytes(view), flags, transformBytes(view.getToDevice()),
                transformBytes(view.getToDevice().inverse()), transformBytes(saved.getToDevice())});
    EXPECT_EQ(written.size(), 322u);
    EXPECT_EQ(written, expected);

    unsigned position = 0;
    const devTrans back = readView(written, currentStreamVersion, position);
    EXPECT_EQ(position, 322u);
    expectSameView(back, view);
    EXPECT_EQ(back.toLog(location(7.0, 8.0)), view.toLog(location(7.0, 8.0)));
}

TEST_F(PlanViewTransformTest, Version1200TakesFlagsFromAfterTheAspect)
{
    const devTrans view = sampleView();
    devTrans saved = view;
    saved.toDevRestore();
    ByteBuilder flags;
    flags.i16(1);
    const std::vector<uint8_t> bytes =
        concat({headerBytes(view), flags, transformBytes(view.getToDevice()),
                transformBytes(view.getToDevice().inverse()), transformBytes(saved.getToDevice())});
    unsigned position = 0;
    expectSameView(readView(bytes, 1200, position), view);
    EXPECT_EQ(position, 322u);
}

TEST_F(PlanViewTransformTest, Version1000AlsoSkipsEightBytesBeforeTheTransforms)
{
    const devTrans view = sampleView();
    devTrans saved = view;
    saved.toDevRestore();
    ByteBuilder flagsAndDropped;
    flagsAndDropped.i16(1).raw(std::vector<uint8_t>(8, 0xEE));
    const std::vector<uint8_t> bytes =
        concat({headerBytes(view), flagsAndDropped, transformBytes(view.getToDevice()),
                transformBytes(view.getToDevice().inverse()), transformBytes(saved.getToDevice())});
    unsigned position = 0;
    expectSameView(readView(bytes, 1000, position), view);
    EXPECT_EQ(position, 330u);
}

TEST_F(PlanViewTransformTest, VersionsBefore315HoldIntegerSizesAndExtents)
{
    const devTrans view = unitView();
    ByteBuilder header;
    header.i16(400).i16(300).i32(-1).i32(-2).i32(401).i32(302).f64(-1.0).i16(0).raw(std::vector<uint8_t>(8, 0));
    const std::vector<uint8_t> bytes =
        concat({header, transformBytes(view.getToDevice()), transformBytes(view.getToDevice().inverse()),
                transformBytes(transform())});
    unsigned position = 0;
    const devTrans back = readView(bytes, 314, position);
    EXPECT_EQ(position, bytes.size());
    expectRect(back.getDevRect(), 0.0, 0.0, 400.0, 300.0);
    expectRect(back.getDeviceExtents(), -1.0, -2.0, 401.0, 302.0);
    EXPECT_EQ(back.getToDevice(), view.getToDevice());
}

TEST_F(PlanViewTransformTest, VersionsBefore300AlsoSkipTheObjectHeaderAndTransformPadding)
{
    const devTrans view = unitView();
    ByteBuilder objectHeader;
    objectHeader.raw(std::vector<uint8_t>(4, 0xEE));
    ByteBuilder header;
    header.i16(400).i16(300).i32(0).i32(0).i32(400).i32(300).f64(-1.0).i16(0).raw(std::vector<uint8_t>(8, 0));
    const std::vector<uint8_t> padding(12, 0xEE);
    auto oldTransform = [&padding](transform const& t) {
        ByteBuilder bytes;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                bytes.f64(t[row][column]);
        return bytes.raw(padding).f64(t.getXScale()).f64(t.getYScale());
    };
    const std::vector<uint8_t> bytes =
        concat({objectHeader, header, oldTransform(view.getToDevice()), oldTransform(view.getToDevice().inverse()),
                oldTransform(transform())});
    unsigned position = 0;
    const devTrans back = readView(bytes, 299, position);
    EXPECT_EQ(position, bytes.size());
    EXPECT_EQ(back.getToDevice(), view.getToDevice());
    EXPECT_TRUE(back.sanityCheck());
}

TEST_F(PlanViewTransformTest, ShortStreamThrowsEndOfData)
{
    std::vector<uint8_t> bytes = headerBytes(unitView()).bytes();
    unsigned position = 0;
    try {
        readView(bytes, currentStreamVersion, position);
        FAIL() << "no exception";
    } catch (baseIOStream::exception e) {
        EXPECT_EQ(e, baseIOStream::endOfData);
    }
}

} // namespace plan_view_transform_test
