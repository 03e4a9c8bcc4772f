#pragma once
// MaterialInterface: an object that carries a numbered list of material slots, each holding a material index
// (int16), and optionally a name per slot. It is the primary base of every default object and model object;
// the comparing, copying and replacing of materials between objects is done here once for all of them.
//
// Two material indices are special: kNoMaterial (no material, the default answer) and kDifferentMaterials
// (the slot differs between objects being compared; copyMaterials leaves such slots alone).

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Face;
class genPlanInfo;
class MaterialInterface;

// How the material painter treats an object. The shared default lets the painter decide everything.
class MaterialPainterBehaviorInterface
{
public:
    virtual ~MaterialPainterBehaviorInterface();
    // The material that painting `material` onto slot `slot` of `object` gives instead; empty: the painted
    // material itself.
    virtual std::optional<std::int16_t> getPaintedMaterial(const MaterialInterface& object, unsigned slot,
                                                           std::int16_t material) const;
};

class MaterialInterface
{
public:
    static constexpr std::int16_t kNoMaterial = -32768;
    static constexpr std::int16_t kDifferentMaterials = -32765;

    MaterialInterface() = default;
    MaterialInterface(const MaterialInterface&) = default;
    MaterialInterface& operator=(const MaterialInterface&) = default;
    virtual ~MaterialInterface();

    // Whether the slot is in use for the object's current shape; false.
    virtual bool isMaterialSlotUsed(unsigned index) const;
    // Whether the object has materials of its own; false.
    virtual bool hasMaterials() const;
    // Whether the material painter may change them; answers hasMaterials().
    virtual bool hasPaintableMaterials() const;
    // The object that holds the materials of a part of this object; null.
    virtual MaterialInterface* getPartMaterialInterface(int part);
    virtual const MaterialInterface* getPartMaterialInterface(int part) const;

    // The material of a slot; kNoMaterial.
    virtual std::int16_t getMaterial(const genPlanInfo* info, unsigned index, bool resolveDefault,
                                     bool forDisplay) const;
    virtual void setMaterial(unsigned index, std::int16_t material);
    // Which of the object's materials one of its 3-D faces shows, when the object has a rule of its own
    // for it; -1: no rule (the face type decides).
    virtual std::int32_t getSurfaceIdOfFace(const Face& face) const;
    // The material a slot takes by default; kNoMaterial.
    virtual std::int16_t getDefaultMaterial(const genPlanInfo* info, unsigned index) const;
    // Appends the names of the slots; nothing.
    virtual void getMaterialNames(std::vector<std::string>& names) const;
    virtual unsigned getNumberOfMaterials() const;
    // The name of a slot; empty.
    virtual std::string getMaterialName(int index) const;
    virtual void setMaterialName(const std::string& name, int index);
    // Adds every material the object uses; nothing.
    virtual void getAllMaterials(genPlanInfo* info, std::set<std::int16_t>& materials) const;
    // Whether the slot's material may not be changed; false.
    virtual bool isLockedMaterialIndex(int index) const;
    // The group that the slot belongs to in the material dialogs; -1: none.
    virtual int getMaterialGroup(int index) const;

    // True when both objects have the same slot names in the same order.
    virtual bool compareMaterialNames(MaterialInterface& other);
    // Marks every slot whose material differs from the other object's with kDifferentMaterials. Objects
    // with different slot counts are reported (internal error 314004717) and left alone.
    virtual void compareMaterials(genPlanInfo* info, const MaterialInterface& other);
    // Takes the other object's material of every slot that is not kDifferentMaterials, and every slot name
    // the other object has. Objects with different slot counts are reported and left alone.
    virtual void copyMaterials(genPlanInfo* info, const MaterialInterface& other);
    // The materials of the object and of its parts; getAllMaterials.
    virtual void getCompositeMaterials(genPlanInfo* info, std::set<std::int16_t>& materials);
    virtual const MaterialPainterBehaviorInterface& getMaterialPainterBehaviorInterface() const;
    // Sets every slot that holds `from` to `to`.
    virtual void replaceMaterial(std::int16_t from, std::int16_t to);

    // Sets the slots from the list, which should have one entry per slot (an assertion otherwise); only
    // the slots that both have are set.
    void setMaterials(const std::vector<std::int16_t>& materials);
    // Appends the material of every slot.
    void getMaterials(genPlanInfo* info, std::vector<std::int16_t>& materials) const;
};
