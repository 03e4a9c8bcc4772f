#include "ZKCommon/ImagePostProcess/BloomFilter.h"

#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace image_post;

namespace
{
class CancelAfter : public UserCancelCallback
{
public:
    explicit CancelAfter(int polls) : mPollsLeft(polls) {}
    bool isCancelled() override { return mPollsLeft-- <= 0; }

private:
    int mPollsLeft;
};

struct StatusRecorder
{
    std::vector<std::string> texts;
    StatusFunction function()
    {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

Image patterned(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image(x, y) = rgbColorF(float((x * 7 + y * 3) % 5) / 4.0f, float(x) / width, float(y) / height);
    return image;
}

void expectNear(const Image& actual, const Image& expected)
{
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(actual(x, y)[c], expected(x, y)[c], 1e-5f) << x << "," << y;
}
} // namespace

TEST(BloomFilter, BandsTakeTheRemainderLast)
{
    const struct {
        int rows;
        int threads;
        std::vector<std::int32_t> bands;
    } cases[] = {
        {10, 4, {2, 2, 3, 3}}, {2, 4, {0, 0, 1, 1}}, {7, 1, {7}}, {0, 3, {}}, {5, 0, {5}}, {5, -2, {5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BloomFilter::bandSizes(c.rows, c.threads), c.bands) << c.rows << " rows, " << c.threads;
}

TEST(BloomFilter, RadiusAndWeights)
{
    EXPECT_EQ(BloomFilter(100, 40, 0.0f, 1.0f).radius(), 0);
    EXPECT_EQ(BloomFilter(100, 40, 0.5f, 0.0f).radius(), 0);
    EXPECT_EQ(BloomFilter(100, 40, 0.015f, 1.0f).radius(), 0);
    const BloomFilter filter(40, 100, 0.1f, 1.0f);
    ASSERT_EQ(filter.radius(), 5);
    ASSERT_EQ(filter.weights().size(), 25u);
    EXPECT_FLOAT_EQ(filter.weights()[0], 1.0f);
    EXPECT_FLOAT_EQ(filter.weights()[4], std::pow(1.0f - 2.0f / 5.0f, 4.0f));
}

TEST(BloomFilter, NoBlurReturnsTheSourceWithoutStatus)
{
    const Image source = patterned(6, 5);
    for (const BloomFilter& filter : {BloomFilter(6, 5, 0.0f, 1.0f), BloomFilter(6, 5, 1.0f, 0.0f)}) {
        StatusRecorder status;
        CancelAfter never(1000);
        expectNear(filter.apply(source, 2, status.function(), never), source);
        EXPECT_TRUE(status.texts.empty());
    }
}

TEST(BloomFilter, RadiusOneIsTheIdentity)
{
    const BloomFilter filter(2, 2, 1.0f, 1.0f);
    ASSERT_EQ(filter.radius(), 1);
    const Image source = patterned(7, 6);
    StatusRecorder status;
    CancelAfter never(1000);
    expectNear(filter.apply(source, 3, status.function(), never), source);
    ASSERT_FALSE(status.texts.empty());
    EXPECT_EQ(status.texts.back(), "Done");
}

TEST(BloomFilter, StrengthMixesBlurAndSource)
{
    const Image source = patterned(9, 8);
    CancelAfter never(1000);
    const Image blur = BloomFilter(9, 8, 0.5f, 1.0f).apply(source, 3, {}, never);
    const Image half = BloomFilter(9, 8, 0.5f, 0.5f).apply(source, 2, {}, never);
    Image average = blur;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) {
            average(x, y) += source(x, y);
            average(x, y) *= 0.5f;
        }
    expectNear(half, average);

    // One colour stays that colour: the weights renormalise at the borders.
    const Image flat(9, 8, rgbColorF(0.2f, 0.4f, 0.8f));
    expectNear(BloomFilter(9, 8, 0.5f, 1.0f).apply(flat, 4, {}, never), flat);
}

TEST(BloomFilter, ThreadCountDoesNotChangeTheResult)
{
    const Image source = patterned(10, 10);
    CancelAfter never(1000);
    const BloomFilter filter(10, 10, 0.6f, 1.0f);
    expectNear(filter.apply(source, 4, {}, never), filter.apply(source, 1, {}, never));
    expectNear(filter.apply(source, 0, {}, never), filter.apply(source, 1, {}, never));
}

TEST(BloomFilter, CancellingReturnsTheSource)
{
    const Image source = patterned(300, 300);
    const BloomFilter filter(300, 300, 0.5f, 1.0f);
    StatusRecorder status;
    CancelAfter cancelOnThirdPoll(2);
    expectNear(filter.apply(source, 2, status.function(), cancelOnThirdPoll), source);
    ASSERT_EQ(status.texts.size(), 3u);
    EXPECT_EQ(status.texts.back(), "Canceled");
    EXPECT_EQ(status.texts.front().back(), '%');
}

TEST(ProgressUpdate, ShowsThePercentage)
{
    StatusRecorder status;
    ProgressUpdate progress(status.function(), boost::format("%1%%%"));
    progress.set_done_percentage(37);
    progress.display_update();
    ASSERT_EQ(status.texts.size(), 1u);
    EXPECT_EQ(status.texts[0], "37%");

    ProgressUpdate silent({}, boost::format("%1%%%"));
    silent.display_update();
}
