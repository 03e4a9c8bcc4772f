#include "source/Wall/WallTypesManager.h"

#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "source/TrelmStreamableFactory.h"
#include "source/Wall/WallPart.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace wall_types_manager_test {

// A document with its default materials and an empty wall-type list, and a scratch folder for files.
class WallTypesTest : public document_test_support::DocumentTest
{
protected:
    WallTypesTest() : document(documentWithInfo()), info(*document->getGenInfo())
    {
        info.setupNewPlanMaterials();
        info.resizeMaterialLayers(0);
        std::string pattern = (std::filesystem::temp_directory_path() / "wall-types-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~WallTypesTest() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    fileString write(const std::string& text) const
    {
        const std::string path = folder + "/walls.dat";
        std::ofstream(path, std::ios::binary) << text;
        return fileString(path);
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (unsigned i = 0; i < info.getNumMaterialLayers(); ++i)
            result.push_back(info.getMaterialLayers(i).getName());
        return result;
    }

    std::shared_ptr<Document> document;
    genPlanInfo& info;
    std::string folder;
};

// The message names the line: in the table's text, or after the fallback text where no table is loaded.
bool namesLine(const std::string& message, const std::string& line)
{
    return message.ends_with("\n" + line) || message.find("line " + line + ";") != std::string::npos;
}

std::string manyTypes(int count)
{
    std::string text = "Wall Lines\n";
    for (int i = 0; i < count; ++i)
        text += "T" + std::to_string(i) + ";2;0\n0;0;0;0;255;0;255\n128;0;0;0;255;0;255\n";
    return text;
}

TEST_F(WallTypesTest, TheFirstLineChoosesTheLayoutAndEveryFieldIsChecked)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<std::string> merged;
        std::vector<long> messages;
        std::string messageText;
    };
    const std::string record = "96;3;0;0;255;0;255\n";
    const Case cases[] = {
        {"first layout in lower case", "wall lines\nA;2;0\n" + record + record, {"A"}, {}, ""},
        {"CRLF line ends", "Wall Lines\r\nA;2;0\r\n96;3;0;0;255;0;255\r\n0;3;0;0;255;0;255\r\n", {"A"}, {}, ""},
        {"second layout", "V;2;anything\nWall Lines\nB;2;0\n96;3;0;0;0;0;10;20;30;1;0;0;0\n0;3;0;0;0;0;0;0;0;1;0;0;0\n",
         {"B"}, {}, ""},
        {"second layout without its Wall Lines line", "V;2;\nB;2;0\n", {}, {272004705}, ""},
        {"six fields", "Wall Lines\nA;2;0\n" + record + "96;3;0;0;255;0\n", {}, {272005010}, "4"},
        {"a negative field", "Wall Lines\nA;2;0\n96;-3;0;0;255;0;255\n", {}, {272005010}, "3"},
        {"a field beyond strtol", "Wall Lines\nA;2;0\n99999999999999999999;3;0;0;255;0;255\n", {}, {272005010},
         "3"},
        {"a field beyond int16", "Wall Lines\nA;2;0\n96;3;40000;0;255;0;255\n", {}, {272005010}, "3"},
        {"a colour beyond the palette", "Wall Lines\nA;2;0\n96;3;0;0;256;0;255\n", {}, {272005010}, "3"},
        {"twelve lines in a header", "Wall Lines\nA;12;0\n", {}, {272005010}, "2"},
        {"a main index not below the line count", "Wall Lines\nA;2;2\n" + record + record, {}, {272005010},
         "2"},
        {"an empty header", "Wall Lines\n\n", {}, {272005010}, "2"},
        {"a type cut short by the end of the file", "Wall Lines\nA;2;0\n" + record, {}, {272005010}, "4"},
        {"a header without a name", "Wall Lines\nX2,0\n" + record + record, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info.resizeMaterialLayers(0);
        const std::size_t before = shown.all().size();
        readWallTypesFile(info, write(c.text), false);
        EXPECT_EQ(names(), c.merged);
        std::vector<long> ids = shown.ids();
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(before));
        EXPECT_EQ(ids, c.messages);
        if (!c.messageText.empty()) {
            EXPECT_TRUE(namesLine(shown.all().back().mMessage, c.messageText)) << shown.all().back().mMessage;
        }
    }
}

