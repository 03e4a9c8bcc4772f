#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKCommon/Line/LineStyleSpec.h"
#include "ZKCommon/Line/lineSegment.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Line/lineStyleSegment.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace line_style_test {

using testsupport::ByteBuilder;

lineSegment element(double length)
{
    lineSegment segment;
    segment.length = length;
    return segment;
}

lineSegment textElement(const std::string& text, double width, double height = 1.0)
{
    lineSegment segment = element(width);
    segment.text = text;
    segment.fontName = "STANDARD";
    segment.height = height;
    return segment;
}

LineStyleSpec specOf(const std::vector<lineSegment>& elements)
{
    LineStyleSpec spec;
    for (const lineSegment& segment : elements)
        spec.addSegment(segment);
    return spec;
}

LineStyleSpec lengths(const std::vector<double>& values)
{
    LineStyleSpec spec;
    for (double value : values)
        spec.addSegment(element(value));
    return spec;
}

lineStyle styleOf(const LineStyleSpec& spec, const std::string& name = "STYLE")
{
    lineStyle style;
    style.spec = spec;
    style.name = name;
    style.description = name + " line";
    return style;
}

// CENTERLINE: A,0.75,-0.0625,0.125,-0.0625
LineStyleSpec centerline()
{
    return lengths({0.75, -0.0625, 0.125, -0.0625});
}

std::vector<double> lengthsOf(const lineStyle& style)
{
    std::vector<double> found;
    for (const lineSegment& segment : style.spec.segments)
        found.push_back(segment.length);
    return found;
}

std::vector<std::uint8_t> stored(std::vector<unsigned char> const& bytes)
{
    return {bytes.begin(), bytes.end()};
}

ByteBuilder& segmentBytes(ByteBuilder& builder, const lineSegment& s)
{
    return builder.f64(s.length).str(s.text).str(s.fontName).f64(s.height).f64(s.xOffset).f64(s.yOffset).f64(
        s.rotation);
}

ByteBuilder& identityBytes(ByteBuilder& builder, const LibraryObject& object)
{
    builder.raw({object.getUniqueId().begin(), object.getUniqueId().end()});
    for (std::int64_t time : {Library::toStoredTime(object.getCreationTime()),
                              Library::toStoredTime(object.getModificationTime())}) {
        std::vector<std::uint8_t> bytes(sizeof(time));
        std::memcpy(bytes.data(), &time, sizeof(time));
        builder.raw(bytes);
    }
    return builder;
}

// The identity as versions before 1767 stored it: all three values as text.
ByteBuilder& textIdentityBytes(ByteBuilder& builder, const LibraryObject& object)
{
    return builder.str(Library::toString(object.getUniqueId()))
        .str(Library::toString(object.getCreationTime()))
        .str(Library::toString(object.getModificationTime()));
}

lineStyle readStyle(const std::vector<std::uint8_t>& bytes, int version)
{
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    lineStyle style;
    style.read(stream);
    EXPECT_EQ(stream.getPosition(), data.size());
    return style;
}

// ---- LineStyleSpec

TEST(LineStyleSpec, SolidOnlyWhileEveryElementIsADash)
{
    EXPECT_TRUE(LineStyleSpec().isSolid);
    EXPECT_TRUE(lengths({0.5}).isSolid);
    LineStyleSpec const solidStyle = lengths({0.1, 0.0}); // the built-in SOLID
    EXPECT_EQ(solidStyle.segments.size(), 2u);
    EXPECT_FALSE(solidStyle.isSolid);
    EXPECT_FALSE(lengths({0.5, -0.25}).isSolid);
    EXPECT_TRUE(lengths({0.5, std::nan("")}).isSolid);
}

