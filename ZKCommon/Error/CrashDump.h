#pragma once
// Crash dumps: a text file that describes one moment of the program for the people who fix it: the fault (when
// there was one) with its registers, the calling thread, its call stack and the process's memory map.
//
// Dumps go to the folder "Crash Dumps" of the user's data folder (mode 0700), each file readable by its owner
// only and named "zk_" + six random characters + ".txt"; only the newest `keptCrashDumps` are kept.

#include <cstdint>
#include <string>

// What the fault handler learnt about a hardware fault (filled inside the handler, so plain data only).
struct FaultRecord
{
    static constexpr int maxFrames = 64;
    static constexpr int maxRegisters = 24;

    struct Register
    {
        const char* name;
        std::uint64_t value;
    };

    int signal = 0;
    int code = 0;                  // the signal's si_code (why the fault happened)
    std::uintptr_t address = 0;    // the address that faulted
    long thread = 0;               // the kernel's number of the faulting thread
    Register registers[maxRegisters] = {};
    int registerCount = 0;         // 0 where the processor's registers are not known
    void* frames[maxFrames] = {};  // the call stack at the fault, innermost first
    int frameCount = 0;
};

namespace error {

constexpr int keptCrashDumps = 20;

// The folder of the crash dumps with a trailing separator; created (mode 0700) when missing.
std::string getCrashDumpFolder();

// Writes a dump of the fault, or of the current point of execution when `fault` is null, and removes the
// oldest dumps beyond keptCrashDumps. Returns the dump's path, "" when none could be written.
std::string writeCrashDump(const FaultRecord* fault);

namespace crash_dump_detail {
// Makes the dump folder and loads the stack unwinder now, so that writeFaultDump needs neither later.
// Called before the fault handlers are installed.
void prepareFaultDumps();
// Writes the dump of a fault to a new file of the prepared folder and names the file on standard error.
// Safe inside a signal handler: it allocates nothing and takes no lock.
void writeFaultDump(const FaultRecord& fault);
} // namespace crash_dump_detail

} // namespace error
