#pragma once
// The failure convention of the doubly connected edge list and its passes. Every consistency check calls
// DCELAssertImp; a failed check throws DCELException while gbDCELThrowOnAssert is on (its initial value), so
// that the polygon operations can retry or report. With the setting off the failure is reported through the
// messaging system and the caller carries on with the fallback value of the operation.

#include <string>
#include <string_view>
#include <utility>

// Thrown by a failed edge-list check. Deliberately not a std::exception: the polygon operations catch it
// explicitly, before any catch-all.
class DCELException
{
public:
    explicit DCELException(std::string text) : _text(std::move(text)) {}
    const std::string& getText() const { return _text; }

private:
    std::string _text;
};

// Whether a failed check throws (true) or is reported and ignored (false).
extern bool gbDCELThrowOnAssert;

// Throws DCELException(text) or reports it (see above).
void failDCELAssert(std::string_view text);

// Does nothing when condition holds; otherwise throws DCELException(text) or reports it (see above). The text
// is only turned into a string when the check fails: checks run inside the innermost loops of the passes.
inline void DCELAssertImp(bool condition, std::string_view text)
{
    if (!condition)
        failDCELAssert(text);
}

// The text shown for a failed check when it is reported instead of thrown.
std::string composeDCELAssertMessage(const std::string& text);
