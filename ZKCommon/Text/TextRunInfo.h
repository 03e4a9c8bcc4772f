#pragma once
// TextRunInfo: the character and paragraph formatting of a run of rich text, one attribute at a time, each of
// which may be unset. The rich-text editor reads the formatting of a selection into it, applies changes from
// it, and shows what the runs of a selection have in common:
// - composite_op lays another run over this one (what the other sets wins);
// - union_op keeps only what both runs agree on (a partly bold selection shows bold unset, that is mixed).
// The bullet numbering start is carried along but takes no part in composition, union or comparison.

#include <optional>
#include <string>

#include <wx/colour.h>

#include "ZKCommon/DrawingContext/GDITypes.h"

class TextRunInfo
{
public:
    void setBold(bool value) { mBold = value; }
    void setItalic(bool value) { mItalic = value; }
    void setUnderline(bool value) { mUnderline = value; }
    void setStrikethrough(bool value) { mStrikethrough = value; }
    void setCharset(unsigned char value) { mCharset = value; }
    void setPitchAndFamily(unsigned char value) { mPitchAndFamily = value; }
    void setTextColor(const wxColour& value) { mTextColor = value; }
    void setTextFace(const std::string& value) { mFontFace = value; }
    void setTextHeight(double value) { mTextHeight = value; }
    void setJustification(long value) { mJustification = value; }
    void setLineSpacing(long value) { mLineSpacing = value; }
    // An offset only means something with line spacing 5 (spacing by offset), so that is set too.
    void setLineSpaceOffset(double value);
    void setBulletType(long value) { mBulletType = value; }
    void setBulletStyle(long value) { mBulletStyle = value; }
    void setBulletNumberingStart(unsigned short value) { mBulletNumberingStart = value; }
    void setContainsTables(bool value) { mContainsTables = value; }
    void unsetTextHeight() { mTextHeight.reset(); }

    std::optional<bool> getBold() const { return mBold; }
    std::optional<bool> getItalic() const { return mItalic; }
    std::optional<bool> getUnderline() const { return mUnderline; }
    std::optional<bool> getStrikethrough() const { return mStrikethrough; }
    std::optional<unsigned char> getCharset() const { return mCharset; }
    std::optional<unsigned char> getPitchAndFamily() const { return mPitchAndFamily; }
    std::optional<wxColour> getTextColor() const { return mTextColor; }
    std::optional<std::string> getFontFace() const { return mFontFace; }
    std::optional<double> getTextHeight() const { return mTextHeight; }
    std::optional<long> getJustification() const { return mJustification; }
    std::optional<long> getLineSpacing() const { return mLineSpacing; }
    std::optional<double> getLineSpaceOffset() const { return mLineSpaceOffset; }
    std::optional<long> getBulletType() const { return mBulletType; }
    std::optional<long> getBulletStyle() const { return mBulletStyle; }
    std::optional<unsigned short> getBulletNumberingStart() const { return mBulletNumberingStart; }
    std::optional<bool> getContainsTables() const { return mContainsTables; }

    // The font of the run: unset attributes give 0 (weight, height, styles, pitch) and DEFAULT_CHARSET; the
    // face keeps at most 31 characters.
    LOGFONTA logfont() const;

    TextRunInfo& composite_op(const TextRunInfo& other);
    TextRunInfo& union_op(const TextRunInfo& other);
    // Attribute by attribute: unset comes before set, then the values in order.
    bool operator<(const TextRunInfo& other) const;
    bool operator!=(const TextRunInfo& other) const;

    // Takes face, charset and pitch and family from the first installed font of the face; a face that is not
    // installed changes nothing.
    void changeTextFace(const std::string& face);
    // "Arial" for an empty face and for the faces the editor must not offer ("System", "Cordia New", in any
    // case); any other face unchanged.
    static std::string translateFonts(const std::string& face);

private:
    // Calls visit(mine, theirs) for each attribute that composition, union and comparison use, in order.
    template <typename Visit>
    void forEachMerged(const TextRunInfo& other, Visit&& visit);
    template <typename Visit>
    void forEachMerged(const TextRunInfo& other, Visit&& visit) const;

    std::optional<bool> mBold;
    std::optional<bool> mItalic;
    std::optional<bool> mUnderline;
    std::optional<bool> mStrikethrough;
    std::optional<unsigned char> mCharset;
    std::optional<unsigned char> mPitchAndFamily;
    std::optional<wxColour> mTextColor;
    std::optional<std::string> mFontFace;
    std::optional<double> mTextHeight;
    std::optional<long> mJustification;
    std::optional<long> mLineSpacing;
    std::optional<double> mLineSpaceOffset;
    std::optional<long> mBulletType;
    std::optional<long> mBulletStyle;
    std::optional<unsigned short> mBulletNumberingStart;
    std::optional<bool> mContainsTables;
};