TEST_F(WallTypesTest, AFirstLayoutRecordGivesTheLineItsOffsetMaterialAndColours)
{
    readWallTypesFile(info, write("Wall Lines\nA;2;0\n96;3;0;0;255;0;255\n160;900;2;1;4;1;4\n"), false);
    ASSERT_EQ(info.getNumMaterialLayers(), 1u);
    const MaterialLayer& first = info.getMaterialLayers(0).getMaterialLayer(0);
    EXPECT_DOUBLE_EQ(first.offset, 3.0);
    EXPECT_EQ(first.material, 3);
    EXPECT_EQ(first.lineWeight, 0);
    EXPECT_EQ(first.lineStyleNumber, 0);
    EXPECT_EQ(first.lineColor, ColorInfo(RGBColor(0, 0, 0), false));
    EXPECT_EQ(first.getFillObject().getStyle(), 0);
    EXPECT_TRUE(first.getFillObject().getStoredColor().isDefaultColor());
    const MaterialLayer& second = info.getMaterialLayers(0).getMaterialLayer(1);
    EXPECT_EQ(second.material, 0) << "a material past the document's list becomes 0";
    EXPECT_EQ(second.lineColor, ColorInfo(RGBDefaultColor::getDefaultColor(4, false), false));
    EXPECT_EQ(second.getFillObject().getStyle(), 1);
    EXPECT_EQ(second.getFillObject().getStoredColor(), ColorInfo(RGBDefaultColor::getDefaultColor(4, false), false));
}

TEST_F(WallTypesTest, TheSecondLayoutDecodesItsColourBytes)
{
    readWallTypesFile(info, write("V;2;\nWall Lines\nB;2;0\n96;3;0;0;2;0;10;20;30;1;0;0;0\n0;3;0;0;0;0;0;0;0;1;0;0;0\n"),
                      false);
    ASSERT_EQ(info.getNumMaterialLayers(), 1u);
    const MaterialLayer& line = info.getMaterialLayers(0).getMaterialLayer(0);
    EXPECT_EQ(line.lineColor, ColorInfo(RGBColor(10, 20, 30), false));
    EXPECT_EQ(line.getFillObject().getStyle(), 2);
    EXPECT_TRUE(line.getFillObject().getStoredColor().isDefaultColor());
}

TEST_F(WallTypesTest, AtMost256TypesAreReadAndNamesAlreadyThereAreDropped)
{
    readWallTypesFile(info, write(manyTypes(300)), false);
    EXPECT_EQ(info.getNumMaterialLayers(), 256u);

    info.resizeMaterialLayers(0);
    info.addMaterialLayers(makeStandardWallType(info, false));
    readWallTypesFile(info, write("Wall Lines\nwall-4;2;0\n0;0;0;0;255;0;255\n32;0;0;0;255;0;255\n"), false);
    EXPECT_EQ(names(), std::vector<std::string>{"Wall-4"});
    EXPECT_DOUBLE_EQ(info.getMaterialLayers(0).getTotalWidth(), 4.5) << "the document's own type stays";
}

TEST_F(WallTypesTest, AMissingFileChangesNothingAndSaysNothing)
{
    readWallTypesFile(info, fileString(folder + "/none.dat"), false);
    EXPECT_EQ(info.getNumMaterialLayers(), 0u);
    EXPECT_TRUE(shown.ids().empty());
}

class BinaryWallTypesTest : public WallTypesTest
{
protected:
    TrelmStreamableFactory factory;

