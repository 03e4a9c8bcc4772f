#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"

#include "ZKCommon/Text/UserDefMacro.h"

namespace application_manager_detail {
ApplicationManagerDLLInterface* installedApplication = nullptr;
} // namespace application_manager_detail

void ApplicationManagerDLLInterface::convertLegacyCADItems(SequencedArray<CADObject*>&, int)
{
}

bool ApplicationManagerDLLInterface::readLegacyCADObject(pictIO&, picture&, CADObject*& object)
{
    object = nullptr;
    return false;
}

std::string ApplicationManagerDLLInterface::getTitleText() const
{
    return std::string();
}

std::string ApplicationManagerDLLInterface::convertLegacyTextMacros(const std::string& text, basePlan*)
{
    return text;
}

std::string ApplicationManagerDLLInterface::resolveTextMacros(const std::string& text, const CADObject*,
                                                              const TextMacroManager*, const PublisherSource&,
                                                              UserMacroCollector*)
{
    return text;
}

std::string ApplicationManagerDLLInterface::resolveTextObjectMacros(const std::string& text, drawingContext*,
                                                                    basePlan*, const TextMacroManager*,
                                                                    const PublisherSource&, const PublisherSource&,
                                                                    UserMacroCollector*)
{
    return text;
}

std::string ApplicationManagerDLLInterface::convertLegacyLabelText(const std::string& text, const CADObject*,
                                                                   const PublisherSource&)
{
    return text;
}

ApplicationManagerDLLInterface* getApplicationManager()
{
    return application_manager_detail::installedApplication;
}

void setApplicationManager(ApplicationManagerDLLInterface* application)
{
    application_manager_detail::installedApplication = application;
}
