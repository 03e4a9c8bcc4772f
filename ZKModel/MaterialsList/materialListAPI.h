#pragma once
// materialListAPI: the interface through which the materials list asks an object for its materials. Every
// object that can stand in a plan has it.

class materialList;

class materialListAPI
{
public:
    materialListAPI() = default;
    materialListAPI(const materialListAPI&) = default;
    materialListAPI& operator=(const materialListAPI&) = default;
    virtual ~materialListAPI();

    // Whether the object takes part in the list.
    virtual bool getIncludeInMaterialList(materialList& list) const = 0;
};
