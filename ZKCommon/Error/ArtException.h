#pragma once
// The system's exception: a standard exception that carries the source location, a numbered type (also the
// number of its text in the message table "ERROR.INT") and the path of the crash dump made with it.

#include <cstdint>
#include <exception>
#include <string>

// The exception types in use; each value is also a message number of the message table.
enum ExceptionType : std::int32_t {
    ExceptionNoManagingDocument = 272000002, // an identified object has no managing document
    ExceptionUserCancelled = 272000003,      // the user cancelled a long operation (never writes a crash dump)
    ExceptionNullPointer = 272000004,        // a required object is missing
    ExceptionBadPointer = 272000005,         // a pointer is not valid
    ExceptionUnsupportedDrawing = 272000006, // a drawing operation the 3-D rendering context does not provide
    ExceptionInvalidArgument = 272000008,    // an invalid argument
    ExceptionSystemFault = 272000009,        // a fault of the processor or the system (signal)
};

// What the fault handler learnt about a hardware fault (CrashDump.h). Null when the exception is made by
// ordinary code.
struct FaultRecord;

class ArtException : public std::exception
{
public:
    // `file` must outlive the exception (callers pass a string literal). Unless the type is
    // ExceptionUserCancelled, a crash dump is written at once and its path kept (empty when none was written).
    ArtException(const char* file, int line, ExceptionType type, const std::string& text,
                 const FaultRecord* fault = nullptr);
    ArtException(const ArtException& other);
    ArtException& operator=(const ArtException& other);
    ~ArtException() override;

    const char* what() const noexcept override;
    ExceptionType getExceptionType() const;

    // Shows the exception as an internal error: the table text of its type with "%1%" filled by what(), the
    // dump path as the details. Safe from any thread (queued under the dialog behaviour).
    void displayWarning() const;

    const char* getFile() const;
    int getLine() const;
    const std::string& getDumpFile() const;

private:
    std::string mText;
    const char* mFile;
    int mLine;
    ExceptionType mType;
    std::string mDumpFile;
};

// Prepares the calling thread for faults: a hardware fault (invalid memory access, bus error, arithmetic fault,
// illegal instruction) on it writes a crash dump of the fault and ends the process with the fault's signal.
// Call it first thing on every thread that runs the program's code, and again after a library (such as a
// script interpreter) installed fault handlers of its own.
void setupThreadForExceptions();
