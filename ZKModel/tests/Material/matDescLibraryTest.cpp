#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <wx/image.h>

#include "ZKCommon/FileUtils/filePtrList.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Material/MatDescOld.h"
#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace mat_desc_library_test {

namespace fs = std::filesystem;
using material_test_support::Bytes;

// A folder of its own under the test's temporary folder, removed afterwards.
class ScratchFolder
{
public:
    ScratchFolder() : mPath(fs::temp_directory_path() / ("matdesc-" + std::to_string(::getpid())))
    {
        fs::create_directories(mPath);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return mPath; }

    // A PNG of one colour; with alpha the left half is transparent.
    std::string picture(const std::string& name, unsigned char red, unsigned char green, unsigned char blue,
                        bool withAlpha = false) const
    {
        wxImage image(8, 4);
        image.SetRGB(wxRect(0, 0, 8, 4), red, green, blue);
        if (withAlpha) {
            image.SetAlpha();
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 8; ++x)
                    image.SetAlpha(x, y, x < 4 ? 0 : 255);
        }
        const std::string file = (mPath / name).string();
        image.SaveFile(file, wxBITMAP_TYPE_PNG);
        return file;
    }

private:
    fs::path mPath;
};

class MatDescLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { wxInitAllImageHandlers(); }

    ScratchFolder folder;
    model_test_support::ShownMessages shown;
};

// ---- Old colour numbers

TEST(MatDescOldColourTest, OldColourNumbersAreNamedFromOneAndColouredByThePlan)
{
    legacyPlanIOInfo state{nullptr};
    int planStandIn = 0;
    plan* const pln = reinterpret_cast<plan*>(&planStandIn);
    setLegacyStateFinder([&](plan& asked) { return &asked == pln ? &state : nullptr; });

    const matDesc first(0, 3, pln);
    EXPECT_EQ(first.getMaterialName(), "Color 1");
    EXPECT_EQ(first.getCategory(), 3);
    EXPECT_EQ(first.getMatColor(), state.convertOldColor(0));
    const matDesc twelfth(11, -1, pln);
    EXPECT_EQ(twelfth.getMaterialName(), "Color 12");
    EXPECT_EQ(twelfth.getMatColor(), state.convertOldColor(11));
    EXPECT_EQ(matDesc(4, 0, nullptr).getMatColor(), RGBColor(255, 255, 0));
    setLegacyStateFinder({});
    EXPECT_EQ(matDesc(4, 0, pln).getMatColor(), RGBColor(255, 255, 0));
}

// ---- Texture scales as the plan shows them

class FlaggedPlanInfo : public material_test_support::FakePlanInfo
{
public:
    std::uint8_t getPlanInfoFlags() const override { return flags; }
    std::uint8_t flags = 0;
};

TEST(MatDescTextureScaleTest, FlagBitZeroShowsScalesTwoAndAHalfTimesLarger)
{
    const material_test_support::FakePlanInfoResolver resolver;
    struct Case
    {
        std::uint8_t flags;
        double shown;
    };
    for (const Case c : {Case{0, 8.0}, Case{1, 20.0}, Case{2, 8.0}, Case{3, 20.0}}) {
        FlaggedPlanInfo info;
        info.flags = c.flags;
        matDesc desc;
        desc.setTextureScales(8.0, 4.0);
        EXPECT_DOUBLE_EQ(desc.getTextureXScale(info.ref()), c.shown) << int(c.flags);
        EXPECT_DOUBLE_EQ(desc.getTextureYScale(info.ref()), c.shown / 2) << int(c.flags);
        desc.setTextureXScale(c.shown, info.ref());
        desc.setTextureYScale(c.shown, info.ref());
        EXPECT_DOUBLE_EQ(desc.getStoredTextureXScale(), 8.0) << int(c.flags);
        EXPECT_DOUBLE_EQ(desc.getStoredTextureYScale(), 8.0) << int(c.flags);
    }
}

// ---- Library item

class GuestOfDescriptions : public BaseVisitor, public Visitor<matDesc>
{
public:
    void visit(matDesc& desc) override { seen = &desc; }
    matDesc* seen = nullptr;
};

