#pragma once
// Questions about the OpenGL context current on the calling thread.

// A context is current.
bool hasCurrentOpenGLContext();
// The current context draws into a double-buffered surface (false without a context).
bool isCurrentContextDoubleBuffered();
// Names the current context (null without one): objects made in one context are valid only in the contexts that
// share them.
const void* currentOpenGLContextId();
