#pragma once
// The embedded Ruby interpreter. Every function here runs on the Ruby thread only (the thread that runs
// runRubyThread), which is the only thread that may call the interpreter.

#include "ZKCommon/Thread/ThreadLoop.h"

#include <any>

class RubyEnvironment;

namespace ruby_interpreter {

// The Ruby thread's body: starts the interpreter, serves `queue` until it is finished and empty, then
// finalises the interpreter. A failing start is reported through the messaging system; every run then
// fails with std::domain_error.
void runRubyThread(ThreadLoop::FunctionQueue& queue);

// Runs one environment's script or file. A failed run gives a std::any holding the std::domain_error.
std::any execute(const RubyEnvironment& environment);

} // namespace ruby_interpreter