class GuestOfLibraryItems : public BaseVisitor, public Visitor<LibraryObject>, public Visitor<const LibraryObject>
{
public:
    void visit(LibraryObject& item) override { seen = &item; }
    void visit(const LibraryObject& item) override { seenConst = &item; }
    const LibraryObject* seen = nullptr;
    const LibraryObject* seenConst = nullptr;
};

class ClosedGuest : public GuestOfLibraryItems
{
public:
    bool catchAll() override { return false; }
};

TEST_F(MatDescLibraryTest, ADescriptionIsALibraryItemOfCategoryEight)
{
    matDesc desc;
    desc.setMaterialName("Slate");
    EXPECT_EQ(desc.getLibraryTypeBit(), 256u);
    EXPECT_EQ(desc.getLibraryTypes(), std::vector<libType>{8});
    EXPECT_EQ(desc.getLibraryName(), "Slate");
    desc.setLibraryName("Blue Slate");
    EXPECT_EQ(desc.getMaterialName(), "Blue Slate");
    EXPECT_EQ(desc.getPrivilegedObject(), static_cast<privilegedObject*>(&desc));

    const std::unique_ptr<LibraryObject> copy(static_cast<const LibraryObject&>(desc).makeCopy());
    ASSERT_NE(dynamic_cast<matDesc*>(copy.get()), nullptr);
    EXPECT_TRUE(*copy == desc);
    EXPECT_EQ(copy->getUniqueId(), desc.getUniqueId());
    const std::unique_ptr<MaterialAttributesInterface> attributes(
        static_cast<const MaterialAttributesInterface&>(desc).makeCopy());
    EXPECT_EQ(attributes->getMatDesc()->getMaterialName(), "Blue Slate");

    lineStyle other;
    EXPECT_FALSE(static_cast<LibraryObject&>(desc) == other);
}

TEST_F(MatDescLibraryTest, PublishingMetadataTakesPartInEqualityButTheIdentityDoesNot)
{
    matDesc a;
    matDesc b;
    EXPECT_NE(a.getUniqueId(), b.getUniqueId());
    EXPECT_EQ(a, b);
    b.setCopyrightName("Acme");
    EXPECT_NE(a, b);
    a = b;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.getUniqueId(), b.getUniqueId());
    EXPECT_EQ(a.getCopyrightName(), "Acme");
}

TEST_F(MatDescLibraryTest, VisitorsSeeTheDescriptionOrElseTheLibraryItem)
{
    matDesc desc;
    GuestOfDescriptions descriptions;
    EXPECT_TRUE(desc.accept(descriptions));
    EXPECT_EQ(descriptions.seen, &desc);

    GuestOfLibraryItems items;
    EXPECT_TRUE(desc.accept(items));
    EXPECT_EQ(items.seen, &desc);
    EXPECT_TRUE(static_cast<const matDesc&>(desc).accept(items));
    EXPECT_EQ(items.seenConst, &desc);

    ClosedGuest closed;
    EXPECT_FALSE(desc.accept(closed));
    EXPECT_EQ(closed.seen, nullptr);
}

// ---- External files

TEST_F(MatDescLibraryTest, TextureAndBumpAreGatheredOnceAndNotForBlankDescriptions)
{
    const std::string texture = folder.picture("oak.png", 200, 150, 100);
    const std::string bump = folder.picture("oak-bump.png", 50, 50, 50);
    matDesc desc;
    desc.setTextureName(texture, false);
    desc.setBumpName(bump, false);
    filePtrList files;
    std::list<Document*> documents;
    desc.getAssociatedExternalFiles(files, documents);
    desc.getAssociatedExternalFiles(files, documents);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.at(0)->getFileName(), fileString(texture));
    EXPECT_EQ(files.at(1)->getFileName(), fileString(bump));

    matDesc blank(desc);
    blank.setBlank(true);
    filePtrList none;
    blank.getAssociatedExternalFiles(none, documents);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(MatDescLibraryTest, AMaterialObjectGathersTheFilesOfItsDescriptions)
{
    matDesc withTexture;
    withTexture.setTextureName(folder.picture("tile.png", 1, 2, 3), false);
    MaterialObject object;
    object.appendMaterialDesc(withTexture);
    object.appendMaterialDesc(matDesc());
    filePtrList files;
    std::list<Document*> documents;
    object.getMaterialObjectAssociatedExternalFiles(files, documents);
    EXPECT_EQ(files.size(), 1u);
}

