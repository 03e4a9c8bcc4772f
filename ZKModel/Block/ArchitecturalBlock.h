#pragma once
// ArchitecturalBlock: what the model library knows of an architectural block. The program's block class
// implements it; the block is a component itself, so blocks nest.
//
// The root block of a group carries an appearance flag: while it is set, the block's parts are drawn on the
// block's layer and are not filled.

#include "ZKCommon/Layer/LayerID.h"
#include "ZKModel/Block/ArchitecturalBlockComponent.h"

#include <vector>

class __attribute__((visibility("default"))) ArchitecturalBlock : public ArchitecturalBlockComponent
{
public:
    ~ArchitecturalBlock() override;

    // Whether the parts take the block's appearance (its layer, no fill).
    virtual bool partsUseBlockAppearance() const = 0;
    // The layer of the block itself.
    virtual LayerID getBlockLayerIndex() const = 0;
    // The members in order: the member cabinets (a member can itself be a block), and the other members by
    // their component part.
    virtual std::vector<lobject*> getCabinetMembers() const = 0;
    virtual std::vector<ArchitecturalBlockComponent*> getComponentMembers() const = 0;
};