TEST(LineStyleSpec, VisibilityAndText)
{
    EXPECT_TRUE(LineStyleSpec().isInvisibleLine());
    EXPECT_TRUE(lengths({-0.5, -0.25}).isInvisibleLine());
    EXPECT_FALSE(lengths({-0.5, 0.0}).isInvisibleLine());
    EXPECT_FALSE(centerline().isTextLine());

    LineStyleSpec const withText =
        specOf({element(0.5), textElement("GAS", 0, 0.1), element(-0.2), textElement("GAS", 0, 0.3)});
    EXPECT_TRUE(withText.isTextLine());
    EXPECT_DOUBLE_EQ(withText.getMaxFontHeight(), 0.3);
    EXPECT_EQ(withText.getFontInfo(), (std::vector<std::pair<std::string, double>>{{"STANDARD", 0.1},
                                                                                    {"STANDARD", 0.3}}));
    EXPECT_EQ(centerline().getMaxFontHeight(), 0);
    EXPECT_EQ(specOf({textElement("X", 0, -2)}).getMaxFontHeight(), 0);
}

TEST(LineStyleSpec, InchLengthIsOneRepetition)
{
    EXPECT_DOUBLE_EQ(centerline().getInchLength(), 1.0);
    EXPECT_EQ(LineStyleSpec().getInchLength(), 0);
    EXPECT_DOUBLE_EQ(specOf({element(0.5), textElement("T", 0.25), element(-0.25)}).getInchLength(), 1.0);
}

TEST(LineStyleSpec, TrueLengthScalesDashesAndGapsApart)
{
    LineStyleSpec const spec = centerline();
    struct Case
    {
        unsigned index;
        double expected;
    };
    for (Case const c : {Case{0, 4.5}, Case{1, 0.625}, Case{2, 0.75}, Case{3, 0.625}, Case{4, 4.5}, Case{7, 4.5},
                         Case{400, 4.5}})
        EXPECT_DOUBLE_EQ(spec.getTrueLength(2, 3, 5, c.index), c.expected) << c.index;

    EXPECT_DOUBLE_EQ(specOf({textElement("T", 0.5)}).getTrueLength(2, 3, 5, 0), 3.0);
    EXPECT_EQ(LineStyleSpec().getTrueLength(2, 3, 5, 0), 0);
}

TEST(LineStyleSpec, TextFormListsEveryValueWithoutSeparators)
{
    lineSegment text = textElement("AB", 0, 0.1);
    text.xOffset = -0.1;
    text.yOffset = -0.05;
    EXPECT_EQ(specOf({element(0.5), text}).toString(), "0.51000" "0ABSTANDARD0.1-0.1-0.050");
    EXPECT_EQ(lengths({1.0 / 3}).toString(), "0.3333331000");
    EXPECT_EQ(LineStyleSpec().toString(), "");
}

TEST(LineStyleSpec, EqualityComparesFlagAndEveryMember)
{
    EXPECT_EQ(centerline(), centerline());
    LineStyleSpec flagged = centerline();
    flagged.isSolid = true;
    EXPECT_FALSE(flagged == centerline());
    EXPECT_FALSE(lengths({0.75, -0.0625}) == centerline());
    LineStyleSpec rotated = centerline();
    rotated.segments[2].rotation = 90;
    EXPECT_FALSE(rotated == centerline());
}

TEST(LineStyleSpec, StreamFormIsCountElementsAndSolidByte)
{
    LineStyleSpec const spec = specOf({element(0.5), textElement("AB", 0.0, 0.2)});
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    spec.write(out);
    ByteBuilder expected;
    expected.i32(2);
    segmentBytes(expected, spec.segments[0]);
    segmentBytes(expected, spec.segments[1]);
    expected.u8(0);
    EXPECT_EQ(stored(bytes), expected.bytes());

    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    LineStyleSpec back = lengths({1, 2, 3});
    back.read(in);
    EXPECT_EQ(back, spec);
}

TEST(LineStyleSpec, CountsThatCannotFitAreBadRecords)
{
    for (std::int32_t count : {-1, 2, 1000000000}) {
        std::vector<unsigned char> bytes;
        {
            ByteBuilder builder;
            builder.i32(count);
            segmentBytes(builder, element(0.5));
            bytes.assign(builder.bytes().begin(), builder.bytes().end());
        }
        Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
        LineStyleSpec spec;
        try {
            spec.readSegments(in);
            ADD_FAILURE() << count;
        } catch (baseIOStream::exception code) {
            EXPECT_EQ(code, baseIOStream::badFormat) << count;
        }
    }
}

