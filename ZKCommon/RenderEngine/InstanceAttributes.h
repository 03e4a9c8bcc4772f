#pragma once
// render_engine::InstanceAttributes: what a scene node knows about the object instance it shows; the
// rendering layer derives its own kinds.

namespace render_engine {

class InstanceAttributes
{
public:
    virtual ~InstanceAttributes() = default;
};

} // namespace render_engine
