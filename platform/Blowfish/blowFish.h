#pragma once
// blowFish: a Blowfish cipher object for one key. Data are enciphered in CBC mode with a zero starting
// vector and padded to whole 8-byte blocks (each pad byte holds the pad length, 1 to 8), so that:
//   - deciphering with the same key gives back the plain bytes;
//   - the enciphered bytes are the plain bytes rounded up to the next multiple of 8 (always at least one
//     pad byte);
//   - decode never gives more bytes than it was handed: a trailing partial block is ignored, and a pad that
//     does not read as one (a wrong key, damaged data) is left in place.
// The cipher is kept for compatibility with enciphered data of older files, not to protect user data. Keys
// are never logged or written anywhere by this class.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class blowFish
{
public:
    static constexpr std::size_t blockSize = 8;
    using Block = std::array<unsigned char, blockSize>;

    // The key's bytes (1 to 72 are used; Blowfish keys are normally 4 to 56). An empty key throws
    // std::invalid_argument.
    explicit blowFish(const std::string& key);
    explicit blowFish(const std::vector<unsigned char>& key);
    ~blowFish();
    blowFish(const blowFish&) = delete;
    blowFish& operator=(const blowFish&) = delete;

    // Replaces `enciphered` with the enciphered form of `plain`; answers the number of pad bytes added.
    unsigned char encode(const std::vector<unsigned char>& plain, std::vector<unsigned char>& enciphered) const;
    // Replaces `plain` with the deciphered form of `enciphered`.
    void decode(const std::vector<unsigned char>& enciphered, std::vector<unsigned char>& plain) const;
    // The same over the bytes of strings.
    std::string encodeString(const std::string& plain) const;
    std::string decodeString(const std::string& enciphered) const;

    // One block through the bare cipher (electronic code book), words packed big-endian as the published
    // description of the algorithm does; what the published test vectors check.
    Block encodeBlock(const Block& plain) const;
    Block decodeBlock(const Block& enciphered) const;

private:
    struct Schedule;

    void setKey(const unsigned char* key, std::size_t length);

    std::unique_ptr<Schedule> mSchedule;
};
