#include <gtest/gtest.h>

#include <cmath>

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/DrawingContext/cadBlockContext.h"
#include "ZKModel/tests/MaterialTestSupport.h"
#include "ZKModel/tests/ModelTestSupport.h"

namespace cad_block_context_test {

// A text object that records how the context lays it out.
class RecordingText : public Line, public CapturedTextInterface
{
public:
    RecordingText(const location& at, std::string text, double height, int* alive)
        : Line(pvector(at, at)), text(std::move(text)), height(height), alive(alive)
    {
        ++*alive;
    }
    RecordingText(const RecordingText& other)
        : Streamable(other), Line(other), CapturedTextInterface(other), text(other.text),
        height(other.height), alive(other.alive)
    {
        ++*alive;
    }
    ~RecordingText() override { --*alive; }

    std::int16_t which() const override { return 25; }
    lobject* makeCopy() const override { return new RecordingText(*this); }

    void setWrapWidth(double width) override { wrapWidth = width; }
    void measureBox(drawingContext&, double& width, double& height) override
    {
        width = measuredWidth;
        height = measuredHeight;
    }
    void setBoxSize(double width, double height) override { box = {width, height}; }
    void setTransparentPattern(bool on) override { transparent = on; }
    void setReference(const location& at, double angle) override
    {
        reference = at;
        direction = angle;
    }

    std::string text;
    double height;
    int* alive;
    double wrapWidth = -1.0;
    double measuredWidth = 40.0;
    double measuredHeight = -6.0;
    std::pair<double, double> box;
    bool transparent = false;
    location reference;
    double direction = -1.0;
};

class RecordingMaker : public CapturedObjectMaker
{
public:
    std::unique_ptr<lobject> makeCircle(const pvector& diameter) override
    {
        return std::make_unique<RecordingText>(diameter.getLoc(STARTV), "circle", 0.0, &alive);
    }
    std::unique_ptr<lobject> makeText(const location& at, const std::string& text, double height, basePlan*) override
    {
        auto made = std::make_unique<RecordingText>(at, text, height, &alive);
        made->measuredWidth = measuredWidth;
        return made;
    }

    int alive = 0;
    double measuredWidth = 40.0;
};

class cadBlockContextTest : public ::testing::Test
{
protected:
    void SetUp() override { mSavedMaker = cadBlockContext::setObjectMaker(maker); }
    void TearDown() override { cadBlockContext::setObjectMaker(mSavedMaker); }

    RecordingText& recordedText(std::size_t index)
    {
        return dynamic_cast<RecordingText&>(*context.getRecordedObjects().at(index));
    }

    void drawText(const std::string& text, double height, double width)
    {
        context.drawText(location(10.0, 20.0), text, height, width, false, text::HorizontalAlignment{},
                         boost::none);
    }

    std::shared_ptr<RecordingMaker> maker = std::make_shared<RecordingMaker>();
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan{document};
    cadBlockContext context{nullptr, &plan};

private:
    std::shared_ptr<CapturedObjectMaker> mSavedMaker;
};

TEST_F(cadBlockContextTest, DrawingNothingGivesNoBlock)
{
    EXPECT_EQ(context.getCadBlock(), nullptr);
    EXPECT_TRUE(context.isBlockCapture());
    EXPECT_FALSE(context.hasDevice());
}

TEST_F(cadBlockContextTest, ObjectsTakeTheLayerColourAndStyleInForce)
{
    context.pushLayer(LayerID(3));
    context.setLineColor(RGBColor(200, 10, 20));
    context.setLineStyle(4);
    context.drawLine(location(0, 0), location(10, 0));
    context.pushLayer(LayerID(5));
    context.drawArc(location(0, 0), 5.0, location(5, 0), location(0, 5), false);
    context.pushLayer(LayerID(7));
    drawText("label", 6.0, 0.0);

    const auto& objects = context.getRecordedObjects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]->which(), Line::kLineType);
    EXPECT_EQ(objects[1]->which(), cirArc::kArcType);
    EXPECT_EQ(objects[2]->which(), 25);
    const std::vector<LayerID> layers = {LayerID(3), LayerID(5), LayerID(7)};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->getLayerIndex(), layers[i]) << i;
        EXPECT_EQ(objects[i]->getColorInfo().getColorRGB(), RGBColor(200, 10, 20)) << i;
        EXPECT_FALSE(objects[i]->getColorInfo().isDefaultColor()) << i;
    }
    EXPECT_EQ(dynamic_cast<Line&>(*objects[0]).getRawLineType(), 4);
}

TEST_F(cadBlockContextTest, ArcChordFollowsTheDirection)
{
    context.drawArc(location(0, 0), 5.0, location(5, 0), location(0, 5), false);
    context.drawArc(location(0, 0), 5.0, location(5, 0), location(0, 5), true);
    const auto& forward = dynamic_cast<cirArc&>(*context.getRecordedObjects()[0]);
    const auto& reversed = dynamic_cast<cirArc&>(*context.getRecordedObjects()[1]);
    EXPECT_EQ(forward.getLoc(STARTV), location(5, 0));
    EXPECT_EQ(reversed.getLoc(STARTV), location(0, 5));
    EXPECT_EQ(forward.getArc().center, location(0, 0));
}