    fileString writeBinary(std::int16_t magic, std::int32_t version, std::int32_t count, bool withMaterials)
    {
        const fileString path(folder + "/walls.bin");
        fileIOStream stream(path, 1829, baseIOStream::out, false);
        stream << magic << version << count;
        MaterialLayers type = makeStandardWallType(info, false);
        if (count > 0)
            type.write(stream);
        if (withMaterials)
            for (unsigned i = 0; i < type.getLineCount(); ++i)
                info.getMaterial(0)->write(stream);
        stream.finish();
        return path;
    }
};

TEST_F(BinaryWallTypesTest, ABinaryFileIsCheckedBeforeItsTypesAreMerged)
{
    struct Case
    {
        const char* what;
        std::int16_t magic;
        std::int32_t version;
        std::int32_t count;
        bool materials;
        std::size_t merged;
        std::vector<long> messages;
    };
    const Case cases[] = {
        {"a whole file", 6782, 1829, 1, true, 1, {}},
        {"another magic", 6783, 1829, 1, true, 0, {272030116}},
        {"a newer version", 6782, 1830, 1, true, 0, {272032131}},
        {"a negative count", 6782, 1829, -1, true, 0, {272032133}},
        {"a count the file cannot hold", 6782, 1829, 100000, false, 0, {272032133}},
        {"materials cut short", 6782, 1829, 1, false, 1, {272032151}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info.resizeMaterialLayers(0);
        const std::size_t before = shown.all().size();
        readWallTypesFile(info, writeBinary(c.magic, c.version, c.count, c.materials), false);
        EXPECT_EQ(info.getNumMaterialLayers(), c.merged);
        std::vector<long> ids = shown.ids();
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(before));
        EXPECT_EQ(ids, c.messages);
    }
}

TEST_F(WallTypesTest, TheProgramFolderHoldsDefaultFilesForBothUnits)
{
    setupDefaultWallTypes(info);
    EXPECT_GE(info.getNumMaterialLayers(), 5u);
    EXPECT_TRUE(shown.ids().empty());
    EXPECT_EQ(getDefaultWallTypesFile().substr(getDefaultWallTypesFile().size() - 12), "iwalllay.dat");
    {
        Units::UnitModeKeeper keeper;
        Units::changeUnits(true);
        EXPECT_EQ(getDefaultWallTypesFile().substr(getDefaultWallTypesFile().size() - 12), "mwalllay.dat");
        genPlanInfo& metric = *documentWithInfo()->getGenInfo();
        metric.resizeMaterialLayers(0);
        setupDefaultWallTypes(metric);
        EXPECT_GE(metric.getNumMaterialLayers(), 5u);
    }
    EXPECT_TRUE(shown.ids().empty());
}

TEST_F(WallTypesTest, ADocumentWithTypesKeepsThem)
{
    info.addMaterialLayers(makeStandardWallType(info, true));
    setupDefaultWallTypes(info);
    EXPECT_EQ(names(), std::vector<std::string>{"Deck Railing/Fence"});
}

TEST(WallTypeNames, TheNominalWidthGoesIntoTheName)
{
    struct Case
    {
        const char* name;
        double from;
        double to;
        bool metric;
        const char* expected;
    };
    const Case cases[] = {
        {"Block", 0.0, 7.5, false, "Block-8"},
        {"Stud 4 Wall", 3.5, 5.5, false, "Stud 6 Wall"},
        {"Siding-4", 3.5, 5.5, false, "Siding-6"},
        {"Wall", 0.0, 8.75, true, "Wall-88"},
        {"Same", 3.5, 3.9, false, "Same"},
    };
    for (const Case& c : cases) {
        Units::UnitModeKeeper keeper;
        Units::changeUnits(c.metric);
        MaterialLayers type;
        type.setName(c.name);
        putWidthInWallTypeName(type, c.from, c.to);
        EXPECT_EQ(type.getName(), c.expected) << c.name;
    }
    std::string spaced = "  Stud   4  Wall  ";
    collapseSpaces(spaced);
    EXPECT_EQ(spaced, "Stud 4 Wall");
}

