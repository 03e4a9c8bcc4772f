#pragma once
// GenPlanInfoDLLInterface: what the model library asks of a document's general plan information (genPlanInfo,
// the program's class, which implements this interface): its material table, material categories and fill
// patterns.
//
// The model library only sees genPlanInfo as an incomplete type, so it reaches the interface through a
// resolver that the program installs at start-up (a plain upcast there); tests install their own.
//
// Material indices are int16: 0 and above index the table; any value with bit 15 set means no material.

#include "ZKCommon/Layer/LayerID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class DefaultsOwner;
class FillObject;
class Document;
class cadBlock;
class cadBlockInst;
template <class T>
class SparsePtrArray;
class WallSpecificationInterface;
class genPlanInfo;
class lineStyleSet;
class matCategory;
class matDesc;
class pictIO;

class GenPlanInfoDLLInterface
{
public:
    using Resolver = std::function<GenPlanInfoDLLInterface*(const genPlanInfo*)>;

    virtual ~GenPlanInfoDLLInterface();

    // The description at the index; empty for no material or an index past the end of the table.
    virtual std::shared_ptr<matDesc> getMaterialDesc(std::int16_t index) const = 0;
    // The index of a live entry equal to the description (matDesc equality), else of a new copy of it placed
    // in the table.
    virtual std::int16_t findOrAddMaterial(const matDesc& desc) = 0;
    // Turns an index of the source's table into the index of the same material in this table (entered when
    // missing).
    virtual void moveMaterialIndex(std::int16_t& index, const GenPlanInfoDLLInterface& source) = 0;
    // Makes the fill's plan pattern index point at the same pattern in this plan information, copying the
    // source's pattern in when this one has none like it; false when the source has no such pattern.
    virtual bool moveFillPattern(FillObject& fill, const GenPlanInfoDLLInterface& source) = 0;
    // The same without copying: false when no same pattern exists here.
    virtual bool matchFillPattern(FillObject& fill, const GenPlanInfoDLLInterface& source) const = 0;
    // Puts a material read from an old record file into the table; false refuses it.
    virtual bool addLegacyMaterial(std::shared_ptr<matDesc>& desc, pictIO& io, bool flag) = 0;
    // Appends the category (taking it over) to the category list; false refuses it (the caller keeps it).
    virtual bool addMaterialCategory(matCategory* category) = 0;

    // ---- Default materials of the plan
    // The plan's material index for a default-material id; no material (bit 15 set) here.
    virtual std::int16_t getDefaultMaterial(unsigned id) const;

    // ---- Current layer (the layer new objects go on)
    // The document's current layer; layer 0 by default.
    virtual LayerID getCurrentLayer() const;

    // ---- Line styles
    // The document's numbered line styles; none by default.
    virtual const lineStyleSet* getLineStyleSet() const { return nullptr; }

    // ---- Plan information flags
    // The flag byte of the plan information; bit 0 = texture scales are shown 2.5 times their stored value.
    // None set by default.
    virtual std::uint8_t getPlanInfoFlags() const;

    // ---- CAD block list (block definitions of the document; a block's index is its sequence)
    // The document's block list; null when this plan information keeps none.
    virtual SparsePtrArray<cadBlock*>* getCadBlockList() const;
    // Adds the block (taken over when appended). With reuse, a listed block of the same content
    // (cadBlock::isSame) lends its sequence to the new block, one whose name is equal ignoring ASCII case
    // first, and the answer is false (the caller keeps the block). Otherwise the name is made unique among
    // the listed names (not for a block with a manufacturer lock), the block is appended with its index as
    // sequence and joins the document, and the answer is true. A null block is reported ("addBlock != NULL").
    virtual bool addCadBlock(cadBlock* block, bool reuse);
    // The document whose plan information this is; null by default.
    virtual Document* getBlockListDocument() const;
    // Calls the action with every block instance of the document (all floors and CAD plans); none by
    // default.
    virtual void forEachBlockInstance(const std::function<void(cadBlockInst&)>& action);

    // ---- Dimension defaults of the document (block instances)
    // The document's store of defaults and named default sets; null when this plan information keeps none.
    virtual DefaultsOwner* getDefaultsOwner() const;

    // ---- Wall specification of the document (fastener table of sheet layers)
    // The document's wall specification; null when there is none (the default).
    virtual const WallSpecificationInterface* getWallSpec() const;

    // The interface of a plan information; null for null. Throws std::logic_error when a plan information is
    // given and no resolver is installed.
    static GenPlanInfoDLLInterface* of(const genPlanInfo* info);
    // An empty resolver uninstalls.
    static void installResolver(Resolver resolver);

protected:
    GenPlanInfoDLLInterface() = default;
    GenPlanInfoDLLInterface(const GenPlanInfoDLLInterface&) = default;
    GenPlanInfoDLLInterface& operator=(const GenPlanInfoDLLInterface&) = default;
};
