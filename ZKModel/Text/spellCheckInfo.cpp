#include "ZKModel/Text/spellCheckInfo.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Text/SpellCheckDialog.h"
#include "platform/Spelling/SpellingEngine.h"

#include <wx/msgdlg.h>

namespace spell_check_detail {

const char* const sourcePath = "ZKModel/Text/spellCheckInfo";
constexpr int missingDictionaryLine = 60;
constexpr long generalMessage = 272032175;
// Characters of the text shown on each side of the word in the dialog.
constexpr std::size_t contextReach = 30;

std::string contextOf(const std::string& text, const spelling::WordSpan& word)
{
    const std::size_t from = word.start > contextReach ? word.start - contextReach : 0;
    return text.substr(from, word.start + word.length + contextReach - from);
}

void reportMissingDictionaries(const std::string& folder)
{
    error::MessagingSystem::control().notifySafelyFormatted(
        sourcePath, missingDictionaryLine, error::warningTrait, generalMessage, "",
        "The spelling dictionaries were not found in the folder \"" + folder +
            "\". The spelling check was not made.");
}

// Asks about one word; answers the dialog's button and, for a change, the replacement.
int askAbout(wxWindow* parent, const std::string& text, const spelling::WordSpan& word, std::string& replacement)
{
    spelling::SpellingEngine& engine = spelling::SpellingEngine::instance();
    const std::string misspelt = text.substr(word.start, word.length);
    SpellCheckDialog dialog(parent, misspelt, contextOf(text, word), engine.suggest(misspelt));
    const int answer = dialog.ShowModal();
    replacement = dialog.getReplacement();
    return answer;
}

// Walks the errors of the text in order; false when the user cancelled.
bool correctErrors(wxWindow* parent, std::string& text, spellCheckInfo& info)
{
    spelling::SpellingEngine& engine = spelling::SpellingEngine::instance();
    std::size_t position = 0;
    spelling::WordSpan word;
    while (engine.findNextError(text, position, word))
    {
        ++info.errorsDetected;
        std::string replacement = engine.autoCorrection(text.substr(word.start, word.length));
        int answer = wxID_REPLACE;
        if (replacement.empty())
            answer = askAbout(parent, text, word, replacement);
        if (answer == wxID_CANCEL)
            return false;
        if (answer == wxID_ADD)
            engine.addToUserDictionary(text.substr(word.start, word.length));
        if (answer == wxID_REPLACE)
        {
            text.replace(word.start, word.length, replacement);
            ++info.wordsCorrected;
            position = word.start + replacement.size();
        }
        else
            position = word.start + word.length;
    }
    return true;
}

} // namespace spell_check_detail

spellCheckInfo& spellCheckInfo::operator+=(const spellCheckInfo& other)
{
    wordsChecked += other.wordsChecked;
    wordsCorrected += other.wordsCorrected;
    errorsDetected += other.errorsDetected;
    return *this;
}

void spellCheckInfo::initializeSpellCheckPreferences()
{
    PathUtils& paths = PathUtils::getObject();
    const fileString mainFolder = paths.getPreferencePath(prefSpellCheckLexiconPath);
    fileString userFolder = paths.getVisibleUserSettingsDirectory() + "lex";
    userFolder.appendBackslash();
    createDirectory(userFolder);
    if (!fileExists(std::string(userFolder + "ssce.ini")))
    {
        copyFile(paths.getProgramDirectory() + "ssce.ini", userFolder + "ssce.ini", false);
        copyFile(mainFolder + "userdic.tlx", userFolder + "userdic.tlx", false);
        copyFile(mainFolder + "correct.tlx", userFolder + "correct.tlx", false);
    }
    spelling::SpellingEngine& engine = spelling::SpellingEngine::instance();
    engine.setIniFile(userFolder + "ssce.ini");
    engine.setMainLexPath(mainFolder);
    engine.setUserLexPath(userFolder);
    engine.setHelpFile(mainFolder + "ssce.hlp");
}

bool spellCheckInfo::spellCheckString(wxWindow* parent, std::string& text, spellCheckInfo& info)
{
    spelling::SpellingEngine& engine = spelling::SpellingEngine::instance();
    info = spellCheckInfo();
    if (!engine.isReady())
    {
        spell_check_detail::reportMissingDictionaries(engine.getMainLexPath());
        return true;
    }
    const bool finished = spell_check_detail::correctErrors(parent, text, info);
    info.wordsChecked = engine.countWords(text);
    return finished;
}

std::string spellCheckInfo::spellCheckInfoText(const spellCheckInfo& info)
{
    return "The spelling check is complete.\n" + std::to_string(info.wordsChecked) + " words checked.\n" +
           std::to_string(info.errorsDetected) + " errors detected.\n" + std::to_string(info.wordsCorrected) +
           " words corrected.\n";
}

void spellCheckInfo::spellCheckInfoMessage(wxWindow* parent, const spellCheckInfo& info)
{
    wxMessageDialog box(parent, spellCheckInfoText(info), "Spell Check", wxOK | wxICON_INFORMATION);
    box.ShowModal();
}
