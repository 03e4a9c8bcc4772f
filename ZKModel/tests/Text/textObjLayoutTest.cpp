// The text box's lines (line breaks, word wrap with hyphens and soft hyphens, long words), its fitting
// rectangle and growth, the text style set and the factories of new text boxes.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Text/SimpleTextDefaults.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"

namespace text_obj_layout_test {

using Lines = std::vector<std::string>;
const std::string kSoftHyphen = "\xAD";

double widthOf(const textObj& text, const std::string& s)
{
    return fontObjHelper::getFontHelper(text.getFontObj()).getStringWidth(s, text.getCharSize());
}

// A box without side margins whose text area is just wide enough for `fits`.
textObj boxFitting(const std::string& fits)
{
    textObj text(nullptr);
    text.setCharSize(1);
    text.setMargins(0, 0, 0, 0);
    text.setBoxWidth(widthOf(text, fits) + 1e-6);
    return text;
}

TEST(textObjLayout, TabLinesKeepTheirBreaks)
{
    textObj text(nullptr);
    text.setText("a\r\nb\rc\nd", false);
    Lines lines;
    text.getTabLines(lines);
    EXPECT_EQ(lines, (Lines{"a\r", "b\r", "c\n", "d"}));
}

// Resolves the macro "%rows%" to two lines, asking for the owner's publisher.
class MacroApplication : public ApplicationManagerDLLInterface
{
public:
    MacroApplication() : mPrevious(getApplicationManager()) { setApplicationManager(this); }
    ~MacroApplication() override { setApplicationManager(mPrevious); }
    TrelmViewBase* getFrontView() const override { return nullptr; }
    std::string resolveTextObjectMacros(const std::string& text, drawingContext* dc, basePlan*,
                                        const TextMacroManager* macros, const PublisherSource& referenced,
                                        const PublisherSource& owner, UserMacroCollector* collector) override
    {
        referencedAsked = referenced != nullptr && referenced() == nullptr;
        collectedOutsideDrawing = collector != nullptr && dc == nullptr;
        model_test_support::collectWholeTextMacro(text, macros, collector);
        ownerAsked = owner != nullptr && owner() == nullptr;
        return text == "%rows%" ? "one\r\ntwo" : text;
    }
    bool ownerAsked = false;
    bool referencedAsked = false;
    bool collectedOutsideDrawing = false;

private:
    ApplicationManagerDLLInterface* mPrevious;
};

TEST(textObjLayout, LinesAreMadeFromTheExpandedText)
{
    textObj text(nullptr);
    text.setText("%rows%", false);
    Lines lines;
    text.getTabLines(lines);
    EXPECT_EQ(lines, (Lines{"%rows%"})) << "no application: as written";
    MacroApplication application;
    text.getTabLines(lines);
    EXPECT_EQ(lines, (Lines{"one\r", "two"}));
    EXPECT_TRUE(application.ownerAsked);
    EXPECT_EQ(text.getText(), "%rows%") << "the stored text keeps its macros";
}

// Copying a text box out of a library element carries the macros its text uses, collected outside any
// drawing with both publishers at hand.
TEST(textObjLayout, CarriesTheUserMacrosItsTextUses)
{
    MacroApplication application;
    model_test_support::MacroKeepingData library;
    library.manager.addUserDefMacro("client", UserDefMacro("Smith"));
    model_test_support::MacroKeepingData document;
    document.manager.addUserDefMacro("client", UserDefMacro("Jones"));
    textObj text(nullptr);
    text.setText("%client%", false);
    text.MacroParsable::copyAssociatedDataImpl(library, document);
    EXPECT_EQ(document.manager.getUserDefMacro("client")->getValue(), "Smith") << "replaced without an override";
    EXPECT_TRUE(application.collectedOutsideDrawing);
    EXPECT_TRUE(application.referencedAsked && application.ownerAsked);
}

TEST(textObjLayout, WordWrap)
{
    ASSERT_GT(widthOf(textObj(nullptr), "a"), 0) << "the tests need a font that measures";
    struct Case
    {
        std::string text;
        std::string fits; // the widest text the box has room for
        Lines lines;
    };
    const Case cases[] = {
        {"alpha beta", "alpha", {"alpha", "beta\r"}},
        {"alpha beta", "alpha beta", {"alpha beta\r"}},
        // A hyphen stays at the end of the first line.
        {"well-known", "well-kno", {"well-", "known\r"}},
        // A soft hyphen shows only where the line breaks; otherwise the halves join.
        {"well" + kSoftHyphen + "known", "wellkno", {"well" + kSoftHyphen, "known\r"}},
        {"well" + kSoftHyphen + "known", "wellknown", {"wellknown\r"}},
        // A word wider than the box is cut into pieces that fit.
        {"abcdefgh", "abc", {"abc", "def", "gh\r"}},
        // Line breaks end lines; the line feed after a return is dropped.
        {"ab\r\ncd", "abcdef", {"ab\r", "cd\r"}},
    };
    for (const Case& c : cases) {
        textObj text = boxFitting(c.fits);
        text.setText(c.text, false);
        Lines lines;
        text.getNoTabLines(lines);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(textObjLayout, FittingRectangle)
{
    textObj text(nullptr);
    text.setCharSize(10);
    text.setMargins(1, 2, 3, 4);
    text.setOrigin(location(100, 50));
    text.setTextFlag(textObj::kSingleLine, true);
    tRect<double> rect{7, 7, 7, 7};
    text.setUpRect(rect);
    EXPECT_EQ(rect.left, 7) << "an empty text leaves the rectangle alone";

    text.setText("Wide line\r\nx", false);
    text.setUpRect(rect);
    const double width = widthOf(text, "Wide line") + 2.220446e-14 + 1 + 3;
    EXPECT_NEAR(rect.right - rect.left, width, 1e-9);
    EXPECT_NEAR(rect.left, 100 - width / 2, 1e-9);
    EXPECT_DOUBLE_EQ(rect.top, 50);
    EXPECT_DOUBLE_EQ(rect.bottom, 50 - 2 * 15.5 - 4 - 2);
    EXPECT_DOUBLE_EQ(text.getHeightLimit(), 2 * 15.5 + 6);
}

TEST(textObjLayout, AutomaticWidthShrinksAndGrows)
{
    for (const bool automatic : {true, false}) {
        textObj text(nullptr);
        text.setCharSize(10);
        text.setSizeFlag(textObj::kAutomaticWidth, automatic);
        text.setText("A rather long line", true);
        const double wide = text.getBoxWidth();
        EXPECT_NEAR(wide, text.getNaturalWidth(), 1e-9);
        text.setText("Short", true);
        if (automatic)
            EXPECT_NEAR(text.getBoxWidth(), text.getNaturalWidth(), 1e-9) << "shrinks to the widest line";
        else
            EXPECT_DOUBLE_EQ(text.getBoxWidth(), wide) << "without automatic width the box only grows";
        EXPECT_DOUBLE_EQ(text.getBoxHeight(), 15.5);
    }
}

TEST(textObjLayout, GrowingKeepsTheAlignedEdge)
{
    struct Case
    {
        text::HorizontalAlignment alignment;
        double shiftSign;
    };
    const Case cases[] = {{text::HorizontalAlignment::left, 1},
                          {text::HorizontalAlignment::justified, 1},
                          {text::HorizontalAlignment::right, -1},
                          {text::HorizontalAlignment::center, 0}};
    for (const Case& c : cases) {
        textObj text(nullptr);
        text.setCharSize(10);
        text.setTextFlag(textObj::kSingleLine, true);
        text.setBoxWidth(2);
        text.setAlignment(c.alignment);
        text.setText("Growing", true);
        const double grown = text.getBoxWidth() - 2;
        ASSERT_GT(grown, 0);
        EXPECT_NEAR(text.getOrigin().pGetx(), c.shiftSign * grown / 2, 1e-9);
        EXPECT_DOUBLE_EQ(text.getOrigin().pGety(), 0) << "the text runs along +x";
    }
}

TEST(textObjLayout, TablesWidenTheirColumns)
{
    textObj text(nullptr);
    text.setCharSize(10);
    text.setMargins(0, 0, 0, 0);
    text.setSizeFlag(textObj::kAutomaticWidth, true);
    text.setText("A very wide first cell\tB\r\nC\tD", true);
    const double unit = text.getCharWidthForTabStops();
    EXPECT_GE(text.getColumnWidth(0), widthOf(text, "A very wide first cell"));
    EXPECT_LT(text.getColumnWidth(0) - widthOf(text, "A very wide first cell"), unit) << "whole tab units";
    EXPECT_DOUBLE_EQ(text.getBoxHeight(), 2 * 15.5) << "a table takes the height of its lines";
}

// A document whose defaults keep one text style of size 7.
class TextStyleOwner : public DefaultsOwner
{
public:
    using DefaultsOwner::DefaultsOwner;

protected:
    void createDefaultObject(DefaultObjectType) override {}
    void createSaveableDefaultObject(SaveableDefaultObjectType kind) override
    {
        if (kind != SaveableDefaultObjectType::Text || !makeStyle)
            return;
        auto style = std::make_unique<SimpleTextDefaults>();
        style->getTextObj().setCharSize(7);
        style->getTextObj().setArrowPresent(nullptr, true);
        addSaveableDefaultObject(kind, std::move(style), true);
    }

public:
    bool makeStyle = true;
};

class TextFactoriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        info.defaults = &defaults;
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefBackgroundColor, "Background Color", std::any(RGBColor(255, 255, 255))));
    }

    material_test_support::FakePlanInfoResolver resolver;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    TextStyleOwner defaults{document};
    room_test_support::FloorPlan plan{document, 1};
};

