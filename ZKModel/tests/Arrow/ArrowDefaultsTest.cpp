#include "ZKModel/Arrow/ArrowDefaults.h"

#include <memory>

#include <boost/uuid/uuid.hpp>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace arrow_defaults_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

Bytes colourBytes(const ColorInfo& colour)
{
    return written([&](baseIOStream& stream) { colour.write(stream); });
}

Bytes referenceBytes(const RelativeReference& reference)
{
    return written([&](baseIOStream& stream) { reference.write(stream); });
}

boost::uuids::uuid countingId()
{
    boost::uuids::uuid id{};
    for (std::size_t i = 0; i < id.size(); ++i)
        id.data[i] = static_cast<std::uint8_t>(i + 1);
    return id;
}

ArrowDefaults leaderSet()
{
    ArrowDefaults set;
    set.setName("Leaders");
    set.setCurrent(true);
    set.setId(countingId());
    set.setArrowType(nullptr, 7);
    set.setArrowFillColor(nullptr, ColorInfo(RGBColor(10, 20, 30), false));
    set.setArrowSize(nullptr, 96);
    set.setSpecialUseArrow(true);
    return set;
}

TEST(ArrowDefaultsTest, NewSetAndFixedAnswers)
{
    ArrowDefaults set;
    EXPECT_EQ(132, set.which());
    EXPECT_EQ("Default", set.getName());
    EXPECT_EQ(11, set.getArrowType(nullptr));
    EXPECT_EQ(5 * sm_inch, set.getArrowSize(nullptr));
    EXPECT_TRUE(set.getArrowFillColor(nullptr).isDefaultColor());
    EXPECT_FALSE(set.getSpecialUseArrow());

    const ArrowDefaults changed = leaderSet();
    EXPECT_EQ(32767, changed.getMaxArrowSize()) << "whatever the set holds";
    EXPECT_EQ(0xFFFF, changed.getArrowLineWeight());
    EXPECT_EQ(0xFFFF, changed.getArrowLineWeightDefault(nullptr));
    EXPECT_TRUE(changed.getArrowPresent());
    EXPECT_FALSE(changed.getArrowBothEnds());
    EXPECT_EQ(changed.getArrowType(nullptr), changed.getArrowTypeDefault(nullptr));
    EXPECT_EQ(changed.getArrowSize(nullptr), changed.getArrowSizeDefault(nullptr));
}

TEST(ArrowDefaultsTest, RecordByteForByteAndBack)
{
    ArrowDefaults set = leaderSet();
    const RelativeReference empty;
    ASSERT_EQ(105u, referenceBytes(empty).size());
    const boost::uuids::uuid id = countingId();
    const Bytes expected = ByteBuilder()
                               .str("Leaders")
                               .u8(1)
                               .raw(std::vector<std::uint8_t>(id.begin(), id.end()))
                               .u8(7)
                               .raw(colourBytes(ColorInfo(RGBColor(10, 20, 30), false)))
                               .i16(96)
                               .u8(1)
                               .raw(referenceBytes(empty))
                               .raw(referenceBytes(empty))
                               .bytes();
    EXPECT_EQ(expected, written([&](baseIOStream& stream) { set.write(stream); }));

    Reader reader(expected);
    ArrowDefaults back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ("Leaders", back.getName());
    EXPECT_TRUE(back.isCurrent());
    EXPECT_EQ(id, back.getId());
    EXPECT_EQ(7, back.getArrowType(nullptr));
    EXPECT_EQ(96, back.getArrowSize(nullptr));
    EXPECT_EQ(ColorInfo(RGBColor(10, 20, 30), false), back.getArrowFillColor(nullptr));
    EXPECT_TRUE(back.getSpecialUseArrow());
}

TEST(ArrowDefaultsTest, SettingsPassBetweenSetAndArrowInfo)
{
    const ArrowDefaults set = leaderSet();
    const arrowInfo fromSet(set);
    EXPECT_EQ(7, fromSet.getArrowType());
    EXPECT_EQ(96, fromSet.getArrowSize());
    EXPECT_EQ(0xFFFF, fromSet.getLineWeight()) << "a set keeps no line weight";
    EXPECT_EQ(set.getArrowFillColor(nullptr), fromSet.getFillColor());
    EXPECT_TRUE(fromSet.getSpecialUseArrow()) << "unlike the copy from any arrow carrier";
    EXPECT_FALSE(arrowInfo(static_cast<const ArrowInterface*>(&set)).getSpecialUseArrow());

    arrowInfo settings;
    settings.setArrowType(3);
    settings.setArrowSize(40);
    settings.setLineWeight(9);
    settings.setSpecialUseArrow(true);
    const ArrowDefaults fromSettings(settings);
    EXPECT_EQ(3, fromSettings.getArrowType(nullptr));
    EXPECT_EQ(40, fromSettings.getArrowSize(nullptr));
    EXPECT_EQ(0xFFFF, fromSettings.getArrowLineWeight());
    EXPECT_TRUE(fromSettings.getSpecialUseArrow());
    EXPECT_EQ("Default", fromSettings.getName());
}

TEST(ArrowDefaultsTest, CloneIsAWholeArrowSet)
{
    const ArrowDefaults set = leaderSet();
    const std::unique_ptr<SaveableDefaultObject> copy(static_cast<const SaveableDefaultObject&>(set).clone());
    const auto* arrows = dynamic_cast<const ArrowDefaults*>(copy.get());
    ASSERT_NE(nullptr, arrows);
    EXPECT_EQ(set.getId(), arrows->getId());
    EXPECT_EQ(7, arrows->getArrowType(nullptr));
    EXPECT_EQ(96, arrows->getArrowSize(nullptr));
    EXPECT_TRUE(arrows->getSpecialUseArrow());
}

} // namespace arrow_defaults_test
