#pragma once
// The folders the script interpreter searches when a script requires another one (preference 241). Held as a
// list, written by the user as one ";"-separated text, and stored in preference streams.

#include <cstdint>
#include <string>
#include <vector>

class baseIOStream;

class RubyLoadPathMgr
{
public:
    // Limits a stored list must keep; a longer stored count or folder text is malformed data.
    static constexpr std::int32_t maxStoredFolders = 4096;
    static constexpr std::int32_t maxStoredFolderLength = 4096;

    RubyLoadPathMgr() = default;
    // Splits the text at every ";"; adjacent separators give empty folders, which stay. No trimming.
    explicit RubyLoadPathMgr(const std::string& text);

    const std::vector<std::string>& getPaths() const { return paths; }
    // The folders joined with one ";" between neighbours.
    std::string getPathsAsString() const;

    // The count, then per folder its length, its characters and a NUL (32-bit little-endian numbers).
    baseIOStream& write(baseIOStream& stream) const;
    // Replaces the list by the stored one. A negative or oversized count or length throws
    // baseIOStream::badFormat; a stream that ends early leaves the folders read so far.
    baseIOStream& read(baseIOStream& stream);

    bool operator==(const RubyLoadPathMgr& other) const = default;

private:
    std::vector<std::string> paths;
};

// The folder list of preference 241; an empty list when the preference is not registered. A preference of
// another type is reported (272032175) and gives an empty list.
RubyLoadPathMgr getRubyLoadPathPreference();
