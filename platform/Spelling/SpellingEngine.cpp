#include "platform/Spelling/SpellingEngine.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace spelling {

namespace engine_detail {

bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// The dictionary base path (without .aff/.dic) in the folder: en_US first, else the first pair found.
std::string findDictionary(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return {};
    const fs::path preferred = fs::path(folder) / "en_US";
    if (fs::exists(preferred.string() + ".aff", error) && fs::exists(preferred.string() + ".dic", error))
        return preferred.string();
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".aff" && fs::exists(fs::path(entry.path()).replace_extension(".dic"), error))
            found.push_back(fs::path(entry.path()).replace_extension().string());
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

std::string withSeparator(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

} // namespace engine_detail

std::vector<WordSpan> findWords(const std::string& text)
{
    std::vector<WordSpan> words;
    std::size_t i = 0;
    while (i < text.size())
    {
        if (!engine_detail::isLetter(static_cast<unsigned char>(text[i])))
        {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() &&
               (engine_detail::isLetter(static_cast<unsigned char>(text[i])) ||
                (text[i] == '\'' && i + 1 < text.size() && engine_detail::isLetter(static_cast<unsigned char>(text[i + 1])))))
            ++i;
        words.push_back({start, i - start});
    }
    return words;
}

class SpellingEngine::Dictionary
{
public:
    explicit Dictionary(const std::string& base)
        : mLanguage(std::filesystem::path(base).filename().string()), mHunspell((base + ".aff").c_str(), (base + ".dic").c_str())
    {
    }
    std::string mLanguage;
    Hunspell mHunspell;
    std::set<std::string> mIgnored;
};

SpellingEngine::SpellingEngine() = default;
SpellingEngine::~SpellingEngine() = default;

SpellingEngine& SpellingEngine::instance()
{
    static SpellingEngine engine;
    return engine;
}

void SpellingEngine::setMainLexPath(const std::string& folder)
{
    mMainFolder = folder;
    mLoadTried = false;
    mDictionary.reset();
}

void SpellingEngine::setUserLexPath(const std::string& folder)
{
    mUserFolder = engine_detail::withSeparator(folder);
    mLoadTried = false;
    mDictionary.reset();
}

void SpellingEngine::load()
{
    mLoadTried = true;
    mCorrections.clear();
    const std::string base = engine_detail::findDictionary(mMainFolder);
    if (base.empty())
        return;
    mDictionary = std::make_unique<Dictionary>(base);
    loadUserFiles();
}

void SpellingEngine::loadUserFiles()
{
    if (mUserFolder.empty())
        return;
    std::ifstream words(mUserFolder + "userdic.tlx");
    for (std::string word; std::getline(words, word);)
        if (!word.empty())
            mDictionary->mHunspell.add(word);
    std::ifstream corrections(mUserFolder + "correct.tlx");
    for (std::string line; std::getline(corrections, line);)
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos && tab > 0)
            mCorrections.emplace_back(line.substr(0, tab), line.substr(tab + 1));
}

bool SpellingEngine::isReady()
{
    if (!mLoadTried)
        load();
    return mDictionary != nullptr;
}

std::string SpellingEngine::getLanguage()
{
    return isReady() ? mDictionary->mLanguage : std::string();
}

bool SpellingEngine::isCorrect(const std::string& word)
{
    if (!isReady())
        return true;
    return mDictionary->mIgnored.count(word) != 0 || mDictionary->mHunspell.spell(word);
}

std::vector<std::string> SpellingEngine::suggest(const std::string& word)
{
    return isReady() ? mDictionary->mHunspell.suggest(word) : std::vector<std::string>();
}

std::string SpellingEngine::autoCorrection(const std::string& word) const
{
    for (const auto& [wrong, right] : mCorrections)
        if (wrong == word)
            return right;
    return {};
}

void SpellingEngine::addToUserDictionary(const std::string& word)
{
    if (!isReady() || word.empty())
        return;
    mDictionary->mHunspell.add(word);
    if (!mUserFolder.empty())
        std::ofstream(mUserFolder + "userdic.tlx", std::ios::app) << word << '\n';
}

void SpellingEngine::ignoreAll(const std::string& word)
{
    if (isReady())
        mDictionary->mIgnored.insert(word);
}

bool SpellingEngine::findNextError(const std::string& text, std::size_t position, WordSpan& found)
{
    for (const WordSpan& word : findWords(text))
        if (word.start >= position && !isCorrect(text.substr(word.start, word.length)))
        {
            found = word;
            return true;
        }
    return false;
}

} // namespace spelling
