#include "ZKCommon/Error/CrashDump.h"

#include "ZKCommon/FileUtils/PathUtils.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Everything below that takes a descriptor only calls write, read, open and close and formats into fixed
// buffers, so that the fault handler can use it.
namespace crash_dump_writer_detail {

constexpr std::size_t pathCapacity = 4096;

// Text built in a fixed buffer; what does not fit is cut off.
class FixedText
{
public:
    FixedText& operator<<(const char* text)
    {
        while (*text && mLength + 1 < sizeof mText)
            mText[mLength++] = *text++;
        mText[mLength] = '\0';
        return *this;
    }

    FixedText& appendNumber(std::uint64_t value, unsigned base)
    {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0);
        char text[sizeof digits + 1];
        for (int index = 0; index < count; ++index)
            text[index] = digits[count - 1 - index];
        text[count] = '\0';
        return *this << text;
    }

    FixedText& operator<<(std::uint64_t value) { return appendNumber(value, 10); }
    FixedText& appendHex(std::uint64_t value) { return (*this << "0x").appendNumber(value, 16); }

    const char* text() const { return mText; }
    std::size_t length() const { return mLength; }

private:
    char mText[pathCapacity] = {};
    std::size_t mLength = 0;
};

// Writes everything, retrying after interruptions; gives up silently on any other error.
void writeBytes(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void writeText(int descriptor, const FixedText& text)
{
    writeBytes(descriptor, text.text(), text.length());
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic fault)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    default:
        return "signal";
    }
}

void writeFault(int descriptor, const FaultRecord& fault)
{
    FixedText text;
    text << "Fault: " << signalName(fault.signal) << ", signal " << static_cast<std::uint64_t>(fault.signal)
         << ", code " << static_cast<std::uint64_t>(static_cast<unsigned>(fault.code)) << ", address ";
    text.appendHex(fault.address) << "\n";
    writeText(descriptor, text);
    if (fault.registerCount == 0)
        return;
    writeBytes(descriptor, "Registers:\n", 11);
    for (int index = 0; index < fault.registerCount; ++index) {
        FixedText line;
        line << "  " << fault.registers[index].name << " ";
        line.appendHex(fault.registers[index].value) << "\n";
        writeText(descriptor, line);
    }
}

void copyMemoryMap(int descriptor)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(maps, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        writeBytes(descriptor, buffer, static_cast<std::size_t>(got));
    }
    ::close(maps);
}

void writeDump(int descriptor, const FaultRecord* fault, void* const* frames, int frameCount, long thread)
{
    FixedText header;
    header << "Domiq crash dump\nProcess: " << static_cast<std::uint64_t>(::getpid())
           << "\nThread: " << static_cast<std::uint64_t>(thread) << "\n";
    writeText(descriptor, header);
    if (fault)
        writeFault(descriptor, *fault);
    writeBytes(descriptor, "Call stack:\n", 12);
    backtrace_symbols_fd(frames, frameCount, descriptor);
    writeBytes(descriptor, "Memory map:\n", 12);
    copyMemoryMap(descriptor);
}

// The dump folder as the fault handler uses it: fixed once, before any handler is installed.
char faultDumpFolder[pathCapacity] = {};
std::once_flag faultDumpsPrepared;

// Creates "<folder>zk_fault_<process>_<thread>_<n>.txt" (the first n not in use) for writing.
int createFaultDumpFile(const FaultRecord& fault, FixedText& path)
{
    if (faultDumpFolder[0] == '\0')
        return -1;
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        path = FixedText();
        path << faultDumpFolder << "zk_fault_" << static_cast<std::uint64_t>(::getpid()) << "_"
             << static_cast<std::uint64_t>(fault.thread) << "_" << attempt << ".txt";
        const int descriptor = ::open(path.text(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Keeps `newest` and the newest others of the files whose names begin with "zk_", `kept` in all. File times
// are coarse, so the file just written is named rather than found by its time.
void removeOldDumps(const std::filesystem::path& newest, std::size_t kept)
{
    std::error_code error;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> others;
    for (const auto& entry : std::filesystem::directory_iterator(newest.parent_path(), error))
        if (entry.path().filename().string().rfind("zk_", 0) == 0 && entry.path() != newest)
            others.emplace_back(entry.last_write_time(error), entry.path());
    if (others.size() < kept)
        return;
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a > b; });
    for (auto old = others.begin() + static_cast<std::ptrdiff_t>(kept - 1); old != others.end(); ++old)
        std::filesystem::remove(old->second, error);
}

} // namespace crash_dump_writer_detail

namespace error {

std::string getCrashDumpFolder()
{
    const std::string folder = getUserDataFolder() + "Crash Dumps/";
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

std::string writeCrashDump(const FaultRecord* fault)
{
    const std::string folder = getCrashDumpFolder();
    std::string path = folder + "zk_XXXXXX.txt";
    const int descriptor = ::mkstemps(path.data(), 4);
    if (descriptor < 0)
        return {};
    void* frames[FaultRecord::maxFrames];
    const int frameCount = fault ? fault->frameCount : ::backtrace(frames, FaultRecord::maxFrames);
    crash_dump_writer_detail::writeDump(descriptor, fault, fault ? fault->frames : frames, frameCount,
                                        fault ? fault->thread : static_cast<long>(::gettid()));
    ::close(descriptor);
    crash_dump_writer_detail::removeOldDumps(path, keptCrashDumps);
    return path;
}

void crash_dump_detail::prepareFaultDumps()
{
    std::call_once(crash_dump_writer_detail::faultDumpsPrepared, [] {
        const std::string folder = getCrashDumpFolder();
        if (folder.size() < sizeof crash_dump_writer_detail::faultDumpFolder)
            std::memcpy(crash_dump_writer_detail::faultDumpFolder, folder.c_str(), folder.size() + 1);
        void* frame;
        ::backtrace(&frame, 1);
    });
}

void crash_dump_detail::writeFaultDump(const FaultRecord& fault)
{
    using crash_dump_writer_detail::FixedText;
    const int savedErrno = errno;
    FixedText path;
    const int descriptor = crash_dump_writer_detail::createFaultDumpFile(fault, path);
    FixedText note;
    if (descriptor >= 0) {
        crash_dump_writer_detail::writeDump(descriptor, &fault, fault.frames, fault.frameCount, fault.thread);
        ::close(descriptor);
        note << "Domiq: " << crash_dump_writer_detail::signalName(fault.signal) << "; crash dump written to "
             << path.text() << "\n";
    } else {
        note << "Domiq: " << crash_dump_writer_detail::signalName(fault.signal) << "; no crash dump written\n";
    }
    crash_dump_writer_detail::writeText(STDERR_FILENO, note);
    errno = savedErrno;
}

} // namespace error
