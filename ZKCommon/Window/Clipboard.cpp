#include "ZKCommon/Window/Clipboard.h"

#include <memory>
#include <optional>

#include <wx/clipbrd.h>

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Window/TrelmDataObject.h"

namespace clipboard_detail {

const wxDataFormat& richTextFormat()
{
    static const wxDataFormat format(wxString("Rich Text Format"));
    return format;
}

// The clipboard format of a kind; none for kinds outside 1-8 and for the enhanced metafile, which only the
// Windows clipboard has.
std::optional<wxDataFormat> formatOf(Clipboard::kClipDataType kind)
{
    switch (kind) {
    case Clipboard::kClipPlanObjects:
        return wxTrelmDataObject::GetTrelmDataFormat();
    case Clipboard::kClipBitmap:
        return wxDataFormat(wxDF_BITMAP);
    case Clipboard::kClipText:
        return wxDataFormat(wxDF_TEXT);
    case Clipboard::kClipEditAreaObjects:
        return wxTrelmEditAreaDataObject::GetTrelmEditAreaDataFormat();
#ifdef __WXMSW__
    case Clipboard::kClipPicture:
        return wxDataFormat(wxDF_ENHMETAFILE);
#endif
    case Clipboard::kClipFileNames:
        return wxDataFormat(wxDF_FILENAME);
    case Clipboard::kClipHTML:
        return wxDataFormat(wxDF_HTML);
    case Clipboard::kClipRichText:
        return richTextFormat();
    default:
        return std::nullopt;
    }
}

bool offers(const wxDataFormat& format)
{
    return wxTheClipboard->IsSupported(format);
}

// Closes the clipboard when it goes, if it was opened.
class OpenClipboard
{
public:
    OpenClipboard() : mOpened(wxTheClipboard->Open()) {}
    ~OpenClipboard()
    {
        if (mOpened)
            wxTheClipboard->Close();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    bool isOpen() const { return mOpened; }

private:
    bool mOpened;
};

// The data object to read: the plan format, else the edit-area format, else the named format.
std::unique_ptr<wxTrelmDataObject> readerFor(const char* formatName)
{
    if (offers(wxTrelmDataObject::GetTrelmDataFormat()))
        return std::make_unique<wxTrelmDataObject>();
    if (offers(wxTrelmEditAreaDataObject::GetTrelmEditAreaDataFormat()))
        return std::make_unique<wxTrelmEditAreaDataObject>();
    if (formatName != nullptr) {
        const wxDataFormat named(wxString::FromUTF8(formatName));
        if (offers(named))
            return std::make_unique<wxTrelmDataObject>(named);
    }
    return nullptr;
}

} // namespace clipboard_detail

Clipboard& Clipboard::getClip()
{
    static Clipboard instance;
    return instance;
}

bool Clipboard::SetData(wxDataObject* data)
{
    const clipboard_detail::OpenClipboard clipboard;
    if (!clipboard.isOpen()) {
        delete data; // never handed over
        return false;
    }
    if (!wxTheClipboard->SetData(data))
        return false;
    wxTheClipboard->Flush();
    return true;
}

bool Clipboard::IsSupported(kClipDataType kind) const
{
    const std::optional<wxDataFormat> format = clipboard_detail::formatOf(kind);
    return format && clipboard_detail::offers(*format);
}

bool Clipboard::IsSupported(const char* formatName) const
{
    return formatName != nullptr && clipboard_detail::offers(wxDataFormat(wxString::FromUTF8(formatName)));
}

Clipboard::kClipDataType Clipboard::GetDataType()
{
    const clipboard_detail::OpenClipboard clipboard;
    for (kClipDataType kind : {kClipPlanObjects, kClipEditAreaObjects, kClipRichText, kClipBitmap, kClipPicture,
                               kClipText, kClipHTML, kClipFileNames}) {
        if (IsSupported(kind))
            return kind;
    }
    return kClipNone;
}

bool Clipboard::GetData(std::vector<char>& bytes, const char* formatName) const
{
    const clipboard_detail::OpenClipboard clipboard;
    if (!clipboard.isOpen())
        return false;
    const std::unique_ptr<wxTrelmDataObject> reader = clipboard_detail::readerFor(formatName);
    if (!reader || !wxTheClipboard->GetData(*reader))
        return false;
    bytes = reader->getPayload();
    return true;
}

void Clipboard::enumerateTypeDescriptions(std::map<kClipDataType, std::string>& descriptions)
{
    const std::pair<kClipDataType, unsigned> textIds[] = {
        {kClipNone, 2634},       {kClipPlanObjects, 2633}, {kClipBitmap, 2637},
        {kClipText, 2638},       {kClipEditAreaObjects, 2635}, {kClipPicture, 2636},
        {kClipFileNames, 2647},  {kClipHTML, 2639},         {kClipRichText, 2648},
    };
    for (const auto& [kind, textId] : textIds)
        descriptions[kind] = StringUtils::loadString(textId);
}
