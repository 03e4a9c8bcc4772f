#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace mat_desc_test {

TEST(matDescTest, DefaultsOfAnEmptyDescription)
{
    const matDesc desc;
    EXPECT_EQ(desc.getMatColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(desc.getPatternKind(), 5);
    EXPECT_EQ(desc.getCategory(), -1);
    EXPECT_EQ(desc.getStoredTextureXScale(), 20.0);
    EXPECT_FLOAT_EQ(desc.getShadeContrast(), 0.31f);
    EXPECT_EQ(desc.getMaterialData()->getMaterialType(), General);
    EXPECT_TRUE(desc.isValid());
    EXPECT_TRUE(desc.isSolidColor());
    EXPECT_FALSE(desc.hasPattern());
}

TEST(matDescTest, FramingValuesByUnitMode)
{
    Units::UnitModeKeeper keeper;
    struct Case
    {
        bool metric;
        std::int16_t length;
        std::int16_t thickness;
        std::int16_t onCentre;
        std::int16_t frameThickness;
    };
    const Case cases[] = {
        {false, 0, 0, 192, 24},
        {true, 0, 0, 338, 38},
        {false, 64, 30, 48, 30},
    };
    for (const Case& c : cases) {
        Units::changeUnits(c.metric);
        matDesc desc;
        desc.setPatternSizes(c.length, 0, c.thickness);
        EXPECT_EQ(desc.wlUSEOC(), c.onCentre) << c.metric << " " << c.length;
        EXPECT_EQ(desc.wlFRAMETHK(), c.frameThickness) << c.metric << " " << c.thickness;
    }
}

TEST(matDescTest, NameTests)
{
    struct Case
    {
        const char* name;
        std::uint8_t kind;
        bool steelFraming;
        bool drywall;
    };
    const Case cases[] = {
        {"Steel Stud", 0, true, false},
        {"Steel Stud", 5, false, false},
        {"Sheetrock 1/2", 5, false, true},
        {"DRYWALL", 0, false, true},
        {"Wood Stud", 0, false, false},
    };
    for (const Case& c : cases) {
        matDesc desc;
        desc.setMaterialName(c.name);
        desc.setPatternKind(c.kind);
        EXPECT_EQ(desc.isSteelFraming(), c.steelFraming) << c.name << " " << int(c.kind);
        EXPECT_EQ(desc.isDrywall(), c.drywall) << c.name;
    }
}

TEST(matDescTest, PatternKindsWithPatterns)
{
    const std::set<int> withPattern = {1, 2, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 40};
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 40}) {
        matDesc desc;
        desc.setPatternKind(static_cast<std::uint8_t>(kind));
        EXPECT_EQ(desc.hasPattern(), withPattern.count(kind) != 0) << kind;
    }
}

TEST(matDescTest, LevelsFollowTheRenderProperties)
{
    struct Case
    {
        float specular;
        float shininess;
        materialLevel level;
    };
    for (const Case& c : {Case{0.3f, 0.6f, materialLevelMedium}, Case{0.3f, 0.8f, materialLevelNone},
                          Case{0.6f, 0.8f, materialLevelHigh}, Case{0.0f, 0.2f, materialLevelLow}}) {
        matDesc desc;
        desc.setSpecular(c.specular);
        desc.setShininess(c.shininess);
        EXPECT_EQ(desc.getShiny(), c.level) << c.specular << " " << c.shininess;
    }
    matDesc desc;
    desc.setBrite(materialLevelLow);
    EXPECT_FLOAT_EQ(desc.getDiffuse(), 0.3f);
    EXPECT_EQ(desc.getBrite(), materialLevelLow);
    desc.setBrite(materialLevelNone);
    EXPECT_FLOAT_EQ(desc.getDiffuse(), 0.3f);
    desc.setShiny(materialLevelHigh);
    EXPECT_FLOAT_EQ(desc.getRoughness(), 1.0f - 0.8f);
    desc.setEmissiveLevel(materialLevelMedium);
    EXPECT_FLOAT_EQ(desc.getEmissive(), 0.2f);
}

TEST(matDescTest, SettersClampAndMakeTheMaterialGeneralWhenNeeded)
{
    matDesc desc;
    desc.setMaterialData(std::make_shared<MatteMaterial>());
    desc.setSpecular(1.7f);
    EXPECT_EQ(desc.getMaterialData()->getMaterialType(), General);
    EXPECT_FLOAT_EQ(desc.getSpecular(), 1.0f);
    desc.setDiffuse(-0.5f);
    EXPECT_FLOAT_EQ(desc.getDiffuse(), 0.0f);

    desc.changeMaterialType(Transparent);
    EXPECT_FLOAT_EQ(desc.getTransparency(), 0.8f);
    desc.setMatColor(RGBColor(0, 0, 0));
    EXPECT_FLOAT_EQ(desc.getTransparency(), 0.0f);
}

