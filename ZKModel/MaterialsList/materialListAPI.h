#pragma once
// materialListAPI: the interface through which the materials list asks an object for its materials. Every
// object that can stand in a plan has it.

#include <string>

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

    // Registers the object's own records in the list; an object without materials adds nothing.
    virtual void loadMatData(materialList& list);

    // --- blockparts round 12: the measures that size texts (matSize) are built from -----------------------
    // The object's measures in the internal unit; 0 by default.
    virtual double getMatSizeWidth() const;
    virtual double getMatSizeDepth() const;
    virtual double getMatSizeHeight() const;
    virtual double getMatSizePitch() const;
    // The measures as length texts (cscAll with style 0, without units).
    virtual std::string getMatSizeWidthString() const;
    virtual std::string getMatSizeDepthString() const;
    virtual std::string getMatSizeHeightString() const;
    // --- end blockparts round 12 ---------------------------------------------------------------------------
};
