#include "ZKModel/Defaults/DefaultObject.h"

void DefaultObject::adjustDefaultsForDocType(Document&)
{
}

bool DefaultObject::initializeUnsetDefaults(int)
{
    return true;
}

bool DefaultObject::prepareAsDefault(int)
{
    return true;
}

void DefaultObject::updateForVersion(int)
{
}

void DefaultObject::finishUpdateForVersion(int)
{
}

bool DefaultObject::accept(BaseVisitor& guest)
{
    return acceptAsRoot(*this, guest);
}

bool DefaultObject::accept(BaseVisitor& guest) const
{
    return acceptAsRoot(*this, guest);
}
