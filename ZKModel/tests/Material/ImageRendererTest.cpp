#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/frame.h>
#include <wx/image.h>

#include "ZKCommon/Window/coreWindow.h"

#include "ZKCommon/DrawingContext/SystemColors.h"
#include "ZKCommon/Imaging/EnhMetaFile.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Material/ImageRenderer.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/WxTestApp.h"

namespace image_renderer_test {

namespace support = wind_context_test_support;
using testsupport::ByteBuilder;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0x0000FF;
const tRect<long> kButton{10, 10, 90, 50};

std::string homeFile(const std::string& name)
{
    return (std::filesystem::path(std::getenv("HOME")) / name).string();
}

std::string writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    const std::string path = homeFile(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A placeable Windows metafile that paints its whole 100 x 100 window red.
std::vector<std::uint8_t> redSquareWmf()
{
    ByteBuilder records;
    records.u32(5).u16(0x020C).i16(100).i16(100);                // window extent
    records.u32(7).u16(0x02FC).u16(0).u16(0x00FF).u16(0).u16(0); // solid red brush
    records.u32(4).u16(0x012D).u16(0);
    records.u32(8).u16(0x02FA).u16(5).i16(0).i16(0).u16(0).u16(0); // null pen
    records.u32(4).u16(0x012D).u16(1);
    records.u32(7).u16(0x041B).i16(100).i16(100).i16(0).i16(0); // rectangle
    records.u32(3).u16(0x0000);
    const auto& body = records.bytes();
    ByteBuilder file;
    file.u32(0x9AC6CDD7).u16(0).i16(0).i16(0).i16(100).i16(100).u16(1440).u32(0).u16(0);
    file.u16(1).u16(9).u16(0x0300).u32(static_cast<std::uint32_t>((18 + body.size()) / 2)).u16(2).u32(8).u16(0);
    file.raw(body);
    return file.bytes();
}

class ImageRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        support::registerWindowPreferences();
        surface = std::make_unique<support::WhiteBitmap>(100, 60);
        dc = std::make_unique<windContext>(view, surface->dc);
    }
    void TearDown() override
    {
        testsupport::ensureWxApp();
        dc.reset();
        surface.reset();
    }

    std::uint32_t pixel(int x, int y) { return support::pixelAt(dc->getLegacyDC(), x, y); }
    int count(const RECT& area, std::uint32_t colour) { return support::countColour(dc->getLegacyDC(), area, colour); }

    messaging_test_support::OwnProgramFolder strings{"2853 \"No Texture\"\n2854 \"No Backdrop\"\n"};
    support::TestView view;
    std::unique_ptr<support::WhiteBitmap> surface;
    std::unique_ptr<windContext> dc;
};

TEST_F(ImageRendererTest, AnEmptyBitmapNameDrawsNothingAtAll)
{
    ImageRenderer::paintImageButton(*dc, kButton, std::string());
    EXPECT_EQ(count(RECT{0, 0, 100, 60}, kWhite), 100 * 60);
}

TEST_F(ImageRendererTest, ButtonsWithoutAPictureAreFilledFramedAndLabelled)
{
    const std::uint32_t face = gdi::getSysColor(15);
    matDesc plain; // no texture
    const std::function<void()> paints[] = {
        [&] { ImageRenderer::paintMaterialTexture(*dc, kButton, nullptr); },
        [&] { ImageRenderer::paintMaterialTexture(*dc, kButton, &plain); },
        [&] { ImageRenderer::paintBackdropButton(*dc, kButton, fileString()); },
        [&] { ImageRenderer::paintImageButton(*dc, kButton, fileString(homeFile("missing.png")), "gone", 0, true); },
    };
    for (std::size_t i = 0; i < std::size(paints); ++i) {
        surface->dc->SetBackground(*wxWHITE_BRUSH);
        surface->dc->Clear();
        paints[i]();
        SCOPED_TRACE(i);
        for (const auto& corner : {std::pair{10, 10}, std::pair{89, 10}, std::pair{10, 49}, std::pair{89, 49}})
            EXPECT_EQ(pixel(corner.first, corner.second), kBlack);
        EXPECT_EQ(pixel(12, 12), face);
        EXPECT_EQ(pixel(9, 9), kWhite);   // nothing outside the rectangle
        EXPECT_EQ(pixel(90, 50), kWhite);
        const int inside = (78 * 38);
        const int faceInside = count(RECT{11, 11, 89, 49}, face);
        EXPECT_LT(faceInside, inside); // the text is written on the face
        EXPECT_GT(faceInside, inside / 2);
    }
}

TEST_F(ImageRendererTest, APictureFileIsShownInTheButton)
{
    wxImage picture(20, 10);
    picture.SetRGB(wxRect(0, 0, 20, 10), 255, 0, 0);
    const std::string path = homeFile("red.bmp");
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_BMP));
    ImageRenderer::paintBackdropButton(*dc, kButton, fileString(path));
    EXPECT_EQ(pixel(50, 30), kRed);
    EXPECT_EQ(pixel(10, 10), kBlack);
}

TEST_F(ImageRendererTest, AMetafileThatIsNoRasterPictureIsDrawnThroughTheFallback)
{
    const std::unique_ptr<EnhMetaFile> converted =
        EnhMetaFile::readFromFile(fileString(writeBytes("square.wmf", redSquareWmf())));
    ASSERT_NE(converted, nullptr);
    const std::string emf = writeBytes("square.emf", converted->bits());
    EXPECT_TRUE(ImageRenderer::displayImage(*dc, RECT{20, 10, 60, 50}, fileString(emf)));
    EXPECT_EQ(pixel(40, 30), kRed);
    EXPECT_EQ(pixel(70, 30), kWhite);

    const std::string junk = writeBytes("junk.emf", std::vector<std::uint8_t>(64, 7));
    EXPECT_FALSE(ImageRenderer::displayImage(*dc, RECT{20, 10, 60, 50}, fileString(junk)));
}

class PictureFrame : public wxFrame, public coreWindow
{
public:
    PictureFrame() : wxFrame(nullptr, wxID_ANY, "picture", wxDefaultPosition, wxSize(200, 120)) {}
};

TEST_F(ImageRendererTest, AnImageForAWindowIsScaledToItsClientArea)
{
    wxImage red(10, 6);
    red.SetRGB(wxRect(0, 0, 10, 6), 255, 0, 0);
    imageObj image{wxBitmap(red)};
    ImageRenderer::displayImage(image, *dc, nullptr, nullptr);
    EXPECT_EQ(count(RECT{0, 0, 100, 60}, kWhite), 100 * 60); // no window: nothing

    auto* frame = new PictureFrame;
    frame->wxFrame::Show();
    testsupport::pumpEventsUntil([frame] { return frame->IsShownOnScreen(); });
    const tRect<long> area{0, 0, 40, 20};
    ImageRenderer::displayImage(image, *dc, frame, &area);
    // Centred at (20, 10) and as large as the client area: it covers the whole bitmap around that point.
    EXPECT_EQ(pixel(20, 10), kRed);
    EXPECT_EQ(pixel(1, 1), kRed);
    frame->Destroy();
    testsupport::pumpEvents(10);
}

} // namespace image_renderer_test
