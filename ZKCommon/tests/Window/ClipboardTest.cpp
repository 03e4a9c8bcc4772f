#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <wx/clipbrd.h>

#include "ZKCommon/Window/Clipboard.h"
#include "ZKCommon/Window/TrelmDataObject.h"
#include "tests/support/WxTestApp.h"

namespace clipboard_test {

const std::vector<char> kPayload{'\0', 'T', '\0', '\0', static_cast<char>(0xFF), '\n', '\0'};

wxTrelmDataObject* payloadObject(const std::vector<char>& bytes, wxTrelmDataObject* object = new wxTrelmDataObject)
{
    object->SetData(bytes.size(), bytes.data());
    return object;
}

class ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: the clipboard needs an X server";
    }
    void TearDown() override
    {
        // Asking for the clipboard without a started toolkit would abort the process.
        if (testsupport::ensureWxApp() && wxTheClipboard->Open()) {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }

    Clipboard& clip = Clipboard::getClip();
};

TEST(ClipboardDataObject, CarriesBytesUnchangedInItsFormat)
{
    wxTrelmDataObject object;
    EXPECT_EQ(object.GetFormat(), wxTrelmDataObject::GetTrelmDataFormat());
    EXPECT_EQ(object.GetDataSize(), 0u);
    EXPECT_TRUE(object.SetData(kPayload.size(), kPayload.data()));
    ASSERT_EQ(object.GetDataSize(), kPayload.size());
    std::vector<char> copy(kPayload.size());
    EXPECT_TRUE(object.GetDataHere(copy.data()));
    EXPECT_EQ(copy, kPayload);

    const wxTrelmEditAreaDataObject editArea;
    EXPECT_EQ(editArea.GetFormat(), wxTrelmEditAreaDataObject::GetTrelmEditAreaDataFormat());
    EXPECT_EQ(wxTrelmDataObject::GetTrelmDataFormat().GetId(), "Trelm Plan");
    EXPECT_EQ(wxTrelmEditAreaDataObject::GetTrelmEditAreaDataFormat().GetId(), "Trelm Edit Area Plan");
}

TEST(ClipboardDescriptions, NameEveryKind)
{
    std::map<Clipboard::kClipDataType, std::string> descriptions;
    Clipboard::enumerateTypeDescriptions(descriptions);
    ASSERT_EQ(descriptions.size(), 9u);
    EXPECT_EQ(descriptions[Clipboard::kClipNone], "Unknown");
    EXPECT_EQ(descriptions[Clipboard::kClipPlanObjects], "Model Objects");
    EXPECT_EQ(descriptions[Clipboard::kClipEditAreaObjects], "Edit Area Model Objects");
    EXPECT_EQ(descriptions[Clipboard::kClipRichText], "Rich Text(RTF)");
    EXPECT_EQ(descriptions[Clipboard::kClipFileNames], "File Name");
}

TEST_F(ClipboardTest, PayloadRoundTripsWithZeroBytes)
{
    ASSERT_TRUE(clip.SetData(payloadObject(kPayload)));
    EXPECT_TRUE(clip.IsSupported(Clipboard::kClipPlanObjects));
    EXPECT_TRUE(clip.IsSupported("Trelm Plan"));
    EXPECT_FALSE(clip.IsSupported(Clipboard::kClipEditAreaObjects));
    std::vector<char> bytes;
    ASSERT_TRUE(clip.GetData(bytes, nullptr));
    EXPECT_EQ(bytes, kPayload);
}

TEST_F(ClipboardTest, EditAreaObjectsAreReadWhenNoPlanObjectsAre)
{
    ASSERT_TRUE(clip.SetData(payloadObject(kPayload, new wxTrelmEditAreaDataObject)));
    EXPECT_EQ(clip.GetDataType(), Clipboard::kClipEditAreaObjects);
    std::vector<char> bytes;
    ASSERT_TRUE(clip.GetData(bytes, nullptr));
    EXPECT_EQ(bytes, kPayload);
}

TEST_F(ClipboardTest, PlanObjectsComeBeforeRichText)
{
    auto* both = new wxDataObjectComposite;
    both->Add(payloadObject({'p'}), true);
    both->Add(payloadObject({'r'}, new wxTrelmDataObject(wxDataFormat(wxString("Rich Text Format")))));
    ASSERT_TRUE(clip.SetData(both));
    EXPECT_EQ(clip.GetDataType(), Clipboard::kClipPlanObjects);
    EXPECT_TRUE(clip.IsSupported(Clipboard::kClipRichText));
}

TEST_F(ClipboardTest, NamedFormatIsReadOnlyWhenAsked)
{
    ASSERT_TRUE(clip.SetData(payloadObject({'x', '\0'}, new wxTrelmDataObject(wxDataFormat(wxString("Domiq Test"))))));
    std::vector<char> bytes{'k', 'e', 'e', 'p'};
    EXPECT_FALSE(clip.GetData(bytes, nullptr));
    EXPECT_EQ(bytes, (std::vector<char>{'k', 'e', 'e', 'p'}));
    ASSERT_TRUE(clip.GetData(bytes, "Domiq Test"));
    EXPECT_EQ(bytes, (std::vector<char>{'x', '\0'}));
}

TEST_F(ClipboardTest, TextOnlyAndUnknownKinds)
{
    ASSERT_TRUE(clip.SetData(new wxTextDataObject("plain")));
    EXPECT_EQ(clip.GetDataType(), Clipboard::kClipText);
    EXPECT_FALSE(clip.IsSupported(static_cast<Clipboard::kClipDataType>(9)));
    EXPECT_FALSE(clip.IsSupported(Clipboard::kClipNone));
    EXPECT_FALSE(clip.IsSupported(Clipboard::kClipPicture)); // no enhanced metafiles on this desktop
    std::vector<char> bytes{'k'};
    EXPECT_FALSE(clip.GetData(bytes, nullptr));
    EXPECT_EQ(bytes, std::vector<char>{'k'});
}

} // namespace clipboard_test
