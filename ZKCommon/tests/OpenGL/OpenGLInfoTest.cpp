#include "ZKCommon/OpenGL/OpenGLInfo.h"
#include "ZKCommon/OpenGL/OpenGLVersion.h"

#include "tests/support/OpenGLTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(OpenGLInfo, CandidateRanksFollowTheTable)
{
    struct Case {
        int accumulation, depth, samples, rank;
    };
    const int unusable = OpenGLInfo::unusableRank;
    for (const Case& c : {Case{32, 32, 8, 1}, Case{32, 32, 4, 2}, Case{32, 32, 2, 3}, Case{32, 32, 16, 4},
                          Case{32, 32, 3, 4}, Case{32, 32, 1, unusable}, Case{32, 24, 8, 5}, Case{32, 24, 4, 6},
                          Case{32, 40, 2, 7}, Case{32, 24, 16, 8}, Case{64, 24, 2, 9}, Case{64, 32, 16, 9},
                          Case{64, 24, 1, unusable}, Case{0, 24, 4, 10}, Case{0, 24, 1, unusable},
                          Case{16, 24, 4, unusable}, Case{32, 16, 8, unusable}, Case{0, 16, 4, unusable}})
        EXPECT_EQ(OpenGLInfo::rank_candidate(c.accumulation, c.depth, c.samples), c.rank)
            << c.accumulation << ", " << c.depth << ", " << c.samples;
}

TEST(OpenGLInfo, BestCandidateIsTheLowestRankFirstOfEquals)
{
    using C = OpenGLInfo::Candidate;
    EXPECT_EQ(OpenGLInfo::choose_best_candidate({C{11, 32, 24, 4}, C{12, 32, 32, 2}}), 12);
    EXPECT_EQ(OpenGLInfo::choose_best_candidate({C{11, 0, 24, 4}, C{12, 32, 24, 4}}), 12);
    EXPECT_EQ(OpenGLInfo::choose_best_candidate({C{11, 16, 24, 4}, C{12, 0, 24, 4}}), 12);
    EXPECT_EQ(OpenGLInfo::choose_best_candidate({C{11, 16, 24, 4}}), 0);
    EXPECT_EQ(OpenGLInfo::choose_best_candidate({C{11, 0, 24, 4}, C{12, 0, 24, 8}}), 11);
    EXPECT_EQ(OpenGLInfo::choose_best_candidate({}), 0);
}

TEST(OpenGLInfo, SoftwareRenderersAreNotAccelerated)
{
    EXPECT_EQ(OpenGLInfo::acceleration_of_renderer("llvmpipe (LLVM 15.0.6, 256 bits)"), 0);
    EXPECT_EQ(OpenGLInfo::acceleration_of_renderer("softpipe"), 0);
    EXPECT_EQ(OpenGLInfo::acceleration_of_renderer("Mesa Intel(R) UHD Graphics 620"), 1);
}

TEST(OpenGLVersion, VersionStringsParseMajorAndMinor)
{
    struct Case {
        const char* text;
        int major, minor;
    };
    for (const Case& c : {Case{"1.1.0", 1, 1}, Case{"2.1.2 NVIDIA 390.1", 2, 1}, Case{"4.5 (Compatibility Profile) Mesa", 4, 5},
                          Case{"OpenGL ES 3.2", 0, 0}, Case{"", 0, 0}, Case{nullptr, 0, 0}, Case{"3", 3, 0}}) {
        const OpenGLVersionCore version = OpenGLVersionCore::parse(c.text);
        EXPECT_EQ(version.major, c.major) << (c.text ? c.text : "null");
        EXPECT_EQ(version.minor, c.minor) << (c.text ? c.text : "null");
    }
    EXPECT_EQ(OpenGLVersion(2, 1).to_string(), "2.1");
    EXPECT_LT(OpenGLVersion(1, 5), OpenGLVersion(2, 0));
    EXPECT_LT(OpenGLVersion(2, 0), OpenGLVersion(2, 1));
}