// ---- Texture export and clip map

TEST_F(MatDescLibraryTest, APaintedTextureIsExportedToANewFileNamedAfterIt)
{
    const std::string texture = folder.picture("birch.png", 255, 255, 255);
    matDesc desc;
    desc.setTextureName(texture, false);
    EXPECT_EQ(desc.getTextureNameForExport(), fileString(texture)); // not painted

    desc.setMatColor(RGBColor(0, 0, 255));
    desc.setIsPainted(true);
    const fs::path first = static_cast<const std::string&>(desc.getTextureNameForExport());
    ASSERT_NE(first.string(), texture);
    EXPECT_EQ(first.extension(), ".png");
    EXPECT_EQ(first.filename().string().rfind("birch", 0), 0u);
    const imageObj exported(first.string(), true);
    ASSERT_TRUE(exported.IsOk());
    EXPECT_GT(exported.GetBlue(1, 1), 240); // painted over with the colour
    EXPECT_LT(exported.GetRed(1, 1), 16);

    // The next number is taken by a link to another file: it is neither followed nor overwritten.
    const std::string number = first.stem().string().substr(5);
    const fs::path next = first.parent_path() / ("birch" + std::to_string(std::stoul(number) + 1) + ".png");
    const fs::path victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, next);
    const fs::path second = static_cast<const std::string&>(desc.getTextureNameForExport());
    EXPECT_NE(second, first);
    EXPECT_NE(second, next);
    EXPECT_EQ(fs::file_size(victim), 4u);
    fs::remove(first);
    fs::remove(second);
    fs::remove(next);
}

TEST_F(MatDescLibraryTest, ATextureNamedOnlyByDotsIsNotExported)
{
    const std::string dotted = folder.picture("...png", 10, 10, 10);
    matDesc desc;
    desc.setTextureName(dotted, false);
    desc.setIsPainted(true);
    EXPECT_EQ(desc.getTextureNameForExport(), fileString(dotted));
}

TEST_F(MatDescLibraryTest, TheClipMapIsTheTexturesAlphaAndTakesPartInEquality)
{
    matDesc desc;
    desc.setTextureName(folder.picture("leaf.png", 0, 128, 0, true), false);
    matDesc without(desc);
    desc.makeClipMap();
    ASSERT_NE(desc.getClipMap(), nullptr);
    EXPECT_EQ(desc.getClipMap()->GetRed(0, 0), 0);
    EXPECT_EQ(desc.getClipMap()->GetRed(7, 0), 255);
    EXPECT_NE(desc, without);
}

// ---- Materials-list records

TEST(MatRecordTest, TypeStyleSuffixLowersWordsInCapitals)
{
    struct Case
    {
        std::string text;
        std::string suffix;
    };
    for (const Case& c : {Case{"ASPHALT SHINGLES", " - asphalt shingles"}, Case{"R-19", " - R-19"},
                          Case{"2X4", " - 2X4"}, Case{"AZ", " - az"}, Case{"Cedar", " - cedar"},
                          Case{"X", " - X"}}) {
        matRecord record;
        record.typeStyle = "Roof";
        record.addTypeStyleText(c.text);
        EXPECT_EQ(record.typeStyle, "Roof" + c.suffix) << c.text;
    }
}

TEST(MatRecordTest, ADescriptionNamesTheRecordOnlyWhenPresent)
{
    matRecord record;
    record.typeStyle = "Siding";
    addMatDescToMatRecord(record, nullptr);
    EXPECT_EQ(record.typeStyle, "Siding");
    auto desc = std::make_shared<matDesc>();
    desc->setMaterialName("CEDAR");
    addMatDescToMatRecord(record, desc);
    EXPECT_EQ(record.typeStyle, "Siding - cedar");
}

TEST(MatRecordTest, TheKeepAmountFlagChangesTheWrittenTypeCode)
{
    matRecord record;
    EXPECT_EQ(record.which(), 111);
    EXPECT_EQ(record.whichIO(), 111);
    record.setKeepAmount(true);
    EXPECT_EQ(record.which(), 111);
    EXPECT_EQ(record.whichIO(), 233);
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    record.writeObject(stream, true);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xCD, 0xAB, 233, 0}));
}

