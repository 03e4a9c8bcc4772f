#include "ZKCommon/Geometry/AngleX.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/AngleTurns.h"
#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKCommon/Numeric/Rounding.h"

namespace angle_x_detail {

constexpr const char* kSourcePath = "ZKCommon\\Geometry\\AngleX";
// The internal error of a code that names no entry of the table.
constexpr int kBadCodeLine = 113;
constexpr long kBadCodeId = 314003228;

constexpr double kPi = std::numbers::pi;
constexpr double kTenthsPerRadian = 1800.0 / kPi;

struct AngleEntry
{
    double tangent = 0.0;
    double cosine = 0.0;
    double sine = 0.0;
    int16_t tenths = 0;
};

// The standard entries 0 to 12, in tenths of a degree.
constexpr std::array<int16_t, angleX::firstPlanAngleEntry> kStandardTenths{0,    3150, 450, 3300, 3450, 150, 300,
                                                                           3225, 3375, 3525, 75,   225,  375};
// Entry 2 (45 degrees) is reached through entry 1; its tenths are marked so.
constexpr int kFortyFiveDegreeEntry = 2;
constexpr int16_t kUnreportedEntryTenths = -1;

constexpr int16_t kCodesBeforeSetup = 14;
constexpr int16_t kSevenAndAHalfDegreeCodes = 26;

std::array<AngleEntry, angleX::tableSize> table{};
int16_t numAngles = kCodesBeforeSetup;

AngleEntry entryAt(double angle, int16_t tenths)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return AngleEntry{sine / cosine, cosine, sine, tenths};
}

int entryIndexOf(int16_t code) { return (std::abs(static_cast<int>(code)) - 1) / 2; }
bool isQuarterTurned(int16_t code) { return code % 2 == 0; }

// The entry that the code names; a code beyond the table is reported and entry 0 used in its place.
AngleEntry const& entryOf(int16_t code)
{
    const int index = entryIndexOf(code);
    if (index < angleX::tableSize)
        return table[index];
    error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kBadCodeLine, kBadCodeId);
    return table[0];
}

// dy/dx of an odd code's direction, dx/dy of an even code's.
double slopeOf(int16_t code)
{
    const double tangent = entryOf(code).tangent;
    return isQuarterTurned(code) ? -tangent : tangent;
}

// The code of the given parity (first 1 or 2) whose slope is nearest to `slope`; 0 when no code is allowed.
int16_t nearestSlopeCode(int16_t firstCode, double slope)
{
    int16_t best = 0;
    double bestDistance = 10000.0;
    for (int code = firstCode; code <= numAngles; code += 2) {
        const double distance = std::fabs(slopeOf(static_cast<int16_t>(code)) - slope);
        if (distance < bestDistance) {
            best = static_cast<int16_t>(code);
            bestDistance = distance;
        }
    }
    return best;
}

bool differInSign(double a, double b) { return (a < 0.0) != (b < 0.0); }

// The 45-degree directions are answered through entry 1.
int16_t reportedThroughEntryOne(int16_t code)
{
    switch (code) {
    case 5: return 4;
    case -5: return -4;
    case 6: return -3;
    case -6: return 3;
    default: return code;
    }
}

// One direction that closeAngle compares with: a code and its unit direction.
struct Candidate
{
    int16_t code;
    double c;
    double s;
};

// The signed code of the candidate when v's direction (ux, uy) lies within `tolerance` of it or of its
// opposite; 0 otherwise. The differences found are handed out for the narrowing search.
int16_t matchCandidate(Candidate const& candidate, double ux, double uy, double tolerance, double& dx, double& dy)
{
    dx = std::fabs(std::fabs(ux) - std::fabs(candidate.c));
    if (!(dx < tolerance))
        return 0;
    // A nearly vertical direction decides its sense by uy alone.
    const bool sameSense = std::fabs(ux - candidate.c) <= tolerance &&
                           !(std::fabs(ux) < tolerance && std::fabs(uy - candidate.s) > tolerance);
    const double y = sameSense ? uy : -uy;
    dy = std::fabs(y - candidate.s);
    if (!(dy < tolerance))
        return 0;
    return sameSense ? candidate.code : static_cast<int16_t>(-candidate.code);
}

// Entries closeAngle examines: at least the 13 standard ones.
int closeAngleEntryCount()
{
    return std::min<int>(angleX::tableSize, std::max<int>(kSevenAndAHalfDegreeCodes, numAngles) / 2);
}

// Entries that the count of allowed codes selects.
int allowedEntryCount() { return std::clamp<int>(numAngles / 2, 0, angleX::tableSize); }

// A per-thread cache of one trigonometric function over [0, 2 pi], one slot per hundredth of a radian.
class TrigonometricCache
{
public:
    explicit TrigonometricCache(double (*function)(double)) : mFunction(function)
    {
        mSlots.fill(Slot{std::numeric_limits<double>::quiet_NaN(), 0.0});
    }

