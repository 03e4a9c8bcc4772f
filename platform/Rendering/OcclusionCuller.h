#pragma once
// OcclusionCuller: culls the elements whose world box would not change a single pixel of the current depth
// buffer: the box is drawn invisibly (no colour, no depth writes) inside an occlusion query (GL_SAMPLES_PASSED)
// and the element is culled when no sample passes. The current model-view and projection matrices must be the
// view's. Needs a current context; without occlusion queries (before OpenGL 1.5) nothing is culled.

#include "ZKCommon/RenderEngine/CullerInterface.h"

namespace render_engine {

class OcclusionCuller : public CullerInterface
{
public:
    OcclusionCuller() = default;
    ~OcclusionCuller() override;

protected:
    bool is_culled_impl(SpatialInterface const& element) const override;

private:
    // Saves the state it changes, switches colour and depth writes off and makes the query object.
    void set_render_state_impl() const override;
    // Deletes the query object and restores the saved state.
    void restore_render_state_impl() const override;

    mutable unsigned query = 0;
};

} // namespace render_engine
