#pragma once
// Diagnostic lines that no user sees go to the debug sink (standard error unless replaced) through a standard
// output stream: make a `debugstream` on the spot, write one line with the ordinary operators and std::endl,
// and let it go.

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <type_traits>

// ---------------------------------------------------------------------------------------------------------
// The debug sink: where debugger output goes (standard error by default).

using DebugSink = std::function<void(const std::string& text)>;

// Passes `text` to the current sink as one piece (empty texts are not passed on).
void writeDebugOutput(const std::string& text);
// Makes `sink` the sink and returns the one it replaces; an empty sink restores standard error.
DebugSink setDebugSink(DebugSink sink);

// ---------------------------------------------------------------------------------------------------------
// The stream buffer: 512 characters; each full buffer, flush and the destruction hands its text to the sink.

template <class Ch, class Tr = std::char_traits<Ch>>
class vs_debugbuf : public std::basic_streambuf<Ch, Tr>
{
    static_assert(std::is_same_v<Ch, char>, "the debug sink takes narrow text");

public:
    using int_type = typename Tr::int_type;
    static constexpr std::streamsize bufferSize = 512;

    vs_debugbuf() { emptyPutArea(); }
    ~vs_debugbuf() override { handOver(); }

    vs_debugbuf(const vs_debugbuf&) = delete;
    vs_debugbuf& operator=(const vs_debugbuf&) = delete;

protected:
    std::streamsize xsputn(const Ch* s, std::streamsize n) override
    {
        if (n < freeSpace()) {
            Tr::copy(this->pptr(), s, static_cast<std::size_t>(n));
            this->pbump(static_cast<int>(n));
            return n;
        }
        for (std::streamsize i = 0; i < n; ++i)
            if (Tr::eq_int_type(this->sputc(s[i]), Tr::eof()))
                return i;
        return n;
    }

    int_type overflow(int_type c) override
    {
        handOver();
        if (Tr::eq_int_type(c, Tr::eof()))
            return 0;
        return this->sputc(Tr::to_char_type(c));
    }

    int sync() override
    {
        handOver();
        return 0;
    }

private:
    std::streamsize freeSpace() const { return this->epptr() - this->pptr(); }

    void emptyPutArea() { this->setp(mBuffer, mBuffer + bufferSize); }

    void handOver()
    {
        *this->pptr() = Ch();
        writeDebugOutput(std::string(mBuffer, this->pptr()));
        emptyPutArea();
    }

    Ch mBuffer[bufferSize + 1] = {};
};

// An output stream that owns a vs_debugbuf.
template <class Ch, class Tr = std::char_traits<Ch>>
class basic_debugstream : public std::basic_ostream<Ch, Tr>
{
public:
    basic_debugstream() : std::basic_ostream<Ch, Tr>(nullptr) { this->rdbuf(&mBuffer); }

private:
    vs_debugbuf<Ch, Tr> mBuffer;
};

using debugstream = basic_debugstream<char>;
