#include "ZKCommon/ImagePostProcess/Noise.h"

#include <cmath>
#include <numbers>

namespace noise
{

namespace simplex_detail
{
constexpr int kGradients[12][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0},
                                   {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 1}, {0, -1}};

constexpr unsigned char kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int perm(int index)
{
    return kPermutation[index & 255];
}

double cornerContribution(int gradient, double x, double y)
{
    double t = 0.5 - x * x - y * y;
    if (t < 0.0)
        return 0.0;
    t *= t;
    return t * t * (kGradients[gradient][0] * x + kGradients[gradient][1] * y);
}
} // namespace simplex_detail

double simplex_noise::noise(double xin, double yin)
{
    using namespace simplex_detail;
    const double skew = 0.5 * (std::sqrt(3.0) - 1.0);
    const double unskew = (3.0 - std::sqrt(3.0)) / 6.0;
    const double s = (xin + yin) * skew;
    const int i = static_cast<int>(std::floor(xin + s));
    const int j = static_cast<int>(std::floor(yin + s));
    const double t = (i + j) * unskew;
    const double x0 = xin - (i - t);
    const double y0 = yin - (j - t);
    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = x0 > y0 ? 0 : 1;
    const double x1 = x0 - i1 + unskew;
    const double y1 = y0 - j1 + unskew;
    const double x2 = x0 - 1.0 + 2.0 * unskew;
    const double y2 = y0 - 1.0 + 2.0 * unskew;
    const int ii = i & 255;
    const int jj = j & 255;
    const int g0 = perm(ii + perm(jj)) % 12;
    const int g1 = perm(ii + i1 + perm(jj + j1)) % 12;
    const int g2 = perm(ii + 1 + perm(jj + 1)) % 12;
    return 70.0 * (cornerContribution(g0, x0, y0) + cornerContribution(g1, x1, y1) + cornerContribution(g2, x2, y2));
}

double simplex_noise::turbulence(double x, double y, int octaves)
{
    double sum = 0.0;
    for (int i = 1; i <= octaves; ++i)
        sum += noise(i * x, i * y) / i;
    return sum;
}

GaussianNoise::GaussianNoise(unsigned long seed) : mGenerator(static_cast<std::uint32_t>(seed)) {}

double GaussianNoise::uniform()
{
    constexpr double kWordRange = 4294967296.0;
    double u = 1.0;
    while (u >= 1.0)
        u = mGenerator() / kWordRange;
    return u;
}

double GaussianNoise::operator()()
{
    if (mSecondOfPair) {
        const double second = *mSecondOfPair;
        mSecondOfPair.reset();
        return second;
    }
    const double u1 = uniform();
    const double u2 = uniform();
    const double rho = std::sqrt(-2.0 * std::log(1.0 - u2));
    const double angle = 2.0 * std::numbers::pi * u1;
    mSecondOfPair = rho * std::sin(angle);
    return rho * std::cos(angle);
}

} // namespace noise
