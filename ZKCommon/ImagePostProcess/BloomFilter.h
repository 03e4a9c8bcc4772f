#pragma once
// BloomFilter: softens a rendered picture by mixing it with a wide, radially weighted blur of itself. The blur
// runs on worker threads, one band of rows each; the calling thread reports progress and polls for cancel.

#include "ZKCommon/ImagePostProcess/Image.h"

#include <boost/format.hpp>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace image_post
{

using StatusFunction = std::function<void(const std::string&)>;

// Implemented by the view that runs a filter; true once the user has asked to stop.
class UserCancelCallback
{
public:
    virtual ~UserCancelCallback() = default;
    virtual bool isCancelled() = 0;
};

// Carries a percentage from a worker to the waiting thread, which shows it through the status function.
class ProgressUpdate
{
public:
    ProgressUpdate(const StatusFunction& status, const boost::format& format);

    void set_done_percentage(int percentage);
    // Shows the last percentage (nothing without a status function).
    void display_update();

private:
    int mPercentage = 0;
    std::mutex mMutex;
    StatusFunction mStatus;
    boost::format mFormat;
};

class BloomFilter
{
public:
    // width and height: those of the pictures to filter; size: the blur diameter as a fraction of the larger
    // side; strength: the share of the blur in the result.
    BloomFilter(unsigned width, unsigned height, float size, float strength);

    // The filtered picture, or a copy of the source when cancelled ("Canceled" is then the last status text;
    // otherwise "Done"). A threads count below 1 is taken as 1.
    Image apply(const Image& source, int threads, const StatusFunction& status, UserCancelCallback& cancel) const;

    std::int32_t radius() const { return mRadius; }
    const std::vector<float>& weights() const { return mWeights; }

    // The number of rows of each worker's band, in row order.
    static std::vector<std::int32_t> bandSizes(std::int32_t rows, int threads);

private:
    std::int32_t mRadius = 0;
    float mStrength;
    std::vector<float> mWeights;
};

} // namespace image_post
