#include "ZKCommon/Preferences/SettingsStore.h"

#include <wx/base64.h>
#include <wx/fileconf.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

// The contents of one settings file, shared by every key open on it.
class SettingsFile
{
public:
    explicit SettingsFile(const std::string& path)
        : mConfig(wxEmptyString, wxEmptyString, wxString::FromUTF8(path), wxEmptyString,
                  wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH) // the path is absolute already
    {
        mConfig.SetExpandEnvVars(false);
    }

    wxFileConfig& config() { return mConfig; }
    // The file held lines that are neither groups nor entries: writing it would lose them.
    bool isDamaged() const { return mDamaged; }
    void setDamaged(bool damaged) { mDamaged = damaged; }

    // Writes the changes to the file; false when that failed. Inside a batch the write waits for its end.
    bool save()
    {
        if (mBatchDepth > 0) {
            mSavePending = true;
            return true;
        }
        wxLogNull quiet;
        return mConfig.Flush();
    }

    void beginBatch() { ++mBatchDepth; }
    bool endBatch()
    {
        if (mBatchDepth == 0 || --mBatchDepth > 0 || !mSavePending)
            return true;
        mSavePending = false;
        return save();
    }

private:
    wxFileConfig mConfig;
    bool mDamaged = false;
    int mBatchDepth = 0;
    bool mSavePending = false;
};

namespace settings_store_detail {

constexpr const char* programFolderName = "Domiq";
constexpr const char* settingsFileName = "settings.conf";

bool needsEscape(unsigned char c, bool atEnd)
{
    if (c == '%' || c == '/' || c == '!' || c < 0x20 || c == 0x7F)
        return true;
    return c == ' ' && atEnd;
}

std::string configFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config";
}

// A file that exists and cannot be read would be replaced by an empty one at the next write: refuse it.
bool isUsable(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return !error;
    return std::ifstream(path, std::ios::binary).good();
}

// Counts the errors and warnings logged while it is the active log target.
class LoggedErrorCounter : public wxLog
{
public:
    LoggedErrorCounter() : mPrevious(wxLog::SetActiveTarget(this)) {}
    ~LoggedErrorCounter() override { wxLog::SetActiveTarget(mPrevious); }
    int count() const { return mCount; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            ++mCount;
    }

private:
    wxLog* mPrevious;
    int mCount = 0;
};

// The one in-memory copy of each settings file, for as long as a key is open on it.
std::shared_ptr<SettingsFile> sharedFile(const std::string& path)
{
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<SettingsFile>> openFiles;
    std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<SettingsFile> file = openFiles[path].lock();
    if (!file) {
        const LoggedErrorCounter parseErrors;
        file = std::make_shared<SettingsFile>(path);
        file->setDamaged(parseErrors.count() > 0);
        openFiles[path] = file;
    }
    return file;
}

wxString entryPath(const std::string& groupPath, const std::string& name)
{
    std::string path = groupPath;
    if (path.back() != '/')
        path += '/';
    return wxString::From8BitData((path + settings_store::encodeName(name)).c_str());
}

std::optional<std::vector<unsigned char>> decodeBase64(const wxString& text)
{
    const wxScopedCharBuffer ascii = text.ToAscii();
    std::vector<unsigned char> bytes(wxBase64DecodedSize(ascii.length()) + 1);
    const size_t decoded = wxBase64Decode(bytes.data(), bytes.size(), ascii.data(), ascii.length());
    if (decoded == wxCONV_FAILED)
        return std::nullopt;
    bytes.resize(decoded);
    return bytes;
}

} // namespace settings_store_detail

namespace settings_store {

std::string getUserSettingsFilePath()
{
    using namespace settings_store_detail;
    return configFolder() + "/" + programFolderName + "/" + settingsFileName;
}

std::string encodeName(const std::string& name)
{
    if (name.empty())
        return "%";
    std::string encoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!settings_store_detail::needsEscape(c, i == 0 || i + 1 == name.size())) {
            encoded += static_cast<char>(c);
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        encoded += escape;
    }
    return encoded;
}

} // namespace settings_store

SettingsKey::SettingsKey(std::shared_ptr<SettingsFile> file, std::string groupPath)
    : mFile(std::move(file)), mGroupPath(std::move(groupPath))
{
}

SettingsKey::~SettingsKey() = default;

std::unique_ptr<SettingsKey> SettingsKey::openUserRoot()
{
    const std::filesystem::path path = settings_store::getUserSettingsFilePath();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return nullptr;
    return openRoot(path.string());
}

std::unique_ptr<SettingsKey> SettingsKey::openRoot(const std::string& path)
{
    if (!settings_store_detail::isUsable(path))
        return nullptr;
    std::shared_ptr<SettingsFile> file = settings_store_detail::sharedFile(path);
    if (file->isDamaged())
        return nullptr;
    return std::unique_ptr<SettingsKey>(new SettingsKey(std::move(file), "/"));
}

std::unique_ptr<SettingsKey> SettingsKey::createSubKey(const std::string& name) const
{
    if (name.empty())
        return std::unique_ptr<SettingsKey>(new SettingsKey(mFile, mGroupPath));
    const wxString path = settings_store_detail::entryPath(mGroupPath, name);
    wxFileConfig& config = mFile->config();
    if (!config.HasGroup(path)) {
        config.SetPath(path); // makes the missing groups
        config.SetPath("/");
    }
    return std::unique_ptr<SettingsKey>(new SettingsKey(mFile, path.To8BitData().data()));
}

bool SettingsKey::hasSubKey(const std::string& name) const
{
    return name.empty() || mFile->config().HasGroup(settings_store_detail::entryPath(mGroupPath, name));
}

std::optional<unsigned> SettingsKey::readBinary(const std::string& name, void* buffer, unsigned capacity) const
{
    wxString text;
    if (!mFile->config().Read(settings_store_detail::entryPath(mGroupPath, name), &text))
        return std::nullopt;
    const std::optional<std::vector<unsigned char>> bytes = settings_store_detail::decodeBase64(text);
    if (!bytes || bytes->size() > capacity)
        return std::nullopt;
    if (!bytes->empty())
        std::memcpy(buffer, bytes->data(), bytes->size());
    return static_cast<unsigned>(bytes->size());
}

bool SettingsKey::writeBinary(const std::string& name, const void* data, unsigned size)
{
    wxLogNull quiet;
    const wxString text = size > 0 ? wxBase64Encode(data, size) : wxString();
    if (!mFile->config().Write(settings_store_detail::entryPath(mGroupPath, name), text))
        return false;
    return mFile->save();
}

void SettingsKey::beginBatch() const
{
    mFile->beginBatch();
}

bool SettingsKey::endBatch() const
{
    return mFile->endBatch();
}

bool SettingsKey::hasValue(const std::string& name) const
{
    return mFile->config().HasEntry(settings_store_detail::entryPath(mGroupPath, name));
}

void SettingsKey::deleteValue(const std::string& name)
{
    wxLogNull quiet;
    const wxString path = settings_store_detail::entryPath(mGroupPath, name);
    if (mFile->config().HasEntry(path) && mFile->config().DeleteEntry(path, false))
        mFile->save();
}
