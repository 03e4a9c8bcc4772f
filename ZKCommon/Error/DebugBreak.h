#pragma once
// Breaking into the debugger after a report the user chose to debug.

namespace error {

// True when a debugger (a tracer) is attached to the process.
bool isDebuggerAttached();
// Stops in the attached debugger (SIGTRAP); does nothing when no debugger is attached.
void debugBreak();

} // namespace error
