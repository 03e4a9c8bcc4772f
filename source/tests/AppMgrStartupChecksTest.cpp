// The product texts and the OpenGL driver check of the start-up.
#include "source/AppMgr.h"
#include "source/tests/support/AppTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductTexts, NameTitleVersionAndBuild)
{
    EXPECT_EQ(applicationManager::getProductName(false), "Domiq");
    EXPECT_EQ(applicationManager::getProductName(true), "Domiq 10");
    SKIP_WITHOUT_DISPLAY();
    app_test_support::ProgramApplication program;
    EXPECT_EQ(program.get().getTitleText(), "Domiq 10");
    EXPECT_EQ(applicationManager::getVersionText(), "10.4.0.45");
    EXPECT_EQ(applicationManager::getBuildText(), "Build: 10.4.0.45");
}

TEST(OpenGLDriverCheck, WarnsAboutTheSoftwareDriverOrAnOldOne)
{
    struct Case {
        const char* vendor;
        const char* version;
        std::vector<long> messages;
    };
    const std::vector<Case> cases{
        {"Microsoft Corporation", "1.1.0", {272032207}},
        {"Mesa", "1.5", {272032208}},
        {"", "1.5", {272032208}},
        {"", "4.5 (Core Profile) Mesa 22.3.6", {}},
        {"NVIDIA Corporation", "2.0", {}},
    };
    for (const Case& c : cases) {
        model_test_support::ShownMessages shown;
        applicationManager::checkOpenGLDrivers(c.vendor, c.version);
        EXPECT_EQ(shown.ids(), c.messages) << c.vendor << " " << c.version;
    }
}

} // namespace
