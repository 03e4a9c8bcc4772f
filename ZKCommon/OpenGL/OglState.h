#pragma once
// Switching OpenGL capabilities and the matrix stack.

namespace OglState {

void enable(unsigned int capability);
void disable(unsigned int capability);
void pushMatrix();
void popMatrix();
// The recorded state of a capability: false, as nothing records one (enable and disable do not).
bool getState(unsigned int capability);

} // namespace OglState
