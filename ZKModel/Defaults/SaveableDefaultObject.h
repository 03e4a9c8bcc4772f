#pragma once
// SaveableDefaultObject: the part that every named set of default settings carries beside its own settings
// (dimension styles, text styles, arrow styles, lumber tables, annotation sets ...): the set's name, whether
// it is the current set of its kind, and a 128-bit identifier by which other sets and objects refer to it.
//
// A copy keeps the identifier of its original until resetId is called on it. The nil identifier means "no
// set". Names compare without regard to case under one fixed rule: ASCII letters a-z equal A-Z; every other
// byte (including the bytes of non-ASCII characters) compares exactly. Names are kept as the stored bytes.
//
// Stream form of this part: name (int32 length L, L bytes, one zero byte), current flag (1 byte), identifier
// (16 raw bytes in the order of its text form). Streams below version 1767 held the identifier as text
// (int32 length, the RFC 4122 text, a zero byte); an empty or malformed text reads as the nil identifier.

#include <memory>
#include <string>

#include <boost/ptr_container/ptr_vector.hpp>
#include <boost/uuid/uuid.hpp>

class baseIOStream;
class SaveableDefaultObject;

// The owning list of the sets of one kind; copying the list copies every set through new_clone.
using SaveableDefaultObjectList = boost::ptr_vector<SaveableDefaultObject>;

class SaveableDefaultObject
{
public:
    // The first version that stores the identifier as 16 raw bytes.
    static constexpr int kFirstBinaryIdVersion = 1767;

    // Named "Default", not current, with a fresh identifier.
    SaveableDefaultObject();
    SaveableDefaultObject(const SaveableDefaultObject& source);
    SaveableDefaultObject& operator=(const SaveableDefaultObject& source);
    virtual ~SaveableDefaultObject();

    // A new copy of the whole set (do_clone) carrying this set's name, current flag and identifier.
    SaveableDefaultObject* clone() const;
    // A fresh identifier for this set alone.
    void resetId();

    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    bool isCurrent() const { return mCurrent; }
    void setCurrent(bool current) { mCurrent = current; }
    const boost::uuids::uuid& getId() const { return *mId; }
    void setId(const boost::uuids::uuid& id);

    // Case-insensitive comparison of the name.
    bool operator==(const std::string& name) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    // The identifier of the first set of the list bearing the name; nil when none does.
    static boost::uuids::uuid lookupId(const SaveableDefaultObjectList& sets, const std::string& name);
    static bool isNameUnique(const SaveableDefaultObjectList& sets, const std::string& name);
    // The name itself when unique, else the first unique one of "name 2", "name 3", ...
    static std::string makeNameUnique(const SaveableDefaultObjectList& sets, const std::string& name);
    // The name rule of the sets: same length and equal bytes after upper-casing ASCII letters.
    static bool namesEqual(const std::string& left, const std::string& right);

private:
    // A new copy of the whole object of the derived class.
    virtual SaveableDefaultObject* do_clone() const = 0;

    static const SaveableDefaultObject* findByName(const SaveableDefaultObjectList& sets, const std::string& name);
    void readIdentifier(baseIOStream& stream);

    std::string mName;
    bool mCurrent;
    std::shared_ptr<boost::uuids::uuid> mId;
};

// The clone hook of the owning lists: the same as source.clone().
SaveableDefaultObject* new_clone(const SaveableDefaultObject& source);
