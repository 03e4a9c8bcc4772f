#pragma once
// fontTable: the table of fonts that older plan files kept once per plan; their text objects name a font by
// its index here. The plan reader adds each font record it reads; tables are only read, never written.
// Its static functions serve current files too: whether a face is installed, and the question about the
// faces a plan uses that are not installed, with a replacement chosen for each.

#include "ZKCommon/IO/Streamable.h"
#include "ZKModel/Containers/SparsePtrArray.h"

#include <map>
#include <set>
#include <string>

class fontObj;

class fontTable : public Streamable
{
public:
    static constexpr std::int16_t typeCode = 266;

    fontTable() = default;
    ~fontTable() override;
    fontTable(const fontTable&) = delete;
    fontTable& operator=(const fontTable&) = delete;

    // Takes ownership and answers the font's index; -1 (nothing stored) for a null font. After a read the
    // index is past the last slot, so a font read from the file is never replaced.
    short add(fontObj* font);
    bool isFontAtIndex(short index) const;
    // The font of the slot, or a default Arial for an index that holds no font.
    const fontObj& getFontObjByIndex(short index) const;
    // The number of fonts held.
    long getFontCount() const;

    baseIOStream& read(baseIOStream& stream) override;
    // Tables are not written: reports the misuse and writes nothing.
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override { return typeCode; }

    // Whether the face (the name up to its first comma, at most 31 characters) is installed.
    static bool isFontAvailable(const std::string& face);
    // Names the used fonts whose faces are not installed and, when the user wants to, lets them choose a
    // replacement for each (a cancelled choice leaves that font without one).
    static void warnMissingFonts(const std::set<fontObj>& used, std::map<fontObj, fontObj>& replacements);

private:
    SparsePtrArray<fontObj*> mFonts;
    short mCount = 0;
};

