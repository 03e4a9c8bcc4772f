#include "ZKModel/Text/fontTable.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>

namespace font_table_test {

class FontFactory : public stream_test_support::StrictTestFactory
{
public:
    FontFactory() { setFactory(this); }
    ~FontFactory() override { setFactory(nullptr); }
    Streamable* createObject(short type, Document*) override
    {
        return type == fontObj().which() ? new fontObj : nullptr;
    }
};

std::vector<std::uint8_t> fontRecord(const char* face)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    fontObj(face, true, false, false, false, 0).writeObject(stream, true);
    return {bytes.begin(), bytes.end()};
}

// A stored table: the slot count, then per slot a presence byte and, when present, the font's record.
std::vector<unsigned char> storedTable(const std::vector<const char*>& faces)
{
    testsupport::ByteBuilder bytes;
    bytes.i32(static_cast<std::int32_t>(faces.size()));
    for (const char* face : faces)
    {
        bytes.u8(face != nullptr ? 1 : 0);
        if (face != nullptr)
            bytes.raw(fontRecord(face));
    }
    const std::vector<std::uint8_t> built = bytes.bytes();
    return {built.begin(), built.end()};
}

TEST(fontTableTest, AddTakesNonNullFontsInOrder)
{
    fontTable table;
    EXPECT_EQ(table.add(nullptr), -1);
    EXPECT_EQ(table.add(new fontObj("Courier", false, false, false, false, 0)), 0);
    EXPECT_EQ(table.add(new fontObj("Times", false, false, false, false, 0)), 1);
    EXPECT_EQ(table.getFontObjByIndex(1).getName(), "Times");
    EXPECT_FALSE(table.isFontAtIndex(-1));
    EXPECT_FALSE(table.isFontAtIndex(2));
    EXPECT_EQ(table.getFontObjByIndex(-1).getName(), "Arial");
}

TEST(fontTableTest, ReadKeepsEmptySlotsAndAddGoesPastTheLastSlot)
{
    FontFactory factory;
    std::vector<unsigned char> bytes = storedTable({"Courier", nullptr, "Times"});
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    fontTable table;
    table.read(stream);
    EXPECT_TRUE(table.isFontAtIndex(0));
    EXPECT_FALSE(table.isFontAtIndex(1));
    EXPECT_TRUE(table.isFontAtIndex(2));
    EXPECT_EQ(table.getFontObjByIndex(1).getName(), "Arial");
    EXPECT_EQ(table.getFontObjByIndex(2).getName(), "Times");
    EXPECT_TRUE(table.getFontObjByIndex(2).getBold());
    EXPECT_EQ(table.getFontCount(), 2);
    // A stored font is never replaced by a later add.
    EXPECT_EQ(table.add(new fontObj("Verdana", false, false, false, false, 0)), 3);
    EXPECT_EQ(table.getFontObjByIndex(2).getName(), "Times");
}

TEST(fontTableTest, HugeSlotCountFromTheFileFailsWithoutReservingIt)
{
    FontFactory factory;
    const std::vector<std::uint8_t> built = testsupport::ByteBuilder().i32(0x7FFFFFFF).u8(0).bytes();
    std::vector<unsigned char> bytes(built.begin(), built.end());
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    fontTable table;
    EXPECT_ANY_THROW(table.read(stream));
    EXPECT_FALSE(table.isFontAtIndex(0));
}

TEST(fontTableTest, WriteIsReportedAndWritesNothing)
{
    messaging_test_support::RecordingScene scene;
    fontTable table;
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    table.write(stream);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(scene.shown().size(), 1u);
}

TEST(fontTableTest, AvailabilityLooksAtTheFaceBeforeTheComma)
{
    const std::string installed = "DejaVu Sans";
    struct Case
    {
        std::string face;
        bool available;
    } const cases[] = {
        {installed, true},
        {installed + ",Bold", true},
        {"No Such Face Qz", false},
        {"No Such Face Qz," + installed, false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontTable::isFontAvailable(c.face), c.available) << c.face;
}

TEST(fontTableTest, NothingIsAskedWhenEveryFaceIsInstalled)
{
    messaging_test_support::RecordingScene scene;
    std::set<fontObj> used{fontObj("DejaVu Sans", false, false, false, false, 0)};
    std::map<fontObj, fontObj> replacements;
    fontTable::warnMissingFonts(used, replacements);
    EXPECT_TRUE(scene.shown().empty());
    EXPECT_TRUE(replacements.empty());
}

// Confirms each font dialog as if the user had picked the given face in bold.
class FontPicker : public wxModalDialogHook
{
public:
    FontPicker() { Register(); }
    ~FontPicker() override { Unregister(); }
    std::vector<wxString> titles;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* fonts = dynamic_cast<wxFontDialog*>(dialog);
        if (fonts == nullptr)
            return wxID_CANCEL;
        titles.push_back(fonts->GetTitle());
        fonts->GetFontData().SetChosenFont(wxFont(wxFontInfo(10).FaceName("DejaVu Serif").Bold()));
        return titles.size() == 1 ? wxID_OK : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

TEST(fontTableTest, MissingFacesAreListedAndReplacedWhenTheUserAgrees)
{
    SKIP_WITHOUT_DISPLAY();
    messaging_test_support::RecordingScene scene;
    const fontObj first("Missing Face Aq", false, false, false, false, 0);
    const fontObj second("Missing Face Bq", false, true, false, false, 0);
    std::set<fontObj> used{first, second, fontObj("DejaVu Sans", false, false, false, false, 0)};
    std::map<fontObj, fontObj> replacements;

    fontTable::warnMissingFonts(used, replacements); // the default answer is No
    ASSERT_EQ(scene.shownIds(), (std::vector<long>{272032260}));
    EXPECT_NE(scene.shown()[0].mMessage.find("Missing Face Aq\nMissing Face Bq\n"), std::string::npos);
    EXPECT_TRUE(replacements.empty());

    scene.answer = error::ButtonYes;
    FontPicker picker;
    fontTable::warnMissingFonts(used, replacements);
    EXPECT_EQ(picker.titles, (std::vector<wxString>{"Replace Font Missing Face Aq", "Replace Font Missing Face Bq"}));
    ASSERT_EQ(replacements.size(), 1u); // the second dialog was cancelled
    const fontObj& chosen = replacements.at(first);
    EXPECT_EQ(chosen.getName(), "DejaVu Serif");
    EXPECT_TRUE(chosen.getBold());
}

} // namespace font_table_test
