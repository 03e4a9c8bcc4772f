// The built-in fill patterns: fourteen generators, each a table of line families, and the two ways of
// choosing one (by fill kind, and from a material's pattern type and sizes).

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Pattern/MaterialPatternSizes.h"
#include "ZKCommon/Pattern/pattern.h"

namespace pattern_defaults_detail {

constexpr double pi = std::numbers::pi;
constexpr double sqrt2 = std::numbers::sqrt2;
constexpr double sqrt3 = std::numbers::sqrt3;
// Sizes and angles within ten machine epsilons count as zero.
constexpr double tiny = 10 * DBL_EPSILON;
constexpr long unknownKindError = 314009123;
constexpr int unknownKindLine = 485;

double radians(double degrees) { return degrees * pi / 180.0; }

// One line family before it is written into the pattern. The angle is final (radians, before
// normalisation); the origin is turned by the generator's angle when written.
struct Family
{
    double angle = 0;
    double originX = 0;
    double originY = 0;
    double shift = 0;
    double spacing = 0;
    double dash = 0;
    double gap = 0;
    std::int16_t kind = patternData::continuous;
    double dotFraction = -1; // a dotted family has three dots at 0, this fraction and 1
};

// The generator angle: a negative angle in degrees has 360 added once, then its absolute value is taken.
double generatorAngle(int degrees) { return radians(std::abs(degrees < 0 ? degrees + 360 : degrees)); }

// Brings the angle into [0, pi); a family turned by half a turn starts its dashes one gap further on.
void normaliseFamily(Family& family)
{
    double angle = std::fmod(family.angle, 2 * pi);
    if (angle < 0)
        angle += 2 * pi;
    if (angle >= pi) {
        angle -= pi;
        family.originX += family.gap * std::cos(angle);
        family.originY += family.gap * std::sin(angle);
    }
    family.angle = angle;
}

void writeFamilies(patternData& data, std::vector<Family> families, double turn)
{
    data.resize(static_cast<int>(families.size()));
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    for (std::size_t i = 0; i < families.size(); ++i) {
        Family& family = families[i];
        const double x = family.originX;
        const double y = family.originY;
        family.originX = x * c - y * s;
        family.originY = x * s + y * c;
        normaliseFamily(family);
        data.angles[i] = family.angle;
        data.originsX[i] = family.originX;
        data.originsY[i] = family.originY;
        data.shifts[i] = family.shift;
        data.spacings[i] = family.spacing;
        data.dashes[i] = family.dash;
        data.gaps[i] = family.gap;
        data.periods[i] = family.dash + family.gap;
        data.lineKinds[i] = family.kind;
        data.dotLists[i] = patternDotList{};
        if (family.kind == patternData::dotted)
            data.dotLists[i] = patternDotList{3, {0.0, family.dotFraction, 1.0}};
    }
}

// A family of the unit-sized tables, scaled by x.
Family scaled(double angle, double originX, double originY, double shift, double spacing, double dash, double gap,
              std::int16_t kind, double x)
{
    return Family{angle, originX * x, originY * x, shift * x, spacing * x, dash * x, gap * x, kind};
}

std::vector<Family> lines(double x, double theta)
{
    return {Family{theta, 0, 0, 0, x, x, x, patternData::continuous}};
}

std::vector<Family> grid(double a, double b, double theta)
{
    return {Family{theta, 0, 0, 0, b, a, a, patternData::continuous},
            Family{theta + pi / 2, 0, 0, 0, a, b, b, patternData::continuous}};
}

double zeroWhenNear(double angle, double target) { return std::abs(angle - target) <= tiny ? 0.0 : angle; }

std::vector<Family> brick(double a, double b, double theta)
{
    const double across = zeroWhenNear(zeroWhenNear(theta + pi / 2, pi), 2 * pi);
    return {Family{zeroWhenNear(theta, pi), 0, 0, 0, b, a, a, patternData::continuous},
            Family{across, 0, 0, b, a / 2, b, b, patternData::dashed}};
}

std::vector<Family> stars(double x, double theta)
{
    std::vector<Family> families;
    const double originsX[] = {0, 0, 0.25};
    const double originsY[] = {0, 0, 0.433};
    for (int i = 0; i < 3; ++i)
        families.push_back(scaled(theta + i * pi / 3, originsX[i], originsY[i], 0, 0.866, 0.5, 0.5,
                                  patternData::dashed, x));
    return families;
}

std::vector<Family> us(double a, double b, double theta)
{
    const auto d = patternData::dashed;
    return {Family{theta + pi / 2, 0, 0.1 * a, 1.1 * a, a + b, a, 1.2 * a, d},
            Family{theta, 0, 0.1 * a, a + b, 1.1 * a, b, b + 2 * a, d},
            Family{theta + pi / 2, b, 0.1 * a, 1.1 * a, a + b, a, 1.2 * a, d}};
}

std::vector<Family> earth(double x, double theta)
{
    std::vector<Family> families;
    for (double y : {0.0, 0.375, 0.75})
        families.push_back(scaled(theta, 0, y, 1, 1, 1, 1, patternData::dashed, x));
    for (double originX : {0.125, 0.5, 0.875})
        families.push_back(scaled(theta + pi / 2, originX, 0.875, 1, 1, 1, 1, patternData::dashed, x));
    return families;
}

std::vector<Family> grass(double x, double theta)
{
    const auto d = patternData::dashed;
    return {scaled(theta + pi / 2, 0, 0, 0.707106781, 0.707106781, 0.1875, 1.226713563, d, x),
            scaled(theta + pi / 4, 0, 0, 0, 1, 0.1875, 0.8125, d, x),
            scaled(theta + 3 * pi / 4, 0, 0, 0, 1, 0.1875, 0.8125, d, x)};
}

std::vector<Family> parquet(double x, double theta)
{
    std::vector<Family> families;
    for (int i = 0; i < 7; ++i)
        families.push_back(scaled(theta + pi / 2, i / 6.0, 0, 1, 1, 1, 1, patternData::dashed, x));
    for (int i = 0; i < 7; ++i)
        families.push_back(scaled(theta, 0, 1 + i / 6.0, 1, 1, 1, 1, patternData::dashed, x));
    return families;
}

// Herringbone lies the same way every quarter turn: the angle is brought into 0 to 89 degrees.
int herringboneDegrees(int angle)
{
    if (angle == 90 || angle == 180 || angle == 270 || angle == 360)
        return 0;
    if (angle >= 0 && angle <= 89)
        return angle;
    if (angle > 0)
        return ((angle - 91) % 90) + 1;
    return 89 - ((-angle - 1) % 90);
}

std::vector<Family> herringbone(double x, int angleDegrees)
{
    const double theta = generatorAngle(herringboneDegrees(angleDegrees));
    return {scaled(theta, 0, 0, 0.5, 0.5, 1.5, 0.5, patternData::dashed, x),
            scaled(theta + pi / 2, 0.5, 0, 0.5, 0.5, 1.5, 0.5, patternData::dashed, x)};
}

std::vector<Family> octostone(double x, double theta)
{
    const double r = sqrt2;
    const auto d = patternData::dashed;
    return {scaled(theta, 0, 0, r / 2 + 1, r / 2 + 1, 1, r + 1, d, x),
            scaled(theta + 3 * pi / 4, 0, 0, 0, r + 1, 1, r, d, x),
            scaled(theta + pi / 2, -r / 2, r / 2, r / 2 + 1, r / 2 + 1, 1, r + 1, d, x),
            scaled(theta + pi / 4, 1, 0, 0, r + 1, 1, r, d, x),
            scaled(theta, 0, r + 1, r / 2 + 1, r / 2 + 1, 1, r + 1, d, x),
            scaled(theta + pi / 2, r / 2 + 1, r / 2, r / 2 + 1, r / 2 + 1, 1, r + 1, d, x)};
}

std::vector<Family> hexagons(double x, double theta)
{
    const double turns[] = {pi / 3, 0, 2 * pi / 3, 0, pi / 3, 2 * pi / 3};
    const double originsX[] = {0, 0.5, 0.5, -1, 0, 0.5};
    const double originsY[] = {0, sqrt3 / 2, sqrt3 / 2, sqrt3, sqrt3, 1.5 * sqrt3};
    std::vector<Family> families;
    for (int i = 0; i < 6; ++i)
        families.push_back(scaled(theta + turns[i], originsX[i], originsY[i], 0, sqrt3, 1, 2, patternData::dashed, x));
    return families;
}

Family dotted(double angle, double originX, double originY, double shift, double spacing, double dash, double gap,
              double fraction, double x)
{
    Family family = scaled(angle, originX, originY, shift, spacing, dash, gap, patternData::dotted, x);
    family.dotFraction = fraction;
    return family;
}

std::vector<Family> sand(double x, double theta)
{
    return {dotted(theta + radians(80), 1.23, 0, 1.123, 1.567, 3.22, 1.625, 0.47204968944099385, x),
            dotted(theta + radians(50), 1.23, 0, 2.123, 2.567, 2.19, 0.525, 0.3744292237442922, x),
            dotted(theta + radians(10), 0, 0, 2.6234, 1.678, 2.3, 2.35, 0.2173913043478261, x),
            dotted(theta, 0, 0, 1.6234, 2.678, 1.43, 1.35, 0.17482517482517484, x)};
}

std::vector<Family> concrete(double x)
{
    const auto d = patternData::dashed;
    return {scaled(radians(50), 0, 0, -4.12975034, 5.89789472, 0.75, 8.25, d, x),
            scaled(radians(355), 0, 0, 2.03781207, 7.3723684, 0.6, 6.6, d, x),
            scaled(radians(100.4514), 0.5977168, -0.0522934, 5.7305871, 6.9397673, 0.6374019, 7.01142112, d, x),
            scaled(radians(46.1842), 0, 2, -6.19462551, 8.84684208, 1.125, 12.375, d, x),
            scaled(radians(96.6356), 0.88936745, 1.86206693, 8.59588071, 10.40965104, 0.95610288, 10.51713, d, x),
            scaled(radians(351.1842), 0, 2, -7.74328189, 11.0585526, 0.9, 9.9, d, x),
            scaled(radians(21), 1, 1.5, -4.12975034, 5.89789472, 0.75, 8.25, d, x),
            scaled(radians(326), 1, 1.5, 2.03781207, 7.3723684, 0.6, 6.6, d, x),
            scaled(radians(71.4514), 1.49742233, 1.16448394, -5.7305871, 6.9397673, 0.6374019, 7.01142112, d, x),
            dotted(radians(37.5), 0, 0, 2.123, 2.567, 13.22, 6.625, 0.49319213313161875, x),
            dotted(radians(7.5), 0, 0, 3.123, 3.567, 10.19, 2.525, 0.3748773307163886, x),
            dotted(radians(-32.5), -2.23, 0, 4.6234, 2.678, 10.3, 10.35, 0.24271844660194172, x),
            dotted(radians(-42.5), -3.23, 0, 3.6234, 4.678, 8.43, 7.35, 0.3855278766310795, x)};
}

// Shingles: four courses of twelve families; each course is shifted a quarter of the shingle run to the
// left and 1.15 b up.
std::vector<Family> shingles(double a, double b, double theta)
{
    struct Row { bool across; double xInU; double yInB; double dash; double gap; bool dashInU; };
    const Row rows[] = {
        {true, 14, 0.1, 1.0, 3.6, false}, {true, 20, 0.1, 1.1, 3.5, false}, {true, 30, 0.1, 1.0, 3.6, false},
        {true, 38, 0.1, 0.9, 3.7, false}, {true, 50, 0.0, 1.1, 3.5, false}, {true, 55, 0.0, 1.1, 3.5, false},
        {false, 0, 0.1, 14, 41, true},    {false, 14, 0.2, 6, 49, true},     {false, 20, 0.1, 10, 45, true},
        {false, 30, 0.2, 8, 47, true},    {false, 38, 0.1, 12, 43, true},    {false, 50, 0.0, 5, 50, true}};
    const double m = 6 * a;
    std::vector<Family> families;
    for (int group = 0; group < 4; ++group) {
        const double offsetX = -group * m / 4;
        const double offsetY = group * 1.15 * b;
        for (const Row& row : rows) {
            const double unit = row.dashInU ? m / 55 : b;
            families.push_back(Family{row.across ? theta + pi / 2 : theta, row.xInU / 55 * m + offsetX,
                                      row.yInB * b + offsetY, 0, row.across ? m : 4.6 * b, row.dash * unit,
                                      row.gap * unit, patternData::dashed});
        }
    }
    return families;
}

// The line angle of the hatch kinds 3, 4, 5 and 7: turned by the kind's offset, and brought back by half a
// turn when that passes 180 degrees.
int turnedHatchAngle(int angle, int offset) { return angle + offset > 180 ? angle + offset - 180 : angle + offset; }

bool isTiny(double size) { return !(size > tiny); }

} // namespace pattern_defaults_detail

