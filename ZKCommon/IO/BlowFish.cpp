#include "ZKCommon/IO/BlowFish.h"

#include "platform/Blowfish/blowFish.h"

#include <algorithm>

namespace blowfish_wrapper_detail {

constexpr std::size_t reservedWorkBytes = 512;

std::vector<unsigned char> reservedWorkBuffer()
{
    std::vector<unsigned char> buffer;
    buffer.reserve(reservedWorkBytes);
    return buffer;
}

} // namespace blowfish_wrapper_detail

std::string BlowFishCommon::getEncryptMagicNum()
{
    static const std::string header = std::string("TRELM ENCRYPTED") + '\n';
    return header;
}

BlowFishEncode::BlowFishEncode(const std::string& key)
    : mWorkBuffer(blowfish_wrapper_detail::reservedWorkBuffer()), mCipher(std::make_unique<blowFish>(key))
{
}

BlowFishEncode::BlowFishEncode(const std::vector<unsigned char>& key)
    : mWorkBuffer(blowfish_wrapper_detail::reservedWorkBuffer()), mCipher(std::make_unique<blowFish>(key))
{
}

BlowFishEncode::~BlowFishEncode() = default;

BlowFishDecode::BlowFishDecode(const std::string& key)
    : mWorkBuffer(blowfish_wrapper_detail::reservedWorkBuffer()), mCipher(std::make_unique<blowFish>(key))
{
}

BlowFishDecode::BlowFishDecode(const std::vector<unsigned char>& key)
    : mWorkBuffer(blowfish_wrapper_detail::reservedWorkBuffer()), mCipher(std::make_unique<blowFish>(key))
{
}

BlowFishDecode::~BlowFishDecode() = default;

bool BlowFishDecode::isEncrypted(std::vector<unsigned char>& data) const
{
    const std::string header = BlowFishCommon::getEncryptMagicNum();
    if (data.size() < header.size() || !std::equal(header.begin(), header.end(), data.begin()))
        return false;
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(header.size()));
    return true;
}

void BlowFishDecode::decrypt(std::vector<unsigned char>& enciphered, std::vector<unsigned char>& plain) const
{
    std::size_t count = 0;
    if (mEndsWithCountByte && !enciphered.empty()) {
        count = enciphered.back();
        enciphered.pop_back();
    }
    if (mNotEnciphered) {
        plain.insert(plain.end(), enciphered.begin(), enciphered.end());
    } else {
        std::vector<unsigned char> deciphered;
        mCipher->decode(enciphered, deciphered);
        plain.insert(plain.end(), deciphered.begin(), deciphered.end());
    }
    plain.resize(plain.size() - std::min(count, plain.size()));
}
