#pragma once
// materialListAPI: the interface through which the materials list asks an object for its materials. Every
// object that can stand in a plan has it.

#include <string>
#include <vector>

class materialList;
class matRecord;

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

    // ---- Main record and sub-category records (the texts schedules and labels show)
    // The object's materials-list category; 0 (none) by default.
    virtual short getMatCategory() const;
    // The object's main record; false by default and always for a category below 1. Objects whose lists
    // can give a main record override it.
    virtual bool getMainMatRecord(matRecord& record);
    // Empties `out`, then, for a component object, appends every child accessory of the sub-category (texts
    // compared as matRecord::compareStrings does), in order.
    virtual void getMatCatInfo(const std::string& subCategory, std::vector<matRecord>& out);
    // Whether the object keeps its own materials-list components (is a materialListComponentObj).
    bool isMaterialObj() const;
    // For a component object whose cached main record is not valid: with a category above 0, caches the
    // object's main record when it has one.
    void updateMainMatRecordCache();
    // The text of one column (1 to 20) of the cached main record after updateMainMatRecordCache; empty
    // when nothing is cached. A column outside 1 to 20 is reported (314008011) and gives the empty text.
    std::string getMainMatInfoConst(int column) const;
};