TEST_F(WallTypesTest, TheStandardTypesCarryTheirWidthInTheirName)
{
    EXPECT_EQ(makeStandardWallType(info, false).getName(), "Wall-4");
    EXPECT_EQ(makeStandardWallType(info, true).getName(), "Deck Railing/Fence");
    EXPECT_DOUBLE_EQ(makeStandardWallType(info, false).getMainLayerWidth(), 3.5);
    Units::UnitModeKeeper keeper;
    Units::changeUnits(true);
    EXPECT_EQ(makeStandardWallType(info, false).getName(), "Wall-88");
}

TEST_F(WallTypesTest, ChangingTheMainWidthFindsOrAddsTheWiderType)
{
    info.addMaterialLayers(makeStandardWallType(info, false));
    EXPECT_EQ(setWallTypeMainWidth(info, 0, 4.5), 0) << "the same total width";
    EXPECT_TRUE(shown.ids().empty());
    EXPECT_EQ(setWallTypeMainWidth(info, 0, 1.0), 0) << "the main layer would be 0";
    EXPECT_EQ(shown.ids(), std::vector<long>{272032334});
    EXPECT_EQ(setWallTypeMainWidth(info, 0, 6.5), 1);
    EXPECT_EQ(info.getMaterialLayers(1).getName(), "Wall-6");
    EXPECT_DOUBLE_EQ(info.getMaterialLayers(1).getMainLayerWidth(), 5.5);
    EXPECT_DOUBLE_EQ(info.getMaterialLayers(1).getLineOffset(3), 6.5);
    EXPECT_EQ(setWallTypeMainWidth(info, 0, 6.5), 1) << "found again";
    EXPECT_EQ(info.getNumMaterialLayers(), 2u);
}

TEST_F(WallTypesTest, AnEqualTypeIsFoundUnlessOnlyAnExactOneWillDo)
{
    info.addMaterialLayers(makeStandardWallType(info, false));
    MaterialLayers renamed = makeStandardWallType(info, false);
    renamed.setName("Other");
    EXPECT_EQ(findOrAddWallType(info, info, renamed, true, false), 0);
    MaterialLayers same = makeStandardWallType(info, false);
    EXPECT_EQ(findOrAddWallType(info, info, same, true, true), 0);
    EXPECT_EQ(findOrAddWallType(info, info, renamed, true, true), 1);
    EXPECT_EQ(info.getMaterialLayers(1).getName(), "Other");
    EXPECT_EQ(findOrAddWallType(info, info, info.getMaterialLayers(0), true, true), 0);
    MaterialLayers wider = makeStandardWallType(info, false);
    wider.setLineOffset(3, 9.0);
    EXPECT_EQ(findOrAddWallType(info, info, wider, true, true), 2);
    EXPECT_EQ(info.getMaterialLayers(2).getName(), "Wall-4_2") << "a unique name";
}

TEST_F(WallTypesTest, FootingAndLegacyTypesAreFoundOrAdded)
{
    const std::int16_t footing = makeFootingWallType(info, 16.0, true);
    EXPECT_EQ(info.getMaterialLayers(footing).getName(), "Footing-16");
    EXPECT_TRUE(info.getMaterialLayers(footing).isFooting());
    EXPECT_EQ(makeFootingWallType(info, 16.0, true), footing);
    EXPECT_EQ(info.getMaterialLayers(makeFootingWallType(info, 8.0, false)).getName(), "Foundation Wall-8");

    EXPECT_EQ(makeLegacyWallType(info, {.current = 3}), 3) << "a wall with a type keeps it";
    const std::int16_t legacy =
        makeLegacyWallType(info, {.outerMaterial = 5, .innerMaterial = 6, .width = 3.5});
    const MaterialLayers& type = info.getMaterialLayers(legacy);
    EXPECT_EQ(type.getName(), "Wall-4");
    ASSERT_EQ(type.getLineCount(), 4u);
    EXPECT_EQ(type.getMainLayer(), 1);
    EXPECT_EQ(type.getMaterialLayer(0).material, 5);
    EXPECT_EQ(type.getMaterialLayer(2).material, 6);
    EXPECT_DOUBLE_EQ(type.getLayerWidth(0), 0.5);
    EXPECT_DOUBLE_EQ(type.getLayerWidth(1), 3.5);
    EXPECT_DOUBLE_EQ(type.getLayerWidth(2), 0.5);
    EXPECT_EQ(info.getMaterialLayers(makeLegacyWallType(info, {.railing = true, .width = 2.0})).getName(),
              "Deck Railing/Fence");
}

