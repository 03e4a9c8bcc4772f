#pragma once
// ImageCache: recently prepared pictures by file path and preparation options, most recently used first, so
// that a picture drawn again and again is loaded and prepared once. Holds at most 100 entries. The options
// mean nothing to the cache: callers pass the options they prepared the picture with.

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/FileUtils/fileString.h"

#include <cstdint>
#include <deque>
#include <memory>

class imageObj;

class ImageCache
{
public:
    static constexpr std::size_t kMaximumEntries = 100;

    struct ImageCacheObject
    {
        fileString path; // compared case-sensitively
        bool firstFlag = false;
        bool secondFlag = false;
        std::int32_t number = 0;
        RGBColor colour;
        bool thirdFlag = false;

        bool operator==(const ImageCacheObject& other) const;
    };

    // The image stored under the key, or an empty pointer; a found entry becomes the most recent.
    std::shared_ptr<imageObj> lookup(const fileString& path, bool firstFlag, bool secondFlag, int number,
                                     const RGBColor& colour, bool thirdFlag);
    // Stores the image under the key, replacing the image of an existing entry; evicts the least recently
    // used entry beyond the limit.
    void add(const fileString& path, bool firstFlag, bool secondFlag, int number, const RGBColor& colour,
             bool thirdFlag, std::shared_ptr<imageObj> image);
    void clear();

    std::size_t size() const { return mEntries.size(); }

private:
    struct Entry
    {
        ImageCacheObject key;
        std::shared_ptr<imageObj> image;
    };

    // The entry of the key moved to the front, or nullptr.
    Entry* find(const ImageCacheObject& key);

    std::deque<Entry> mEntries;
};
