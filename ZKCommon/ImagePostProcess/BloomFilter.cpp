#include "ZKCommon/ImagePostProcess/BloomFilter.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

namespace image_post
{

namespace bloom_detail
{
constexpr unsigned kPercentFormatText = 2749;
constexpr unsigned kDoneText = 2896;
constexpr unsigned kCanceledText = 6604;
constexpr std::chrono::milliseconds kWaitStep(250);

struct BandWork
{
    Image& destination;
    const Image& source;
    ProgressUpdate* progress; // the first band only
    const std::atomic<bool>& interrupted;
};

void blurPixel(BandWork& work, std::int32_t x, std::int32_t y, std::int32_t radius, const std::vector<float>& weights)
{
    const Image& source = work.source;
    rgbColorF sum;
    float weightSum = 0.0f;
    const std::int32_t lastColumn = std::min(x + radius, source.width() - 1);
    const std::int32_t lastRow = std::min(y + radius, source.height() - 1);
    for (std::int32_t v = std::max(y - radius, 0); v <= lastRow; ++v) {
        for (std::int32_t u = std::max(x - radius, 0); u <= lastColumn; ++u) {
            const std::int32_t d2 = (x - u) * (x - u) + (y - v) * (y - v);
            if (d2 >= radius * radius)
                continue;
            rgbColorF contribution = source(u, v);
            contribution *= weights[d2];
            sum += contribution;
            weightSum += weights[d2];
        }
    }
    sum /= weightSum;
    work.destination(x, y) = sum;
}

// Blurs rows [first, end); ends early, at the end of a row, once interrupted.
void bloomFilterApply(BandWork work, std::int32_t first, std::int32_t end, std::int32_t radius,
                      std::vector<float> weights)
{
    if (work.progress)
        work.progress->set_done_percentage(0);
    const std::int32_t rows = end - first;
    for (std::int32_t y = first; y < end; ++y) {
        for (std::int32_t x = 0; x < work.source.width(); ++x)
            blurPixel(work, x, y, radius, weights);
        if (work.progress)
            work.progress->set_done_percentage(static_cast<int>(std::lround(100.0 * (y - first) / rows)));
        if (work.interrupted.load())
            return;
    }
}

void callStatus(const StatusFunction& status, unsigned textId)
{
    if (status)
        status(StringUtils::loadString(textId));
}

Image mixed(Image blurred, const Image& source, float strength)
{
    for (std::int32_t y = 0; y < blurred.height(); ++y) {
        for (std::int32_t x = 0; x < blurred.width(); ++x) {
            rgbColorF share = source(x, y);
            share *= 1.0f - strength;
            blurred(x, y) *= strength;
            blurred(x, y) += share;
        }
    }
    return blurred;
}
} // namespace bloom_detail

ProgressUpdate::ProgressUpdate(const StatusFunction& status, const boost::format& format)
    : mStatus(status), mFormat(format)
{
}

void ProgressUpdate::set_done_percentage(int percentage)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mPercentage = percentage;
}

void ProgressUpdate::display_update()
{
    if (!mStatus)
        return;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        text = (mFormat % mPercentage).str();
    }
    mStatus(text);
}

BloomFilter::BloomFilter(unsigned width, unsigned height, float size, float strength) : mStrength(strength)
{
    if (!(size > 0.0f && strength > 0.0f))
        return;
    mRadius = static_cast<std::int32_t>(size * std::max(width, height)) / 2;
    mWeights.resize(static_cast<std::size_t>(mRadius) * mRadius);
    for (std::size_t d2 = 0; d2 < mWeights.size(); ++d2)
        mWeights[d2] = static_cast<float>(std::pow(std::max(0.0, 1.0 - std::sqrt(double(d2)) / mRadius), 4.0));
}

std::vector<std::int32_t> BloomFilter::bandSizes(std::int32_t rows, int threads)
{
    std::vector<std::int32_t> bands;
    int left = std::max(threads, 1);
    while (rows > 0) {
        const std::int32_t band = rows / left;
        bands.push_back(band);
        rows -= band;
        left = std::max(left - 1, 1);
    }
    return bands;
}

Image BloomFilter::apply(const Image& source, int threads, const StatusFunction& status,
                         UserCancelCallback& cancel) const
{
    if (mRadius <= 0)
        return source;
    Image result(source.width(), source.height());
    ProgressUpdate progress(status, boost::format(StringUtils::loadString(bloom_detail::kPercentFormatText)));
    std::atomic<bool> interrupted(false);

    std::vector<std::thread> workers;
    std::vector<std::future<void>> finished;
    std::int32_t start = 0;
    for (const std::int32_t band : bandSizes(source.height(), threads)) {
        bloom_detail::BandWork work{result, source, workers.empty() ? &progress : nullptr, interrupted};
        std::packaged_task<void()> task([work, start, band, this] {
            bloom_detail::bloomFilterApply(work, start, start + band, mRadius, mWeights);
        });
        finished.push_back(task.get_future());
        workers.emplace_back(std::move(task));
        start += band;
    }

    bool cancelled = false;
    for (auto& done : finished) {
        while (!cancelled && done.wait_for(bloom_detail::kWaitStep) == std::future_status::timeout) {
            cancelled = cancel.isCancelled();
            if (!cancelled)
                progress.display_update();
        }
        if (cancelled)
            break;
    }
    if (cancelled)
        interrupted.store(true);
    for (auto& worker : workers)
        worker.join();

    if (cancelled) {
        bloom_detail::callStatus(status, bloom_detail::kCanceledText);
        return source;
    }
    bloom_detail::callStatus(status, bloom_detail::kDoneText);
    return bloom_detail::mixed(std::move(result), source, mStrength);
}

} // namespace image_post
