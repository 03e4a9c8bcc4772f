#pragma once
// spellCheckInfo: the counts of a run of spelling checks (words checked, words corrected, errors detected),
// which text objects and callouts add up; and the check itself over the program's spelling engine.

#include <cstdint>
#include <string>

class wxWindow;

class spellCheckInfo
{
public:
    spellCheckInfo() = default;
    spellCheckInfo& operator+=(const spellCheckInfo& other);

    std::uint32_t wordsChecked = 0;
    std::uint32_t wordsCorrected = 0;
    std::uint32_t errorsDetected = 0;

    // Prepares the engine: the user's lexicon folder ("lex" in the visible user settings folder) gets copies
    // of the shipped settings, user dictionary and auto-correction list the first time, and the engine is
    // pointed at it and at the main lexicon folder (the spell-check lexicon path preference).
    static void initializeSpellCheckPreferences();
    // Checks and corrects the text, asking the user about each word the engine does not know (auto-corrections
    // are applied without asking) and fills `info`. False when the user cancelled; the corrections made until
    // then stay. Without dictionaries the missing dictionaries are reported and nothing is checked.
    static bool spellCheckString(wxWindow* parent, std::string& text, spellCheckInfo& info);
    // The totals shown by spellCheckInfoMessage.
    static std::string spellCheckInfoText(const spellCheckInfo& info);
    static void spellCheckInfoMessage(wxWindow* parent, const spellCheckInfo& info);
};