// ---- lineStyle

TEST(LineStyle, NewStyleIsUnusedAndSolid)
{
    lineStyle const style;
    EXPECT_EQ(style.name, "unused");
    EXPECT_EQ(style.description, "unused");
    EXPECT_TRUE(style.spec.segments.empty());
    EXPECT_TRUE(style.spec.isSolid);
    EXPECT_FALSE(style.getUniqueId().is_nil());
}

TEST(LineStyle, LibraryAnswers)
{
    lineStyle style = styleOf(centerline(), "CENTER");
    EXPECT_EQ(style.which(), 293);
    EXPECT_EQ(style.getLibraryTypeBit(), 0x800000u);
    EXPECT_EQ(style.getLibraryTypes(), std::vector<libType>{23});
    style.setLibraryName("Center");
    EXPECT_EQ(style.getLibraryName(), "");
    EXPECT_FALSE(style.hasLibraryName());
    EXPECT_TRUE(style.canAddToLibrary());
    EXPECT_TRUE(style.canEditInLibrary());
    EXPECT_EQ(style.getTypeNameId(), 2216);

    std::unique_ptr<lineStyle> const copy(style.makeCopy());
    EXPECT_EQ(copy->getUniqueId(), style.getUniqueId());
    EXPECT_EQ(copy->name, "CENTER");
    EXPECT_EQ(copy->description, "CENTER line");
    EXPECT_EQ(*copy, style);
}

TEST(LineStyle, EqualPatternsAreEqualStylesWhateverTheirNames)
{
    lineStyle const first = styleOf(centerline(), "CENTER");
    lineStyle const second = styleOf(centerline(), "MIDDLE");
    EXPECT_TRUE(first == second);
    EXPECT_NE(first.getUniqueId(), second.getUniqueId());
    const LibraryObject& asLibraryObject = first;
    EXPECT_TRUE(asLibraryObject == second);
    EXPECT_TRUE(asLibraryObject != styleOf(lengths({0.5, -0.5})));
}

class StyleVisitor : public BaseVisitor, public Visitor<lineStyle>, public Visitor<const lineStyle>
{
public:
    int visits = 0;
    int constVisits = 0;
    void visit(lineStyle&) override { ++visits; }
    void visit(const lineStyle&) override { ++constVisits; }
};

class LibraryOnlyVisitor : public BaseVisitor, public Visitor<LibraryObject>
{
public:
    bool goOn = true;
    int visits = 0;
    bool catchAll() override { return goOn; }
    void visit(LibraryObject&) override { ++visits; }
};

TEST(LineStyle, VisitedAsItselfOrAsLibraryObjectWhenTheCatchAllAgrees)
{
    lineStyle style;
    StyleVisitor visitor;
    EXPECT_TRUE(style.accept(visitor));
    EXPECT_TRUE(static_cast<const lineStyle&>(style).accept(visitor));
    EXPECT_EQ(visitor.visits, 1);
    EXPECT_EQ(visitor.constVisits, 1);

    LibraryOnlyVisitor library;
    EXPECT_TRUE(style.accept(library));
    EXPECT_EQ(library.visits, 1);
    library.goOn = false;
    EXPECT_FALSE(style.accept(library));
    EXPECT_EQ(library.visits, 1);
}

