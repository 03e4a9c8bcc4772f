#include "ZKModel/Text/fontTable.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Text/FontMeasurement.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Containers/StreamReservation.h"

#include <wx/fontdlg.h>

#include <vector>

namespace font_table_detail {

const char* const sourcePath = "ZKModel/Text/fontTable";
constexpr int writeLine = 80;
constexpr int missingFontsLine = 120;
constexpr long missingFontsQuestion = 272032260;
constexpr unsigned replaceFontTitle = 6573;
constexpr std::size_t faceNameLimit = 31;
constexpr int replacementPointSize = 10;
// A slot takes at least its one presence byte.
constexpr std::size_t bytesPerSlot = 1;
const error::ButtonLayout noYesLayout{error::ButtonNo, error::ButtonYes};
const error::MessageSeverityTrait questionAlways{"Question", error::KindQuestion, error::RememberAlways};

const fontObj& defaultFont()
{
    static const fontObj arial;
    return arial;
}

std::string faceOnly(const std::string& face)
{
    return face.substr(0, std::min(face.find(','), faceNameLimit));
}

std::vector<const fontObj*> missingFonts(const std::set<fontObj>& used)
{
    std::vector<const fontObj*> missing;
    for (const fontObj& font : used)
        if (!fontTable::isFontAvailable(font.getName()))
            missing.push_back(&font);
    return missing;
}

bool userWantsReplacements(const std::vector<const fontObj*>& missing)
{
    std::string names;
    for (const fontObj* font : missing)
        names += font->getName() + "\n";
    return error::MessagingSystem::control().notifyImmediately(sourcePath, missingFontsLine, questionAlways,
                                                               missingFontsQuestion, noYesLayout, names) ==
           error::ButtonYes;
}

wxFont initialFont(const fontObj& font)
{
    return wxFont(wxFontInfo(replacementPointSize)
                      .FaceName(StringUtils::toWXString(font.getName()))
                      .Bold(font.getBold())
                      .Italic(font.getItalic()));
}

fontObj replacementOf(const wxFont& chosen)
{
    return fontObj(std::string(chosen.GetFaceName().utf8_str()), chosen.GetNumericWeight() >= 600,
                   chosen.GetStyle() != wxFONTSTYLE_NORMAL, chosen.GetUnderlined(), chosen.GetStrikethrough(), 1);
}

// The font dialog over the missing font; true with `chosen` set when the user confirmed.
bool chooseReplacement(const fontObj& missing, wxFont& chosen)
{
    wxFontData data;
    data.SetInitialFont(initialFont(missing));
    data.SetRange(replacementPointSize, replacementPointSize);
    data.EnableEffects(true);
    wxFontDialog dialog(nullptr, data);
    dialog.SetTitle(StringUtils::toWXString(StringUtils::loadString(replaceFontTitle) + missing.getName()));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosen = dialog.GetFontData().GetChosenFont();
    return chosen.IsOk();
}

} // namespace font_table_detail

fontTable::~fontTable()
{
    mFonts.deleteAll();
}

short fontTable::add(fontObj* font)
{
    if (font == nullptr)
        return -1;
    const short index = static_cast<short>(std::max<long>(mCount, mFonts.getCount()));
    mFonts.setAt(index, font);
    mCount = static_cast<short>(index + 1);
    return index;
}

bool fontTable::isFontAtIndex(short index) const
{
    return mFonts.isOccupied(index);
}

const fontObj& fontTable::getFontObjByIndex(short index) const
{
    return isFontAtIndex(index) ? *mFonts.getAt(index) : font_table_detail::defaultFont();
}

long fontTable::getFontCount() const
{
    long count = 0;
    for (fontObj* font : mFonts)
        count += font != nullptr ? 1 : 0;
    return count;
}

baseIOStream& fontTable::read(baseIOStream& stream)
{
    Streamable::read(stream);
    mFonts.deleteAll();
    std::int32_t slots = 0;
    stream >> slots;
    mFonts.reserve(static_cast<long>(
        container_streams::reservationFor(stream, slots, font_table_detail::bytesPerSlot)));
    for (std::int32_t i = 0; i < slots; ++i)
    {
        std::uint8_t present = 0;
        stream >> present;
        mFonts.setAt(i, present != 0 ? StreamableFactory::readObjectAs<fontObj>(stream, true) : nullptr);
    }
    mCount = static_cast<short>(getFontCount());
    return stream;
}

baseIOStream& fontTable::write(baseIOStream& stream)
{
    error::assertionFailed(font_table_detail::sourcePath, font_table_detail::writeLine, "false");
    return stream;
}

bool fontTable::isFontAvailable(const std::string& face)
{
    const std::string name = font_table_detail::faceOnly(face);
    return !name.empty() && !listInstalledFaceStyles(name).empty();
}

void fontTable::warnMissingFonts(const std::set<fontObj>& used, std::map<fontObj, fontObj>& replacements)
{
    const std::vector<const fontObj*> missing = font_table_detail::missingFonts(used);
    if (missing.empty() || !font_table_detail::userWantsReplacements(missing))
        return;
    for (const fontObj* font : missing)
    {
        wxFont chosen;
        if (font_table_detail::chooseReplacement(*font, chosen))
            replacements.insert_or_assign(*font, font_table_detail::replacementOf(chosen));
    }
}
