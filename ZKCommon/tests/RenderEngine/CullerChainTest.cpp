#include <gtest/gtest.h>

#include <string>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ZKCommon/RenderEngine/CullerInterface.h"

namespace render_engine {
// Scene objects are opaque to the cullers; the test's own stands in for them.
class SpatialInterface
{
};
} // namespace render_engine

namespace culler_chain_test {

using render_engine::CullerInterface;
using render_engine::SpatialInterface;

// A culler that answers a fixed verdict and writes its name into a shared log when asked, set up or restored.
class RecordingCuller : public CullerInterface
{
public:
    RecordingCuller(std::string name, bool culls, std::string& log) : name(std::move(name)), culls(culls), log(log)
    {
    }

private:
    bool is_culled_impl(SpatialInterface const&) const override
    {
        log += "ask " + name + ";";
        return culls;
    }
    void set_render_state_impl() const override { log += "set " + name + ";"; }
    void restore_render_state_impl() const override { log += "restore " + name + ";"; }

    std::string name;
    bool culls;
    std::string& log;
};

struct CullerChainTest : ::testing::Test
{
    boost::shared_ptr<RecordingCuller> make(std::string const& name, bool culls)
    {
        return boost::make_shared<RecordingCuller>(name, culls, log);
    }

    std::string log;
    const SpatialInterface object{};
};

TEST_F(CullerChainTest, SingleCullerAnswersByItsOwnTest)
{
    EXPECT_FALSE(make("A", false)->is_culled(object));
    EXPECT_TRUE(make("B", true)->is_culled(object));
}

TEST_F(CullerChainTest, AnyMemberCullsAndTheFirstYesEndsTheWalk)
{
    auto a = make("A", false);
    auto b = make("B", true);
    auto c = make("C", true);
    a->then_apply(b);
    a->then_apply(c);
    EXPECT_TRUE(a->is_culled(object));
    EXPECT_EQ(log, "ask A;ask B;");
}

TEST_F(CullerChainTest, StateIsSetInChainOrderAndRestoredInReverse)
{
    auto a = make("A", false);
    auto b = make("B", false);
    auto c = make("C", false);
    a->then_apply(b);
    a->then_apply(c);
    a->set_render_state();
    a->restore_render_state();
    EXPECT_EQ(log, "set A;set B;set C;restore C;restore B;restore A;");
}

TEST_F(CullerChainTest, ExpiredFollowerIsReplacedAndEndsTheChain)
{
    auto a = make("A", false);
    auto c = make("C", true);
    {
        auto b = make("B", false);
        a->then_apply(b);
    }
    EXPECT_FALSE(a->is_culled(object));
    a->then_apply(c);
    log.clear();
    EXPECT_TRUE(a->is_culled(object));
    EXPECT_EQ(log, "ask A;ask C;");
}

} // namespace culler_chain_test