TEST_F(TextFactoriesTest, MakeTextObjFromTheCurrentStyle)
{
    struct Case
    {
        double size;
        double expectedSize;
    };
    for (const Case& c : {Case{0, 7}, Case{2, 2}}) {
        std::unique_ptr<textObj> text(
            textObj::makeTextObj(location(3, 4), "Note", c.size, document.getDocument(), nullptr, false));
        EXPECT_DOUBLE_EQ(text->getCharSize(), c.expectedSize);
        EXPECT_DOUBLE_EQ(text->getBoxWidth(), 20 * c.expectedSize);
        EXPECT_DOUBLE_EQ(text->getBoxHeight(), 1.5 * c.expectedSize);
        EXPECT_EQ(text->getOrigin(), location(3, 4));
        EXPECT_EQ(text->getText(), "Note");
        EXPECT_FALSE(text->getArrowPresent()) << "the style's arrow data is not taken";
    }
}

TEST_F(TextFactoriesTest, MakeTextObjAddsToThePlan)
{
    textObj* const text = textObj::makeTextObj(location(0, 0), "In plan", 2, document.getDocument(), &plan, true);
    const picture::CADList& objects = plan.getPicture()->getCADList();
    bool listed = false;
    for (long slot = 0; slot < objects.getCount(); ++slot)
        listed = listed || objects.at(slot) == text;
    EXPECT_TRUE(listed);
}

