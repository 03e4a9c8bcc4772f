#pragma once
// MaterialObject: the mix-in that lets an object's materials travel by value between plans. Objects name
// their materials by index into their plan's material table, which means nothing in another plan; before an
// object moves to another document's plan its materials are captured into a private list of full
// descriptions (each tagged in its index field with the number of the object's material it stands for), and
// re-entered into the target table afterwards.
//
// Stream form: int32 N, then N descriptions (matDesc records).

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class AssociatedData;
class Document;
class filePtrList;
class basePlan;
class baseIOStream;
class genPlanInfo;
class lobject;
class matDesc;

// A library category, as the library objects number them.
using libType = int;

class MaterialObject
{
public:
    // Material indices below 0 that are not table indices.
    static constexpr std::int16_t kNoMaterial = -32768;
    static constexpr std::int16_t kDifferentMaterials = -32765;

    MaterialObject();
    MaterialObject(const MaterialObject& other);
    MaterialObject& operator=(const MaterialObject& other);
    virtual ~MaterialObject();

    // Same length and equal descriptions at equal positions (the material numbers are not compared).
    bool operator==(const MaterialObject& other) const;
    bool operator!=(const MaterialObject& other) const { return !(*this == other); }

    // The list is replaced by the stream's; a negative count, or one the remaining bytes cannot hold, is bad
    // data (baseIOStream::badFormat).
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);

    // Re-enters every listed description into the plan information's table and sets the object's material
    // to the index it gets there (setObjectMaterial); then empties the list.
    virtual void updatePlanMaterials(genPlanInfo& info);
    virtual void updateMaterialDesc(const genPlanInfo* info);
    // Sets the object's material `number` to the table index; derived objects set their own material.
    virtual void setObjectMaterial(int number, std::int16_t index);
    virtual void clearObjectMaterials();

    // Position of the entry for the material number; -1 when none.
    int getMaterialDescIndex(int number) const;
    // Entry i; null outside the list.
    const matDesc* getMaterialDesc(int i) const;
    matDesc* getMaterialDesc(int i);
    bool matDescEmpty() const;
    std::size_t getMaterialDescCount() const;
    // Replaces the entry of the same material number, else appends a copy.
    void addMaterialDesc(const matDesc& desc);
    // Appends a copy numbered with its position.
    void appendMaterialDesc(const matDesc& desc);
    // Removes every entry of the material number.
    void removeMaterialDesc(int number);
    // Captures table entry `index` of the plan information as the object's material `number`; kDifferentMaterials
    // changes nothing and any other negative index drops the entry of that number.
    void addMaterialDesc(const genPlanInfo& info, std::int16_t number, std::int16_t index);

    // Lets every listed description add the external files it refers to (textures, bump maps).
    void getMaterialObjectAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents);

    // Captures the object's materials (and those of its child symbols) from `from`, then re-applies them in
    // `to`; nothing when both are the same. Either may be null (that half is skipped).
    void moveMaterialsBetweenPlans(genPlanInfo* from, genPlanInfo* to);
    // The placement hook: moves the materials from the plan information of the old plan's document to that
    // of the new plan's document.
    virtual void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* oldPlan);

    // Re-targets one index from one plan's table to another's; unchanged when the source has no such entry.
    static void moveMaterialBetweenPlans(std::int16_t& index, basePlan* from, basePlan& to);
    // The same move for objects without a MaterialObject part, through their MaterialInterface.
    static void moveMaterialsBetweenPlansStatic(lobject& object, genPlanInfo& from, genPlanInfo& to);

protected:
    // The default-material code that a library object type stands for.
    std::int16_t getDefaultMaterialFromLibType(libType type) const;

private:
    void captureFrom(const genPlanInfo& from);
    void reapplyIn(genPlanInfo& to);

    std::unique_ptr<std::vector<matDesc>> descs;
};