    double valueAt(double angle)
    {
        if (!(angle >= 0.0 && angle <= angle_turns::kTwoPi))
            return mFunction(angle);
        Slot& slot = mSlots[static_cast<std::size_t>(std::lround(angle * 100.0))];
        if (std::fabs(slot.angle - angle) < std::numeric_limits<double>::epsilon())
            return slot.value;
        slot = Slot{angle, mFunction(angle)};
        return slot.value;
    }

private:
    struct Slot
    {
        double angle;
        double value;
    };
    static constexpr std::size_t kSlotCount = 629;

    double (*mFunction)(double);
    std::array<Slot, kSlotCount> mSlots;
};

double librarySin(double angle) { return std::sin(angle); }
double libraryCos(double angle) { return std::cos(angle); }

thread_local TrigonometricCache sinCache(librarySin);
thread_local TrigonometricCache cosCache(libraryCos);

// One Newton step on the half angle x of sin x / x = chord / arc; 0 when the step cannot be taken.
double chordArcNewtonStep(double x, double ratio)
{
    constexpr double kTwelveDegrees = 0.20943951023931953;
    double s = std::sin(x);
    double d = x * std::cos(x) - s;
    if (std::fabs(d) < 0.0001) {
        x += kTwelveDegrees;
        s = std::sin(x);
        d = x * std::cos(x) - s;
        if (d < 0.0001)
            return 0.0;
    }
    return x - (s * x - x * x * ratio) / d;
}

// The turn from one direction to the other in degrees, in (-360, 360).
double rawTurnDeg(vector const& from, vector const& to)
{
    return (std::atan2(to.vGety(), to.vGetx()) - std::atan2(from.vGety(), from.vGetx())) * 180.0 / kPi;
}

bool isNearlyZeroDirection(vector const& v)
{
    return std::fabs(v.vGetx()) < 0.0001 && std::fabs(v.vGety()) < 0.0001;
}

} // namespace angle_x_detail

void angleX::setupAngleX()
{
    using namespace angle_x_detail;
    for (std::size_t i = 0; i < kStandardTenths.size(); ++i)
        table[i] = entryAt(kStandardTenths[i] / kTenthsPerRadian, kStandardTenths[i]);
    table[kFortyFiveDegreeEntry].tenths = kUnreportedEntryTenths;
    numAngles = kSevenAndAHalfDegreeCodes;
}

int16_t angleX::getNumAngles() { return angle_x_detail::numAngles; }

void angleX::setNumAngles(int16_t count) { angle_x_detail::numAngles = count; }

void angleX::addInAngle(int16_t index, double angle)
{
    using namespace angle_x_detail;
    if (index < 0 || index >= maxPlanAngles) {
        error::assertionFailed(kSourcePath, __LINE__, "index >= 0 && index < maxPlanAngles");
        return;
    }
    table[firstPlanAngleEntry + index] = entryAt(angle, sRoundoff(angle * kTenthsPerRadian));
    numAngles = static_cast<int16_t>(2 * index + 28);
}

bool angleX::validAngle(int16_t code) { return angle_x_detail::entryIndexOf(code) < tableSize; }

double angleX::unitX(int16_t code)
{
    using namespace angle_x_detail;
    if (code == 0)
        return 0.0;
    AngleEntry const& entry = entryOf(code);
    const double x = isQuarterTurned(code) ? -entry.sine : entry.cosine;
    return code < 0 ? -x : x;
}

double angleX::unitY(int16_t code)
{
    using namespace angle_x_detail;
    if (code == 0)
        return -1.0;
    AngleEntry const& entry = entryOf(code);
    const double y = isQuarterTurned(code) ? entry.cosine : entry.sine;
    return code < 0 ? -y : y;
}

