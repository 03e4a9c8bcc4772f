#pragma once
// privilegedObject: the base of library items that carry publishing metadata (material descriptions and the
// plan objects that come from the library). Beside the item's materials it holds the name of the copyright
// holder (kept in the Windows-1252 code page), the item's own name, its materials-list size, search keywords
// and integer tags. It only stores, compares, copies and streams them.
//
// Stream form: copyright name, name (each int32 length L, L bytes, a zero byte), the size, the materials,
// int32 keyword count and the keywords as texts, int32 tag count and the tags as int32.

#include <cstdint>
#include <set>
#include <string>

#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Material/matSize.h"

class privilegedObject : public MaterialObject
{
public:
    privilegedObject() = default;
    privilegedObject(const privilegedObject& other) = default;
    privilegedObject& operator=(const privilegedObject& other);
    ~privilegedObject() override;

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    virtual const std::string& getCopyrightName() const;
    // Stores the text converted to Windows-1252 (UTF-8 input; characters it lacks become '?').
    virtual void setCopyrightName(const std::string& name);
    virtual const std::string& getName() const;
    // The name, followed by " [size text]" when the object is a plan object whose size gives a text.
    virtual std::string getDescriptiveName() const;
    virtual void setName(const std::string& name);

    const matSize& getSize() const { return mSize; }
    void setSize(const matSize& size) { mSize = size; }
    const std::set<std::string>& getKeywords() const { return mKeywords; }
    // Adds every keyword (duplicates are ignored).
    void addKeywords(const std::set<std::string>& keywords);
    const std::set<std::int32_t>& getTags() const { return mTags; }
    void setTags(const std::set<std::int32_t>& tags) { mTags = tags; }

    bool operator==(const privilegedObject& other) const;
    bool operator!=(const privilegedObject& other) const { return !(*this == other); }

private:
    void readKeywords(baseIOStream& stream);
    void readTags(baseIOStream& stream);

    std::string mCopyrightName;
    std::string mName;
    matSize mSize;
    std::set<std::string> mKeywords;
    std::set<std::int32_t> mTags;
};
