#pragma once
// Shared pieces of the material tests: a plan information with a plain material table, the resolver that
// lets the model code reach it, a document and plan that carry it, a factory for the objects inside material
// records, and record files built from bytes.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Pattern/pattern.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/Material.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Material/matCategory.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace material_test_support {

using Bytes = std::vector<std::uint8_t>;

// What each shown message reports: an assertion's expression, or the number an internal error ends with.
inline std::vector<std::string> reported(const model_test_support::ShownMessages& shown)
{
    static const std::string assertionPrefix = "Assertion failed:  ";
    std::vector<std::string> found;
    for (const error::MessageInformation& message : shown.all()) {
        const std::string& text = message.mMessage;
        if (message.mId == -1 && text.compare(0, assertionPrefix.size(), assertionPrefix) == 0) {
            found.push_back(text.substr(assertionPrefix.size()));
            continue;
        }
        const std::size_t end = text.find_last_of("0123456789");
        const std::size_t start = end == std::string::npos ? 0 : text.find_last_not_of("0123456789", end) + 1;
        found.push_back(end == std::string::npos ? text : text.substr(start, end - start + 1));
    }
    return found;
}

// A material table of shared descriptions and a list of categories. Fill patterns match when `fillsMatch`.
class FakePlanInfo : public GenPlanInfoDLLInterface
{
public:
    genPlanInfo* info() { return reinterpret_cast<genPlanInfo*>(this); }
    genPlanInfo& ref() { return *info(); }

    std::int16_t add(const matDesc& desc)
    {
        materials.push_back(std::make_shared<matDesc>(desc));
        materials.back()->setIndex(static_cast<std::int16_t>(materials.size() - 1));
        return materials.back()->getIndex();
    }

    std::shared_ptr<matDesc> getMaterialDesc(std::int16_t index) const override
    {
        if (index < 0 || static_cast<std::size_t>(index) >= materials.size())
            return nullptr;
        return materials[static_cast<std::size_t>(index)];
    }
    std::int16_t findOrAddMaterial(const matDesc& desc) override
    {
        for (std::size_t i = 0; i < materials.size(); ++i)
            if (*materials[i] == desc)
                return static_cast<std::int16_t>(i);
        return add(desc);
    }
    void moveMaterialIndex(std::int16_t& index, const GenPlanInfoDLLInterface& source) override
    {
        if (std::shared_ptr<matDesc> desc = source.getMaterialDesc(index))
            index = findOrAddMaterial(*desc);
    }
    bool moveFillPattern(FillObject&, const GenPlanInfoDLLInterface&) override { return true; }
    bool matchFillPattern(FillObject&, const GenPlanInfoDLLInterface&) const override { return fillsMatch; }
    bool addLegacyMaterial(std::shared_ptr<matDesc>& desc, pictIO&, bool) override
    {
        if (!acceptRecords)
            return false;
        materials.push_back(desc);
        return true;
    }
    bool addMaterialCategory(matCategory* category) override
    {
        if (!acceptRecords)
            return false;
        categories.emplace_back(category);
        return true;
    }

    std::vector<std::shared_ptr<matDesc>> materials;
    std::vector<std::unique_ptr<matCategory>> categories;
    bool fillsMatch = true;
    bool acceptRecords = true;
};

// Lets the model code see every plan information as a FakePlanInfo while it lives.
class FakePlanInfoResolver
{
public:
    FakePlanInfoResolver()
    {
        GenPlanInfoDLLInterface::installResolver([](const genPlanInfo* info) {
            return static_cast<GenPlanInfoDLLInterface*>(reinterpret_cast<FakePlanInfo*>(const_cast<genPlanInfo*>(info)));
        });
    }
    ~FakePlanInfoResolver() { GenPlanInfoDLLInterface::installResolver({}); }
    FakePlanInfoResolver(const FakePlanInfoResolver&) = delete;
    FakePlanInfoResolver& operator=(const FakePlanInfoResolver&) = delete;
};

// A program document whose plan information is the given fake (or none).
class PlanDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    explicit PlanDocument(FakePlanInfo* planInfo) : mPlanInfo(planInfo) {}
    Document& getDocument() override { throw std::logic_error("the test document is no program document"); }
    genPlanInfo* getGenPlanInfo() const override { return mPlanInfo != nullptr ? mPlanInfo->info() : nullptr; }

private:
    FakePlanInfo* mPlanInfo;
};

// Makes the render materials and patterns that material records hold.
class MaterialFactory : public stream_test_support::StrictTestFactory
{
public:
    MaterialFactory() { setFactory(this); }
    ~MaterialFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == pattern::typeCode)
            return new pattern;
        for (std::int32_t kind = General; kind <= Matte; ++kind) {
            std::unique_ptr<Material> material = createMaterial(kind);
            if (material->which() == type)
                return material.release();
        }
        return nullptr;
    }
};

// The bytes a write puts on a memory stream of the version.
template <class Object>
Bytes writtenBytes(Object& object, int version = currentStreamVersion)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    object.write(stream);
    return Bytes(bytes.begin(), bytes.end());
}

// Reads the object from the bytes at the version; true when every byte was consumed.
template <class Object>
bool readsAll(Object& object, const Bytes& bytes, int version, bool libraryRead = false)
{
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    stream.setReadingLibrary(libraryRead);
    object.read(stream);
    return stream.getPosition() == stream.size();
}

// A record of a record file: int16 length (header included), int16 type, the body.
inline Bytes record(std::int16_t type, const Bytes& body)
{
    return testsupport::ByteBuilder().i16(static_cast<std::int16_t>(body.size() + 4)).i16(type).raw(body).bytes();
}

// A text field of `width` bytes: the text, then zero bytes.
inline Bytes fixedText(const std::string& text, std::size_t width)
{
    Bytes field(text.begin(), text.end());
    field.resize(width, 0);
    return field;
}

// A record file of the version opened over the bytes.
class RecordFile
{
public:
    RecordFile(const Bytes& bytes, int version)
    {
        const auto path = stream_test_support::scratchPath("material-records.dat");
        stream_test_support::writeFileBytes(path, bytes);
        if (io.open(fileString(path.string()), 0, 0) < 0)
            throw std::runtime_error("cannot open the record file");
        io.setVersion(version);
    }
    // Moves to the next record (the one an object reader reads).
    void next()
    {
        short length = 0;
        io.readnext(length, true);
    }

    pictIO io;
};

// The plan's default material of a code is 1000 + the code.
class DefaultsPlanInfo : public FakePlanInfo
{
public:
    std::int16_t getDefaultMaterial(unsigned id) const override { return static_cast<std::int16_t>(1000 + id); }
};

// A wall type of one line per material (n lines hold n - 1 layers).
inline MaterialLayers layersOf(std::initializer_list<std::int16_t> materials)
{
    MaterialLayers layers;
    layers.clearMaterialLayers();
    for (std::int16_t material : materials) {
        MaterialLayer line;
        line.material = material;
        layers.appendMaterialLayer(line);
    }
    return layers;
}

} // namespace material_test_support
