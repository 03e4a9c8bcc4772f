// Reading a 3-D symbol from an old library file: a directory of named entries, then one record for each
// symbol's header and one for each of its faces. Every position and count the file gives is checked against
// the file before it is used; anything that does not fit leaves the symbol empty.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKModel/Symbol/Sym3DDXF.h"

namespace sym3d_library_detail {

constexpr int kDirectoryHeaderBytes = 12;
constexpr int kEntryBytes = 12;
constexpr int kNameBytes = 8;
// The smallest record: its length and type.
constexpr std::int32_t kSmallestRecordBytes = 4;
// The only version old library records were written with.
constexpr int kLibraryVersion = 1;

struct Entry
{
    std::array<char, kNameBytes> name{};
    std::int32_t position = 0;
};

std::int32_t int32At(const char* bytes)
{
    std::int32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::array<char, kNameBytes> paddedName(const std::string& name)
{
    std::array<char, kNameBytes> padded{};
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kNameBytes), padded.begin());
    return padded;
}

bool sameName(const std::array<char, kNameBytes>& a, const std::array<char, kNameBytes>& b)
{
    for (int i = 0; i < kNameBytes; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The position of the named entry; -1 when the directory does not fit the file or has no such entry.
std::int32_t findEntry(pictIO& io, std::int32_t fileSize, const std::string& name)
{
    std::array<char, kDirectoryHeaderBytes> header{};
    if (io.read(header.data(), kDirectoryHeaderBytes) != kDirectoryHeaderBytes)
        return -1;
    std::int16_t count = 0;
    std::memcpy(&count, header.data(), sizeof count);
    const std::int32_t directoryEnd = kDirectoryHeaderBytes + count * kEntryBytes;
    if (count < 0 || directoryEnd > fileSize)
        return -1;
    const std::array<char, kNameBytes> wanted = paddedName(name);
    for (int i = 0; i < count; ++i) {
        std::array<char, kEntryBytes> entry{};
        if (io.read(entry.data(), kEntryBytes) != kEntryBytes)
            return -1;
        std::array<char, kNameBytes> entryName{};
        std::copy_n(entry.begin(), kNameBytes, entryName.begin());
        if (!sameName(entryName, wanted))
            continue;
        const std::int32_t position = int32At(entry.data() + kNameBytes);
        return position >= directoryEnd && position < fileSize ? position : -1;
    }
    return -1;
}

} // namespace sym3d_library_detail

void sym3DDxf::readOldLibrary(const fileString& file, const std::string& name)
{
    using namespace sym3d_library_detail;
    version = kLibraryVersion;
    pictIO io;
    if (io.open(file, 0, 0) < 0)
        return;
    const std::int32_t fileSize = io.lseek(0, 2);
    if (fileSize < kDirectoryHeaderBytes || io.lseek(0, 0) != 0)
        return;
    try {
        const std::int32_t position = findEntry(io, fileSize, name);
        short length = 0;
        if (position < 0 || io.lseek(position, 0) != position || io.readnext(length, false) == nullptr)
            return;
        pictIOStreamIn headerStream(&io, kLibraryVersion);
        const std::int32_t count = readHeader(headerStream);
        if (count < 0 || count > (fileSize - position) / kSmallestRecordBytes)
            return;
        std::vector<sym3DFace> loaded(static_cast<std::size_t>(count));
        for (sym3DFace& face : loaded) {
            if (io.readnext(length, false) == nullptr)
                return;
            pictIOStreamIn faceStream(&io, kLibraryVersion);
            face.read(faceStream);
        }
        faces = std::move(loaded);
    } catch (baseIOStream::exception) {
        faces.clear();
    } catch (pictIO::exception) {
        faces.clear();
    }
}
