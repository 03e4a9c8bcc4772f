#pragma once
// The program's progress dialog as the libraries see it: long builds report their stages through it.

#include <string>

class ProgressDialogDLLInterface
{
public:
    virtual ~ProgressDialogDLLInterface() = default;
    // Shows the text as the current stage, advancing the bar one step when asked; false once the user
    // cancelled (the work should stop).
    virtual bool step(const std::string& text, bool advance) = 0;
};
