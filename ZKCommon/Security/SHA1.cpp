#include "ZKCommon/Security/SHA1.h"

#include "ZKCommon/GeneralUtils/Raisers.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace sha1_detail {

constexpr const char* sourcePath = ".\\ZKCommon\\Security\\SHA1";
constexpr std::size_t lengthFieldStart = 56;

using Digest = std::array<std::uint8_t, 20>;

[[noreturn]] void fail(const char* expression, unsigned int line)
{
    StdRaiser<std::runtime_error>::Throw(expression, sourcePath, line);
}

std::uint32_t rotateLeft(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

// One running SHA-1 computation.
class DigestState
{
public:
    DigestState() { reset(); }

    void reset()
    {
        mHash = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
        mBlock.fill(0);
        mLengthLow = 0;
        mLengthHigh = 0;
        mBlockIndex = 0;
        mComputed = false;
        mCorrupted = false;
    }

    void collect(const std::string& text)
    {
        if (mCorrupted)
            fail("!mCorrupted", 163);
        if (mComputed) {
            mCorrupted = true;
            fail("!mComputed", 167);
        }
        for (const char c : text) {
            if (!addByte(static_cast<std::uint8_t>(c)))
                return;
        }
    }

    Digest digest()
    {
        if (!mComputed)
            finalise();
        Digest bytes{};
        for (std::size_t word = 0; word < mHash.size(); ++word) {
            for (std::size_t part = 0; part < 4; ++part)
                bytes[word * 4 + part] = static_cast<std::uint8_t>(mHash[word] >> (24 - 8 * part));
        }
        return bytes;
    }

private:
    // False when the message became too long to count (the state is corrupted then).
    bool addByte(std::uint8_t byte)
    {
        mBlock[mBlockIndex++] = byte;
        mLengthLow += 8;
        if (mLengthLow == 0 && ++mLengthHigh == 0) {
            mCorrupted = true;
            return false;
        }
        if (mBlockIndex == mBlock.size())
            processBlock();
        return true;
    }

    void finalise()
    {
        if (mCorrupted)
            fail("!mCorrupted", 143);
        if (mBlockIndex >= mBlock.size())
            fail("mBlockIndex < mBlock.size()", 232);
        mBlock[mBlockIndex++] = 0x80;
        if (mBlockIndex > lengthFieldStart) {
            fillBlockWithZerosUpTo(mBlock.size());
            processBlock();
        }
        fillBlockWithZerosUpTo(lengthFieldStart);
        putBigEndian(mLengthHigh, lengthFieldStart);
        putBigEndian(mLengthLow, lengthFieldStart + 4);
        processBlock();
        mBlock.fill(0);
        mLengthLow = 0;
        mLengthHigh = 0;
        mComputed = true;
    }

    void fillBlockWithZerosUpTo(std::size_t end)
    {
        while (mBlockIndex < end)
            mBlock[mBlockIndex++] = 0;
    }

    void putBigEndian(std::uint32_t value, std::size_t start)
    {
        for (std::size_t part = 0; part < 4; ++part)
            mBlock[start + part] = static_cast<std::uint8_t>(value >> (24 - 8 * part));
    }

    // The compression function of FIPS 180-1 over the full block.
    void processBlock()
    {
        std::array<std::uint32_t, 80> w{};
        for (std::size_t t = 0; t < 16; ++t) {
            w[t] = std::uint32_t{mBlock[t * 4]} << 24 | std::uint32_t{mBlock[t * 4 + 1]} << 16 |
                   std::uint32_t{mBlock[t * 4 + 2]} << 8 | std::uint32_t{mBlock[t * 4 + 3]};
        }
        for (std::size_t t = 16; t < 80; ++t)
            w[t] = rotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

        std::uint32_t a = mHash[0], b = mHash[1], c = mHash[2], d = mHash[3], e = mHash[4];
        for (std::size_t t = 0; t < 80; ++t) {
            const std::uint32_t next = rotateLeft(a, 5) + roundFunction(t, b, c, d) + e + w[t] + roundConstant(t);
            e = d;
            d = c;
            c = rotateLeft(b, 30);
            b = a;
            a = next;
        }
        mHash[0] += a;
        mHash[1] += b;
        mHash[2] += c;
        mHash[3] += d;
        mHash[4] += e;
        mBlockIndex = 0;
    }

    static std::uint32_t roundFunction(std::size_t t, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        if (t < 20)
            return (b & c) | (~b & d);
        if (t < 40 || t >= 60)
            return b ^ c ^ d;
        return (b & c) | (b & d) | (c & d);
    }

    static std::uint32_t roundConstant(std::size_t t)
    {
        static constexpr std::uint32_t constants[4] = {0x5A827999u, 0x6ED9EBA1u, 0x8F1BBCDCu, 0xCA62C1D6u};
        return constants[t / 20];
    }

    std::array<std::uint32_t, 5> mHash{};
    std::array<std::uint8_t, 64> mBlock{};
    std::uint32_t mLengthLow = 0;
    std::uint32_t mLengthHigh = 0;
    std::size_t mBlockIndex = 0;
    bool mComputed = false;
    bool mCorrupted = false;
};

struct SharedState
{
    std::mutex mutex;
    DigestState state;
};

// Made on first use and never destroyed, so that calls during the end of the process still find it.
SharedState& shared()
{
    static SharedState* const instance = new SharedState;
    return *instance;
}

std::string hexText(const Digest& digest)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

Digest digestOf(const std::string& text)
{
    DigestState state;
    state.collect(text);
    return state.digest();
}

} // namespace sha1_detail

void SHA1::reset()
{
    sha1_detail::SharedState& shared = sha1_detail::shared();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.state.reset();
}

void SHA1::collect(const std::string& text)
{
    sha1_detail::SharedState& shared = sha1_detail::shared();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.state.collect(text);
}

std::string SHA1::hex()
{
    sha1_detail::SharedState& shared = sha1_detail::shared();
    std::lock_guard<std::mutex> lock(shared.mutex);
    return sha1_detail::hexText(shared.state.digest());
}

std::string SHA1::hex(const std::string& text)
{
    return sha1_detail::hexText(sha1_detail::digestOf(text));
}

std::string SHA1::guid(const std::string& text)
{
    sha1_detail::Digest digest = sha1_detail::digestOf(text);
    digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0F) | 0x50);
    digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3F) | 0x80);
    const std::string digits = sha1_detail::hexText(digest);
    return "{" + digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20, 12) + "}";
}
