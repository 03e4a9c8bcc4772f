#include "ZKCommon/OpenGL/OglState.h"

#include <GL/gl.h>

namespace OglState {

void enable(unsigned int capability)
{
    glEnable(capability);
}

void disable(unsigned int capability)
{
    glDisable(capability);
}

void pushMatrix()
{
    glPushMatrix();
}

void popMatrix()
{
    glPopMatrix();
}

bool getState(unsigned int capability)
{
    return false; // nothing records capability states
}

} // namespace OglState