void pattern::setupDefaultPattern(short kind, double a, double b, int angleDegrees)
{
    namespace d = pattern_defaults_detail;
    const double theta = d::generatorAngle(angleDegrees);
    auto hatch = [&](int offset) { return d::generatorAngle(d::turnedHatchAngle(angleDegrees, offset)); };
    switch (kind) {
    case 2: d::writeFamilies(mData, d::lines(a, theta), theta); break;
    case 3: d::writeFamilies(mData, d::lines(a, hatch(90)), hatch(90)); break;
    case 4: d::writeFamilies(mData, d::lines(a, hatch(135)), hatch(135)); break;
    case 5: d::writeFamilies(mData, d::lines(a, hatch(45)), hatch(45)); break;
    case 6: d::writeFamilies(mData, d::grid(a, b, theta), theta); break;
    case 7: d::writeFamilies(mData, d::grid(a, b, hatch(45)), hatch(45)); break;
    case 8: d::writeFamilies(mData, d::concrete(a), 0); break;
    case 9: d::writeFamilies(mData, d::sand(a, theta), theta); break;
    case 10: d::writeFamilies(mData, d::earth(2 * a, theta), theta); break;
    case 11: d::writeFamilies(mData, d::grass(4 * a, theta), theta); break;
    case 12: d::writeFamilies(mData, d::parquet(4 * a, theta), theta); break;
    case 13: d::writeFamilies(mData, d::stars(a, theta), theta); break;
    case 14: d::writeFamilies(mData, d::us(a, b, theta), theta); break;
    case 15: d::writeFamilies(mData, d::brick(2 * a, b, theta), theta); break;
    case 16: d::writeFamilies(mData, d::shingles(2 * a, 2 * b, theta), theta); break;
    case 17: {
        const double turn = d::generatorAngle(d::herringboneDegrees(angleDegrees));
        d::writeFamilies(mData, d::herringbone(2 * a, angleDegrees), turn);
        break;
    }
    case 18: d::writeFamilies(mData, d::octostone(a, theta), theta); break;
    case 19: d::writeFamilies(mData, d::hexagons(a, theta), theta); break;
    default:
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, d::unknownKindLine, d::unknownKindError);
        break;
    }
    if (kind > 7)
        mAxisSnap = false;
}

