#pragma once
// Named values: model objects publish some of their properties by name, so that generic code (property
// comparison across a selection, the formula environment, text macros) can list, read, compare and set them
// without knowing the class.
//
// A publishing class derives from NVPublisher and describes its values once, in a table shared by all its
// instances (a static NVPairMap of the class, returned by getNVPairMapImpl and filled by generateNVPsImpl on
// first use). NVPairInst (NVPairInst.h) is the handle of one value of one object.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class NVPublisher;
class NVPairInst;

// Reads a value from a publisher.
class NVGetter
{
public:
    virtual ~NVGetter() = default;
    virtual std::any operator()(const NVPublisher& publisher) const = 0;
};

// Stores a value into a publisher; the result is the publishing class's own.
class NVSetter
{
public:
    virtual ~NVSetter() = default;
    virtual bool operator()(NVPublisher& publisher, const std::any& value) const = 0;
};

// Compares two values of the pair's type.
class NVEqualTest
{
public:
    virtual ~NVEqualTest() = default;
    virtual bool operator()(const std::any& first, const std::any& second) const = 0;
};

// One entry of a class's table. Only exposed pairs are seen by callers that ask for exposed pairs only (the
// formula environment and the text macros); a pair without setter is read-only.
class NVPair
{
public:
    NVPair(std::string name, bool exposed, std::shared_ptr<NVGetter> getter, std::shared_ptr<NVSetter> setter,
           std::shared_ptr<NVEqualTest> equalTest);

    const std::string& getName() const { return mName; }
    bool isExposed() const { return mExposed; }
    const std::shared_ptr<NVGetter>& getGetter() const { return mGetter; }
    const std::shared_ptr<NVSetter>& getSetter() const { return mSetter; }
    const std::shared_ptr<NVEqualTest>& getEqualTest() const { return mEqualTest; }

private:
    std::string mName;
    bool mExposed;
    std::shared_ptr<NVGetter> mGetter;
    std::shared_ptr<NVSetter> mSetter;
    std::shared_ptr<NVEqualTest> mEqualTest;
};

class NVPublisher
{
public:
    using NVPairMap = std::unordered_map<std::string, NVPair>;

    virtual ~NVPublisher() = default;

    // The handle of the named pair; empty when the table has no such name, or when exposedOnly is true and
    // the pair is not exposed. The const form gives a const handle, through which the value cannot be set.
    std::optional<NVPairInst> getNVP(const std::string& name, bool exposedOnly);
    std::optional<const NVPairInst> getNVP(const std::string& name, bool exposedOnly) const;
    // The names of all pairs, or of the exposed ones only, in table order.
    std::vector<std::string> getNVNames(bool exposedOnly) const;
    // Calls function with a handle of each pair in table order; an empty function throws
    // std::bad_function_call at the first pair.
    void forEachNVP(const std::function<void(NVPairInst&)>& function);

    // The display form of a value name: underscores become spaces and the first letter of each word is upper
    // case ("door_type" -> "Door Type"); other characters keep their case.
    static std::string getDialogName(const std::string& name);

protected:
    NVPublisher() = default;
    // Publishers carry no data of their own: copying copies nothing.
    NVPublisher(const NVPublisher&) = default;
    NVPublisher& operator=(const NVPublisher&) = default;

    // Erases the named pair from table, if there; classes use it while filling to drop a base class's pair.
    static void removeNVP(NVPairMap& table, const std::string& name);

    // The class's table (one per class, shared by all its instances).
    virtual NVPairMap& getNVPairMapImpl() const = 0;
    // Fills the class's table; called while the table is empty, so a class that adds nothing is asked again
    // at every request.
    virtual void generateNVPsImpl(NVPairMap& table) const = 0;

private:
    friend class NVPairInst;

    // The class's table, filled first when it is empty. One filling runs at a time in the whole process:
    // while a class fills its table, requests for any table return it as it is.
    NVPairMap& getNVPairMap() const;
};