TEST(LineStyle, TextPlacementTakesTextWidthOutOfTheGaps)
{
    struct Case
    {
        const char* what;
        double before;
        double after;
        std::vector<double> expected;
    };
    for (const Case& c : {Case{"gaps shrink", -0.2, -0.2, {0.5, -0.1, 0.2, -0.1, 0.5}},
                          Case{"gaps vanish", -0.1, -0.1, {0.5, 0.2, 0.5}},
                          Case{"unchanged", -0.1, -0.3, {0.5, -0.1, 0.2, -0.3, 0.5}},
                          Case{"dash after", -0.2, 0.3, {0.5, -0.2, 0.2, 0.3, 0.5}}}) {
        lineStyle style = styleOf(specOf({element(0.5), element(c.before), textElement("T", 0.2), element(c.after),
                                          element(0.5)}));
        style.acadConvert(drawing_context_test::TestContext());
        std::vector<double> const found = lengthsOf(style);
        ASSERT_EQ(found.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], c.expected[i], 1e-12) << c.what << " " << i;
    }
}

TEST(LineStyle, TextPlacementLeavesFirstAndLastElementsAlone)
{
    lineStyle style = styleOf(specOf({textElement("A", 0.2), element(-0.5), textElement("B", 0.2)}));
    style.acadConvert(drawing_context_test::TestContext());
    EXPECT_EQ(lengthsOf(style), (std::vector<double>{0.2, -0.5, 0.2}));

    lineStyle empty;
    empty.acadConvert(drawing_context_test::TestContext());
    EXPECT_TRUE(empty.spec.segments.empty());
}

TEST(LineStyle, TextPlacementGoesOnAfterARemovedGap)
{
    lineStyle style = styleOf(specOf({element(0.5), element(-0.1), textElement("A", 0.2), element(-0.1),
                                      element(-0.3), textElement("B", 0.2), element(-0.3), element(0.5)}));
    style.acadConvert(drawing_context_test::TestContext());
    std::vector<double> const found = lengthsOf(style);
    std::vector<double> const expected{0.5, 0.2, -0.2, 0.2, -0.2, 0.5};
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 1e-12) << i;
}

TEST(LineStyle, FontThicknessAdjustmentFollowsThickLines)
{
    lineStyle const style = styleOf(specOf({element(0.5), textElement("GAS", 0, 0.2), element(-0.3)}));
    EXPECT_DOUBLE_EQ(lineStyle::getAdjustmentForFontThickness(style, 2, 300), 0.2 * 1.1 * 600 * 0.5);

    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    prefs.insert(std::make_shared<SinglePref>(prefThickLines, "Thick Lines", std::any(false)));
    EXPECT_DOUBLE_EQ(lineStyle::getAdjustmentForFontThickness(style, 2, 300), 0.2 * 1.1 * 96 * 0.5);
    prefs.setValue(prefThickLines, true);
    EXPECT_DOUBLE_EQ(lineStyle::getAdjustmentForFontThickness(style, 2, 300), 0.2 * 1.1 * 600 * 0.5);
    EXPECT_EQ(lineStyle::getAdjustmentForFontThickness(styleOf(centerline()), 2, 300), 0);
}

TEST(LineStyle, StreamFormIsIdentitySpecNameDescription)
{
    lineStyle style = styleOf(specOf({element(0.5), element(-0.25), textElement("GAS", 0, 0.1)}), "GAS_LINE");
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    style.write(out);

    ByteBuilder expected;
    identityBytes(expected, style).i32(3);
    for (const lineSegment& segment : style.spec.segments)
        segmentBytes(expected, segment);
    expected.u8(0).str("GAS_LINE").str("GAS_LINE line");
    EXPECT_EQ(stored(bytes), expected.bytes());

    lineStyle const back = readStyle(expected.bytes(), currentStreamVersion);
    EXPECT_EQ(back, style);
    EXPECT_EQ(back.getUniqueId(), style.getUniqueId());
    EXPECT_EQ(back.getCreationTime(), style.getCreationTime());
    EXPECT_EQ(back.name, "GAS_LINE");
    EXPECT_EQ(back.description, "GAS_LINE line");
}

