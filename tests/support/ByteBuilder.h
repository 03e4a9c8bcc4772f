#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

// Builds the bytes of a stored record by hand, little-endian, the way files of every version lay them out.
class ByteBuilder {
public:
    ByteBuilder& u8(uint8_t v) { return put(v); }
    ByteBuilder& i16(int16_t v) { return put(v); }
    ByteBuilder& u16(uint16_t v) { return put(v); }
    ByteBuilder& i32(int32_t v) { return put(v); }
    ByteBuilder& i64(int64_t v) { return put(v); }
    ByteBuilder& u32(uint32_t v) { return put(v); }
    ByteBuilder& f32(float v) { return put(v); }
    ByteBuilder& f64(double v) { return put(v); }

    ByteBuilder& raw(std::vector<uint8_t> const& more)
    {
        mBytes.insert(mBytes.end(), more.begin(), more.end());
        return *this;
    }

    // A stored string: int32 length, the characters, a terminating zero byte.
    ByteBuilder& str(std::string const& s)
    {
        i32(static_cast<int32_t>(s.size()));
        mBytes.insert(mBytes.end(), s.begin(), s.end());
        return u8(0);
    }

    std::vector<uint8_t> const& bytes() const { return mBytes; }
    std::size_t size() const { return mBytes.size(); }

private:
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stored layouts assume a little-endian host");

    template <typename T>
    ByteBuilder& put(T v)
    {
        uint8_t buffer[sizeof(T)];
        std::memcpy(buffer, &v, sizeof(T));
        mBytes.insert(mBytes.end(), buffer, buffer + sizeof(T));
        return *this;
    }

    std::vector<uint8_t> mBytes;
};

} // namespace testsupport
