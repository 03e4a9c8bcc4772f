#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Room/roomBox.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace room_box_label_test {

namespace support = wind_context_test_support;

// A window context that keeps the texts it is asked to write.
class TextRecordingContext : public windContext
{
public:
    using windContext::windContext;

    void drawText(const location& at, const std::string& text, double size, double width, bool continuation,
                  text::HorizontalAlignment alignment, boost::optional<const textObj&> textObject) override
    {
        texts.push_back(text);
        windContext::drawText(at, text, size, width, continuation, alignment, textObject);
    }

    std::vector<std::string> texts;
};

// A window context that also keeps the fills it paints: the number of points and the colour.
class FillRecordingContext : public TextRecordingContext
{
public:
    using TextRecordingContext::TextRecordingContext;

    void paintPattern(const std::vector<location>& points, short type, double scale, double angle,
                      const RGBColor& colour, double spacing, double offset, short flags) override
    {
        fills.push_back({points.size(), colour});
        TextRecordingContext::paintPattern(points, type, scale, angle, colour, spacing, offset, flags);
    }

    std::vector<std::pair<std::size_t, RGBColor>> fills;
};

class RoomBoxLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: labels need a virtual X server";
        installStandardLayerLookup();
        support::registerWindowPreferences();
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(0)));
        view.transform.setScale(1.0, -1.0);
        // The built-in unit names (no units file).
        theUnitConverter().loadConversions((std::filesystem::temp_directory_path() / "no units file.dat").string());
        format.setPrimaryUnit("ft");
        surface = std::make_unique<support::WhiteBitmap>(400, 300);
        context = std::make_unique<TextRecordingContext>(view, surface->dc);
        roomBoxServices().getNumberFormat = [this](TrelmViewBase& asked) -> const numberFormatter* {
            return &asked == &view && withFormat ? &format : nullptr;
        };
    }

    room_test_support::FloorDocument floors;
    numberFormatter format;
    bool withFormat = true;
    std::unique_ptr<support::WhiteBitmap> surface;
    support::StandardLayersView view;
    std::unique_ptr<TextRecordingContext> context;
};

TEST_F(RoomBoxLabelTest, TheNameAndTheInteriorSizeAcrossThenUp)
{
    struct Case
    {
        std::int16_t type;
        pvector axis;
        double width;
        std::vector<std::string> texts;
    };
    const std::string tenFeet = format.formatNumber(120);
    const std::string twelveFeet = format.formatNumber(144);
    ASSERT_EQ(tenFeet, "10 ft");
    const std::vector<Case> cases{
        {616, pvector(location(200, 0), vector(0, 1, 148)), 124, {"Bedroom", "10 ft x 12 ft"}},
        {608, pvector(location(0, 150), vector(1, 0, 148)), 124, {"Living", "12 ft x 10 ft"}},
        {629, pvector(location(200, 0), vector(0, 1, 148)), 124, {"Other", "10 ft x 12 ft"}},
        {632, pvector(location(200, 0), vector(0, 1, 148)), 124, {"Stairs", "10 ft x 12 ft"}},
        {650, pvector(location(200, 0), vector(0, 1, 148)), 124, {"Unknown", "10 ft x 12 ft"}},
    };
    for (const Case& c : cases) {
        roomBox box;
        box.setBoxType(c.type);
        box.setAxis(c.axis);
        box.setWidth(c.width);
        context->texts.clear();
        box.labelRoomBox(*context);
        EXPECT_EQ(context->texts, c.texts) << c.type;
    }
}

TEST_F(RoomBoxLabelTest, DrawingABoxInksTheWindowAndWritesItsLabel)
{
    roomBox* const box = roomBox::newRoomBox(pvector(location(100, -250), vector(0, 1, 200)), 160,
                                             *floors.floor(1).getPicture(), 632, 1, 10);
    box->draw(*context);
    EXPECT_EQ(context->texts, (std::vector<std::string>{"Stairs", format.formatNumber(156) + " x " +
                                                                       format.formatNumber(196)}));
    const std::vector<std::uint32_t> colours = support::coloursOf(context->getLegacyDC(), RECT{0, 0, 400, 300});
    EXPECT_GT(std::count_if(colours.begin(), colours.end(), [](std::uint32_t c) { return c != 0xFFFFFF; }), 100);
}

TEST_F(RoomBoxLabelTest, ALabelNeedsAViewAndItsDocumentsNumberFormat)
{
    roomBox box;
    box.setAxis(pvector(location(0, 0), vector(0, 1, 148)));
    withFormat = false;
    EXPECT_THROW(box.labelRoomBox(*context), ArtException);
    drawing_context_test::TestContext withoutView;
    withFormat = true;
    EXPECT_THROW(box.labelRoomBox(withoutView), ArtException);
}

TEST_F(RoomBoxLabelTest, AStairsBoxEndsItsArrowInAHeadFilledWithTheBackground)
{
    struct Case
    {
        std::int16_t type;
        std::vector<std::size_t> fillSizes;
    };
    // The box's fill follows its rounded outline (four quarter circles); the stairs head is a filled triangle.
    const std::size_t rounded = 4 * (roomBox::kCornerFacets + 1);
    const std::vector<Case> cases{{632, {rounded, 3}}, {633, {rounded, 3}}, {616, {rounded}}};
    for (const Case& c : cases) {
        FillRecordingContext recording(view, surface->dc);
        roomBox* const box = roomBox::newRoomBox(pvector(location(100, -250), vector(0, 1, 200)), 160,
                                                 *floors.floor(1).getPicture(), c.type, 1, 10);
        box->draw(recording);
        std::vector<std::size_t> sizes;
        for (const auto& [size, colour] : recording.fills)
            sizes.push_back(size);
        EXPECT_EQ(sizes, c.fillSizes) << c.type;
        if (sizes.size() == 2) {
            EXPECT_EQ(recording.fills[1].second, recording.getBackgroundColor()) << c.type;
        }
    }
}

} // namespace room_box_label_test