double angleX::getAngleDeg(int16_t code)
{
    using namespace angle_x_detail;
    if (code == 0)
        return 90.0;
    double degrees = entryOf(code).tenths / 10.0;
    if (isQuarterTurned(code))
        degrees += 90.0;
    if (code < 0)
        degrees += 180.0;
    if (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

double angleX::getAngleRad(int16_t code) { return getAngleDeg(code) * angle_x_detail::kPi / 180.0; }

int16_t angleX::closeAngle(vector const& v, double tol)
{
    using namespace angle_x_detail;
    const double ux = v.vGetx();
    const double uy = v.vGety();
    double tolerance = tol;
    int16_t best = 0;
    const int entries = closeAngleEntryCount();
    for (int i = 0; i < entries; ++i) {
        if (i == kFortyFiveDegreeEntry)
            continue;
        AngleEntry const& entry = table[i];
        const Candidate candidates[] = {{static_cast<int16_t>(2 * i + 1), entry.cosine, entry.sine},
                                        {static_cast<int16_t>(2 * i + 2), -entry.sine, entry.cosine}};
        for (Candidate const& candidate : candidates) {
            double dx = 0.0;
            double dy = 0.0;
            const int16_t code = matchCandidate(candidate, ux, uy, tolerance, dx, dy);
            if (code == 0)
                continue;
            // A coarse tolerance keeps looking for a candidate closer in both components.
            if (tol <= 0.1)
                return code;
            best = code;
            tolerance = std::max(dx, dy);
        }
    }
    return best;
}

double angleX::closeAngleDeg(vector const& v, double tol)
{
    const int16_t code = closeAngle(v, tol);
    return code != 0 ? getAngleDeg(code) : v.angleDeg();
}

int16_t angleX::stdAngle(location const& from, location& to)
{
    using namespace angle_x_detail;
    const double dx = to.pGetx() - from.pGetx();
    const double dy = to.pGety() - from.pGety();
    int16_t code = 0;
    if (std::fabs(dx) > std::fabs(dy)) {
        code = nearestSlopeCode(1, dy / dx);
        to.setY(from.pGety() + dx * (code != 0 ? slopeOf(code) : 0.0));
        if (code != 0 && differInSign(unitX(code), dx))
            code = static_cast<int16_t>(-code);
    } else if (dy != 0.0) {
        code = nearestSlopeCode(2, dx / dy);
        to.setX(from.pGetx() + dy * (code != 0 ? slopeOf(code) : 0.0));
        if (code != 0 && differInSign(unitY(code), dy))
            code = static_cast<int16_t>(-code);
    }
    return reportedThroughEntryOne(code);
}

int16_t angleX::fontAngle(int16_t code, int16_t asIs)
{
    using namespace angle_x_detail;
    const int tenths = entryOf(code).tenths;
    if (!isQuarterTurned(code)) {
        if (asIs == 0 || code > 0)
            return static_cast<int16_t>(tenths);
        const int turned = tenths + 1800;
        return static_cast<int16_t>(turned > 3600 ? turned - 3600 : turned);
    }
    int across = tenths + 900;
    if (across > 3600)
        across -= 3600;
    const bool turnOver = asIs == 0 ? (across >= 901 && across <= 2699) : code < 0;
    return static_cast<int16_t>(turnOver ? across + 1800 : across);
}

int16_t angleX::fontAngle(vector const& v, int16_t asIs)
{
    const int16_t code = closeAngle(v, 0.0001);
    if (code != 0)
        return fontAngle(code, asIs);
    const double ux = v.vGetx();
    const double uy = v.vGety();
    if (std::fabs(ux) < 0.01 && std::fabs(uy) < 0.01)
        return 0;
    const double tenths = std::atan2(uy, ux) * angle_x_detail::kTenthsPerRadian;
    if (asIs != 0)
        return sRoundoff(tenths < 0.0 ? tenths + 3600.0 : tenths);
    const bool readsDownward = tenths > 900.01 || tenths < -899.99;
    return sRoundoff(readsDownward ? tenths + 1800.0 : tenths);
}

double angleX::reflectAxis(double angle, int16_t axis)
{
    using angle_x_detail::kPi;
    const double a = angle_turns::intoClosedTurn(angle, 0.0);
    switch (axis) {
    case 0: return 2.0 * kPi - a;
    case 1: return a < kPi ? kPi - a : 3.0 * kPi - a;
    default: return a;
    }
}

double angleX::diffAngleDeg(vector const& from, vector const& to)
{
    using namespace angle_x_detail;
    if (isNearlyZeroDirection(from) || isNearlyZeroDirection(to))
        return 0.0;
    const double turn = rawTurnDeg(from, to);
    if (turn > 180.0)
        return turn - 360.0;
    if (turn <= -180.0)
        return turn + 360.0;
    return turn;
}

double angleX::diffAngle360(vector const& from, vector const& to)
{
    using namespace angle_x_detail;
    if (isNearlyZeroDirection(from) || isNearlyZeroDirection(to))
        return 0.0;
    return normalizeDegrees(rawTurnDeg(from, to));
}

double angleX::angleRadFromChordLenArcLen(double arcLength, double chordLength)
{
    constexpr double kStartHalfAngle = 1.7453292519943295; // 100 degrees
    constexpr int kMaxSteps = 32;
    if (arcLength < 0.0001)
        return 0.0;
    const double ratio = chordLength / arcLength;
    double x = kStartHalfAngle;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double next = angle_x_detail::chordArcNewtonStep(x, ratio);
        const bool converged = std::fabs(next - x) < 0.00001;
        x = next;
        if (converged)
            break;
    }
    return 2.0 * x;
}

double angleX::angleRadFromRadiusChordLen(double radius, double chordLength)
{
    return 2.0 * std::asin(std::clamp(chordLength / (2.0 * radius), -1.0, 1.0));
}

double angleX::Sin(double angle) { return angle_x_detail::sinCache.valueAt(angle); }

double angleX::Cos(double angle) { return angle_x_detail::cosCache.valueAt(angle); }

void angleX::getAllowedRadians(std::vector<double>& out)
{
    using namespace angle_x_detail;
    const int entries = allowedEntryCount();
    for (int i = 0; i < entries; ++i) {
        if (i == kFortyFiveDegreeEntry)
            continue;
        const double base = std::fmod(std::asin(table[i].sine) + 2.0 * kPi, kPi / 2.0);
        for (int quarter = 0; quarter < 4; ++quarter)
            out.push_back(base + quarter * kPi / 2.0);
    }
}
