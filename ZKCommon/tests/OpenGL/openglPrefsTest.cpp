#include "ZKCommon/OpenGL/openglPrefs.h"
#include "ZKCommon/OpenGL/openglState.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace opengl_prefs_test {

std::vector<unsigned char> writtenBlock(openglPrefs prefs)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    prefs.write(stream);
    return bytes;
}

openglPrefs readBlock(std::vector<unsigned char> bytes)
{
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    openglPrefs prefs;
    prefs.read(stream);
    return prefs;
}

// Registers the two render preferences with the given values for the length of a test.
class RegisteredRenderPrefs
{
public:
    RegisteredRenderPrefs(const openglPrefs& preview, const openglPrefs& final)
    {
        PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
        prefs.insert(std::make_shared<SinglePref>(prefRenderPreview, "Render Preview", preview));
        prefs.insert(std::make_shared<SinglePref>(prefRenderFinal, "Render Final", final));
    }
};

} // namespace opengl_prefs_test

TEST(openglPrefs, RenderQualityRoundTripsAndSetsTessellation)
{
    struct Case {
        openglPrefs::RenderQuality quality;
        float tessellation;
        bool textures;
        bool transparency;
    };
    for (const Case& c : {Case{openglPrefs::veryFast, 90.0f, false, false}, Case{openglPrefs::fast, 90.0f, true, false},
                          Case{openglPrefs::highestQuality, 60.0f, true, true}}) {
        for (bool final : {false, true}) {
            openglPrefs prefs(final);
            prefs.setRenderQuality(c.quality);
            EXPECT_EQ(prefs.getRenderQuality(), c.quality);
            EXPECT_EQ(prefs.tessellationLength, c.tessellation);
            EXPECT_EQ(prefs.textures, c.textures);
            EXPECT_EQ(prefs.surfaceApproximation, c.textures);
            EXPECT_EQ(prefs.transparency, c.transparency);
            EXPECT_EQ(prefs.smoothFaces, c.transparency);
            EXPECT_EQ(prefs.renderOptionC, c.transparency);
            EXPECT_EQ(prefs.renderOptionD, c.transparency);
            EXPECT_EQ(prefs.antialiasPasses, final ? 8 : 0) << "quality leaves the other fields alone";
        }
    }
}

TEST(openglPrefs, StoredBlockIsNineteenBytesInFieldOrder)
{
    openglPrefs prefs(true);
    prefs.shadows = true;
    prefs.renderOptionA = true;
    prefs.renderOptionD = true;
    prefs.tessellationLength = 36.5f;
    prefs.antialiasPasses = 0x01020304;
    prefs.anisotropicFiltering = false;
    const std::vector<uint8_t> expected = testsupport::ByteBuilder()
                                              .u8(1).u8(1).u8(1).u8(1).u8(1).u8(1)
                                              .f32(36.5f)
                                              .u8(1).u8(1).u8(1)
                                              .i32(0x01020304)
                                              .u8(1).u8(0)
                                              .bytes();
    const std::vector<unsigned char> written = opengl_prefs_test::writtenBlock(prefs);
    EXPECT_EQ(written.size(), openglPrefs::storedSize);
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), expected);
    EXPECT_EQ(opengl_prefs_test::readBlock(written), prefs);
}

TEST(openglPrefs, DefaultsOfPreviewAndFinalDifferInTessellationAndPasses)
{
    const std::vector<uint8_t> preview =
        testsupport::ByteBuilder().u8(1).u8(1).u8(1).u8(0).u8(0).u8(1).f32(60.0f).u8(1).u8(1).u8(0).i32(0).u8(1).u8(1).bytes();
    const std::vector<uint8_t> final =
        testsupport::ByteBuilder().u8(1).u8(1).u8(1).u8(0).u8(0).u8(1).f32(24.0f).u8(1).u8(1).u8(0).i32(8).u8(1).u8(1).bytes();
    const auto asBytes = [](const std::vector<unsigned char>& v) { return std::vector<uint8_t>(v.begin(), v.end()); };
    EXPECT_EQ(asBytes(opengl_prefs_test::writtenBlock(openglPrefs(false))), preview);
    EXPECT_EQ(asBytes(opengl_prefs_test::writtenBlock(openglPrefs(true))), final);
    EXPECT_EQ(openglPrefs(), openglPrefs(false));
}

TEST(openglPrefs, AnyNonZeroStoredByteReadsAsSet)
{
    const std::vector<uint8_t> block =
        testsupport::ByteBuilder().u8(2).u8(0).u8(255).u8(0).u8(0).u8(0).f32(12.0f).u8(0).u8(7).u8(0).i32(-3).u8(0).u8(9).bytes();
    const openglPrefs prefs = opengl_prefs_test::readBlock(std::vector<unsigned char>(block.begin(), block.end()));
    EXPECT_TRUE(prefs.textures);
    EXPECT_FALSE(prefs.surfaceApproximation);
    EXPECT_TRUE(prefs.transparency);
    EXPECT_EQ(prefs.tessellationLength, 12.0f);
    EXPECT_TRUE(prefs.renderOptionC);
    EXPECT_EQ(prefs.antialiasPasses, -3);
    EXPECT_TRUE(prefs.anisotropicFiltering);
}

TEST(openglState, NewStateHasItsInitialValues)
{
    const openglState state;
    EXPECT_TRUE(state.sunlight);
    EXPECT_TRUE(state.doubleBuffered);
    EXPECT_FALSE(state.surfaceApproximation);
    EXPECT_EQ(state.antialiasPasses, 8);
    EXPECT_EQ(state.tessellationLength, 60.0f);
    EXPECT_EQ(state.fogStart, 120.0f);
    EXPECT_EQ(state.fogEnd, 2400.0f);
    EXPECT_FALSE(state.fullWindowOverlay) << "the desktop composes windows";
    EXPECT_FALSE(state.xorPen) << "off while the preference is not registered";
    EXPECT_TRUE(state.preview);
}

TEST(openglState, XorPenFollowsItsPreference)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefRenderXorPen, "Render XOR Pen", 1L));
    EXPECT_TRUE(openglState().xorPen);
}

TEST(openglState, FinalStateKeepsThePreviewsOptionsAAndC)
{
    openglPrefs preview(false);
    preview.renderOptionA = true;
    preview.renderOptionC = false;
    preview.shadows = true;
    openglPrefs final(true);
    final.renderOptionA = false;
    final.renderOptionC = true;
    final.textures = false;
    opengl_prefs_test::RegisteredRenderPrefs registered(preview, final);

    openglState state;
    state.setPreviewState();
    EXPECT_TRUE(state.renderOptionA);
    EXPECT_FALSE(state.renderOptionC);
    EXPECT_TRUE(state.shadows);
    EXPECT_EQ(state.antialiasPasses, 0);
    EXPECT_EQ(state.tessellationLength, 60.0f);
    EXPECT_TRUE(state.preview);

    state.setFinalState();
    EXPECT_TRUE(state.renderOptionA);
    EXPECT_FALSE(state.renderOptionC);
    EXPECT_FALSE(state.shadows);
    EXPECT_FALSE(state.textures);
    EXPECT_EQ(state.antialiasPasses, 8);
    EXPECT_EQ(state.tessellationLength, 24.0f);
    EXPECT_FALSE(state.preview);
}