TEST(LineStyle, OlderVersionsStoreTheSolidFlagAfterTheStrings)
{
    lineStyle const source = styleOf(lengths({0.5}), "DASH");
    struct Case
    {
        int version;
        bool identity;
        bool solidLast;
    };
    for (Case const c : {Case{1637, false, true}, Case{1638, true, true}, Case{1710, true, true},
                         Case{1711, true, false}}) {
        ByteBuilder bytes;
        if (c.identity)
            textIdentityBytes(bytes, source);
        bytes.i32(1);
        segmentBytes(bytes, source.spec.segments[0]);
        if (!c.solidLast)
            bytes.u8(0);
        bytes.str("DASH").str("DASH line");
        if (c.solidLast)
            bytes.u8(0);

        lineStyle const back = readStyle(bytes.bytes(), c.version);
        EXPECT_EQ(lengthsOf(back), std::vector<double>{0.5}) << c.version;
        EXPECT_FALSE(back.spec.isSolid) << c.version;
        EXPECT_EQ(back.name, "DASH") << c.version;
        EXPECT_EQ(back.description, "DASH line") << c.version;
        EXPECT_EQ(back.getUniqueId() == source.getUniqueId(), c.identity) << c.version;
    }
}

// A context that records what the library preview asks of it.
class PreviewContext : public drawing_context_test::TestContext
{
public:
    double lineStyleDPI = 0;
    struct Line
    {
        const lineStyle* style;
        tPoint<double> from;
        tPoint<double> to;
        bool preview;
        double scale;
    };
    std::vector<Line> lines;

    tPoint<double> getPixelsPerInch() override { return {120, 90}; }
    void setLineStyleDPI(double dpi) override { lineStyleDPI = dpi; }
    void deviceLine(const lineStyle& style, tPoint<double>& from, tPoint<double>& to, bool first, bool second,
                    bool third) override
    {
        EXPECT_FALSE(first || second || third);
        lines.push_back({&style, from, to, getLineStylePreview(), lineWeightScale});
    }
};

TEST(LineStyle, LibraryPreviewSpansTheRectangleWithOneRepetition)
{
    lineStyle style = styleOf(centerline());
    PreviewContext context;
    style.displayInLibraryBrowser(context, tRect<long>{10, 20, 250, 61}, false);
    EXPECT_EQ(context.lineStyleDPI, 96);
    ASSERT_EQ(context.lines.size(), 1u);
    const PreviewContext::Line& line = context.lines[0];
    EXPECT_EQ(line.style, &style);
    EXPECT_EQ(line.from.x, 15);
    EXPECT_EQ(line.to.x, 245);
    EXPECT_EQ(line.from.y, 40);
    EXPECT_EQ(line.to.y, 40);
    EXPECT_TRUE(line.preview);
    EXPECT_DOUBLE_EQ(line.scale, 230.0 / 120.0);
}

TEST(LineStyle, LibraryPreviewDrawsNothingWithoutLengths)
{
    struct Case
    {
        const char* what;
        LineStyleSpec spec;
        tRect<long> rectangle;
    };
    for (const Case& c : {Case{"dots only", lengths({0, 0}), {0, 0, 100, 20}},
                          Case{"no elements", LineStyleSpec(), {0, 0, 100, 20}},
                          Case{"line of no length", centerline(), {0, 0, 10, 20}},
                          Case{"rectangle too narrow", centerline(), {0, 0, 4, 20}}}) {
        lineStyle style = styleOf(c.spec);
        PreviewContext context;
        style.displayInLibraryBrowser(context, c.rectangle, false);
        EXPECT_TRUE(context.lines.empty()) << c.what;
        EXPECT_FALSE(context.getLineStylePreview()) << c.what;
    }
}

// ---- lineStyleSegment

TEST(LineStyleSegment, DefaultPieceRefersToAnUnusedStyle)
{
    lineStyleSegment const piece;
    EXPECT_EQ(piece.tag, -1);
    EXPECT_EQ(piece.style.name, "unused");
    EXPECT_EQ(&piece.style, &lineStyleSegment().style);
    EXPECT_EQ(piece.start.x, 0);
    EXPECT_EQ(piece.end.y, 0);
    EXPECT_EQ(piece.scaledLength, 0);
    EXPECT_EQ(piece.patternScale, 0);
    EXPECT_TRUE(piece.text.empty());
}

