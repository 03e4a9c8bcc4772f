#include <gtest/gtest.h>

#include "ZKModel/Material/MatDescOld.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

#include <array>

namespace mat_desc_old_test {

using material_test_support::Bytes;
using material_test_support::fixedText;
using testsupport::ByteBuilder;

struct OldRecord
{
    int version;
    std::string name = "Oak";
    std::string code = "OK";
    std::uint8_t color = 5;
    std::uint8_t patternColor = 0;
    float textureScale = 12.0f;
    std::int32_t hasTexture = 0;
    std::int32_t hasPattern = 1;
    float patternScale = 2.0f;
    std::array<std::uint8_t, 6> percent{50, 70, 20, 40, 10, 0};
};

// The old fixed record, with the fields its version holds.
Bytes oldRecordBytes(const OldRecord& r)
{
    ByteBuilder bytes;
    bytes.raw(fixedText(r.name, 32)).i16(9).i16(0).u8(0).u8(r.color).u8(r.patternColor).u8(3);
    bytes.i16(16).i16(8).i16(2).i16(1).u8(4).u8(0).i16(90).raw(fixedText(r.code, 6));
    bytes.i32(r.hasTexture).f32(r.textureScale).f32(r.textureScale);
    if (r.version > 160)
        bytes.u32(0xEEEEEEEE).i32(r.hasPattern).f32(r.patternScale);
    if (r.version > 186)
        for (std::uint8_t value : r.percent)
            bytes.u8(value);
    return bytes.bytes();
}

// A plan being read whose legacy-reading state the finder hands out.
class LegacyReadingTest : public ::testing::Test
{
protected:
    LegacyReadingTest()
    {
        setLegacyStateFinder([this](plan& pln) { return &pln == planOf() ? &state : nullptr; });
    }
    ~LegacyReadingTest() override { setLegacyStateFinder({}); }

    plan* planOf() { return reinterpret_cast<plan*>(&planStandIn); }

    // Reads the record into a fresh description; `withPlan` puts the plan into the reading context.
    matDesc readRecord(const OldRecord& record, bool withPlan = true)
    {
        const Bytes bytes = oldRecordBytes(record);
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        Dyn_BuffIOStream stream(data, record.version, baseIOStream::in);
        ReadingContext context;
        context.currentPlan = withPlan ? planOf() : nullptr;
        stream.setReadingContext(context);
        matDesc desc;
        desc.read(stream);
        EXPECT_EQ(stream.getPosition(), stream.size()) << record.version;
        return desc;
    }

