// ArchitecturalBlockComponent: the owner links of architectural blocks and the plan and document they lead to.

#include "ZKModel/Block/ArchitecturalBlockComponent.h"

#include <set>

#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

ArchitecturalBlockComponent::~ArchitecturalBlockComponent() = default;

ArchitecturalBlock::~ArchitecturalBlock() = default;

ArchitecturalBlock* ArchitecturalBlockComponent::getRootArchitecturalBlock() const
{
    std::set<const ArchitecturalBlock*> visited;
    ArchitecturalBlock* root = mOwner;
    while (root != nullptr) {
        visited.insert(root);
        ArchitecturalBlock* const next = root->getArchitecturalBlockOwner();
        if (next == nullptr || visited.count(next) != 0)
            return root;
        root = next;
    }
    return nullptr;
}

basePlan* ArchitecturalBlockComponent::getComponentBasePlan() const
{
    auto& self = const_cast<ArchitecturalBlockComponent&>(*this);
    lobject& carrier = mOwner != nullptr ? mOwner->getComponentObject() : self.getComponentObject();
    return carrier.getBasePlanPtr();
}

plan* ArchitecturalBlockComponent::getArchitecturalBlockPlan() const
{
    basePlan* const base = getComponentBasePlan();
    return base != nullptr ? base->getFloorPlan() : nullptr;
}

Document* ArchitecturalBlockComponent::getArchitecturalBlockDocument() const
{
    basePlan* const base = getComponentBasePlan();
    if (base == nullptr || base->getFloorPlan() == nullptr)
        return nullptr;
    DocumentInterface* const program = getDocumentInterface(base->getManager());
    return program != nullptr ? &program->getDocument() : nullptr;
}
