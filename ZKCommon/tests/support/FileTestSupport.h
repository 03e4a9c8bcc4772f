#pragma once
// Helpers of the file-object, lock and search tests: a scratch folder, and the folder preferences of the
// program's preference engine pointed into it (as the application registers them at start-up).

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace file_test_support {

class ScratchFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "file-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = std::filesystem::path(pattern);
        registerPreference(prefFileLocking, "File Locking", std::any(1L));
        registerPreference(prefUserSettingsFolder, "User Settings Folder", std::any(at("settings/")));
        registerPreference(prefPatternPath, "Pattern Path", std::any(at("patterns/")));
        for (unsigned id : {prefDefaultPlanTemplate, prefDefaultLayoutTemplate, prefMetricTemplateFile,
                            prefMetricLayoutTemplate})
            registerPreference(id, "Template", std::any(fileString(at("templates/Profile" + std::to_string(id) + ".plan"))));
        registerPreference(prefUserArchivePath, "User Archive Path", std::any(fileString()));
        registerPreference(prefSearchTheseDirectories, "Search These Directories", std::any(std::set<fileString>()));
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }

    static void registerPreference(unsigned id, const std::string& name, std::any value)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(id, name, std::move(value)));
    }

    // Inside the scratch folder; a folder is written with a trailing '/'.
    fileString at(const std::string& relative) const { return (mRoot / relative).string(); }

    fileString write(const std::string& relative, const std::string& text = "x") const
    {
        std::filesystem::path const path = mRoot / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path mRoot;
};

} // namespace file_test_support
