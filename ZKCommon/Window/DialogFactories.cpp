#include "ZKCommon/Window/DialogFactories.h"

#include <stdexcept>

namespace dialog_factories_detail {

template <class Factory>
Factory& installed(Factory* factory, const char* name)
{
    if (factory == nullptr)
        throw std::logic_error(std::string("no ") + name + " factory is installed");
    return *factory;
}

} // namespace dialog_factories_detail

DisplayPreview* DisplayPreview::sFactory = nullptr;
DoPropertiesDialog* DoPropertiesDialog::sFactory = nullptr;
DoDefaultPropertiesDialog* DoDefaultPropertiesDialog::sFactory = nullptr;

DisplayPreview& DisplayPreview::getFactory()
{
    return dialog_factories_detail::installed(sFactory, "preview");
}

void DisplayPreview::setFactory(DisplayPreview* factory)
{
    sFactory = factory;
}

DoPropertiesDialog& DoPropertiesDialog::getFactory()
{
    return dialog_factories_detail::installed(sFactory, "properties dialog");
}

void DoPropertiesDialog::setFactory(DoPropertiesDialog* factory)
{
    sFactory = factory;
}

DoDefaultPropertiesDialog& DoDefaultPropertiesDialog::getFactory()
{
    return dialog_factories_detail::installed(sFactory, "default properties dialog");
}

void DoDefaultPropertiesDialog::setFactory(DoDefaultPropertiesDialog* factory)
{
    sFactory = factory;
}
