// SymbolData: the CAD blocks and DXF symbols of a library element, stored once each, and their stored form.

#include "ZKModel/Block/SymbolData.h"

#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKModel/Block/SymbolDataLegacyList.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/SymbolOwner.h"
#include "ZKModel/Symbol/PartSymbol.h"
#include "ZKModel/Symbol/Sym3DDXF.h"

template <>
struct LegacyRecordMaker<cadBlock>
{
    static std::unique_ptr<cadBlock> make(pictIO& io) { return std::make_unique<cadBlock>(io, cadBlock::kCadBlockType); }
};

namespace symbol_data_detail {

// The last version that stored the lists as legacy object lists, and the slots such a list starts with.
constexpr int kLastLegacyListVersion = 1209;
constexpr int kLegacyListSlots = 10;

// Appends copies of every object of `from` into the first free slots of `to`.
template <class T>
void copyInto(const SparsePtrArray<T*>& from, SparsePtrArray<T*>& to)
{
    for (T* object : from)
        if (object != nullptr)
            to.setAt(to.getFirstFree(), new T(*object));
}

// The index of a stored object equal to `object`, else `object` itself stored at the first free slot.
template <class T, class Equal>
int addOnce(SparsePtrArray<T*>& array, T& object, bool& added, Equal equal)
{
    for (long i = 0; i < array.getCount(); ++i) {
        T* const stored = array.getAt(i);
        if (stored != nullptr && equal(*stored, object)) {
            added = false;
            return static_cast<int>(i);
        }
    }
    added = true;
    return static_cast<int>(array.setAt(array.getFirstFree(), &object));
}

template <class T>
T* objectAt(const SparsePtrArray<T*>& array, int index)
{
    return index < 0 ? nullptr : array.getAt(index);
}

template <class T>
void takeSlots(legacy_objList<T>& list, SparsePtrArray<T*>& array)
{
    for (int slot = 0; slot < list.slotsHeld(); ++slot)
        if (std::unique_ptr<T> object = list.release(slot))
            array.setAt(slot, object.release());
}

// Reads a legacy list and takes over its slots, keeping their indices; the objects read before a failing one
// are kept.
template <class T>
void readLegacyList(baseIOStream& stream, SparsePtrArray<T*>& array)
{
    legacy_objList<T> list(kLegacyListSlots);
    try {
        list.read(stream);
    } catch (...) {
        takeSlots(list, array);
        throw;
    }
    takeSlots(list, array);
}

template <class T>
void readList(baseIOStream& stream, SparsePtrArray<T*>& array)
{
    if (stream.getVersion() > kLastLegacyListVersion)
        array.read(stream);
    else
        readLegacyList(stream, array);
}

// Puts the stream's version back when asked and when the reading ends, however it ends.
class VersionKeeper
{
public:
    explicit VersionKeeper(baseIOStream& stream) : mStream(stream), mVersion(stream.getVersion()) {}
    ~VersionKeeper() { restore(); }
    VersionKeeper(const VersionKeeper&) = delete;
    VersionKeeper& operator=(const VersionKeeper&) = delete;
    void restore() const { mStream.setVersion(mVersion); }

private:
    baseIOStream& mStream;
    int mVersion;
};

} // namespace symbol_data_detail

SymbolData::SymbolData(const SymbolData& other)
{
    symbol_data_detail::copyInto(other.mBlocks, mBlocks);
    symbol_data_detail::copyInto(other.mDxfs, mDxfs);
}

SymbolData::SymbolData(const lobject& object, libElement* owner)
{
    // Each symbol part adds its block and DXF symbol and keeps the indices it is given.
    if (const auto* symbolOwner = dynamic_cast<const SymbolOwner*>(&object)) {
        const int count = symbolOwner->getNumberofSymbolParts();
        for (int part = 0; part < count; ++part)
            if (PartSymbol* symbol = symbolOwner->getPartSymbol(part))
                symbol->generateSymbolData(this, owner);
    }
}

SymbolData::~SymbolData()
{
    destroyAll();
}

void SymbolData::destroyAll()
{
    mBlocks.deleteAll();
    mDxfs.deleteAll();
}

int SymbolData::addDxf(sym3DDxf& dxf, bool& added)
{
    return symbol_data_detail::addOnce(mDxfs, dxf, added,
                                       [](const sym3DDxf& stored, const sym3DDxf& offered) { return stored == offered; });
}

int SymbolData::addDxf(sym3DDxf& dxf)
{
    bool added = false;
    return addDxf(dxf, added);
}

int SymbolData::addCadBlock(cadBlock& block, bool& added)
{
    return symbol_data_detail::addOnce(mBlocks, block, added,
                                       [](const cadBlock& stored, const cadBlock& offered) { return stored.isSame(offered); });
}

int SymbolData::addCadBlock(cadBlock& block)
{
    bool added = false;
    return addCadBlock(block, added);
}

sym3DDxf* SymbolData::getDxf(int index) const
{
    return symbol_data_detail::objectAt(mDxfs, index);
}

cadBlock* SymbolData::getCadBlock(int index) const
{
    return symbol_data_detail::objectAt(mBlocks, index);
}

bool SymbolData::empty() const
{
    auto const hasObject = [](const auto& array) {
        for (const auto* object : array)
            if (object != nullptr)
                return true;
        return false;
    };
    return !hasObject(mBlocks) && !hasObject(mDxfs);
}

void SymbolData::unManage()
{
    for (cadBlock* block : mBlocks)
        if (block != nullptr)
            block->unManage();
}

baseIOStream& SymbolData::write(baseIOStream& stream) const
{
    mBlocks.write(stream);
    mDxfs.write(stream);
    return stream;
}

baseIOStream& SymbolData::read(baseIOStream& stream)
{
    destroyAll();
    // Blocks and DXF symbols set the stream to the version their own bodies were written in; each list, and
    // what follows the symbol data, is read at the version of the symbol data.
    symbol_data_detail::VersionKeeper const keeper(stream);
    symbol_data_detail::readList(stream, mBlocks);
    keeper.restore();
    symbol_data_detail::readList(stream, mDxfs);
    return stream;
}
