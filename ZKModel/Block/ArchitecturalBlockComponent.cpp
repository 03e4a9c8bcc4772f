// ArchitecturalBlockComponent: the owner links of architectural blocks.

#include "ZKModel/Block/ArchitecturalBlockComponent.h"

#include "ZKModel/Block/ArchitecturalBlock.h"

ArchitecturalBlockComponent::~ArchitecturalBlockComponent() = default;

ArchitecturalBlock::~ArchitecturalBlock() = default;

ArchitecturalBlock* ArchitecturalBlockComponent::getRootArchitecturalBlock() const
{
    ArchitecturalBlock* root = mOwner;
    while (root != nullptr && root->getArchitecturalBlockOwner() != nullptr)
        root = root->getArchitecturalBlockOwner();
    return root;
}
