#include "ZKCommon/FileUtils/DesktopTrash.h"

#include <dlfcn.h>

namespace desktop_trash_detail {

// The few GIO calls needed, resolved from the shared library the desktop already carries.
struct GioTrashCalls
{
    using NewForPath = void* (*)(const char* path);
    using Trash = int (*)(void* file, void* cancellable, void** error);
    using Unref = void (*)(void* object);
    using ErrorFree = void (*)(void* error);

    NewForPath newForPath = nullptr;
    Trash trash = nullptr;
    Unref unref = nullptr;
    ErrorFree errorFree = nullptr;

    bool available() const { return newForPath && trash && unref && errorFree; }
};

template <class Function>
Function resolve(void* library, const char* name)
{
    return reinterpret_cast<Function>(::dlsym(library, name));
}

GioTrashCalls loadGio()
{
    GioTrashCalls calls;
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return calls;
    calls.newForPath = resolve<GioTrashCalls::NewForPath>(library, "g_file_new_for_path");
    calls.trash = resolve<GioTrashCalls::Trash>(library, "g_file_trash");
    calls.unref = resolve<GioTrashCalls::Unref>(library, "g_object_unref");
    calls.errorFree = resolve<GioTrashCalls::ErrorFree>(library, "g_error_free");
    return calls;
}

const GioTrashCalls& gio()
{
    // The library stays loaded for the life of the process.
    static const GioTrashCalls calls = loadGio();
    return calls;
}

} // namespace desktop_trash_detail

bool moveToTrash(const std::filesystem::path& path)
{
    const desktop_trash_detail::GioTrashCalls& calls = desktop_trash_detail::gio();
    if (!calls.available())
        return false;
    void* file = calls.newForPath(path.c_str());
    if (file == nullptr)
        return false;
    void* error = nullptr;
    const bool trashed = calls.trash(file, nullptr, &error) != 0;
    if (error != nullptr)
        calls.errorFree(error);
    calls.unref(file);
    return trashed;
}
