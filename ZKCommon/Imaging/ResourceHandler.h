#pragma once
// ResourceHandler: the single source of toolbar and button images, found by name in the program's button
// folder ("resources/buttons/" beside the program). Creating it registers the memory, archive and filter
// file-system handlers, so every wxFileSystem of the process understands those paths from then on.

#include <memory>
#include <vector>

class wxBitmap;
class wxFileSystem;
class wxSize;
class wxString;

class ResourceHandler
{
public:
    static ResourceHandler& getHandler();

    // The named image, or an invalid bitmap when no folder holds it.
    wxBitmap getButtonImage(const wxString& name);
    // The named image scaled to size; a new bitmap of that size when none is found.
    wxBitmap getButtonImageScaled(const wxString& name, const wxSize& size);

    ~ResourceHandler();
    ResourceHandler(const ResourceHandler&) = delete;
    ResourceHandler& operator=(const ResourceHandler&) = delete;

private:
    ResourceHandler();

    struct Folders;
    std::unique_ptr<wxFileSystem> mFileSystem;
    std::unique_ptr<Folders> mFolders;
};
