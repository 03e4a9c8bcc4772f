#pragma once
// ArchitecturalBlockComponent: the membership part of every object that can belong to an architectural block
// (a placeable group of building objects such as electrical items). It keeps the owning block, or none; an
// architectural block is itself a component, so the owner links of nested blocks lead to the outermost one.
//
// The component does not own its block.

class ArchitecturalBlock;
class Document;
class basePlan;
class lobject;
class plan;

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
    // The outermost block reached through the owner links; null outside any block. A chain of owner links
    // that runs back into itself ends at the last block before the repetition.
    ArchitecturalBlock* getRootArchitecturalBlock() const;
    // The floor plan of the component: that of the owning block's plan, or of the carrying object's plan when
    // there is no owner; null when that plan is no floor plan or there is none.
    plan* getArchitecturalBlockPlan() const;
    // The document of the component's floor plan; null without one.
    Document* getArchitecturalBlockDocument() const;

private:
    // The plan the component lives in: the owning block's, else the carrying object's.
    basePlan* getComponentBasePlan() const;

    ArchitecturalBlock* mOwner = nullptr;
};
