#pragma once
// SymbolData: the shared geometry of a library element: the 2-D CAD blocks and the 3-D DXF symbols that the
// element's symbol parts use. Each distinct block or DXF symbol is stored once and owned here; parts and block
// instances refer to it by its slot index, so slots never move (empty slots stay empty, also through a
// stream).
//
// Stream form: the blocks, then the DXF symbols, each as int32 slot count and per slot a presence byte
// (1 = an object record with its marker follows, 0 = empty). Streams before version 1210 stored each list as
// a legacy object list (type 60, SymbolDataLegacyList.h). Reading leaves the stream at the version it had
// (the objects' own bodies may switch it while they are read).

#include <cstdint>

#include "ZKModel/Containers/SparsePtrArray.h"

class baseIOStream;
class cadBlock;
class libElement;
class lobject;
class sym3DDxf;

class SymbolData
{
public:
    SymbolData() = default;
    // Copies every block and DXF symbol of `other` in slot order, without the empty slots between them.
    SymbolData(const SymbolData& other);
    SymbolData& operator=(const SymbolData&) = delete;
    // Gathers the blocks and DXF symbols of the symbol parts of `object`; each part is told its indices and
    // that `owner` holds its data.
    SymbolData(const lobject& object, libElement* owner);
    ~SymbolData();

    // The index of a stored symbol equal to `dxf` (added false; the caller keeps `dxf`), or of the slot where
    // `dxf` itself is now stored and owned (added true).
    int addDxf(sym3DDxf& dxf, bool& added);
    int addDxf(sym3DDxf& dxf);
    // The same for blocks, with cadBlock::isSame as the equality.
    int addCadBlock(cadBlock& block, bool& added);
    int addCadBlock(cadBlock& block);

    // The object at the index; null for a negative index, one beyond the slots or an empty slot.
    sym3DDxf* getDxf(int index) const;
    cadBlock* getCadBlock(int index) const;
    int getCadBlockSlotCount() const { return static_cast<int>(mBlocks.getCount()); }
    int getDxfSlotCount() const { return static_cast<int>(mDxfs.getCount()); }

    // True when neither list holds an object.
    bool empty() const;
    // Every stored block leaves its document's identity registry.
    void unManage();

    baseIOStream& write(baseIOStream& stream) const;
    // Replaces the whole content by the stream's.
    baseIOStream& read(baseIOStream& stream);

private:
    void destroyAll();

    SparsePtrArray<cadBlock*> mBlocks;
    SparsePtrArray<sym3DDxf*> mDxfs;
};
