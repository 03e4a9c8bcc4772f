#pragma once
// The pieces of the document stream tests: an object factory for floors, plan information and empty CAD
// plans, and memory streams over byte vectors.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"

#include <functional>
#include <vector>

namespace document_stream_support {

using Bytes = std::vector<unsigned char>;

// Makes floors (30), plan information (210) and empty CAD plans on the stream's document.
class DocumentFactory : public StreamableFactory
{
public:
    DocumentFactory() { setFactory(this); }
    ~DocumentFactory() override { setFactory(nullptr); }
    DocumentFactory(const DocumentFactory&) = delete;
    DocumentFactory& operator=(const DocumentFactory&) = delete;

    Streamable* createObject(short type, Document* document) override
    {
        if (document == nullptr)
            return nullptr;
        switch (type) {
        case plan::kTypeCode:
            return new plan(*document);
        case genPlanInfo::kTypeCode:
            return new genPlanInfo(*document);
        case model_test_support::EmptyCadPlan::kType:
            return new model_test_support::EmptyCadPlan(*document);
        default:
            return nullptr;
        }
    }
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        std::int16_t const type = readTypeCode(stream, marker);
        if (type == Streamable::nullTypeCode)
            return getNullObject();
        return createObject(type, dynamic_cast<Document*>(stream.getManagedDocumentPtr()));
    }
};

// What the function writes on a memory stream of the current version.
inline Bytes written(const std::function<void(baseIOStream&)>& write)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    write(stream);
    return bytes;
}

// A stream reading the bytes (which it keeps).
struct Reader
{
    explicit Reader(const Bytes& data, int version = currentStreamVersion)
        : bytes(data), stream(bytes, version, baseIOStream::in)
    {
    }
    Bytes bytes;
    Dyn_BuffIOStream stream;
};

} // namespace document_stream_support
