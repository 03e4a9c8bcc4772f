#pragma once
// The OpenGL extension entry points of the rendering layer come from GLEW, loaded once a context is current.
// User-interface thread only.

namespace render_engine {

// Loads GLEW unless an earlier call did (the current context must be a compatibility context); true when loaded.
bool ensure_glew_loaded();
// Whether vertex buffer objects and occlusion queries (OpenGL 1.5) can be used with the current context.
bool opengl15_available();

} // namespace render_engine