std::int16_t pattern::setupDefaultPattern(const MaterialPatternSizes& material, double scale, short angleDegrees)
{
    namespace d = pattern_defaults_detail;
    const double s = scale * sm_frac;
    const double p = material.sizeP;
    const double r = material.lengthR;
    const double j = material.jointJ;
    const double theta = d::generatorAngle(angleDegrees);
    auto fill = [&](std::vector<d::Family> families, double turn) {
        d::writeFamilies(mData, std::move(families), turn);
        return std::int16_t{1};
    };
    auto fillOne = [&](double size, auto generator) {
        return d::isTiny(size) ? std::int16_t{0} : fill(generator(size, theta), theta);
    };
    switch (material.type) {
    case MaterialPatternSizes::brick:
    case MaterialPatternSizes::shingles: {
        const double length = (material.type == MaterialPatternSizes::brick ? j + r : r) * s;
        const double course = (p + j) * s;
        return d::isTiny(length) || d::isTiny(course) ? 0 : fill(d::brick(length, course, theta), theta);
    }
    case MaterialPatternSizes::strip:
        if (material.groupingN == 0)
            return 0;
        return fillOne((p + j) * s / material.groupingN, d::lines);
    case MaterialPatternSizes::tile: {
        const double length = (j + r) * s;
        const double course = (p + j) * s;
        return d::isTiny(length) && d::isTiny(course) ? 0 : fill(d::grid(length, course, theta), theta);
    }
    case MaterialPatternSizes::shakes: {
        const double length = r * s;
        const double course = (p + j) * s;
        if (d::isTiny(length) || d::isTiny(course))
            return 0;
        mAxisSnap = false;
        return fill(d::shingles(length, course, theta), theta);
    }
    case MaterialPatternSizes::herringbone: {
        const double length = (j + r) * s;
        if (d::isTiny(length) || d::isTiny((p + j) * s))
            return 0;
        return fill(d::herringbone(length, angleDegrees), d::generatorAngle(d::herringboneDegrees(angleDegrees)));
    }
    case MaterialPatternSizes::octagon:
        if (d::isTiny((j / (d::sqrt2 + 1) + p) * s))
            return 0;
        mAxisSnap = false;
        return fillOne((j / (d::sqrt2 + 1) + p) * s, d::octostone);
    case MaterialPatternSizes::hexagon:
        if (d::isTiny((j * 0.5 / 0.866025403 + p) * s))
            return 0;
        mAxisSnap = false;
        return fillOne((j * 0.5 / 0.866025403 + p) * s, d::hexagons);
    case MaterialPatternSizes::parquet: return fillOne(p * s, d::parquet);
    case MaterialPatternSizes::textured: return fillOne((p + j) * s, d::sand);
    case MaterialPatternSizes::earth: return fillOne(p * s, d::earth);
    case MaterialPatternSizes::stars: return fillOne(p * s, d::stars);
    default: return 0;
    }
}
