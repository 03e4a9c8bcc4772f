// Object labels: the cut of the specified text, the stored record byte for byte and old records, equality,
// the normal label height and macro resolution through the application.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Interfaces/OpeningFlagsInterface.h"
#include "ZKModel/Text/labelInfo.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace label_info_test {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;

// Renames old label macros by bracketing the text, and resolves "%w%" to the owner's width "36".
class LabelApplication : public ApplicationManagerDLLInterface
{
public:
    LabelApplication() : mPrevious(getApplicationManager()) { setApplicationManager(this); }
    ~LabelApplication() override { setApplicationManager(mPrevious); }
    TrelmViewBase* getFrontView() const override { return nullptr; }
    std::string convertLegacyLabelText(const std::string& text, const CADObject*, const PublisherSource&) override
    {
        return "[" + text + "]";
    }
    std::string resolveTextMacros(const std::string& text, const CADObject*, const TextMacroManager* macros,
                                  const PublisherSource& source, UserMacroCollector* collector) override
    {
        askedPublisher = source != nullptr;
        model_test_support::collectWholeTextMacro(text, macros, collector);
        return text == "%w%" ? "36" : text;
    }
    bool askedPublisher = false;

private:
    ApplicationManagerDLLInterface* mPrevious;
};

Bytes write(labelInfo& label)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    label.write(stream);
    return Bytes(bytes.begin(), bytes.end());
}

genericLabelInfo read(const Bytes& stored, int version)
{
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    genericLabelInfo label;
    label.read(stream);
    EXPECT_EQ(stream.getPosition(), stream.size()) << version;
    return label;
}

TEST(labelInfo, SpecifiedLabelKeepsItsFirstHundredCharacters)
{
    const std::string euro = "\xE2\x82\xAC";
    struct Case
    {
        std::string text;
        std::string kept;
    };
    const Case cases[] = {
        {std::string(150, 'a'), std::string(100, 'a')},
        {"short", "short"},
        {std::string(99, 'a') + euro + euro, std::string(99, 'a') + euro}, // never inside a character
        {std::string(99, 'a') + "\xE9\xE9", std::string(99, 'a') + "\xE9"}, // old 8-bit text: bytes
    };
    for (const Case& c : cases) {
        genericLabelInfo label;
        label.setSpecifiedLabel(c.text);
        EXPECT_EQ(label.getSpecifiedLabel(), c.kept);
    }
}

TEST(labelInfo, RecordIsWrittenByteForByteAndReadBack)
{
    genericLabelInfo label;
    label.setLabelType(labelInfo::specifiedLabel);
    label.setSpecifiedLabel("W %w%");
    label.setDisplayLabel(false);
    const Bytes expected = ByteBuilder().i16(2).str("W %w%").u8(0).bytes();
    EXPECT_EQ(write(label), expected);
    EXPECT_TRUE(read(expected, currentStreamVersion) == label);
}

