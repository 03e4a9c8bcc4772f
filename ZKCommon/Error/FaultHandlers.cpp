// Hardware faults (invalid memory access, bus error, arithmetic fault, illegal instruction).
//
// A C++ exception cannot be thrown safely out of a signal handler, and after such a fault the program's state
// cannot be trusted. So the handler records the fault, writes its crash dump with calls that are safe inside a
// signal handler, and ends the process with the same signal (the system may then still write a core file).
// The handler runs on an alternate stack of the faulting thread, so a stack overflow is reported too.

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/CrashDump.h"

#include <csignal>
#include <execinfo.h>
#include <memory>
#include <ucontext.h>
#include <unistd.h>

namespace fault_handler_detail {

constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t alternateStackSize = 128 * 1024;

// Set while a fault is being handled: a second fault (of another signal, or on another thread) meanwhile ends
// the process at once.
volatile std::sig_atomic_t handlingFault = 0;

void copyRegisters(FaultRecord& record, const void* context)
{
#if defined(__x86_64__)
    static constexpr struct
    {
        const char* name;
        int index;
    } registers[] = {{"RIP", REG_RIP}, {"RSP", REG_RSP}, {"RBP", REG_RBP}, {"RAX", REG_RAX}, {"RBX", REG_RBX},
                     {"RCX", REG_RCX}, {"RDX", REG_RDX}, {"RSI", REG_RSI}, {"RDI", REG_RDI}, {"R8", REG_R8},
                     {"R9", REG_R9},   {"R10", REG_R10}, {"R11", REG_R11}, {"R12", REG_R12}, {"R13", REG_R13},
                     {"R14", REG_R14}, {"R15", REG_R15}, {"EFL", REG_EFL}, {"ERR", REG_ERR}, {"TRAPNO", REG_TRAPNO}};
    const auto& general = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
    for (const auto& entry : registers)
        record.registers[record.registerCount++] = {entry.name, static_cast<std::uint64_t>(general[entry.index])};
#endif
}

[[noreturn]] void endWithSignal(int signal)
{
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void onFault(int signal, siginfo_t* information, void* context)
{
    if (handlingFault)
        endWithSignal(signal);
    handlingFault = 1;
    FaultRecord record;
    record.signal = signal;
    record.code = information->si_code;
    record.address = reinterpret_cast<std::uintptr_t>(information->si_addr);
    record.thread = static_cast<long>(::gettid());
    copyRegisters(record, context);
    record.frameCount = ::backtrace(record.frames, FaultRecord::maxFrames);
    error::crash_dump_detail::writeFaultDump(record);
    endWithSignal(signal);
}

void installHandlers()
{
    struct sigaction action = {};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : handledSignals)
        ::sigaction(signal, &action, nullptr);
}

// The calling thread's alternate signal stack; switched off before its memory goes with the thread.
class AlternateStack
{
public:
    AlternateStack() : mMemory(std::make_unique<char[]>(alternateStackSize))
    {
        stack_t stack = {};
        stack.ss_sp = mMemory.get();
        stack.ss_size = alternateStackSize;
        ::sigaltstack(&stack, nullptr);
    }
    ~AlternateStack()
    {
        stack_t off = {};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
    }
    AlternateStack(const AlternateStack&) = delete;
    AlternateStack& operator=(const AlternateStack&) = delete;

private:
    std::unique_ptr<char[]> mMemory;
};

} // namespace fault_handler_detail

void setupThreadForExceptions()
{
    error::crash_dump_detail::prepareFaultDumps();
    thread_local fault_handler_detail::AlternateStack stack;
    fault_handler_detail::installHandlers();
}
