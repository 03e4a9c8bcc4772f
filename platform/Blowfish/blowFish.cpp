#include "platform/Blowfish/blowFish.h"

// The Blowfish functions are kept by OpenSSL 3 for compatibility and marked deprecated there.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

struct blowFish::Schedule
{
    BF_KEY key;
};

namespace blowfish_detail {

// The longest key the key schedule takes in: one byte per bit of the 18 subkeys.
constexpr std::size_t longestKey = 72;

void xorInto(blowFish::Block& block, const unsigned char* other)
{
    for (std::size_t index = 0; index < blowFish::blockSize; ++index)
        block[index] ^= other[index];
}

// The pad length a deciphered text ends with, or 0 when its end is no valid pad.
std::size_t padLength(const std::vector<unsigned char>& plain)
{
    if (plain.empty())
        return 0;
    const std::size_t length = plain.back();
    if (length < 1 || length > blowFish::blockSize || length > plain.size())
        return 0;
    const bool uniform =
        std::all_of(plain.end() - static_cast<std::ptrdiff_t>(length), plain.end(),
                    [length](unsigned char byte) { return byte == length; });
    return uniform ? length : 0;
}

std::vector<unsigned char> bytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

} // namespace blowfish_detail

blowFish::blowFish(const std::string& key) : mSchedule(std::make_unique<Schedule>())
{
    setKey(reinterpret_cast<const unsigned char*>(key.data()), key.size());
}

blowFish::blowFish(const std::vector<unsigned char>& key) : mSchedule(std::make_unique<Schedule>())
{
    setKey(key.data(), key.size());
}

blowFish::~blowFish()
{
    OPENSSL_cleanse(&mSchedule->key, sizeof(mSchedule->key));
}

void blowFish::setKey(const unsigned char* key, std::size_t length)
{
    if (length == 0)
        throw std::invalid_argument("blowFish: the key is empty");
    BF_set_key(&mSchedule->key, static_cast<int>(std::min(length, blowfish_detail::longestKey)), key);
}

blowFish::Block blowFish::encodeBlock(const Block& plain) const
{
    Block enciphered;
    BF_ecb_encrypt(plain.data(), enciphered.data(), &mSchedule->key, BF_ENCRYPT);
    return enciphered;
}

blowFish::Block blowFish::decodeBlock(const Block& enciphered) const
{
    Block plain;
    BF_ecb_encrypt(enciphered.data(), plain.data(), &mSchedule->key, BF_DECRYPT);
    return plain;
}

unsigned char blowFish::encode(const std::vector<unsigned char>& plain, std::vector<unsigned char>& enciphered) const
{
    const auto pad = static_cast<unsigned char>(blockSize - plain.size() % blockSize);
    std::vector<unsigned char> padded = plain;
    padded.insert(padded.end(), pad, pad);

    enciphered.resize(padded.size());
    Block chain{};
    for (std::size_t offset = 0; offset < padded.size(); offset += blockSize) {
        blowfish_detail::xorInto(chain, padded.data() + offset);
        chain = encodeBlock(chain);
        std::copy(chain.begin(), chain.end(), enciphered.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return pad;
}

void blowFish::decode(const std::vector<unsigned char>& enciphered, std::vector<unsigned char>& plain) const
{
    const std::size_t wholeBlocks = enciphered.size() - enciphered.size() % blockSize;
    plain.resize(wholeBlocks);
    Block chain{};
    for (std::size_t offset = 0; offset < wholeBlocks; offset += blockSize) {
        Block block;
        std::copy_n(enciphered.begin() + static_cast<std::ptrdiff_t>(offset), blockSize, block.begin());
        Block clear = decodeBlock(block);
        blowfish_detail::xorInto(clear, chain.data());
        std::copy(clear.begin(), clear.end(), plain.begin() + static_cast<std::ptrdiff_t>(offset));
        chain = block;
    }
    plain.resize(plain.size() - blowfish_detail::padLength(plain));
}

std::string blowFish::encodeString(const std::string& plain) const
{
    std::vector<unsigned char> enciphered;
    encode(blowfish_detail::bytesOf(plain), enciphered);
    return std::string(enciphered.begin(), enciphered.end());
}

std::string blowFish::decodeString(const std::string& enciphered) const
{
    std::vector<unsigned char> plain;
    decode(blowfish_detail::bytesOf(enciphered), plain);
    return std::string(plain.begin(), plain.end());
}
