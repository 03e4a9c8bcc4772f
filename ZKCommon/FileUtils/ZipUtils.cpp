#include "ZKCommon/FileUtils/ZipUtils.h"

#include "ZKCommon/FileUtils/NativePath.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <mutex>

namespace zip_utils_detail {

// The file system and the archive handler, made on first open and dropped to release cached archives.
class ArchiveReader
{
public:
    std::unique_ptr<wxFSFile> open(const wxString& location)
    {
        std::lock_guard<std::mutex> const lock(mMutex);
        if (!mFileSystem)
            mFileSystem = std::make_unique<wxFileSystem>();
        if (!mHandler)
            mHandler = std::make_unique<wxArchiveFSHandler>();
        return std::unique_ptr<wxFSFile>(mHandler->OpenFile(*mFileSystem, location));
    }

    bool commit(wxTempFileOutputStream& stream)
    {
        std::lock_guard<std::mutex> const lock(mMutex);
        release();
        return stream.Commit();
    }

    void release()
    {
        mHandler.reset();
        mFileSystem.reset();
    }

private:
    std::mutex mMutex;
    std::unique_ptr<wxFileSystem> mFileSystem;
    std::unique_ptr<wxArchiveFSHandler> mHandler;
};

std::mutex readerMutex;
std::unique_ptr<ArchiveReader> theReader;

ArchiveReader& reader()
{
    std::lock_guard<std::mutex> const lock(readerMutex);
    if (!theReader)
        theReader = std::make_unique<ArchiveReader>();
    return *theReader;
}

// The handler's location: the archive as a file URL, the delimiter in the letter case the handler knows,
// then the member.
wxString locationOf(const fileString& archive, const fileString& member)
{
    wxFileName const archiveFile(wxString::FromUTF8(toNativePath(archive).string()));
    return wxFileSystem::FileNameToURL(archiveFile) + wxString::FromUTF8(ZipUtils::getDelimiter() + member);
}

} // namespace zip_utils_detail

namespace ZipUtils {

const std::string& getDelimiter()
{
    static const std::string delimiter = "#zip:";
    return delimiter;
}

const std::string& getExtension()
{
    static const std::string extension = ".zip";
    return extension;
}

std::optional<fileString> getArchiveFile(const fileString& path)
{
    fileString::size_type const at = path.findi(getDelimiter());
    if (at == fileString::npos)
        return std::nullopt;
    return fileString(path.substr(0, at));
}

std::optional<fileString> getFileInArchive(const fileString& path)
{
    fileString::size_type const at = path.findi(getDelimiter());
    if (at == fileString::npos)
        return std::nullopt;
    return fileString(path.substr(at + getDelimiter().size()));
}

std::unique_ptr<wxFSFile> openFileFromArchive(const fileString& path)
{
    wxLogNull const quiet;
    std::optional<fileString> const archive = getArchiveFile(path);
    std::optional<fileString> const member = getFileInArchive(path);
    if (path.empty() || !archive || !member || archive->empty())
        return nullptr;
    return zip_utils_detail::reader().open(zip_utils_detail::locationOf(*archive, *member));
}

bool canOpenFromArchive(const fileString& path)
{
    return openFileFromArchive(path) != nullptr;
}

bool fileExistsInArchive(const fileString& path)
{
    if (!getArchiveFile(path) || !getFileInArchive(path))
        return false;
    return canOpenFromArchive(path);
}

bool commitZipFileChanges(wxTempFileOutputStream& stream)
{
    return zip_utils_detail::reader().commit(stream);
}

void cleanupOnExit()
{
    std::lock_guard<std::mutex> const lock(zip_utils_detail::readerMutex);
    zip_utils_detail::theReader.reset();
}

} // namespace ZipUtils
