// The only file that includes the interpreter's headers: their macros would leak into other files.
#include "ZKCommon/Formula/RubyInterpreter.h"

#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKCommon/DataTypes/NVPublisher.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Formula/RubyEnvironment.h"
#include "ZKCommon/Formula/RubyLoadPathMgr.h"
#include "ZKCommon/GeneralUtils/StringTable.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <ruby.h>
#include <ruby/encoding.h>

namespace ruby_interpreter {
namespace {

// ---------------------------------------------------------------------------------------------------------
// Interpreter state, touched on the Ruby thread only.

const RubyEnvironment* currentEnvironment = nullptr;
RubyOutputStream* currentOutputStream = nullptr;
NVPublisher const* pendingPublisher = nullptr;
std::optional<std::string> startFailure;

// Ruby objects kept for the whole life of the interpreter (registered with the garbage collector).
VALUE publisherClass = Qnil;
VALUE restrictAccess = Qnil;   // a lambda that takes process, file and loading facilities away
VALUE unrestrictAccess = Qnil; // a lambda that gives them back
VALUE startWatchdog = Qnil;    // a lambda (seconds) starting a thread that interrupts the run when it fires
VALUE stopWatchdog = Qnil;     // a lambda (thread) ending that thread
bool accessRestricted = false;

constexpr int messageUnexpectedError = 272000999;

// ---------------------------------------------------------------------------------------------------------
// Ruby errors crossing into C++.

// A Ruby non-local exit (an exception, throw, break) caught by protect: `state` is the interpreter's tag.
struct RubyJump
{
    int state;
};

// Calls `body` (which returns a VALUE) under rb_protect; a Ruby exception or other jump inside it becomes a
// RubyJump thrown here, with the error left in $!.
template <class Body>
VALUE protect(Body body)
{
    int state = 0;
    const VALUE result = rb_protect(
        [](VALUE argument) -> VALUE { return (*reinterpret_cast<Body*>(argument))(); },
        reinterpret_cast<VALUE>(&body), &state);
    if (state != 0)
        throw RubyJump{state};
    return result;
}

std::string rubyText(VALUE string)
{
    return std::string(RSTRING_PTR(string), static_cast<std::size_t>(RSTRING_LEN(string)));
}

// "Ruby <class>: <message>\n", then "\tStack Trace:" and one "\tfrom <entry>\n" per backtrace entry.
std::string describeRubyError(VALUE exception)
{
    std::string text = "Ruby " + rubyText(rb_class_path(CLASS_OF(exception))) + ": ";
    text += rubyText(protect([exception] { return rb_obj_as_string(exception); })) + "\n";
    text += "\tStack Trace:";
    const VALUE backtrace = protect([exception] { return rb_funcall(exception, rb_intern("backtrace"), 0); });
    if (RB_TYPE_P(backtrace, T_ARRAY))
        for (long index = 0; index < RARRAY_LEN(backtrace); ++index)
            text += "\tfrom " + rubyText(rb_obj_as_string(rb_ary_entry(backtrace, index))) + "\n";
    return text;
}

// Throws std::domain_error describing the error in $! when `state` is not 0, and clears $!.
void checkRubyError(int state)
{
    if (state == 0)
        return;
    const VALUE exception = rb_errinfo();
    std::string text = "Ruby script ended abnormally.\n";
    if (rb_obj_is_kind_of(exception, rb_eException)) {
        try {
            text = describeRubyError(exception);
        } catch (const RubyJump&) {
            text = "Ruby " + rubyText(rb_class_path(CLASS_OF(exception))) + ": (no message)\n";
        }
    }
    rb_set_errinfo(Qnil);
    throw std::domain_error(text);
}

// Like protect, but a Ruby error becomes the std::domain_error of checkRubyError.
template <class Body>
VALUE protectChecked(Body body)
{
    try {
        return protect(body);
    } catch (const RubyJump& jump) {
        checkRubyError(jump.state);
    }
    return Qnil;
}

// Runs `body` (returning a VALUE) as the body of a method called from Ruby: Ruby errors caught by protect and
// C++ exceptions are raised again in Ruby once every C++ object of the body is gone.
template <class Body>
bool runCallbackBody(Body& body, VALUE& result, int& jumpState, VALUE& error) noexcept
{
    try {
        result = body();
        return true;
    } catch (const RubyJump& jump) {
        jumpState = jump.state;
    } catch (const std::exception& failure) {
        error = rb_exc_new_cstr(rb_eRuntimeError, failure.what());
    } catch (...) {
        error = rb_exc_new_cstr(rb_eRuntimeError, "Unknown failure in the program.");
    }
    return false;
}

template <class Body>
VALUE runCallback(Body body)
{
    VALUE result = Qnil;
    VALUE error = Qnil;
    int jumpState = 0;
    if (runCallbackBody(body, result, jumpState, error))
        return result;
    if (jumpState != 0)
        rb_jump_tag(jumpState);
    rb_exc_raise(error);
}

[[noreturn]] void throwRubyError(VALUE errorClass, const char* message)
{
    rb_set_errinfo(rb_exc_new_cstr(errorClass, message));
    constexpr int raiseTag = 6; // the interpreter's tag of a raised exception
    throw RubyJump{raiseTag};
}

VALUE newString(const std::string& text)
{
    return rb_utf8_str_new(text.data(), static_cast<long>(text.size()));
}

// ---------------------------------------------------------------------------------------------------------
// Values between Ruby and C++.

std::optional<std::any> toAny(VALUE value)
{
    if (NIL_P(value))
        return std::any(0);
    if (value == Qtrue)
        return std::any(true);
    if (value == Qfalse)
        return std::any(false);
    if (FIXNUM_P(value)) {
        const long number = FIX2LONG(value);
        if (number >= INT_MIN && number <= INT_MAX)
            return std::any(static_cast<int>(number));
    }
    if (RB_INTEGER_TYPE_P(value) || RB_FLOAT_TYPE_P(value))
        return std::any(rb_num2dbl(protectChecked([value] { return rb_Float(value); })));
    if (RB_TYPE_P(value, T_STRING))
        return std::any(rubyText(value));
    return std::nullopt;
}

VALUE wrapPublisher(NVPublisher const* publisher);

template <class T>
const T* heldAs(const std::any& value)
{
    return std::any_cast<T>(&value);
}

std::optional<VALUE> toRubyValue(const std::any& value)
{
    if (auto number = heldAs<int>(value))
        return LONG2NUM(*number);
    if (auto number = heldAs<long>(value))
        return LONG2NUM(*number);
    if (auto number = heldAs<short>(value))
        return INT2NUM(*number);
    if (auto number = heldAs<unsigned char>(value))
        return UINT2NUM(*number);
    if (auto number = heldAs<unsigned int>(value))
        return ULONG2NUM(*number);
    if (auto number = heldAs<unsigned long>(value))
        return ULONG2NUM(*number);
    if (auto number = heldAs<double>(value))
        return DBL2NUM(*number);
    if (auto number = heldAs<float>(value))
        return DBL2NUM(static_cast<double>(*number));
    if (auto flag = heldAs<bool>(value))
        return *flag ? Qtrue : Qfalse;
    if (auto text = heldAs<std::string>(value))
        return rb_utf8_str_new_cstr(text->c_str());
    if (auto publisher = heldAs<NVPublisher const*>(value))
        return wrapPublisher(*publisher);
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------
// The Ruby class "NVPublisher" and the global functions "owner", "referenced" and "selected".

const rb_data_type_t publisherDataType = {
    "NVPublisher", {nullptr, nullptr, nullptr, nullptr, {}}, nullptr, nullptr, RUBY_TYPED_FREE_IMMEDIATELY,
};

VALUE allocatePublisher(VALUE rubyClass)
{
    return TypedData_Wrap_Struct(rubyClass, &publisherDataType, nullptr);
}

VALUE wrapPublisher(NVPublisher const* publisher)
{
    if (publisher == nullptr)
        throwRubyError(rb_eRuntimeError, "Expected an NVPublisher");
    pendingPublisher = publisher;
    return protect([] { return rb_class_new_instance(0, nullptr, publisherClass); });
}

// Defines a reader of `name` on the receiver's singleton class and sets its value; false when the name
// cannot be an attribute.
bool defineReadOnlyAttribute(VALUE receiver, const std::string& name, VALUE value)
{
    const VALUE singleton = rb_singleton_class(receiver);
    try {
        protect([singleton, &name] {
            rb_define_attr(singleton, name.c_str(), 1, 0);
            return Qnil;
        });
    } catch (const RubyJump&) {
        rb_set_errinfo(Qnil);
        return false;
    }
    rb_ivar_set(receiver, rb_intern(("@" + name).c_str()), value);
    return true;
}

VALUE initializePublisher(VALUE self)
{
    return runCallback([self] {
        protect([self] {
            rb_check_typeddata(self, &publisherDataType);
            return Qnil;
        });
        NVPublisher const* publisher = std::exchange(pendingPublisher, nullptr);
        DATA_PTR(self) = const_cast<NVPublisher*>(publisher);
        if (publisher == nullptr)
            return Qnil;
        const VALUE names = rb_ary_new();
        for (const std::string& name : publisher->getNVNames(true)) {
            const std::optional<const NVPairInst> pair = publisher->getNVP(name, true);
            if (!pair)
                continue;
            const std::optional<VALUE> value = toRubyValue(pair->getValue());
            if (value && defineReadOnlyAttribute(self, name, *value))
                rb_ary_push(names, newString(name));
        }
        defineReadOnlyAttribute(self, "names", names);
        return self;
    });
}

VALUE initializePublisherCopy(VALUE self, VALUE other)
{
    if (other == self)
        return self;
    if (!rb_typeddata_is_kind_of(other, &publisherDataType))
        return Qnil;
    DATA_PTR(self) = DATA_PTR(other);
    return self;
}

VALUE publisherOrNil(NVPublisher const* publisher)
{
    return publisher == nullptr ? Qnil : wrapPublisher(publisher);
}

VALUE rubyOwner(VALUE)
{
    return runCallback([] {
        return currentEnvironment == nullptr ? Qnil : publisherOrNil(currentEnvironment->getOwner());
    });
}

VALUE rubyReferenced(VALUE)
{
    return runCallback([] {
        return currentEnvironment == nullptr ? Qnil : publisherOrNil(currentEnvironment->getReferenced());
    });
}

VALUE rubySelected(VALUE)
{
    return runCallback([] {
        const VALUE objects = rb_ary_new();
        if (currentEnvironment != nullptr)
            for (NVPublisher const* publisher : currentEnvironment->getSelected())
                rb_ary_push(objects, wrapPublisher(publisher));
        return objects;
    });
}

void defineNVPublisherClass()
{
    publisherClass = rb_define_class("NVPublisher", rb_cObject);
    rb_gc_register_address(&publisherClass);
    rb_define_alloc_func(publisherClass, allocatePublisher);
    rb_define_method(publisherClass, "initialize", initializePublisher, 0);
    rb_define_method(publisherClass, "initialize_copy", initializePublisherCopy, 1);
    rb_define_global_function("owner", rubyOwner, 0);
    rb_define_global_function("referenced", rubyReferenced, 0);
    rb_define_global_function("selected", rubySelected, 0);
}

// ---------------------------------------------------------------------------------------------------------
// Restricted mode and time limit.

// Builds the lambdas of the restricted mode and the watchdog. They are held only here (not reachable from
// scripts), and so are the saved methods and constants they restore.
const char* const sandboxSource = R"RUBY(
class ScriptTimeLimitExceeded < Exception; end
lambda do
  kernel_names = [:system, :exec, :spawn, :fork, :`, :open, :syscall, :require, :require_relative, :load,
                  :autoload, :exit!, :trap, :test, :gets, :readline, :readlines, :select]
  constant_names = [:IO, :File, :FileTest, :Dir, :Process, :Signal, :ObjectSpace, :Fiddle, :Socket,
                    :BasicSocket, :TCPSocket, :TCPServer, :UDPSocket, :UNIXSocket, :UNIXServer, :STDIN,
                    :STDOUT, :STDERR, :ARGF, :DATA, :RubyVM]
  defined_on = ->(owner, name) { owner.method_defined?(name) || owner.private_method_defined?(name) }
  kernel_methods = kernel_names.select { |n| defined_on.(Kernel, n) }.to_h { |n| [n, Kernel.instance_method(n)] }
  kernel_singleton = Kernel.singleton_class
  module_functions = kernel_names.select { |n| defined_on.(kernel_singleton, n) }
                                 .to_h { |n| [n, kernel_singleton.instance_method(n)] }
  hidden = {}
  saved_stdin = nil
  deny = ->(name) { proc { |*| raise SecurityError, "#{name} is not allowed in this script" } }
  restrict = lambda do
    kernel_methods.each_key { |n| Kernel.send(:define_method, n, &deny.(n)); Kernel.send(:private, n) }
    module_functions.each_key { |n| kernel_singleton.send(:define_method, n, &deny.(n)) }
    constant_names.each { |c| hidden[c] = Object.send(:remove_const, c) if Object.const_defined?(c, false) }
    saved_stdin = $stdin
    $stdin = nil
    nil
  end
  unrestrict = lambda do
    kernel_methods.each { |n, m| Kernel.send(:define_method, n, m); Kernel.send(:private, n) }
    module_functions.each { |n, m| kernel_singleton.send(:define_method, n, m) }
    hidden.each { |c, value| Object.const_set(c, value) }
    hidden.clear
    $stdin = saved_stdin
    nil
  end
  start_watchdog = lambda do |seconds|
    target = Thread.current
    Thread.new do
      sleep seconds
      target.raise(ScriptTimeLimitExceeded, "The script ran longer than its time limit of #{seconds} seconds.")
    end
  end
  stop_watchdog = ->(thread) { thread.kill; thread.join; nil }
  [restrict, unrestrict, start_watchdog, stop_watchdog]
end.call
)RUBY";

void defineSandbox()
{
    const VALUE lambdas = protectChecked([] { return rb_eval_string(sandboxSource); });
    VALUE* const targets[] = {&restrictAccess, &unrestrictAccess, &startWatchdog, &stopWatchdog};
    for (long index = 0; index < 4; ++index) {
        *targets[index] = rb_ary_entry(lambdas, index);
        rb_gc_register_address(targets[index]);
    }
}

void callLambda(VALUE function, int count, const VALUE* arguments)
{
    protectChecked([function, count, arguments] { return rb_proc_call_with_block(function, count, arguments, Qnil); });
}

void setRestricted(bool restricted)
{
    if (restricted == accessRestricted)
        return;
    callLambda(restricted ? restrictAccess : unrestrictAccess, 0, nullptr);
    accessRestricted = restricted;
}

// Applies the environment's safe level for one evaluation (mirrored in $SAFE for scripts that read it) and
// puts the previous one back at the end. A level that inherits keeps the current one.
class SafeLevelScope
{
public:
    explicit SafeLevelScope(const RubySafeLevel& level) : applied(!level.getInherit())
    {
        if (!applied)
            return;
        savedRestricted = accessRestricted;
        savedSafe = rb_gv_get("$SAFE");
        rb_gv_set("$SAFE", INT2NUM(level.to_int()));
        setRestricted(level.isRestricted());
    }
    ~SafeLevelScope()
    {
        if (!applied)
            return;
        try {
            setRestricted(savedRestricted);
        } catch (const std::domain_error&) {
            // The facilities stay as they are; the next run that needs a change tries again.
        }
        rb_gv_set("$SAFE", savedSafe);
    }
    SafeLevelScope(const SafeLevelScope&) = delete;
    SafeLevelScope& operator=(const SafeLevelScope&) = delete;

private:
    bool applied;
    bool savedRestricted = false;
    volatile VALUE savedSafe = Qnil;
};

// Interrupts the Ruby thread when the run outlives its limit; ended with the scope.
class WatchdogScope
{
public:
    explicit WatchdogScope(std::chrono::milliseconds limit)
    {
        const VALUE seconds = DBL2NUM(static_cast<double>(limit.count()) / 1000.0);
        thread = protectChecked([seconds] { return rb_proc_call_with_block(startWatchdog, 1, &seconds, Qnil); });
    }
    ~WatchdogScope()
    {
        const VALUE watchdog = thread;
        try {
            protect([watchdog] { return rb_proc_call_with_block(stopWatchdog, 1, &watchdog, Qnil); });
        } catch (const RubyJump&) {
            rb_set_errinfo(Qnil); // an interruption arriving just after the run ended
        }
    }
    WatchdogScope(const WatchdogScope&) = delete;
    WatchdogScope& operator=(const WatchdogScope&) = delete;

private:
    volatile VALUE thread = Qnil;
};

// ---------------------------------------------------------------------------------------------------------
// Output redirection.

void writeOutput(const std::string& text)
{
    if (currentOutputStream != nullptr)
        currentOutputStream->write(text);
    else {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

VALUE rubyWrite(int count, VALUE* arguments, VALUE)
{
    return runCallback([count, arguments] {
        for (int index = 0; index < count; ++index)
            writeOutput(rubyText(protect([&] { return rb_obj_as_string(arguments[index]); })));
        return Qnil;
    });
}

VALUE rubyFlush(VALUE self)
{
    return self;
}

// Sends $stdout and $stderr to the environment's output stream (or, in the restricted mode, through a
// plain object to the process's standard output, so that no IO object is within a script's reach) and puts
// them back at the end.
class OutputScope
{
public:
    explicit OutputScope(const RubyEnvironment& environment)
        : savedStream(currentOutputStream), savedStdout(rb_gv_get("$stdout")), savedStderr(rb_gv_get("$stderr"))
    {
        const bool restricted = environment.getSafeLevel().getInherit() ? accessRestricted
                                                                         : environment.getSafeLevel().isRestricted();
        if (environment.getOutputStream() == nullptr && (environment.isFileRun() || !restricted))
            return;
        const VALUE writer = protectChecked([] { return rb_class_new_instance(0, nullptr, rb_cObject); });
        rb_define_singleton_method(writer, "write", rubyWrite, -1);
        rb_define_singleton_method(writer, "flush", rubyFlush, 0);
        rb_gv_set("$stdout", writer);
        rb_gv_set("$stderr", writer);
        currentOutputStream = environment.getOutputStream();
        redirected = true;
    }
    ~OutputScope()
    {
        if (!redirected)
            return;
        rb_gv_set("$stdout", savedStdout);
        rb_gv_set("$stderr", savedStderr);
        currentOutputStream = savedStream;
    }
    OutputScope(const OutputScope&) = delete;
    OutputScope& operator=(const OutputScope&) = delete;

private:
    RubyOutputStream* savedStream;
    volatile VALUE savedStdout;
    volatile VALUE savedStderr;
    bool redirected = false;
};

class CurrentEnvironmentScope
{
public:
    explicit CurrentEnvironmentScope(const RubyEnvironment& environment) { currentEnvironment = &environment; }
    ~CurrentEnvironmentScope() { currentEnvironment = nullptr; }
    CurrentEnvironmentScope(const CurrentEnvironmentScope&) = delete;
    CurrentEnvironmentScope& operator=(const CurrentEnvironmentScope&) = delete;
};

// ---------------------------------------------------------------------------------------------------------
// Runs.

VALUE formatValue(VALUE value, RubyEnvironment::OutputFormat format)
{
    switch (format) {
    case RubyEnvironment::AsValue:
        return value;
    case RubyEnvironment::AsText: {
        const VALUE text = protectChecked([value] { return rb_String(value); });
        return protectChecked([text] {
            const VALUE options = rb_hash_new();
            rb_hash_aset(options, ID2SYM(rb_intern("crlf_newline")), Qtrue);
            const VALUE arguments[] = {rb_funcall(text, rb_intern("encoding"), 0), options};
            return rb_funcallv_kw(text, rb_intern("encode"), 2, arguments, RB_PASS_KEYWORDS);
        });
    }
    case RubyEnvironment::AsInspect:
        return protectChecked([value] { return rb_inspect(value); });
    }
    if (error::MessagingSystem::control().notifyAssert(".\\ZKCommon\\Formula\\RubyInstance", 165, -1,
                                                       "!\"Unhandled output format\""))
        std::raise(SIGTRAP);
    return value;
}

std::any evalString(const RubyEnvironment& environment)
{
    const CurrentEnvironmentScope current(environment);
    const SafeLevelScope safeLevel(environment.getSafeLevel());
    volatile VALUE value = Qnil;
    {
        const WatchdogScope watchdog(environment.getTimeLimit());
        int state = 0;
        value = rb_eval_string_protect(environment.getScript().c_str(), &state);
        checkRubyError(state);
        value = formatValue(value, environment.getOutputFormat());
    }
    const std::optional<std::any> converted = toAny(value);
    if (!converted)
        throw std::domain_error("Don't know how to handle conversion.");
    return *converted;
}

std::any loadFile(const RubyEnvironment& environment)
{
    const CurrentEnvironmentScope current(environment);
    const WatchdogScope watchdog(environment.getTimeLimit());
    int state = 0;
    rb_load_protect(newString(environment.getScript()), 0, &state);
    checkRubyError(state);
    return std::any(false);
}

// ---------------------------------------------------------------------------------------------------------
// Start-up.

std::filesystem::path scriptFolder()
{
    return std::filesystem::path(StringUtils::getProgramFolder()) / "resources" / "scripts";
}

// $: holds the folders of preference 241 (with "/" for "\") and then the program's script folder. The
// current directory is not searched: a script lying where the program was started must not be loaded.
void setupLoadPath()
{
    const VALUE loadPath = rb_gv_get("$:");
    rb_ary_clear(loadPath);
    const RubyLoadPathMgr configured = getRubyLoadPathPreference();
    for (std::string folder : configured.getPaths()) {
        std::replace(folder.begin(), folder.end(), '\\', '/');
        rb_ary_push(loadPath, newString(folder));
    }
    rb_ary_push(loadPath, newString(scriptFolder().string()));
}

void requireTutorial()
{
    const std::filesystem::path tutorial = scriptFolder() / "tutorial.rb";
    std::error_code ignored;
    if (!std::filesystem::exists(tutorial, ignored))
        return;
    const std::string path = tutorial.string();
    protectChecked([&path] { return rb_require(path.c_str()); });
}

void reportStartFailure(const std::string& text)
{
    error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, error::errorTrait,
                                                            messageUnexpectedError, std::string(), text);
}

// Writable copies of the start-up arguments: the interpreter may write into them when a script sets $0.
char argumentName[] = "domiq";
char argumentNoGems[] = "--disable-gems";
char argumentExpression[] = "-e";
char argumentEmpty[] = "";
char* startArguments[] = {argumentName, argumentNoGems, argumentExpression, argumentEmpty, nullptr};

bool startInterpreter()
{
    int argumentCount = 4;
    char** argumentVector = startArguments;
    ruby_sysinit(&argumentCount, &argumentVector);
    if (ruby_setup() != 0) {
        startFailure = "The Ruby interpreter could not be started.";
        return false;
    }
    if (!ruby_executable_node(ruby_options(argumentCount, argumentVector), nullptr)) {
        startFailure = "The Ruby interpreter refused its start-up options.";
        return false;
    }
    ruby_script("embedded");
    try {
        setupLoadPath();
        defineNVPublisherClass();
        defineSandbox();
    } catch (const std::exception& failure) {
        startFailure = std::string("The Ruby interpreter could not be set up: ") + failure.what();
        return false;
    }
    return true;
}

// A failing start-up script is reported; the interpreter stays usable.
void runStartupScript()
{
    try {
        requireTutorial();
    } catch (const std::domain_error& failure) {
        reportStartFailure(failure.what());
    }
}

} // namespace

void runRubyThread(ThreadLoop::FunctionQueue& queue)
{
    RUBY_INIT_STACK;
    const bool started = startInterpreter();
    // The interpreter installs fault handlers of its own: the program's crash dumps come first.
    setupThreadForExceptions();
    if (started)
        runStartupScript();
    else
        reportStartFailure(*startFailure);
    const ThreadLoop loop(&queue);
    loop();
    if (started)
        ruby_finalize();
}

std::any execute(const RubyEnvironment& environment)
{
    try {
        if (startFailure)
            throw std::domain_error(*startFailure);
        const OutputScope output(environment);
        return environment.isFileRun() ? loadFile(environment) : evalString(environment);
    } catch (const std::domain_error& failure) {
        return std::any(failure);
    }
}

} // namespace ruby_interpreter