TEST(LineStyleSegment, CutPieceTakesTheHeightOfItsElement)
{
    lineStyle const style = styleOf(specOf({element(0.5), textElement("A", 0, 0.1), element(-0.25),
                                            textElement("B", 0, 0.3)}));
    struct Case
    {
        int index;
        double height;
    };
    for (Case const c : {Case{1, 0.1}, Case{3, 0.3}, Case{5, 0.1}, Case{-1, 0.3}}) {
        lineStyleSegment const piece({1, 2}, {3, 4}, style, c.index, "A", 9.6, 2.0);
        EXPECT_DOUBLE_EQ(piece.height, c.height) << c.index;
        EXPECT_EQ(piece.tag, 0);
        EXPECT_EQ(&piece.style, &style);
        EXPECT_EQ(piece.text, "A");
        EXPECT_EQ(piece.scaledLength, 9.6);
        EXPECT_EQ(piece.patternScale, 2.0);
    }
    lineStyle const empty;
    EXPECT_EQ(lineStyleSegment({0, 0}, {1, 1}, empty, 3, "", 1, 1).height, 0);
}

TEST(LineStyleSegment, AssignmentKeepsTheTargetsStyle)
{
    lineStyle const first = styleOf(centerline(), "FIRST");
    lineStyle const second = styleOf(lengths({0.5, -0.5}), "SECOND");
    lineStyleSegment const source({1, 2}, {3, 4}, first, 0, "GAS", 5, 6);
    lineStyleSegment target({0, 0}, {0, 0}, second, 0, "", 0, 0);
    target.tag = 7;
    target = source;
    EXPECT_EQ(&target.style, &second);
    EXPECT_EQ(target.text, "GAS");
    EXPECT_EQ(target.end.y, 4);
    EXPECT_EQ(target.height, source.height);
    EXPECT_EQ(target.scaledLength, 5);
    EXPECT_EQ(target.patternScale, 6);
    EXPECT_EQ(target.tag, 0);

    lineStyleSegment const copy(source);
    EXPECT_EQ(&copy.style, &first);

    target = static_cast<const lineStyleSegment&>(target);
    EXPECT_EQ(target.text, "GAS");
}

TEST(LineStyleSegment, PixelQueries)
{
    lineStyle const style = styleOf(centerline());
    EXPECT_TRUE(lineStyleSegment({1.2, 3.4}, {0.6, 2.6}, style, 0, "", 0, 0).isZeroPixelLength());
    EXPECT_FALSE(lineStyleSegment({1.2, 3.4}, {1.6, 3.4}, style, 0, "", 0, 0).isZeroPixelLength());
    EXPECT_FALSE(lineStyleSegment({1.2, 3.4}, {1.2, 3.6}, style, 0, "", 0, 0).isZeroPixelLength());
    tPoint<long> const key = lineStyleSegment({1.5, -2.6}, {9, 9}, style, 0, "", 0, 0).key();
    EXPECT_EQ(key.x, 2);
    EXPECT_EQ(key.y, -3);
}

TEST(LineStyleSegment, ReverseTurnsTheTextAround)
{
    lineStyle const style = styleOf(centerline());
    struct Case
    {
        std::string text;
        std::string reversed;
    };
    for (const Case& c : {Case{"ABC", "CBA"}, Case{"", ""}, Case{"\xC3\xA4" "b", "b\xC3\xA4"},
                          Case{"a\xE2\x82\xAC" "c", "c\xE2\x82\xAC" "a"}, Case{"\xE9t\xE9", "\xE9t\xE9"},
                          Case{"x\xB0", "\xB0x"}}) {
        lineStyleSegment piece({0, 0}, {1, 1}, style, 0, c.text, 0, 0);
        piece.reverse();
        EXPECT_EQ(piece.text, c.reversed) << c.text;
        EXPECT_EQ(piece.end.x, 1);
    }
}

} // namespace line_style_test
