#pragma once
// LibraryObject: the base of everything the object library can store (line styles, CAD blocks, backdrops,
// materials, symbols, cabinets, doors, windows and other model objects). It gives each such object a
// permanent identity, a 16-byte unique identifier with creation and modification times, the operations
// through which the library browser and store handle objects of any kind, and the stream part of the
// identity.
//
// A copy has the same identity; the library code gives duplicated objects a new one with setUniqueId.
//
// Stream part: the 16 identifier bytes, then the creation and the modification time, each a signed 64-bit
// count of microseconds (Library::toStoredTime). Versions below 1767 stored the identifier as text, and
// versions below 1769 stored both times as text (Library::toString forms).

#include <cstdint>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Interfaces/BaseObject.h"
#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/Visitor.h"

class AssociatedData;
class drawingContext;
class privilegedObject;

// A library category: a position in the string-table list of category names (12 "CAD Blocks", 23 "Line
// Styles").
using libType = int;
// A set of library categories: bit n stands for category n.
using LibraryTypeBit = std::uint32_t;

class LibraryObject : public virtual traits::polymorphic_equality_comparable,
                      public virtual BaseObject,
                      public virtual BaseVisitable<void>,
                      public virtual Streamable
{
public:
    // The first versions that store the identifier as 16 bytes and the times as binary counts.
    static constexpr int firstBinaryIdVersion = 1767;
    static constexpr int firstBinaryTimeVersion = 1769;

    // A new identity: a fresh identifier, created and modified now.
    LibraryObject();
    LibraryObject(const LibraryObject& other) = default;
    LibraryObject& operator=(const LibraryObject& other) = default;
    ~LibraryObject() override;

    // A new object of the same class, equal to this one; the caller owns it.
    virtual LibraryObject* makeCopy() const = 0;
    // Draws the object's preview into the rectangle of the library browser.
    virtual void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag) = 0;
    virtual LibraryTypeBit getLibraryTypeBit() const = 0;
    virtual std::vector<libType> getLibraryTypes() const = 0;
    virtual std::string getLibraryName() const = 0;
    virtual void setLibraryName(const std::string& name) = 0;
    virtual bool canAddToLibrary() const = 0;
    virtual bool canEditInLibrary() const = 0;
    // Prepares the object before it is stored in the library; does nothing by default.
    virtual void prepForLibrary();
    // The data of the object's document when the object carries it (GetAssociatedDataInterface); else null.
    virtual AssociatedData* getAssociatedData();
    // A query of the library store about the item; answers null by default.
    virtual void* queryLibraryItem(int what, int option, void* first, void* second);
    // The object's publishing metadata part; null by default.
    virtual privilegedObject* getPrivilegedObject();
    // Tells the item about a change of the library store; does nothing by default.
    virtual void libraryItemChanged(int change);
    // Objects that refer to external files look them up again here; does nothing by default.
    virtual void validateExternalFiles();

    bool hasLibraryName() const;

    const boost::uuids::uuid& getUniqueId() const { return mUniqueId; }
    void setUniqueId(const boost::uuids::uuid& id) { mUniqueId = id; }
    const boost::posix_time::ptime& getCreationTime() const { return mCreationTime; }
    void setCreationTime(const boost::posix_time::ptime& time) { mCreationTime = time; }
    const boost::posix_time::ptime& getModificationTime() const { return mModificationTime; }
    void setModificationTime(const boost::posix_time::ptime& time) { mModificationTime = time; }

    // A visitor of LibraryObject gets the object; otherwise the visitor's catch-all answers.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // The identity part, in the stream's version. A malformed identity text or an unreadable time throws
    // baseIOStream::badFormat.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override;

private:
    void readUniqueId(baseIOStream& stream);
    void readTimes(baseIOStream& stream);

    boost::uuids::uuid mUniqueId;
    boost::posix_time::ptime mCreationTime;
    boost::posix_time::ptime mModificationTime;
};

// The polymorphic equality of the left object applied to the right one.
bool operator==(const LibraryObject& left, const LibraryObject& right);
bool operator!=(const LibraryObject& left, const LibraryObject& right);