TEST_F(WallTypesTest, ALayerFillTakesTheColourOfLayerMinus21WhenItShows)
{
    installStandardLayerLookup();
    layerSpec& layer = document->getLayer(LayerID(-21));
    struct Case
    {
        RGBColor colour;
        bool displayed;
        std::uint16_t pattern;
    };
    for (const Case& c : {Case{RGBColor(200, 10, 10), true, 1}, Case{RGBColor(255, 255, 255), true, 0},
                          Case{RGBColor(200, 10, 10), false, 0}}) {
        layer.setColor(c.colour);
        document->setLayerDisplayed(LayerID(-21), c.displayed);
        MaterialLayer line;
        fillFromLayerColor(document.get(), line);
        EXPECT_EQ(line.getFillObject().getStyle(), c.pattern);
        if (c.pattern == 1) {
            EXPECT_EQ(line.getFillObject().getStoredColor(), ColorInfo(c.colour, false));
        }
    }
    layer.setColor(RGBColor(0, 0, 200));
    document->setLayerDisplayed(LayerID(-21), true);
    const MaterialLayers& legacy =
        info.getMaterialLayers(makeLegacyWallType(info, {.layerFill = true, .width = 3.5}));
    EXPECT_EQ(legacy.getMaterialLayer(1).getFillObject().getStyle(), 1) << "the line that begins the main layer";
    EXPECT_EQ(legacy.getMaterialLayer(0).getFillObject().getStyle(), 0);
}

TEST_F(WallTypesTest, APartMovedToAnotherDocumentTakesItsTypeThere)
{
    info.addMaterialLayers(makeStandardWallType(info, false));
    info.addMaterialLayers(makeStandardWallType(info, true));
    std::shared_ptr<Document> other = documentWithInfo();
    genPlanInfo& target = *other->getGenInfo();
    target.setupNewPlanMaterials();
    target.resizeMaterialLayers(0);
    target.addMaterialLayers(makeStandardWallType(target, false));
    WallPart part;
    part.setWallTypeIndex(1);
    part.remapWallType(&info, &target);
    ASSERT_EQ(part.getWallTypeIndex(), 1);
    EXPECT_EQ(target.getMaterialLayers(1).getName(), "Deck Railing/Fence");
    EXPECT_DOUBLE_EQ(target.getMaterialLayers(1).getTotalWidth(), 3.5);
    part.remapWallType(&info, nullptr);
    EXPECT_EQ(part.getWallTypeIndex(), 1) << "without a destination nothing changes";
}

TEST_F(WallTypesTest, TheWallCommandsTakeTheDefaultTypes)
{
    info.setExteriorWallType(2);
    info.setInteriorWallType(5);
    for (const int command : {360, 362})
        EXPECT_EQ(getDefaultWallTypeForCommand(info, command), 2);
    for (const int command : {791, 793})
        EXPECT_EQ(getDefaultWallTypeForCommand(info, command), 5);
    EXPECT_EQ(getDefaultWallTypeForCommand(info, 365), 0);
}

} // namespace wall_types_manager_test
