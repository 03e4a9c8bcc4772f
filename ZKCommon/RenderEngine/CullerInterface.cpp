#include "ZKCommon/RenderEngine/CullerInterface.h"

#include <boost/shared_ptr.hpp>

namespace render_engine {

void CullerInterface::then_apply(boost::weak_ptr<CullerInterface const> c) const
{
    if (const boost::shared_ptr<CullerInterface const> following = next.lock())
        following->then_apply(c);
    else
        next = c;
}

bool CullerInterface::is_culled(SpatialInterface const& s) const
{
    if (is_culled_impl(s))
        return true;
    const boost::shared_ptr<CullerInterface const> following = next.lock();
    return following && following->is_culled(s);
}

void CullerInterface::set_render_state() const
{
    set_render_state_impl();
    if (const boost::shared_ptr<CullerInterface const> following = next.lock())
        following->set_render_state();
}

void CullerInterface::restore_render_state() const
{
    if (const boost::shared_ptr<CullerInterface const> following = next.lock())
        following->restore_render_state();
    restore_render_state_impl();
}

} // namespace render_engine
