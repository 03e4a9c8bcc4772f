#include "ZKCommon/Text/TextRunInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Text/fontObjHelper.h"

namespace text_run_detail {

constexpr long kLineSpacingByOffset = 5;
constexpr std::int32_t kBoldWeight = 700;
constexpr std::int32_t kNormalWeight = 400;
constexpr std::uint8_t kDefaultCharset = 1;

// Colours order by their packed 0x00BBGGRR value.
std::uint32_t packedColour(const wxColour& colour)
{
    return std::uint32_t(colour.Red()) | (std::uint32_t(colour.Green()) << 8) | (std::uint32_t(colour.Blue()) << 16);
}

template <typename T>
bool valueLess(const T& a, const T& b)
{
    return a < b;
}

bool valueLess(const wxColour& a, const wxColour& b) { return packedColour(a) < packedColour(b); }

// -1, 0 or 1 as `mine` orders before, with or after `theirs`; unset orders before set.
template <typename T>
int compareAttribute(const std::optional<T>& mine, const std::optional<T>& theirs)
{
    if (mine.has_value() != theirs.has_value())
        return mine.has_value() ? 1 : -1;
    if (!mine || *mine == *theirs)
        return 0;
    return valueLess(*mine, *theirs) ? -1 : 1;
}

template <typename T>
std::uint8_t flagByte(const std::optional<T>& value)
{
    return value ? std::uint8_t(*value) : 0;
}

} // namespace text_run_detail

template <typename Visit>
void TextRunInfo::forEachMerged(const TextRunInfo& other, Visit&& visit)
{
    visit(mBold, other.mBold);
    visit(mItalic, other.mItalic);
    visit(mUnderline, other.mUnderline);
    visit(mStrikethrough, other.mStrikethrough);
    visit(mTextColor, other.mTextColor);
    visit(mFontFace, other.mFontFace);
    visit(mTextHeight, other.mTextHeight);
    visit(mJustification, other.mJustification);
    visit(mCharset, other.mCharset);
    visit(mPitchAndFamily, other.mPitchAndFamily);
    visit(mLineSpacing, other.mLineSpacing);
    visit(mLineSpaceOffset, other.mLineSpaceOffset);
    visit(mBulletType, other.mBulletType);
    visit(mBulletStyle, other.mBulletStyle);
    visit(mContainsTables, other.mContainsTables);
}

template <typename Visit>
void TextRunInfo::forEachMerged(const TextRunInfo& other, Visit&& visit) const
{
    const_cast<TextRunInfo*>(this)->forEachMerged(other, [&](const auto& mine, const auto& theirs) {
        visit(mine, theirs);
    });
}

void TextRunInfo::setLineSpaceOffset(double value)
{
    mLineSpaceOffset = value;
    mLineSpacing = text_run_detail::kLineSpacingByOffset;
}

LOGFONTA TextRunInfo::logfont() const
{
    using namespace text_run_detail;
    LOGFONTA font;
    if (mBold)
        font.lfWeight = *mBold ? kBoldWeight : kNormalWeight;
    if (mFontFace)
    {
        const std::size_t length = std::min<std::size_t>(mFontFace->size(), LOGFONTA::kFaceSize - 1);
        std::memcpy(font.lfFaceName, mFontFace->data(), length);
    }
    font.lfItalic = flagByte(mItalic);
    font.lfUnderline = flagByte(mUnderline);
    font.lfStrikeOut = flagByte(mStrikethrough);
    font.lfCharSet = mCharset.value_or(kDefaultCharset);
    font.lfPitchAndFamily = mPitchAndFamily.value_or(0);
    if (mTextHeight)
        font.lfHeight = lRoundoff(*mTextHeight);
    return font;
}

TextRunInfo& TextRunInfo::composite_op(const TextRunInfo& other)
{
    forEachMerged(other, [](auto& mine, const auto& theirs) {
        if (theirs)
            mine = theirs;
    });
    return *this;
}

TextRunInfo& TextRunInfo::union_op(const TextRunInfo& other)
{
    forEachMerged(other, [](auto& mine, const auto& theirs) {
        if (!theirs || mine != theirs)
            mine.reset();
    });
    return *this;
}

bool TextRunInfo::operator<(const TextRunInfo& other) const
{
    if (this == &other)
        return false;
    int order = 0;
    forEachMerged(other, [&order](const auto& mine, const auto& theirs) {
        if (order == 0)
            order = text_run_detail::compareAttribute(mine, theirs);
    });
    return order < 0;
}

bool TextRunInfo::operator!=(const TextRunInfo& other) const { return *this < other || other < *this; }

void TextRunInfo::changeTextFace(const std::string& face)
{
    const std::vector<LOGFONTA> installed = fontObjHelper::getFontDataForFacename(face);
    if (installed.empty())
        return;
    const LOGFONTA& first = installed.front();
    mFontFace = std::string(first.lfFaceName, strnlen(first.lfFaceName, LOGFONTA::kFaceSize));
    mCharset = first.lfCharSet;
    mPitchAndFamily = first.lfPitchAndFamily;
}

std::string TextRunInfo::translateFonts(const std::string& face)
{
    static const std::array<std::string, 2> avoidedFaces{"System", "Cordia New"};
    const bool avoided = std::any_of(avoidedFaces.begin(), avoidedFaces.end(), [&face](const std::string& name) {
        return StringUtils::compareStrings(face, name, true) == 0;
    });
    return face.empty() || avoided ? std::string("Arial") : face;
}
