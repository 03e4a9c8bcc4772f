#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"

namespace application_manager_detail {
ApplicationManagerDLLInterface* installedApplication = nullptr;
} // namespace application_manager_detail

ApplicationManagerDLLInterface* getApplicationManager()
{
    return application_manager_detail::installedApplication;
}

void setApplicationManager(ApplicationManagerDLLInterface* application)
{
    application_manager_detail::installedApplication = application;
}
