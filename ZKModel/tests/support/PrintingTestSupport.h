#pragma once
// Helpers of the printing tests: a folder of the test's own for paper-size files, the unit converter with its
// built-in units, and the "Print Overlap" preference set to a value while a scope lives.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace printing_test_support {

// The converter of the process with its built-in units (a file that does not exist reads as empty).
inline void loadBuiltInUnits()
{
    theUnitConverter().loadConversions(fileString((std::filesystem::path(testing::TempDir()) / "no-units.dat").string()));
}

class OwnFolder
{
public:
    OwnFolder()
    {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "domiq-printing-XXXXXX").string();
        mFolder = mkdtemp(pattern.data());
    }
    ~OwnFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    fileString file(const std::string& name) const { return fileString((mFolder / name).string()); }
    const std::filesystem::path& path() const { return mFolder; }

private:
    std::filesystem::path mFolder;
};

inline std::vector<unsigned char> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFileBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Registers "Print Overlap" (number 11, a long) with the value while it lives.
class PrintOverlap
{
public:
    explicit PrintOverlap(long percent)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(11, "Print Overlap", std::any(percent)));
    }
    ~PrintOverlap()
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(11, "Print Overlap", std::any(2L)));
    }
    PrintOverlap(const PrintOverlap&) = delete;
    PrintOverlap& operator=(const PrintOverlap&) = delete;
};

} // namespace printing_test_support
