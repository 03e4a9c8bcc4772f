#pragma once
// SHA1: stable fingerprints of strings by the SHA-1 message digest (FIPS 180-1), as 40 lower-case hexadecimal
// characters or shaped as a name-based identifier "{xxxxxxxx-xxxx-5xxx-[89ab]xxx-xxxxxxxxxxxx}".
//
// The fingerprints name things (documents, library entries); SHA-1 is broken as a security measure and must
// never be used to check that data is genuine or secret.
//
// reset, collect and hex() work on one digest state shared by the process: a digest collected piecewise is
// built by reset, one collect per piece, then hex(). Each call is serialised; a piecewise sequence must still
// come from one thread at a time. hex(text) and guid(text) use a state of their own and may be called from
// any thread. A failure throws std::runtime_error "Expression <expression> failed in .\ZKCommon\Security\SHA1,
// line: <n>".

#include <string>

class SHA1
{
public:
    // Starts a new digest of the shared state.
    static void reset();
    // Feeds the bytes of text into the shared state. Fails ("!mComputed") when the digest was finalised by
    // hex() without a reset since (the state stays unusable until the next reset), and ("!mCorrupted") while
    // it is unusable.
    static void collect(const std::string& text);
    // The digest of everything collected since reset; the first call finalises it, later calls return it again.
    static std::string hex();
    // The digest of text.
    static std::string hex(const std::string& text);
    // The digest of text as an identifier of version 5 and the standard variant (RFC 4122), 38 characters
    // with the braces; the last four digest bytes are not used.
    static std::string guid(const std::string& text);
};
