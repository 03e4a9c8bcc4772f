#pragma once
// ArchitecturalBlockComponent: the membership part of every object that can belong to an architectural block
// (a placeable group of building objects such as electrical items). It keeps the owning block, or none; an
// architectural block is itself a component, so the owner links of nested blocks lead to the outermost one.
//
// The component does not own its block.

class ArchitecturalBlock;
class lobject;

class __attribute__((visibility("default"))) ArchitecturalBlockComponent
{
public:
    ArchitecturalBlockComponent() = default;
    // A copy belongs to no block until it is placed in one.
    ArchitecturalBlockComponent(const ArchitecturalBlockComponent&) {}
    ArchitecturalBlockComponent& operator=(const ArchitecturalBlockComponent&) { return *this; }
    virtual ~ArchitecturalBlockComponent();

    // The object that carries this component.
    virtual lobject& getComponentObject() = 0;

    ArchitecturalBlock* getArchitecturalBlockOwner() const { return mOwner; }
    void setArchitecturalBlockOwner(ArchitecturalBlock* owner) { mOwner = owner; }
    bool isInArchitecturalBlock() const { return mOwner != nullptr; }
    // The outermost block reached through the owner links; null outside any block.
    ArchitecturalBlock* getRootArchitecturalBlock() const;

private:
    ArchitecturalBlock* mOwner = nullptr;
};
