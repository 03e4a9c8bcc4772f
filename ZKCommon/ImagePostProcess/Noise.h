#pragma once
// noise: simplex-noise turbulence and a seeded source of normally distributed numbers.

#include <cstdint>
#include <optional>
#include <random>

namespace noise
{

namespace simplex_noise
{
// 2-D simplex noise, about -1 to 1, 0 at the lattice points.
double noise(double x, double y);
// The sum of noise(i x, i y) / i for i = 1 ... octaves; 0 when octaves < 1.
double turbulence(double x, double y, int octaves);
} // namespace simplex_noise

// Normal deviates (mean 0, standard deviation 1) from a Mersenne Twister, by the Box-Muller method; the same
// seed always gives the same sequence.
class GaussianNoise
{
public:
    explicit GaussianNoise(unsigned long seed = 45231);
    double operator()();

private:
    double uniform();

    std::mt19937 mGenerator;
    std::optional<double> mSecondOfPair;
};

} // namespace noise
