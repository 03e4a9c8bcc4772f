#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZKModel/Distributed/DistributedObject.h"
#include "ZKModel/Distributed/DistributedObjectChild.h"
#include "ZKModel/Distributed/DistributedObjectOwner.h"
#include "ZKModel/tests/support/DistributedObjectTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace distributed_object_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

constexpr double pi = std::numbers::pi;

// A prototype that can be repeated.
class Post : public model_test_support::TestObject, public DistributedObjectChild
{
public:
    lobject* makeCopy() const override { return new Post(*this); }
    lobject* getDistributedLObject() override { return this; }
    ParentObject* getParentObject() const override { return lobject::getParentObject(); }
};

using Owner = distributed_test_support::ForwardingOwner;

std::vector<double> xs(const DistributedObject& object)
{
    std::vector<distributedObjectTransform> placements;
    object.calculateTransforms(placements);
    std::vector<double> result;
    for (const auto& placement : placements)
        result.push_back(std::round(placement.x * 1e9) / 1e9);
    return result;
}

class PathTest : public ::testing::Test
{
protected:
    PathTest() : shape(polyline_test_support::outline({{0, 0}, {10, 0}}, false)) { path.setShape(shape.get()); }

    std::unique_ptr<polyLine> shape;
    PathDistributedObject path;
};

TEST_F(PathTest, CopiesFollowSpacingAndStartOffset)
{
    path.setSpacing(3);
    struct Case { double start; std::vector<double> at; };
    for (const Case& c : {Case{0, {0, 3, 6, 9}}, Case{14, {8}}, Case{-4, {2, 5, 8}}}) {
        path.setStartOffset(c.start);
        EXPECT_EQ(xs(path), c.at) << c.start;
    }
    EXPECT_EQ(path.calculateNumObjects(), 3);
}

TEST_F(PathTest, FixedCountsSpreadOverTheWholePath)
{
    path.setFixedCount(true);
    struct Case { int count; std::vector<double> at; };
    for (const Case& c : {Case{1, {5}}, Case{2, {0, 10}}, Case{5, {0, 2.5, 5, 7.5, 10}}, Case{0, {0, 10}}}) {
        path.setNumObjects(c.count);
        EXPECT_EQ(xs(path), c.at) << c.count;
        EXPECT_EQ(path.calculateNumObjects(), c.count);
    }
}

TEST_F(PathTest, AlternateCopiesChangeSidesAndMirror)
{
    path.setSpacing(4);
    path.setSideOffset(1);
    path.setAlternate(true);
    std::vector<distributedObjectTransform> placements;
    path.calculateTransforms(placements);
    ASSERT_EQ(placements.size(), 3u);
    const double sides[] = {1, -1, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(placements[i].y, sides[i], 1e-9) << i;
        EXPECT_EQ(placements[i].reflected, i == 1) << i;
        EXPECT_NEAR(placements[i].angle, 0, 1e-9);
    }
}

TEST_F(PathTest, RandomAnglesDependOnTheRoundedPosition)
{
    auto shifted = polyline_test_support::outline({{20, 25}, {30, 25}}, false);
    auto negative = polyline_test_support::outline({{-20, -25}, {-30, -25}}, false);
    path.setRotationMode(DistributedObject::randomAngle);
    path.setBaseAngle(0.5);
    const double degree = pi / 180;
    struct Case { polyLine* shape; double angle; };
    for (const Case& c : {Case{shifted.get(), 0.5 + 360.0 / 19 * degree - 2 * 360.0 / 23 * degree},
                          Case{negative.get(), 0.5 - 360.0 / 19 * degree + 2 * 360.0 / 23 * degree}}) {
        path.setShape(c.shape);
        std::vector<distributedObjectTransform> placements;
        path.calculateTransforms(placements);
        ASSERT_FALSE(placements.empty());
        EXPECT_NEAR(placements[0].angle, c.angle, 1e-12);
        EXPECT_FALSE(placements[0].reflected);
    }
}

TEST_F(PathTest, TinySpacingIsCappedWithAWarning)
{
    stream_test_support::ReportRecorder reports;
    auto longShape = polyline_test_support::outline({{0, 0}, {1000, 0}}, false);
    path.setShape(longShape.get());
    path.setSpacing(0.0011);
    std::vector<distributedObjectTransform> placements;
    path.calculateTransforms(placements);
    EXPECT_EQ(placements.size(), DistributedObject::kMaxPlacements);
    EXPECT_NEAR(placements[10].x, 0.011, 1e-12);
    EXPECT_EQ(reports.ids(), std::vector<long>{272032175});
}

TEST(DistributedObjectTest, SpacingAboveTheMinimumOnly)
{
    PathDistributedObject path;
    const double original = path.getSpacing();
    path.setSpacing(0.001);
    EXPECT_EQ(path.getSpacing(), original);
    path.setSpacing(-5);
    EXPECT_EQ(path.getSpacing(), original);
    path.setSpacing(0.0011);
    EXPECT_EQ(path.getSpacing(), 0.0011);
}