    legacyPlanIOInfo state{nullptr};
    int planStandIn = 0;
    model_test_support::ShownMessages shown;
};

TEST_F(LegacyReadingTest, FieldsOfTheOldRecord)
{
    const matDesc desc = readRecord(OldRecord{190});
    EXPECT_EQ(desc.getMaterialName(), "Oak");
    EXPECT_EQ(desc.getDxfCode(), "OK");
    EXPECT_EQ(desc.getIndex(), 9);
    EXPECT_EQ(desc.getPatternKind(), 3);
    EXPECT_EQ(desc.getPatternLength(), 16);
    EXPECT_EQ(desc.getPatternHeight(), 8);
    EXPECT_EQ(desc.getFrameThickness(), 2);
    EXPECT_EQ(desc.getPatternGap(), 1);
    EXPECT_EQ(desc.getPatternDivisions(), 4);
    EXPECT_EQ(desc.getPatternAngle(), 90);
    EXPECT_EQ(desc.getStoredTextureXScale(), 12.0);
    EXPECT_EQ(desc.getCategory(), -1);
    EXPECT_EQ(desc.getFlags(), 0);
    EXPECT_EQ(desc.getStoredShadeContrast(), 31);
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(LegacyReadingTest, PatternFieldsAndPercentagesByVersion)
{
    struct Case
    {
        int version;
        bool patternPending;
        double patternScale;
        std::array<float, 5> lighting; // diffuse, specular, shininess, emissive, transparency
    };
    const Case cases[] = {
        {150, false, 1.0, {0.6f, 0.3f, 0.6f, 0.0f, 0.0f}},
        {160, false, 1.0, {0.6f, 0.3f, 0.6f, 0.0f, 0.0f}},
        {161, true, 2.0, {0.6f, 0.3f, 0.6f, 0.0f, 0.0f}},
        {186, true, 2.0, {0.6f, 0.3f, 0.6f, 0.0f, 0.0f}},
        {187, true, 2.0, {0.6f, 0.2f, 0.4f, 0.1f, 0.0f}},
    };
    for (const Case& c : cases) {
        const matDesc desc = readRecord(OldRecord{c.version});
        EXPECT_EQ(desc.isPatternPending(), c.patternPending) << c.version;
        EXPECT_EQ(desc.getPatternScale(), c.patternScale) << c.version;
        EXPECT_NEAR(desc.getDiffuse(), c.lighting[0], 1e-6) << c.version;
        EXPECT_NEAR(desc.getSpecular(), c.lighting[1], 1e-6) << c.version;
        EXPECT_NEAR(desc.getShininess(), c.lighting[2], 1e-6) << c.version;
        EXPECT_NEAR(desc.getEmissive(), c.lighting[3], 1e-6) << c.version;
        EXPECT_NEAR(desc.getTransparency(), c.lighting[4], 1e-6) << c.version;
    }
}

TEST_F(LegacyReadingTest, TinyTextureScalesOfOldRecordsBecomeTheDefault)
{
    OldRecord record{186};
    record.textureScale = 0.05f;
    EXPECT_EQ(readRecord(record).getStoredTextureXScale(), 20.0);
    record.version = 187;
    EXPECT_FLOAT_EQ(static_cast<float>(readRecord(record).getStoredTextureXScale()), 0.05f);
}

TEST_F(LegacyReadingTest, OldColourNumbersThroughTheLegacyState)
{
    struct Case
    {
        std::uint8_t patternByte;
        RGBColor expected;
    };
    const Case cases[] = {
        {0, RGBColor(0, 0, 0)},
        {3, state.convertOldColor(2)},
    };
    for (const Case& c : cases) {
        OldRecord record{190};
        record.patternColor = c.patternByte;
        const matDesc desc = readRecord(record);
        EXPECT_EQ(desc.getMatColor(), state.convertOldColor(5));
        EXPECT_EQ(desc.getPatternColor(), c.expected) << int(c.patternByte);
    }
}

TEST_F(LegacyReadingTest, WithoutPlanTheColoursAreYellowAndTheFaultIsReported)
{
    OldRecord record{190};
    record.patternColor = 3;
    const matDesc desc = readRecord(record, false);
    EXPECT_EQ(desc.getMatColor(), RGBColor(255, 255, 0));
    EXPECT_EQ(desc.getPatternColor(), RGBColor(255, 255, 0));
    EXPECT_EQ(material_test_support::reported(shown), std::vector<std::string>{"pln != NULL"});
}

TEST_F(LegacyReadingTest, TextsWithoutTerminatorAreBounded)
{
    OldRecord record{190};
    record.name = std::string(32, 'a');
    record.code = "ABCDEF";
    const matDesc desc = readRecord(record);
    EXPECT_EQ(desc.getMaterialName(), std::string(31, 'a'));
    EXPECT_EQ(desc.getDxfCode(), "ABCDE");
}

TEST_F(LegacyReadingTest, MissingDescriptionOrNewerStreamReadsNothing)
{
    const Bytes bytes = oldRecordBytes(OldRecord{190});
    struct Case
    {
        bool withDescription;
        int version;
        const char* report;
    };
    const Case cases[] = {{false, 190, "mat != NULL"}, {true, 191, "s.getVersion() <= 190"}};
    for (const Case& c : cases) {
        model_test_support::ShownMessages caseReports;
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        Dyn_BuffIOStream stream(data, c.version, baseIOStream::in);
        matDesc desc;
        readLegacyMaterial(c.withDescription ? &desc : nullptr, stream);
        EXPECT_EQ(stream.getPosition(), 0u) << c.report;
        EXPECT_EQ(material_test_support::reported(caseReports), std::vector<std::string>{c.report});
        EXPECT_EQ(desc.getMaterialName(), "");
    }
}

TEST(convMatTest, OldMaterialNumbers)
{
    struct Case
    {
        short material;
        int version;
        short expected;
    };
    const Case cases[] = {
        {100, 143, 119}, {45, 143, 45},   {199, 143, 218}, {200, 143, 200}, {100, 144, 100},
        {255, 143, -32768}, {255, 150, -32768}, {255, 199, -32768}, {255, 200, 255},
    };
    for (const Case& c : cases) {
        short material = c.material;
        convMat(material, c.version);
        EXPECT_EQ(material, c.expected) << c.material << " at " << c.version;
    }
}

} // namespace mat_desc_old_test
