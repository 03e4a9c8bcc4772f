#include "ZKCommon/Interfaces/Visitor.h"

BaseVisitor::~BaseVisitor() = default;

bool BaseVisitor::catchAll()
{
    return true;
}
