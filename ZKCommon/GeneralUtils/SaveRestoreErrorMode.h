#pragma once
// Switches the process's critical-error mode for a scope. Linux has no such mode (a missing disk or share
// never raises a system dialog), so the object keeps the calling code's shape and does nothing.

class SaveRestoreErrorMode
{
public:
    // The mode that stops critical-error dialogs (no disk in drive and the like).
    static constexpr unsigned int FailCriticalErrors = 1;

    explicit SaveRestoreErrorMode(unsigned int mode) {}

    SaveRestoreErrorMode(const SaveRestoreErrorMode&) = delete;
    SaveRestoreErrorMode& operator=(const SaveRestoreErrorMode&) = delete;
};