TEST(OpenGLVersion, ShadingLanguageVersionBelowTwoComesFromTheExtension)
{
    const char* withExtension = "GL_ARB_multitexture GL_ARB_shading_language_100 GL_EXT_bgra";
    EXPECT_EQ(OpenGLSLVersion::from_driver_strings(OpenGLVersion(1, 5), withExtension, nullptr), OpenGLSLVersion(1, 0));
    EXPECT_EQ(OpenGLSLVersion::from_driver_strings(OpenGLVersion(1, 5), "GL_ARB_multitexture", "1.20"),
              OpenGLSLVersion(0, 0));
    EXPECT_EQ(OpenGLSLVersion::from_driver_strings(OpenGLVersion(1, 5), nullptr, nullptr), OpenGLSLVersion(0, 0));
    EXPECT_EQ(OpenGLSLVersion::from_driver_strings(OpenGLVersion(2, 1), withExtension, "1.20 vendor"),
              OpenGLSLVersion(1, 20));
    EXPECT_EQ(OpenGLSLVersion::from_driver_strings(OpenGLVersion(3, 0), withExtension, nullptr), OpenGLSLVersion(0, 0));
}

TEST(OpenGLVersion, FirstAskingWithoutAContextFixesOnePointOne)
{
    OpenGLVersionCache cache;
    EXPECT_EQ(cache.get(), OpenGLVersion(1, 1));
    opengl_test_support::GLWindow window(true, 64, 64);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL window";
    EXPECT_EQ(cache.get(), OpenGLVersion(1, 1));
    OpenGLVersionCache fresh;
    EXPECT_GE(fresh.get(), OpenGLVersion(1, 2)) << "a current context gives the driver's version";
}

TEST(OpenGLInfo, ProbeWithoutADisplayLeavesTheErrorText)
{
    // A fresh process of its own: the probe runs once per process, and an earlier test may have made it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            const OpenGLInfo& info = OpenGLInfo::instance();
            const bool initial = info.vendor.empty() && info.maxLights == 8 && info.version == "1.0" &&
                                 info.doubleBufferedChoice == PixelFormatChoice{};
            std::exit(OpenGLInfo::get_error_id() == 2742 && OpenGLInfo::get_error_string() == "OpenGL Error" &&
                              initial && !info.will_use_multisample()
                          ? 0
                          : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(OpenGLInfo, ProbeOnADisplayReadsTheDriver)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "no X display";
    const OpenGLInfo& info = OpenGLInfo::instance();
    EXPECT_EQ(OpenGLInfo::get_error_id(), 2741u);
    EXPECT_EQ(OpenGLInfo::get_error_string(), "No errors");
    EXPECT_FALSE(info.vendor.empty());
    EXPECT_FALSE(info.renderer.empty());
    EXPECT_EQ(OpenGLVersionCore::parse(info.version.c_str()), info.glVersion);
    EXPECT_FALSE(info.gluVersion.empty());
    EXPECT_GE(info.maxLights, 8);
    EXPECT_NE(info.doubleBufferedChoice.format, 0);
    const int acceleration = OpenGLInfo::acceleration_of_renderer(info.renderer);
    EXPECT_EQ(info.doubleBufferedChoice.acceleration, acceleration);
    EXPECT_EQ(info.get_acceleration(OpenGLInfo::doubleBufferedFormat),
              acceleration == 0 ? "No hardware acceleration" : "Installed Client Driver");
    EXPECT_EQ(info.will_use_multisample(), info.multisampleChoice.format != 0);
}

TEST(OpenGLInfo, AccelerationNamesComeFromTheList)
{
    OpenGLInfo& info = OpenGLInfo::instance();
    const PixelFormatChoice saved = info.singleBufferedChoice;
    info.singleBufferedChoice.acceleration = PixelFormatChoice::genericAcceleration;
    EXPECT_EQ(info.get_acceleration(OpenGLInfo::singleBufferedFormat), " Mini-Client Driver");
    info.singleBufferedChoice = saved;
}