TEST(DistributedObjectTest, StaggeredRegionRowsShiftByHalfASpacing)
{
    auto area = polyline_test_support::square(0, 0, 10);
    RegionDistributedObject region;
    region.setShape(area.get());
    region.setSpacing(2);
    region.setAlternate(true);
    std::vector<distributedObjectTransform> placements;
    region.calculateTransforms(placements);
    ASSERT_FALSE(placements.empty());
    const double rowStep = 2 * 0.8660254037844387;
    for (const auto& placement : placements) {
        const double row = (placement.y - 5) / rowStep;
        ASSERT_NEAR(row, std::round(row), 1e-9);
        const bool oddRow = static_cast<long>(std::abs(std::round(row))) % 2 == 1;
        const double phase = std::fmod(placement.x - 5 + 100, 2.0);
        EXPECT_NEAR(phase, oddRow ? 1.0 : 0.0, 1e-9) << placement.x << " " << placement.y;
        EXPECT_GT(placement.x, 0);
        EXPECT_LT(placement.x, 10);
    }
    // Rows at 5 + k * step for k = -2 .. 2 (the outer ones inside), five copies or so each.
    EXPECT_GE(placements.size(), 20u);
}

TEST(DistributedObjectTest, StreamsItsFieldsWithoutAPrototype)
{
    PathDistributedObject path;
    path.setSpacing(2.5);
    path.setBaseAngle(0.25);
    path.setShowShape(false);
    path.setSideOffset(1.5);
    path.setFixedCount(true);
    const Bytes bytes = written([&](baseIOStream& stream) { path.write(stream); });
    EXPECT_EQ(bytes, ByteBuilder().u8(0).f64(2.5).f64(0.25).i32(1).u8(1).u8(0).u8(0).f64(1.5).f64(0).u8(1).i32(3).bytes());

    PathDistributedObject back;
    Reader reader(bytes);
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(back.getSpacing(), 2.5);
    EXPECT_FALSE(back.getShowShape());
    EXPECT_TRUE(back.getFixedCount());

    RegionDistributedObject region;
    region.setFromStartPoint(true);
    region.setStartOffsetY(-1);
    EXPECT_EQ(written([&](baseIOStream& stream) { region.write(stream); }),
              ByteBuilder().u8(0).f64(12).f64(0).i32(0).u8(1).u8(1).u8(0).u8(1).f64(0).f64(-1).bytes());
}

TEST(DistributedObjectTest, NullPrototypeRecordLeavesNoPrototype)
{
    container_test_support::TestFactory factory;
    PathDistributedObject path;
    Post post;
    path.setChildObject(&post);
    ASSERT_NE(path.getChildObject(), nullptr);
    const Bytes bytes = ByteBuilder()
                            .u8(1).u16(Streamable::objectMarker).i16(-1)
                            .f64(4).f64(0).i32(2).u8(0).u8(1).u8(1)
                            .f64(0).f64(0).u8(0).i32(7)
                            .bytes();
    Reader reader(bytes);
    path.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(path.getChildObject(), nullptr);
    EXPECT_EQ(path.getSpacing(), 4);
    EXPECT_EQ(path.getRotationMode(), 2);
    EXPECT_EQ(path.getNumObjects(), 7);
}

TEST(DistributedObjectTest, OnlyRepeatableObjectsBecomePrototypes)
{
    Owner owner;
    PathDistributedObject* const path = owner.createPathDistributedObject();
    EXPECT_EQ(owner.getPathObject(), path);
    EXPECT_EQ(owner.getRegionObject(), nullptr);

    Post post;
    path->setChildObject(&post);
    lobject* const prototype = path->getChildObject();
    ASSERT_NE(prototype, nullptr);
    EXPECT_NE(prototype, &post);
    EXPECT_EQ(dynamic_cast<Post&>(*prototype).getDistributedObjectOwner(), &owner.self);

    const model_test_support::TestObject plain;
    path->setChildObject(&plain);
    EXPECT_EQ(path->getChildObject(), prototype);

    Owner copy(owner);
    ASSERT_NE(copy.getPathObject(), nullptr);
    EXPECT_NE(copy.getPathObject(), path);
    EXPECT_EQ(copy.getDistributedObject()->getDistributedObjectOwner(), &copy);
    lobject* const copiedPrototype = copy.getDistributedObject()->getChildObject();
    EXPECT_EQ(dynamic_cast<Post&>(*copiedPrototype).getDistributedObjectOwner(), &copy.self);

    owner.createRegionDistributedObject();
    EXPECT_EQ(owner.getPathObject(), nullptr);
    std::vector<ChildObject*> children;
    owner.getChildObjects(children);
    EXPECT_TRUE(children.empty());
}

} // namespace distributed_object_test