TEST(matDescTest, EmptyRenderDataIsRefusedWithAssertion)
{
    stream_test_support::ReportRecorder reports;
    matDesc desc;
    desc.setMaterialData(nullptr);
    EXPECT_NE(desc.getMaterialData(), nullptr);
    EXPECT_EQ(reports.assertionTexts().size(), 1u);
}

TEST(matDescTest, ShadingDarkensByContrast)
{
    matDesc desc;
    desc.setMatColor(RGBColor(200, 100, 0));
    desc.setPatternColor(RGBColor(255, 255, 255));
    struct Case
    {
        std::int16_t shade;
        RGBColor expected;
    };
    for (const Case& c : {Case{7, RGBColor(145, 73, 0)}, Case{1, RGBColor(192, 96, 0)}, Case{0, RGBColor(200, 100, 0)},
                          Case{8, RGBColor(200, 100, 0)}})
        EXPECT_EQ(desc.shadeMaterialColor(c.shade), c.expected) << c.shade;
    EXPECT_EQ(desc.shadePatternColor(7), RGBColor(185, 185, 185));
    desc.setShadeContrast(0);
    EXPECT_EQ(desc.shadeMaterialColor(7), RGBColor(200, 100, 0));
}

TEST(matDescTest, EqualityIgnoresIndexDxfCodeAndTextureFolder)
{
    matDesc first;
    first.setMaterialName("Oak");
    first.setTextureName("/textures/wood/oak.jpg", false);
    matDesc second(first);
    second.setIndex(12);
    second.setDxfCode("ABC123");
    second.setTextureName("/elsewhere/oak.png", false);
    EXPECT_EQ(first, second);

    matDesc third(first);
    third.setTextureName("/textures/wood/ash.jpg", false);
    EXPECT_NE(first, third);
    matDesc fourth(first);
    fourth.setSpecular(0.9f);
    EXPECT_NE(first, fourth);
    matDesc fifth(first);
    fifth.setManufacturerObjectInfo(4);
    EXPECT_NE(first, fifth);
}

TEST(matDescTest, CopiesAreDeep)
{
    matDesc original;
    original.setPattern(std::make_unique<pattern>(), true);
    EdgePattern edge;
    edge.setValues(1, 2);
    original.setEdgePattern(&edge);
    const matDesc copy(original);
    EXPECT_NE(copy.getPattern(), original.getPattern());
    EXPECT_NE(copy.getEdgePattern(), original.getEdgePattern());
    EXPECT_EQ(*copy.getEdgePattern(), edge);
    EXPECT_NE(copy.getMaterialData(), original.getMaterialData());
    EXPECT_EQ(copy, original);
}

TEST(matDescTest, PatternTravelsByNameUnlessCustom)
{
    matDesc named;
    named.setPatternName(patternName("Brick", "brick.pat"));
    named.setPattern(std::make_unique<pattern>(), false);
    const std::unique_ptr<matDesc> namedCopy = named.makeMaterialCopy();
    EXPECT_EQ(namedCopy->getPatternName(), named.getPatternName());
    EXPECT_NE(namedCopy->getPattern(), nullptr);

    matDesc custom;
    custom.setPatternName(patternName("Own", "own.pat"));
    custom.setPattern(std::make_unique<pattern>(), true);
    const std::unique_ptr<matDesc> customCopy = custom.makeMaterialCopy();
    EXPECT_TRUE(customCopy->getPatternName().isNULL());
    EXPECT_TRUE(customCopy->isCustomPattern());
    EXPECT_NE(customCopy->getPattern(), nullptr);

    matDesc plain;
    plain.setPattern(std::make_unique<pattern>(), false);
    EXPECT_EQ(plain.makeMaterialCopy()->getPattern(), nullptr);
}

TEST(matDescTest, BlankDescriptionsHaveNoFiles)
{
    model_test_support::ShownMessages shown;
    matDesc desc;
    desc.setTextureName("/textures/oak.jpg", false);
    desc.setBlank(true);
    EXPECT_TRUE(desc.getTextureNameConst().empty());
    EXPECT_TRUE(desc.getBumpName().empty());
    EXPECT_FALSE(desc.isValid());
    ASSERT_EQ(shown.ids(), (std::vector<long>{272000001, 272000001}));
    EXPECT_NE(shown.all()[0].mMessage.find("314007973"), std::string::npos) << shown.all()[0].mMessage;
    EXPECT_NE(shown.all()[1].mMessage.find("314007974"), std::string::npos) << shown.all()[1].mMessage;
}

TEST(matDescTest, ManufacturerLockReleasesInfo)
{
    matDesc desc;
    EXPECT_EQ(desc.getManufacturerObjectInfo().getManufacturerId(), -1);
    desc.setManufacturerObjectInfo(77);
    EXPECT_EQ(desc.getManufacturerObjectInfo().getManufacturerId(), 77);
    desc.releaseLockedManufacturerInfo();
    EXPECT_EQ(desc.getManufacturerObjectInfo().getManufacturerId(), 77);
}

} // namespace mat_desc_test
