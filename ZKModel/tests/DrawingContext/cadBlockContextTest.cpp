#include <gtest/gtest.h>

#include <cmath>

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/DrawingContext/cadBlockContext.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/TextStyleTestSupport.h"

namespace cad_block_context_test {

// A circle stand-in that counts the live copies.
class RecordingCircle : public Line
{
public:
    RecordingCircle(const pvector& diameter, int* alive) : Line(diameter), alive(alive) { ++*alive; }
    RecordingCircle(const RecordingCircle& other) : Streamable(other), Line(other), alive(other.alive) { ++*alive; }
    ~RecordingCircle() override { --*alive; }

    lobject* makeCopy() const override { return new RecordingCircle(*this); }

    int* alive;
};

class RecordingMaker : public CapturedObjectMaker
{
public:
    std::unique_ptr<lobject> makeCircle(const pvector& diameter) override
    {
        return std::make_unique<RecordingCircle>(diameter, &alive);
    }

    int alive = 0;
};

class cadBlockContextTest : public ::testing::Test
{
protected:
    void SetUp() override { mSavedMaker = cadBlockContext::setObjectMaker(maker); }
    void TearDown() override { cadBlockContext::setObjectMaker(mSavedMaker); }

    textObj& recordedText(std::size_t index)
    {
        return dynamic_cast<textObj&>(*context.getRecordedObjects().at(index));
    }

    void drawText(const std::string& text, double height, double width)
    {
        context.drawText(location(10.0, 20.0), text, height, width, false, text::HorizontalAlignment{},
                         boost::none);
    }

    std::shared_ptr<RecordingMaker> maker = std::make_shared<RecordingMaker>();
    text_style_test_support::StyledDocument styled;
    model_test_support::TestPlan plan{styled.document};
    cadBlockContext context{nullptr, &plan};

private:
    std::shared_ptr<CapturedObjectMaker> mSavedMaker;
};

TEST_F(cadBlockContextTest, DrawingNothingGivesNoBlock)
{
    EXPECT_EQ(context.getCadBlock(), nullptr);
    EXPECT_TRUE(context.isCaptureContext());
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
    // A text drawn with width 0 wraps at 100000, so its box is that wide; the reference point lies half the
    // box width along the font direction and the height across it; the box axis runs down the text.
    const double h = 6.0;
    context.setTransparency(true);
    for (const int fontTenths : {0, 900}) {
        LOGFONTA font;
        font.lfEscapement = fontTenths;
        context.setCurrentFont(font);
        drawText("two words", h, 0.0);
        const textObj& text = recordedText(context.getRecordedObjects().size() - 1);
        SCOPED_TRACE(fontTenths);
        EXPECT_EQ(text.getText(), "two words");
        EXPECT_DOUBLE_EQ(text.getCharSize(), h);
        EXPECT_DOUBLE_EQ(text.getBoxWidth(), cadBlockContext::kUnboundedTextWidth);
        EXPECT_GT(text.getBoxHeight(), 0.0);
        EXPECT_EQ(text.getFillObject().getPatternOption(), 1) << "transparent as the context";
        const double f = fontTenths / 10.0 * M_PI / 180.0;
        const double half = cadBlockContext::kUnboundedTextWidth / 2.0;
        const location expected(10.0 + half * std::cos(f) - h * std::sin(f),
                                20.0 + half * std::sin(f) + h * std::cos(f));
        EXPECT_NEAR(text.getOrigin().pGetx(), expected.pGetx(), 1e-6);
        EXPECT_NEAR(text.getOrigin().pGety(), expected.pGety(), 1e-6);
        const vector& axis = text.getObjectPVector().vec;
        EXPECT_NEAR(axis.vGetx(), std::cos(f - M_PI / 2.0), 1e-12);
        EXPECT_NEAR(axis.vGety(), std::sin(f - M_PI / 2.0), 1e-12);
    }

    // A narrow width wraps the words onto more lines: the box keeps that width and grows taller.
    context.setCurrentFont(LOGFONTA{});
    drawText("two words", h, 0.0);
    drawText("two words", h, 3.0 * h);
    const textObj& wide = recordedText(context.getRecordedObjects().size() - 2);
    const textObj& narrow = recordedText(context.getRecordedObjects().size() - 1);
    EXPECT_DOUBLE_EQ(narrow.getBoxWidth(), 3.0 * h);
    EXPECT_GT(narrow.getBoxHeight(), wide.getBoxHeight());
}

TEST_F(cadBlockContextTest, TextNeedsAPlanOfADocument)
{
    cadBlockContext noPlan(nullptr, nullptr);
    noPlan.drawText(location(0, 0), "label", 1.0, 0.0, false, text::HorizontalAlignment{}, boost::none);
    EXPECT_TRUE(noPlan.getRecordedObjects().empty());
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
    EXPECT_EQ(dynamic_cast<const Line&>(*context.getRecordedObjects()[0]).getLoc(STARTV), location(1, 4));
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

TEST_F(cadBlockContextTest, WithoutAMakerCirclesAreNotRecorded)
{
    const auto saved = cadBlockContext::setObjectMaker(nullptr);
    context.drawCircle(location(3, 4), 2.0, 0, RGBColor(), 0, 0, 0, 0);
    drawText("label", 6.0, 0.0);
    cadBlockContext::setObjectMaker(saved);
    ASSERT_EQ(context.getRecordedObjects().size(), 1u);
    EXPECT_EQ(context.getRecordedObjects()[0]->which(), textObj::kTypeCode);
}

TEST_F(cadBlockContextTest, TheBlockTakesTheObjectsOnce)
{
    context.pushLayer(LayerID(3));
    context.drawLine(location(0, 0), location(10, 0));
    context.drawArc(location(0, 0), 5.0, location(5, 0), location(0, 5), false);
    context.pushLayer(LayerID(4));
    drawText("label", 6.0, 0.0);
    context.drawCircle(location(3, 4), 2.0, 0, RGBColor(), 0, 0, 0, 0);
    std::unique_ptr<cadBlock> block = context.getCadBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getLayerIndex(), LayerID(0));
    std::vector<std::int16_t> kinds;
    std::vector<LayerID> layers;
    for (CADObject* item : block->getItems())
        if (item != nullptr) {
            kinds.push_back(item->which());
            layers.push_back(item->getLayerIndex());
        }
    EXPECT_EQ(kinds, (std::vector<std::int16_t>{Line::kLineType, cirArc::kArcType, textObj::kTypeCode,
                                                Line::kLineType}));
    EXPECT_EQ(layers, (std::vector<LayerID>{LayerID(3), LayerID(3), LayerID(4), LayerID(4)}));
    EXPECT_TRUE(context.getRecordedObjects().empty());
    EXPECT_EQ(context.getCadBlock(), nullptr);
    block.reset();
    EXPECT_EQ(maker->alive, 0);
}

TEST_F(cadBlockContextTest, ObjectsNeverTakenAreDestroyedWithTheContext)
{
    {
        cadBlockContext scratch(nullptr, &plan);
        scratch.drawCircle(location(3, 4), 2.0, 0, RGBColor(), 0, 0, 0, 0);
        EXPECT_EQ(maker->alive, 1);
    }
    EXPECT_EQ(maker->alive, 0);
}

} // namespace cad_block_context_test
