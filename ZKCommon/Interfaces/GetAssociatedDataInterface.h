#pragma once
// GetAssociatedDataInterface: an object that carries the data which follows objects copied between documents
// (its document's layers and line styles).

class AssociatedData;

class GetAssociatedDataInterface
{
public:
    GetAssociatedDataInterface() = default;
    GetAssociatedDataInterface(const GetAssociatedDataInterface&) = default;
    GetAssociatedDataInterface& operator=(const GetAssociatedDataInterface&) = default;
    virtual ~GetAssociatedDataInterface();
    // The data; null when the object has none.
    virtual AssociatedData* getAssociatedData() = 0;
};