TEST(labelInfo, OldRecordsAreConverted)
{
    LabelApplication application;
    struct Case
    {
        int version;
        Bytes stored;
        labelInfo::labelType type;
        std::string text;
        bool display;
    };
    const Case cases[] = {
        {673, {}, labelInfo::automaticLabel, "", true}, // no label stored yet
        {1700, ByteBuilder().i16(1).str("x").u8(0).bytes(), labelInfo::specifiedLabel, "%component_code%", false},
        {1600, ByteBuilder().i16(2).str("x").u8(1).bytes(), labelInfo::specifiedLabel, "[x]", true},
        {1600, ByteBuilder().i16(1).str("x").u8(1).bytes(), labelInfo::specifiedLabel, "%component_code%", true},
        {1742, ByteBuilder().i16(1).str("x").u8(1).bytes(), labelInfo::componentCodeLabel, "x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const genericLabelInfo label = read(c.stored, c.version);
        EXPECT_EQ(label.getLabelType(), c.type);
        EXPECT_EQ(label.getSpecifiedLabel(), c.text);
        EXPECT_EQ(label.getDisplayLabel(), c.display);
    }
}

TEST(labelInfo, LabelsDifferingOnlyInDisplayAreUnequal)
{
    genericLabelInfo shown;
    genericLabelInfo hidden;
    hidden.setDisplayLabel(false);
    EXPECT_FALSE(shown == hidden);
    hidden.setDisplayLabel(true);
    EXPECT_TRUE(shown == hidden);
}

TEST(labelInfo, NormalTextHeightFollowsTheUnits)
{
    Units::changeUnits(true);
    EXPECT_EQ(labelInfo::getNormalLabelTextHeight(), 6.0);
    Units::changeUnits(false);
    EXPECT_EQ(labelInfo::getNormalLabelTextHeight(), 2.5);
}

TEST(labelInfo, SpecifiedLabelIsResolvedByTheApplication)
{
    genericLabelInfo label;
    label.setSpecifiedLabel("%w%");
    EXPECT_EQ(label.getSpecifiedLabelMacrosResolved(), "%w%") << "no application: as written";
    LabelApplication application;
    EXPECT_EQ(label.getSpecifiedLabelMacrosResolved(), "36");
    EXPECT_TRUE(application.askedPublisher);
}

// Copying a labelled object out of a library element carries the macros its label uses, and no other.
TEST(labelInfo, CarriesTheUserMacrosItsLabelUses)
{
    LabelApplication application;
    model_test_support::MacroKeepingData library;
    library.manager.addUserDefMacro("finish", UserDefMacro("oak"));
    library.manager.addUserDefMacro("unused", UserDefMacro("x"));
    model_test_support::MacroKeepingData document;
    genericLabelInfo label;
    label.setSpecifiedLabel("%finish%");
    label.copyAssociatedDataImpl(library, document);
    ASSERT_TRUE(document.manager.getUserDefMacro("finish").has_value());
    EXPECT_EQ(document.manager.getUserDefMacro("finish")->getValue(), "oak");
    EXPECT_FALSE(document.manager.getUserDefMacro("unused").has_value());
}

// An opening as far as its label sees it: a flag word with other bits set.
class FakeOpening : public openingLabelInfo, public OpeningFlagsInterface
{
public:
    std::uint32_t getFlags() const override { return flags; }
    void setFlags(std::uint32_t mask, bool on) override { flags = on ? (flags | mask) : (flags & ~mask); }
    std::uint32_t flags = 0x0000'0005;
};

class LooseOpeningLabel : public openingLabelInfo
{
};

TEST(labelInfo, OpeningLabelsAreShownThroughTheOpeningsFlags)
{
    FakeOpening opening;
    EXPECT_TRUE(opening.getDisplayLabel());
    opening.setDisplayLabel(false);
    EXPECT_EQ(opening.flags, 0x0400'0005U) << "bit 26, the other bits kept";
    EXPECT_FALSE(opening.getDisplayLabel());
    opening.setDisplayLabel(true);
    EXPECT_EQ(opening.flags, 0x0000'0005U);

    opening.setSpecifiedLabel("W");
    opening.setLabelType(labelInfo::specifiedLabel);
    genericLabelInfo generic;
    generic.setSpecifiedLabel("W");
    generic.setLabelType(labelInfo::specifiedLabel);
    const Bytes withFlag = write(generic);
    EXPECT_EQ(write(opening), Bytes(withFlag.begin(), withFlag.end() - 1)) << "the record without a flag byte";
}

TEST(labelInfo, AnOpeningLabelOutsideAnOpeningReportsItAndShows)
{
    stream_test_support::ReportRecorder reports;
    LooseOpeningLabel label;
    EXPECT_TRUE(label.getDisplayLabel());
    label.setDisplayLabel(false);
    EXPECT_TRUE(label.getDisplayLabel());
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>(3, "Assertion failed:  thisOpening != NULL"));
}

} // namespace label_info_test
