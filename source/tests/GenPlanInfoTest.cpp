#include "source/GenPlanInfo.h"

#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKModel/Image/Backdrop.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Edit/editGrid.h"
#include "source/PlanDefaultsOwner.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using document_test_support::DocumentTest;
using GenPlanInfoTest = DocumentTest;

// The option words, stamps and lengths of a new plan information in each unit system.
TEST_F(GenPlanInfoTest, NewObjectDefaultsByUnitSystem)
{
    struct Case
    {
        bool metric;
        std::uint32_t word0;
        std::uint32_t word1;
        double fineSpacing;
        double coarseSpacing;
    };
    for (const Case& c : {Case{false, 0x20C00004U, 0xC0004400U, 16, 192}, Case{true, 0x20C00000U, 0xC0004401U, 10, 1000}}) {
        Units::UnitModeKeeper keeper;
        Units::changeUnits(c.metric);
        std::shared_ptr<Document> document = documentWithInfo();
        const genPlanInfo& info = *document->getGenInfo();
        EXPECT_EQ(info.getOptionWord(0), c.word0) << c.metric;
        EXPECT_EQ(info.getOptionWord(1), c.word1) << c.metric;
        EXPECT_EQ(info.getOptionWord(2), 1U) << c.metric;
        EXPECT_EQ(info.getOptionWord(3), 0U) << c.metric;
        EXPECT_DOUBLE_EQ(info.getSnapDistance(), 5.5 * sm_in) << c.metric;
        EXPECT_DOUBLE_EQ(info.getDimensionSizeA(), 12 * sm_in) << c.metric;
        EXPECT_DOUBLE_EQ(info.getDimensionSizeB(), 18 * sm_in) << c.metric;
        EXPECT_EQ(info.getDefaultWallThickness(), 4 * sm_inch) << c.metric;
        EXPECT_DOUBLE_EQ(info.getFineGrid().getSpacing(), c.fineSpacing) << c.metric;
        EXPECT_DOUBLE_EQ(info.getCoarseGrid().getSpacing(), c.coarseSpacing) << c.metric;
    }
}

TEST_F(GenPlanInfoTest, NewObjectHoldsItsFixedDefaults)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    EXPECT_EQ(info.which(), 210);
    EXPECT_EQ(info.getStampA(), 10);
    EXPECT_EQ(info.getStampB(), 258);
    EXPECT_EQ(info.getStatusFlags(), 0x2);
    EXPECT_TRUE(info.autoFrameDecksEnabled());
    EXPECT_EQ(info.getPercentages(), (std::array<std::uint8_t, 3>{31, 36, 18}));
    EXPECT_EQ(info.getByteA(), 56);
    EXPECT_EQ(info.getByteB(), 7);
    EXPECT_EQ(info.getFineGrid().getColor(), RGBColor(206, 206, 206));
    EXPECT_TRUE(info.getFineGrid().isSnapping());
    EXPECT_EQ(info.getCoarseGrid().getColor(), RGBColor(180, 180, 255));
    EXPECT_FALSE(info.getCoarseGrid().isSnapping());
    EXPECT_EQ(info.getOwningDocument(), document.get());
    EXPECT_TRUE(info.getActivitySessions().sessions().empty());
    EXPECT_EQ(info.getView3DOptions().bytes, (std::array<std::uint8_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(info.getView3DOptions().switches.count(2), 0U);
    EXPECT_EQ(info.getView3DOptions().switches.at(5), 1);
    EXPECT_EQ(GenPlanInfoDLLInterface::of(&info), &info);
    EXPECT_EQ(TemporaryDimensionDefaults::of(info), &info.getTemporaryDimensionDefaults());
    EXPECT_EQ(info.getDefaultsOwner(), static_cast<DefaultsOwner*>(&info.getDefaults()));
}

TEST_F(GenPlanInfoTest, LayoutGridsAreFiner)
{
    std::shared_ptr<Document> document = Document::create();
    document->setLayout(true);
    const genPlanInfo& info = document->createGenPlanInfo();
    EXPECT_DOUBLE_EQ(info.getFineGrid().getSpacing(), 1.0);
    EXPECT_DOUBLE_EQ(info.getCoarseGrid().getSpacing(), sm_unit);
}

TEST_F(GenPlanInfoTest, OutOfRangeRolesAndIndexesMeanNoMaterial)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    EXPECT_EQ(static_cast<std::uint16_t>(info.getRoleMaterialIndex(43)), 0x8000);
    EXPECT_EQ(info.getMaterial(static_cast<std::int16_t>(0x8000)), nullptr);
    EXPECT_EQ(info.getMaterial(static_cast<std::int16_t>(0xC001)), nullptr);
    EXPECT_EQ(info.getMaterial(5), nullptr);
    info.setRoleMaterialIndex(43, 7);
    EXPECT_EQ(static_cast<std::uint16_t>(info.getRoleMaterialIndex(43)), 0x8000);
}

