#include "ZKCommon/Imaging/ImageCache.h"

#include "ZKCommon/Imaging/imageObj.h"

#include <algorithm>

bool ImageCache::ImageCacheObject::operator==(const ImageCacheObject& other) const
{
    return static_cast<const std::string&>(path) == static_cast<const std::string&>(other.path) &&
           firstFlag == other.firstFlag && secondFlag == other.secondFlag && number == other.number &&
           colour.Red() == other.colour.Red() && colour.Green() == other.colour.Green() &&
           colour.Blue() == other.colour.Blue() && thirdFlag == other.thirdFlag;
}

ImageCache::Entry* ImageCache::find(const ImageCacheObject& key)
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(), [&key](const Entry& e) { return e.key == key; });
    if (found == mEntries.end())
        return nullptr;
    if (found != mEntries.begin()) {
        Entry entry = std::move(*found);
        mEntries.erase(found);
        mEntries.push_front(std::move(entry));
    }
    return &mEntries.front();
}

std::shared_ptr<imageObj> ImageCache::lookup(const fileString& path, bool firstFlag, bool secondFlag, int number,
                                             const RGBColor& colour, bool thirdFlag)
{
    const Entry* entry = find({path, firstFlag, secondFlag, number, colour, thirdFlag});
    return entry ? entry->image : nullptr;
}

void ImageCache::add(const fileString& path, bool firstFlag, bool secondFlag, int number, const RGBColor& colour,
                     bool thirdFlag, std::shared_ptr<imageObj> image)
{
    ImageCacheObject key{path, firstFlag, secondFlag, number, colour, thirdFlag};
    if (Entry* entry = find(key)) {
        entry->image = std::move(image);
        return;
    }
    mEntries.push_front({std::move(key), std::move(image)});
    if (mEntries.size() > kMaximumEntries)
        mEntries.pop_back();
}

void ImageCache::clear()
{
    mEntries.clear();
}
