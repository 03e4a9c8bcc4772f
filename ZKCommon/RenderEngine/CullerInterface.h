#pragma once
// render_engine::CullerInterface: the base of the objects that decide which scene objects a rendering or
// picking pass leaves out.
//
// Cullers chain: a culler may name a following culler, which it does not own (a weak reference, so that a
// culler that is destroyed ends the chain there). The chain culls an object when any member does, asking
// them in chain order; it sets up the members' rendering state in chain order and restores it in reverse.

#include <boost/weak_ptr.hpp>

namespace render_engine {

class SpatialInterface;

class CullerInterface
{
public:
    CullerInterface() = default;
    virtual ~CullerInterface() = default;

    // Appends c at the end of the chain; a following culler that has expired is replaced by c.
    void then_apply(boost::weak_ptr<CullerInterface const> c) const;
    // Whether this culler or any culler after it leaves s out.
    bool is_culled(SpatialInterface const& s) const;
    // Sets up this culler's rendering state, then the following cullers'.
    void set_render_state() const;
    // Restores the following cullers' rendering state, then this culler's.
    void restore_render_state() const;

protected:
    // This culler's own test: true leaves s out.
    virtual bool is_culled_impl(SpatialInterface const& s) const = 0;

private:
    virtual void set_render_state_impl() const {}
    virtual void restore_render_state_impl() const {}

    mutable boost::weak_ptr<CullerInterface const> next;
};

} // namespace render_engine