TEST_F(GenPlanInfoTest, AnOptionBitPastTheSetIsRefusedAndChangesNothing)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    const genPlanInfo::Options before = info.getOptions();
    EXPECT_THROW(info.setOption(128, true), std::out_of_range);
    EXPECT_EQ(info.getOptions(), before);
    info.setOption(100, true);
    EXPECT_TRUE(info.getOptions().test(100));
}

TEST_F(GenPlanInfoTest, StatusBitsClearOneByOne)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    info.clearStatusBit1();
    EXPECT_EQ(info.getStatusFlags(), 0);
    document->updatePlanInfoStatus();
    EXPECT_EQ(info.getStatusFlags(), 0);
}

TEST_F(GenPlanInfoTest, WallTypesAndLayerSets)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    info.resizeMaterialLayers(2);
    EXPECT_EQ(&info.getMaterialLayers(2), &MaterialLayers::getDefaultMaterialLayers());
    EXPECT_NE(&info.getMaterialLayers(1), &MaterialLayers::getDefaultMaterialLayers());
    info.removeMaterialLayers(2);
    EXPECT_EQ(info.getNumMaterialLayers(), 2U);
    info.removeMaterialLayers(0);
    EXPECT_EQ(info.getNumMaterialLayers(), 1U);
    info.setExteriorWallType(3);
    EXPECT_EQ(info.getExteriorWallType(), 3);
    EXPECT_EQ(info.setInteriorWallType(4), 4);
}

TEST_F(GenPlanInfoTest, CommandsOfTheDefaultsDialogs)
{
    struct Case
    {
        int command;
        int kind;
    };
    for (const Case& c : {Case{579, 1}, Case{578, 2}, Case{515, 3}, Case{751, 25}, Case{750, 33}, Case{744, 45}})
        EXPECT_EQ(genPlanInfo::defaultsCommandToKind(c.command), c.kind) << c.command;
    EXPECT_EQ(genPlanInfo::defaultsCommandToKind(1), 0);
    EXPECT_EQ(genPlanInfo::defaultsKindToCommand(33), 750);
    EXPECT_EQ(genPlanInfo::defaultsKindToCommand(4), -1);
    EXPECT_EQ(genPlanInfo::saveableCommandToKind(585), 1);
    EXPECT_EQ(genPlanInfo::saveableCommandToKind(120), 0);
    EXPECT_EQ(genPlanInfo::saveableKindToCommand(1), 120);
    EXPECT_EQ(genPlanInfo::saveableKindToCommand(2), -1);
    EXPECT_EQ(genPlanInfo::defaultsListName(1), "Exterior Door");
    EXPECT_EQ(genPlanInfo::annotationDefaultsListName(3), "Callout");
}

TEST_F(GenPlanInfoTest, FilePatternsOutsideTheTableAreReported)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    EXPECT_EQ(info.getFilePattern(0), nullptr);
    EXPECT_EQ(shown.ids(), std::vector<long>{-1}); // "filePat != NULL"
    info.getFilePatterns().resize(2);
    EXPECT_EQ(info.getFilePattern(1), &info.getFilePatterns()[1]);
    EXPECT_EQ(info.getFilePattern(2), nullptr);
    EXPECT_EQ(info.getFilePattern(-1), nullptr);
    EXPECT_EQ(document_test_support::internalErrors(shown), (std::vector<long>{314007943, 314007943}));
}

TEST_F(GenPlanInfoTest, ADefaultThatIsNoScheduleIsReported)
{
    std::shared_ptr<Document> document = documentWithInfo();
    EXPECT_EQ(document->getGenInfo()->getDefaultSchedule(17), nullptr);
    EXPECT_EQ(shown.ids(), std::vector<long>{-1});
}

TEST_F(GenPlanInfoTest, TheBackdropShowsAPictureFileExceptInALayout)
{
    const std::string picture = (std::filesystem::temp_directory_path() / "backdrop-sky.jpg").string();
    std::ofstream(picture) << "picture";
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    EXPECT_TRUE(info.getBackdropImageFile().empty());

    info.setBackdropFile(picture);
    EXPECT_EQ(info.getBackdrop().getFileName(), picture);
    EXPECT_EQ(info.getBackdropImageFile(), picture);
    EXPECT_TRUE(shown.ids().empty());

    document->setLayout(true);
    info.setBackdropFile(picture);
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{88765});
    EXPECT_TRUE(info.getBackdrop().getFileName().empty());
    std::filesystem::remove(picture);
}

TEST_F(GenPlanInfoTest, ResettingTheUserRecordsTakesTheDesignerFromThePreferences)
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    userInfo designer;
    designer.setUserName("Ann Architect");
    const userInfo kept = prefs.getValue<userInfo>(175);
    prefs.setValue(175, designer);
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    info.getClientInfo().setUserName("Bob Client");

    info.resetDesignerAndClientInfo();
    prefs.setValue(175, kept);

    EXPECT_EQ(info.getOwnerInfo().getUserName(), "Ann Architect");
    EXPECT_TRUE(info.getClientInfo().isEmpty());
}

} // namespace