TEST_F(TextFactoriesTest, MakeTextObjWithoutAStyleThrows)
{
    defaults.makeStyle = false;
    EXPECT_ANY_THROW(textObj::makeTextObj(location(0, 0), "x", 0, document.getDocument(), nullptr, false));
}

TEST_F(TextFactoriesTest, DefaultRoomLabel)
{
    std::unique_ptr<textObj> label(textObj::makeDefaultRoomLabel(document.getDocument()));
    EXPECT_TRUE(label->isRoomLabel());
    EXPECT_EQ(label->getAlignment(), text::HorizontalAlignment::center);
    EXPECT_EQ(label->getRawLayerIndex(), LayerID(-3));
    EXPECT_TRUE(label->getFillObject().isBackgroundFill());
    EXPECT_EQ(label->getNumTabStops(), 20u);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(label->getTabStop(i), static_cast<std::int16_t>(10 * (i + 1)));

    // It grows and shrinks with its text in both directions.
    label->setText("Living Room\r\nFirst floor", true);
    const double width = label->getBoxWidth();
    EXPECT_NEAR(width, label->getNaturalWidth(), 1e-9);
    EXPECT_DOUBLE_EQ(label->getBoxHeight(), 2 * 1.55 * label->getCharSize());
    label->setText("Den", true);
    EXPECT_LT(label->getBoxWidth(), width);
    EXPECT_DOUBLE_EQ(label->getBoxHeight(), 1.55 * label->getCharSize());
    EXPECT_EQ(label->getOrigin(), location(0, 0)) << "a centred label keeps its origin";
}

