#pragma once
// RubyEnvironment: one run of a Ruby script or file. It names the model objects the script sees ("owner",
// "referenced", "selected"), the safe level, how the result becomes a value for the caller, where the script's
// printed output goes and what becomes of a Ruby error.
//
// There is one interpreter in the process, started on first use on a thread of its own (the Ruby thread);
// every run executes there, one at a time, while the calling thread keeps serving the work handed to the
// user-interface thread. A run that takes longer than its time limit is interrupted. A run started by code
// that a script reaches (a nested run) fails at once instead of waiting for itself.

#include "ZKCommon/Formula/RubySafeLevel.h"

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class NVPublisher;

// Receives what a script prints to its standard output and standard error.
class RubyOutputStream
{
public:
    virtual ~RubyOutputStream() = default;
    // The text of one write of the script.
    virtual void write(const std::string& text) = 0;
};

class RubyEnvironment
{
public:
    enum OutputFormat : std::int32_t {
        AsValue = 0,   // the value unchanged
        AsText = 1,    // the value made a string, with CR LF line ends
        AsInspect = 2, // the value's inspect string
    };
    using ErrorHandler = std::function<std::any(const std::domain_error&)>;
    using PublisherFunction = std::function<NVPublisher const*()>;

    static constexpr std::chrono::milliseconds defaultTimeLimit{10000};

    // No objects, AsValue, no output stream, no error handler, the safe level of preference 257.
    RubyEnvironment();

    RubyEnvironment& setOutputFormat(OutputFormat format);
    // Not owned; must live for the whole run. Null sends output to the process's standard output.
    RubyEnvironment& setOutputStream(RubyOutputStream* stream);
    RubyEnvironment& setSafeLevel(const RubySafeLevel& level);
    // Called with the error of a failed run; its result becomes the run's result. Without one, a failed run
    // throws the std::domain_error.
    RubyEnvironment& setErrorHandler(ErrorHandler handler);
    RubyEnvironment& setOwnerPubFunc(const PublisherFunction& function);
    RubyEnvironment& setReferencedPubFunc(const PublisherFunction& function);
    RubyEnvironment& setSelected(const std::vector<NVPublisher const*>& objects);
    // A run still going after this long is interrupted and fails.
    RubyEnvironment& setTimeLimit(std::chrono::milliseconds limit);

    // Evaluates Ruby text: nil gives int 0, true and false bool, an Integer int (double when out of int's
    // range), a Float double, a String std::string; other values fail (AsValue) unless the output format makes
    // them text. Call from the user-interface thread.
    std::any runString(const std::string& text);
    // Runs a Ruby file (full access, whatever the safe level: files are the user's own); gives bool false.
    std::any runFile(const std::string& path);

    // Read on the Ruby thread during a run.
    const std::vector<NVPublisher const*>& getSelected() const { return selected; }
    OutputFormat getOutputFormat() const { return outputFormat; }
    RubyOutputStream* getOutputStream() const { return outputStream; }
    const std::string& getScript() const { return script; }
    bool isFileRun() const { return isFile; }
    NVPublisher const* getOwner() const { return ownerPubFunc(); }
    NVPublisher const* getReferenced() const { return referencedPubFunc(); }
    const RubySafeLevel& getSafeLevel() const { return safeLevel; }
    std::chrono::milliseconds getTimeLimit() const { return timeLimit; }

private:
    std::any run();
    std::any handleError(const std::domain_error& error) const;

    std::vector<NVPublisher const*> selected;
    OutputFormat outputFormat = AsValue;
    RubyOutputStream* outputStream = nullptr;
    ErrorHandler errorHandler;
    std::string script;
    bool isFile = false;
    PublisherFunction ownerPubFunc;
    PublisherFunction referencedPubFunc;
    RubySafeLevel safeLevel;
    std::chrono::milliseconds timeLimit = defaultTimeLimit;
};