TEST(MatRecordTest, CopiesCarryTheAttributesAndTheWholeChildTree)
{
    matRecord grandchild;
    grandchild.typeStyle = "nail";
    matRecord child;
    child.addChildRecord(grandchild);
    matRecord record;
    record.setMatRecordManufacturerName("Acme");
    record.setDisplayUnitSet(true);
    record.addChildRecord(child);
    matRecord copy(record);
    EXPECT_EQ(copy.getMatRecordManufacturerName(), "Acme");
    EXPECT_TRUE(copy.getDisplayUnitSet());
    ASSERT_EQ(copy.getChildRecords().size(), 1u);
    EXPECT_EQ(copy.getChildRecords().front().getChildRecords().front().typeStyle, "nail");
    matRecord& self = copy;
    copy = self;
    EXPECT_EQ(copy.getChildRecords().size(), 1u);
}

TEST(MatRecordTest, ComponentsKeepAccessoryCopiesAndACacheFlag)
{
    materialListComponentObj component;
    matRecord accessory;
    accessory.typeStyle = "hinge";
    component.addChildAccessory(accessory);
    component.addChildAccessory(accessory);
    ASSERT_EQ(component.getChildAccesories().size(), 2u);
    EXPECT_EQ(component.getChildAccesories()[1].typeStyle, "hinge");
    component.clearChildAccessories();
    EXPECT_TRUE(component.getChildAccesories().empty());
    component.invalidateCachedMainMatRecord();
    EXPECT_FALSE(component.isCachedMainMatRecordValid());

    ScheduleObject scheduled;
    scheduled.setIncludeInSchedule(true);
    EXPECT_TRUE(scheduled.getIncludeInSchedule());
}

// ---- Preview, drawn for real

class MatDescPreviewTest : public ::testing::Test
{
protected:
    static constexpr std::uint32_t kGreen = 0x00FF00;
    static constexpr std::uint32_t kBlue = 0xFF0000;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        wxInitAllImageHandlers();
        wind_context_test_support::registerWindowPreferences();
        surface = std::make_unique<wind_context_test_support::WhiteBitmap>(100, 40);
        context = std::make_unique<windContext>(view, surface->dc);
        green.setMatColor(RGBColor(0, 255, 0));
    }

    HDC device() const { return context->getLegacyDC(); }
    int count(const RECT& area, std::uint32_t colour) const
    {
        return wind_context_test_support::countColour(device(), area, colour);
    }

    ScratchFolder folder;
    std::unique_ptr<wind_context_test_support::WhiteBitmap> surface;
    wind_context_test_support::TestView view;
    std::unique_ptr<windContext> context;
    matDesc green;
};

TEST_F(MatDescPreviewTest, WithoutTextureThePatternFillsTheRectangleOrItsInsetWhenSplit)
{
    green.drawPreview(*context, tRect<long>{0, 0, 40, 40}, false);
    EXPECT_EQ(count(RECT{1, 1, 39, 39}, kGreen), 38 * 38);
    green.drawPreview(*context, tRect<long>{40, 0, 80, 40}, true);
    EXPECT_EQ(count(RECT{43, 3, 77, 37}, kGreen), 34 * 34);
    EXPECT_EQ(wind_context_test_support::pixelAt(device(), 41, 1), kWhite);
}

TEST_F(MatDescPreviewTest, SplitPreviewShowsThePatternLeftAndTheTextureRight)
{
    green.setTextureName(folder.picture("blue.png", 0, 0, 255), false);
    green.drawPreview(*context, tRect<long>{0, 0, 100, 40}, true);
    EXPECT_EQ(count(RECT{3, 3, 47, 37}, kGreen), 44 * 34); // the left half, inset by 2
    EXPECT_EQ(count(RECT{50, 0, 100, 40}, kGreen), 0);
    EXPECT_GT(count(RECT{52, 2, 98, 38}, kBlue), 200); // the texture, fitted into the right half
    EXPECT_EQ(count(RECT{0, 0, 50, 40}, kBlue), 0);
}

} // namespace mat_desc_library_test