TEST_F(cadBlockContextTest, TextIsWrappedMeasuredAndPlaced)
{
    struct Case
    {
        double width;
        double measuredWidth;
        double fontTenths;
        double wrap;
        location reference;
    };
    // Half the measured width along the font direction and the height across it.
    const double h = 6.0;
    const std::vector<Case> cases = {
        {0.0, 40.0, 0, cadBlockContext::kUnboundedTextWidth, location(30.0, 26.0)},
        {25.0, 40.0, 0, 25.0, location(30.0, 26.0)},
        {25.0, 40.0, 900, 25.0, location(4.0, 40.0)},
        {25.0, 0.0, 0, 25.0, location(10.0 + h, 20.0)},
    };
    context.setTransparency(true);
    for (const Case& c : cases) {
        LOGFONTA font;
        font.lfEscapement = static_cast<std::int32_t>(c.fontTenths);
        context.setCurrentFont(font);
        maker->measuredWidth = c.measuredWidth;
        drawText("label", h, c.width);
        RecordingText& text = recordedText(context.getRecordedObjects().size() - 1);
        EXPECT_EQ(text.wrapWidth, c.wrap) << c.width;
        EXPECT_EQ(text.box, std::make_pair(c.measuredWidth, 6.0)) << c.width;
        EXPECT_TRUE(text.transparent);
        EXPECT_NEAR(text.reference.pGetx(), c.reference.pGetx(), 1e-9) << c.width << " " << c.fontTenths;
        EXPECT_NEAR(text.reference.pGety(), c.reference.pGety(), 1e-9) << c.width << " " << c.fontTenths;
        EXPECT_NEAR(text.direction, c.fontTenths / 10.0 * M_PI / 180.0, 1e-12);
    }
}

TEST_F(cadBlockContextTest, EllipsesAndTextBoxesAddNothing)
{
    const model_test_support::ShownMessages shown;
    // The shapes are never looked at: stand-ins of no content serve.
    alignas(std::max_align_t) unsigned char standIn[64] = {};
    context.drawEllipse(*reinterpret_cast<const EllipseC*>(standIn));
    context.drawTextBox(*reinterpret_cast<TextBox*>(standIn), *reinterpret_cast<RichTextRenderer*>(standIn));
    EXPECT_TRUE(context.getRecordedObjects().empty());
    EXPECT_EQ(material_test_support::reported(shown),
              std::vector<std::string>{"!\"No Implementation for cadBlockContext::drawTextBox.\""});
}

TEST_F(cadBlockContextTest, CirclesAreMadeOnTheirHorizontalDiameter)
{
    context.drawCircle(location(3, 4), 2.0, 0, RGBColor(), 0, 0, 0, 0);
    ASSERT_EQ(context.getRecordedObjects().size(), 1u);
    EXPECT_EQ(recordedText(0).getLoc(STARTV), location(1, 4));
}

TEST_F(cadBlockContextTest, InsertedInstancesAreRecordedAsCopies)
{
    cadBlockInst instance;
    instance.setBlockSequence(3);
    context.pushLayer(LayerID(9));
    context.insertBlock(instance);
    ASSERT_EQ(context.getRecordedObjects().size(), 1u);
    auto* const copy = dynamic_cast<cadBlockInst*>(context.getRecordedObjects()[0].get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &instance);
    EXPECT_EQ(copy->getBlockSequence(), 3);
    EXPECT_EQ(copy->getLayerIndex(), LayerID(9));
}

TEST_F(cadBlockContextTest, WithoutAMakerCirclesAndTextsAreNotRecorded)
{
    const auto saved = cadBlockContext::setObjectMaker(nullptr);
    context.drawCircle(location(3, 4), 2.0, 0, RGBColor(), 0, 0, 0, 0);
    drawText("label", 6.0, 0.0);
    cadBlockContext::setObjectMaker(saved);
    EXPECT_TRUE(context.getRecordedObjects().empty());
}

TEST_F(cadBlockContextTest, TheBlockTakesTheObjectsOnce)
{
    context.pushLayer(LayerID(3));
    context.drawLine(location(0, 0), location(10, 0));
    context.drawArc(location(0, 0), 5.0, location(5, 0), location(0, 5), false);
    drawText("label", 6.0, 0.0);
    std::unique_ptr<cadBlock> block = context.getCadBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getLayerIndex(), LayerID(0));
    std::vector<std::int16_t> kinds;
    for (CADObject* item : block->getItems())
        if (item != nullptr)
            kinds.push_back(item->which());
    EXPECT_EQ(kinds, (std::vector<std::int16_t>{Line::kLineType, cirArc::kArcType, 25}));
    EXPECT_TRUE(context.getRecordedObjects().empty());
    EXPECT_EQ(context.getCadBlock(), nullptr);
    block.reset();
    EXPECT_EQ(maker->alive, 0);
}

TEST_F(cadBlockContextTest, ObjectsNeverTakenAreDestroyedWithTheContext)
{
    {
        cadBlockContext scratch(nullptr, &plan);
        scratch.drawText(location(0, 0), "label", 1.0, 0.0, false, text::HorizontalAlignment{}, boost::none);
        EXPECT_EQ(maker->alive, 1);
    }
    EXPECT_EQ(maker->alive, 0);
}

} // namespace cad_block_context_test
