#include "ZKCommon/Numeric/Rounding.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace rounding_test {

// Collects what reaches the debug sink while it lives.
class DebugCapture
{
public:
    DebugCapture()
        : mPrevious(setDebugSink([this](const std::string& text) { mText += text; }))
    {
    }
    ~DebugCapture() { setDebugSink(mPrevious); }
    std::string const& text() const { return mText; }

private:
    std::string mText;
    DebugSink mPrevious;
};

struct Case
{
    const char* name;
    std::function<double()> narrow; // the narrowed result, widened back for comparison
    double expected;
    const char* line; // the whole diagnostic line, or "" when none is written
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(Case const& c, std::ostream* out)
{
    *out << c.name;
}

double viaS(double x) { return sRoundoff(x); }
double viaT(double x) { return sTruncate(x); }
double viaUl(double x) { return ulRoundoff(x); }
double viaC(double x) { return cRoundoff(x); }
double viaL(double x) { return lRoundoff(x); }
double viaF(double x) { return fRoundoff(x); }

class RoundingTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(RoundingTest, ResultAndDiagnosticLine)
{
    const Case& c = GetParam();
    DebugCapture capture;
    EXPECT_EQ(c.narrow(), c.expected);
    EXPECT_EQ(capture.text(), c.line);
}

constexpr float kSmallestFloat = std::numeric_limits<float>::min();
constexpr float kLargestFloat = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(
    Table, RoundingTest,
    ::testing::Values(
        Case{"sHalfUp", [] { return viaS(2.5); }, 3, ""},
        Case{"sHalfDown", [] { return viaS(-2.5); }, -3, ""},
        Case{"sBelowHalf", [] { return viaS(2.4999); }, 2, ""},
        Case{"sAtLimit", [] { return viaS(32767.0); }, 32767, ""},
        Case{"sAboveLimit", [] { return viaS(32767.2); }, 32767, "sRoundoff value = 32767.2 > 32767\n"},
        Case{"sBelowLimit", [] { return viaS(-40000); }, -32768, "sRoundoff value = -40000 < -32768\n"},
        Case{"sAtLowerLimit", [] { return viaS(-32768.0); }, -32768, ""},
        Case{"sNaN", [] { return viaS(std::nan("")); }, 0, "sRoundoff value = nan is not a number, 0 used\n"},
        Case{"tTowardZero", [] { return viaT(-2.9); }, -2, ""},
        Case{"tPositive", [] { return viaT(2.9); }, 2, ""},
        Case{"tAboveLimit", [] { return viaT(40000.0); }, 32767, "sTruncate value = 40000 > 32767\n"},
        Case{"ulNegativeFraction", [] { return viaUl(-0.3); }, 0, "ulRoundoff value = -0.3 < 0\n"},
        Case{"ulNegativeZero", [] { return viaUl(-0.0); }, 0, ""},
        Case{"ulHalf", [] { return viaUl(4294967294.5); }, 4294967295.0, ""},
        Case{"ulAboveLimit", [] { return viaUl(5e9); }, 4294967295.0, "ulRoundoff value = 5e+09 > 4294967295\n"},
        Case{"cHalfUp", [] { return viaC(254.5); }, 255, ""},
        Case{"cAboveLimit", [] { return viaC(255.4); }, 255, "cRoundoff value = 255.4 > 255\n"},
        Case{"cNegative", [] { return viaC(-1.0); }, 0, "cRoundoff value = -1 < 0\n"},
        Case{"lHalfDown", [] { return viaL(-7.5); }, -8, ""},
        Case{"lBelowLimit", [] { return viaL(-3e9); }, -2147483648.0, "lRoundoff value = -3e+09 < -2147483648\n"},
        Case{"lAtUpperLimit", [] { return viaL(2147483647.0); }, 2147483647.0, ""},
        Case{"lInfinity", [] { return viaL(INFINITY); }, 2147483647.0, "lRoundoff value = inf > 2147483647\n"},
        Case{"fZero", [] { return viaF(0.0); }, 0, ""},
        Case{"fTinyPositive", [] { return viaF(1e-300); }, kSmallestFloat, "fRoundoff value = 1e-300 < 1.17549e-38\n"},
        Case{"fTinyNegative", [] { return viaF(-1e-300); }, -kSmallestFloat,
             "fRoundoff value = -1e-300 < 1.17549e-38\n"},
        Case{"fHugeNegative", [] { return viaF(-1e300); }, -kLargestFloat, "fRoundoff value = -1e+300 > 3.40282e+38\n"},
        Case{"fNearest", [] { return viaF(0.1); }, static_cast<double>(0.1f), ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(RoundingNaN, FloatNarrowingPassesNotANumberOnSilently)
{
    DebugCapture capture;
    EXPECT_TRUE(std::isnan(fRoundoff(std::nan(""))));
    EXPECT_EQ(capture.text(), "");
}

} // namespace rounding_test
