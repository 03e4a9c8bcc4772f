#pragma once
// The spelling engine of the program: Hunspell dictionaries (.aff/.dic) from the main lexicon folder, the
// user's added words ("userdic.tlx", one word a line) and auto-corrections ("correct.tlx", a wrong word, a
// tab and its replacement on each line) from the user's lexicon folder. Dictionaries are loaded on the first
// check after the folders are set; a folder without dictionaries leaves the engine unready, never failing.
// Words are runs of letters (any byte of 0x80 and above counts as a letter) with inner apostrophes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace spelling {

// A word of a text: its first byte and its length.
struct WordSpan
{
    std::size_t start = 0;
    std::size_t length = 0;
};

// The words of the text in order.
std::vector<WordSpan> findWords(const std::string& text);

class SpellingEngine
{
public:
    SpellingEngine();
    ~SpellingEngine();
    SpellingEngine(const SpellingEngine&) = delete;
    SpellingEngine& operator=(const SpellingEngine&) = delete;

    // The process-wide engine.
    static SpellingEngine& instance();

    // The settings file is kept for the engine's own options; nothing in it is required.
    void setIniFile(const std::string& path) { mIniFile = path; }
    void setMainLexPath(const std::string& folder);
    void setUserLexPath(const std::string& folder);
    void setHelpFile(const std::string& path) { mHelpFile = path; }
    const std::string& getMainLexPath() const { return mMainFolder; }

    // Loads the dictionaries when needed; false when the main lexicon folder has none.
    bool isReady();
    // The language of the dictionary used ("en_US" when present, else the first found).
    std::string getLanguage();

    bool isCorrect(const std::string& word);
    std::vector<std::string> suggest(const std::string& word);
    // The auto-correction of the word, or empty.
    std::string autoCorrection(const std::string& word) const;
    // Accepts the word from now on and appends it to the user's dictionary.
    void addToUserDictionary(const std::string& word);
    // Accepts the word for the rest of this run only.
    void ignoreAll(const std::string& word);

    // The first word of the text at or after `position` that is neither correct nor ignored; false when the
    // end was reached with nothing to report.
    bool findNextError(const std::string& text, std::size_t position, WordSpan& found);
    std::uint32_t countWords(const std::string& text) const { return static_cast<std::uint32_t>(findWords(text).size()); }

private:
    class Dictionary;
    void load();
    void loadUserFiles();

    std::string mIniFile;
    std::string mHelpFile;
    std::string mMainFolder;
    std::string mUserFolder;
    bool mLoadTried = false;
    std::unique_ptr<Dictionary> mDictionary;
    std::vector<std::pair<std::string, std::string>> mCorrections;
};

} // namespace spelling