TEST_F(TextFactoriesTest, DefaultTextTakesThePreferredFont)
{
    fontObj preferred;
    preferred.setName("Preferred Face");
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefTextFont, "Text Font", std::any(preferred)));
    std::unique_ptr<textObj> text(textObj::makeDefaultTextObj(document.getDocument()));
    EXPECT_EQ(text->getFontName(), "Preferred Face");
    EXPECT_TRUE(text->isManaged()) << "made for the document";
}

TEST_F(TextFactoriesTest, DocumentKindSetsSizeAndMargins)
{
    for (const bool layout : {false, true}) {
        document.setLayout(layout);
        textObj text(nullptr);
        text.adjustDefaultsForDocType(document.getDocument());
        const double size = (layout ? 0.125 : 6.0) * sm_in;
        EXPECT_DOUBLE_EQ(text.getCharSize(), size) << layout;
        EXPECT_DOUBLE_EQ(text.getLeftMargin(), 0.5 * 0.68 * size);
        EXPECT_DOUBLE_EQ(text.getRightMargin(), 0.5 * 0.68 * size);
        EXPECT_DOUBLE_EQ(text.getTopMargin(), 0);
    }
}

TEST(SimpleTextDefaults, RoundTripWithoutIdentity)
{
    model_test_support::TestDocument document;
    SimpleTextDefaults style;
    style.setName("Notes");
    style.getTextObj().setCharSize(9);
    style.getTextObj().setText("template", false);
    style.getTextObj().setManager(document);
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        style.write(out);
    }
    EXPECT_FALSE(style.getTextObj().isManaged()) << "written without an identity";
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    in.setManagedDocumentPtr(&document, false);
    SimpleTextDefaults read;
    read.read(in);
    EXPECT_EQ(in.getPosition(), in.size());
    EXPECT_EQ(read.which(), 133);
    EXPECT_EQ(read.getName(), "Notes");
    EXPECT_EQ(read.getId(), style.getId());
    EXPECT_DOUBLE_EQ(read.getTextObj().getCharSize(), 9);
    EXPECT_EQ(read.getTextObj().getText(), "template");
    EXPECT_FALSE(read.getTextObj().isManaged());

    std::unique_ptr<SaveableDefaultObject> clone(static_cast<const SaveableDefaultObject&>(read).clone());
    auto* const copy = dynamic_cast<SimpleTextDefaults*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTextObj().getText(), "template");
}

TEST(SimpleTextDefaults, RecordIsTheSaveablePartThenTheTextRecord)
{
    SimpleTextDefaults style;
    style.setName("Plain");
    style.setCurrent(true);
    style.getTextObj().setText("abc", false);
    const auto bytesOf = [](const std::function<void(baseIOStream&)>& writeTo) {
        std::vector<unsigned char> bytes;
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
        writeTo(stream);
        return bytes;
    };
    std::vector<unsigned char> expected = bytesOf([&](baseIOStream& s) { style.SaveableDefaultObject::write(s); });
    const std::vector<unsigned char> text = bytesOf([&](baseIOStream& s) { style.getTextObj().write(s); });
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(bytesOf([&](baseIOStream& s) { style.write(s); }), expected);
}

} // namespace text_obj_layout_test
