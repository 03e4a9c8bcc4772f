#pragma once
// CopyAssociatedDataInterface: an object that carries its document's resources (layers, line styles, text
// macros) along when it is copied into another document.

class AssociatedData;

class CopyAssociatedDataInterface
{
public:
    CopyAssociatedDataInterface() = default;
    CopyAssociatedDataInterface(const CopyAssociatedDataInterface&) = default;
    CopyAssociatedDataInterface& operator=(const CopyAssociatedDataInterface&) = default;
    virtual ~CopyAssociatedDataInterface();

    // Translates the object's references from the source's resources to the target's, adding to the
    // target what it lacks.
    virtual void copyAssociatedData(const AssociatedData& source, AssociatedData& target) = 0;
};
