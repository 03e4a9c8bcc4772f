#include "ZKModel/Polyline/DoublyConnectedEdgeListAssert.h"

#include "ZKCommon/Error/MessagingSystem.h"

bool gbDCELThrowOnAssert = true;

std::string composeDCELAssertMessage(const std::string& text)
{
    std::string message = "Failed assertion in polyLine Boolean operation functionality\n\n";
    if (!text.empty())
        message += "Description: " + text + "\n";
    message += "\nPress 'Abort' to abort the operation. You will be prompted to save debugging information.\n"
               "Press 'Retry' to break into the debugger.\n"
               "Press 'Ignore' to continue as usual.";
    return message;
}

void failDCELAssert(std::string_view text)
{
    if (gbDCELThrowOnAssert)
        throw DCELException(std::string(text));
    error::MessagingSystem::control().notifyAssert(__FILE__, __LINE__, 0, composeDCELAssertMessage(std::string(text)));
}
