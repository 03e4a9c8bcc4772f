#pragma once
// Enciphered data: the header line that marks them and the two wrappers that keep a Blowfish cipher for one
// key. The system defines no key of its own; every key comes from a caller, as a text or as bytes, and is
// never logged or stored.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class blowFish;

class BlowFishCommon
{
public:
    // "TRELM ENCRYPTED" and a line feed: the first 16 bytes of enciphered data.
    static std::string getEncryptMagicNum();
};

class BlowFishEncode
{
public:
    explicit BlowFishEncode(const std::string& key);
    explicit BlowFishEncode(const std::vector<unsigned char>& key);
    ~BlowFishEncode();
    BlowFishEncode(const BlowFishEncode&) = delete;
    BlowFishEncode& operator=(const BlowFishEncode&) = delete;

private:
    std::vector<unsigned char> mWorkBuffer;
    std::int32_t mCount = 0;
    bool mFlag = true;
    std::unique_ptr<blowFish> mCipher;
};

class BlowFishDecode
{
public:
    explicit BlowFishDecode(const std::string& key);
    explicit BlowFishDecode(const std::vector<unsigned char>& key);
    ~BlowFishDecode();
    BlowFishDecode(const BlowFishDecode&) = delete;
    BlowFishDecode& operator=(const BlowFishDecode&) = delete;

private:
    friend struct BlowFishDecodeAccess; // the unit tests

    // True when the data start with the header line, which is then removed; the data stay as they are
    // otherwise.
    bool isEncrypted(std::vector<unsigned char>& data) const;
    // Appends the plain bytes of `enciphered` to `plain`. With the count-byte flag, the last byte of
    // `enciphered` is a count of bytes to drop from the end of the plain result (all of them when it is
    // shorter); with the not-enciphered flag the bytes are taken as they are.
    void decrypt(std::vector<unsigned char>& enciphered, std::vector<unsigned char>& plain) const;

    std::vector<unsigned char> mWorkBuffer;
    std::int32_t mCount = 0;
    bool mFlag = true;
    std::unique_ptr<blowFish> mCipher;
    bool mEndsWithCountByte = false;
    bool mNotEnciphered = false;
};
