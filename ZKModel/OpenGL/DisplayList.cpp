// Deleting the OpenGL list of a display-list handle directly, for callers that hold the view's context.

#include <GL/gl.h>

#include "ZKCommon/OpenGL/OpenGLCurrentContext.h"
#include "ZKModel/OtherObjects/FaceObjectDisplayList.h"

void DisplayList::DeleteList()
{
    if (mListName != 0 && hasCurrentOpenGLContext())
        glDeleteLists(mListName, 1);
    mValid = false;
}
