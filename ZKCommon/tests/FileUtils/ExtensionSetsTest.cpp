#include "ZKCommon/FileUtils/ExtensionSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace extension_sets_test {

class ExtensionSetsTest : public ::testing::Test
{
protected:
    void SetUp() override { ExtensionSets::cleanup(); }
    void TearDown() override { ExtensionSets::cleanup(); }
};

TEST_F(ExtensionSetsTest, FileTypeByLowerCasedExtensionInLookupOrder)
{
    const std::vector<std::pair<std::string, ExtensionSets::FileType>> cases = {
        {"House.PLAN", ExtensionSets::Plan},
        {"C:\\Plans\\House.plan", ExtensionSets::Plan},
        {"/home/me/Sheet.Layout", ExtensionSets::Layout},
        {"old.pl3", ExtensionSets::LegacyPlan},
        {"old.ZKB", ExtensionSets::LegacyPlan},
        {"backup.pbA", ExtensionSets::LegacyPlan},
        {"sheet.tb1", ExtensionSets::LegacyLayout},
        {"photo.JPG", ExtensionSets::Image},
        {"thumb.thm", ExtensionSets::Image},
        {"drawing.dwg", ExtensionSets::Cad},
        {"drawing.DXF", ExtensionSets::Cad},
        {"clip.emf", ExtensionSets::Metafile},
        {"chair.skp", ExtensionSets::Model3D},
        {"part.brep", ExtensionSets::Model3D},
        {"parts.zklibz", ExtensionSets::Library},
        {"notes.txt", ExtensionSets::Other},
        {"README", ExtensionSets::Other},
        {"old.pl", ExtensionSets::Other},
        {"old.plc", ExtensionSets::Other},
        {"folder.plan/", ExtensionSets::Other},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(ExtensionSets::getFileType(path), type) << path;
}

TEST_F(ExtensionSetsTest, MembershipIsExactAndCadExtensionsAreAlsoModels)
{
    ExtensionSets::initExtensionSets();
    EXPECT_TRUE(ExtensionSets::isExtensionInSet(".plan", ExtensionSets::Plan));
    EXPECT_FALSE(ExtensionSets::isExtensionInSet(".PLAN", ExtensionSets::Plan));
    EXPECT_FALSE(ExtensionSets::isExtensionInSet("plan", ExtensionSets::Plan));
    EXPECT_TRUE(ExtensionSets::isExtensionInSet(".dwg", ExtensionSets::Model3D));
    EXPECT_TRUE(ExtensionSets::isExtensionInSet(".dxf", ExtensionSets::Cad));
    EXPECT_TRUE(ExtensionSets::getExtensionSet(ExtensionSets::Other).empty());
    EXPECT_TRUE(ExtensionSets::getExtensionSet(static_cast<ExtensionSets::FileType>(42)).empty());
    EXPECT_TRUE(ExtensionSets::getExtensionSet(static_cast<ExtensionSets::FileType>(-1)).empty());
}

TEST_F(ExtensionSetsTest, SetsHoldExactlyTheirMembersAndASecondFillChangesNothing)
{
    ExtensionSets::initExtensionSets();
    ExtensionSets::initExtensionSets();
    using Set = ExtensionSets::ExtensionSet;
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::Plan), Set({".plan"}));
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::Layout), Set({".layout"}));
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::LegacyLayout), Set({".la1", ".ta1", ".lb1", ".tb1"}));
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::Image),
              Set({".jpg", ".png", ".thm", ".bmp", ".gif", ".tif", ".pcx"}));
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::Cad), Set({".dwg", ".dxf"}));
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::Metafile), Set({".emf", ".wmf"}));
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::Model3D),
              Set({".dwg", ".dxf", ".obj", ".3ds", ".brep", ".stl", ".skp"}));
    EXPECT_EQ(ExtensionSets::getExtensionSet(ExtensionSets::Library), Set({".zklib", ".zklibz", ".zkatom"}));

    const Set& legacyPlan = ExtensionSets::getExtensionSet(ExtensionSets::LegacyPlan);
    EXPECT_EQ(legacyPlan.size(), 48u);
    for (const char* stem : {".pl", ".pb", ".zk", ".zx"})
        for (char suffix : std::string("0123456789ab"))
            EXPECT_EQ(legacyPlan.count(std::string(stem) + suffix), 1u) << stem << suffix;
}

TEST_F(ExtensionSetsTest, LookupsByTypeDoNotFillButFileTypeFillsAgainAfterCleanup)
{
    EXPECT_FALSE(ExtensionSets::isExtensionInSet(".plan", ExtensionSets::Plan));
    EXPECT_EQ(ExtensionSets::getFileType("House.plan"), ExtensionSets::Plan);
    EXPECT_TRUE(ExtensionSets::isExtensionInSet(".plan", ExtensionSets::Plan));
    ExtensionSets::cleanup();
    EXPECT_TRUE(ExtensionSets::getExtensionSet(ExtensionSets::Plan).empty());
    EXPECT_EQ(ExtensionSets::getFileType("House.plan"), ExtensionSets::Plan);
}

TEST_F(ExtensionSetsTest, PlanAndLayoutChecksFillTheSets)
{
    EXPECT_TRUE(ExtensionSets::isFileExtensionPlan("House.PLAN"));
    ExtensionSets::cleanup();
    EXPECT_TRUE(ExtensionSets::isFileExtensionPlan("House.pb7"));
    EXPECT_FALSE(ExtensionSets::isFileExtensionPlan("House.layout"));
    ExtensionSets::cleanup();
    EXPECT_TRUE(ExtensionSets::isFileExtensionLayout("Sheet.LAYOUT"));
    EXPECT_TRUE(ExtensionSets::isFileExtensionLayout("Sheet.la1"));
    EXPECT_FALSE(ExtensionSets::isFileExtensionLayout("Sheet.pl1"));
}

TEST_F(ExtensionSetsTest, LegacyThumbnails)
{
    struct Case
    {
        std::string picture;
        std::string document;
        ExtensionSets::FileType type;
        bool thumbnail;
    };
    const std::vector<Case> cases = {
        {"House.jpg", "House.plan", ExtensionSets::LegacyPlan, true},
        {"C:\\Plans\\House.jpg", "C:\\Plans\\House.plan", ExtensionSets::Other, true},
        {"House.pl3.jpg", "House.plan", ExtensionSets::LegacyPlan, true},
        {"house.PL3.jpg", "House.plan", ExtensionSets::LegacyPlan, true},
        {"House.pl3.JPG", "House.plan", ExtensionSets::LegacyPlan, false},
        {"House2.jpg", "House.plan", ExtensionSets::LegacyPlan, false},
        {"house.jpg", "House.plan", ExtensionSets::LegacyPlan, false},
        {"House.pl3.png", "House.plan", ExtensionSets::LegacyPlan, false},
        {"House.la1.jpg", "House.layout", ExtensionSets::LegacyLayout, true},
        {"House.la1.jpg", "House.layout", ExtensionSets::LegacyPlan, false},
        {"Garage.pl3.jpg", "House.plan", ExtensionSets::LegacyPlan, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionSets::isLegacyThumbnail(c.picture, c.document, c.type), c.thumbnail)
            << c.picture << " of " << c.document;
}

} // namespace extension_sets_test
