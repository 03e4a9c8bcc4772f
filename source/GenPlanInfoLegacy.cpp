#include "source/GenPlanInfo.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamReading.h"
#include "ZKCommon/IO/pictIO.h"
#include "source/Document.h"
#include "source/Plan.h"

#include <memory>
#include <string>

namespace gen_plan_info_legacy_detail {

constexpr const char* kSourcePath = "source/GenPlanInfo";
constexpr int kMissingFloorLine = 254;
constexpr int kFirstVersionWithWideCount = 300;

// The record of wall types as the record file's object reader takes it: the sets, appended to the plan
// information, with nothing after them.
class MaterialLayersRecord
{
public:
    explicit MaterialLayersRecord(genPlanInfo& info) : mInfo(info) {}

    void read(baseIOStream& stream)
    {
        std::int32_t count = 0;
        if (stream.getVersion() >= kFirstVersionWithWideCount) {
            count = stream_reading::readValue<std::int32_t>(stream);
        } else {
            count = stream_reading::readValue<std::int16_t>(stream);
            stream.skip(2);
        }
        stored_count::checkStoredCount(stream, count, 1);
        for (std::int32_t i = 0; i < count; ++i) {
            MaterialLayers layers;
            layers.read(stream);
            mInfo.addMaterialLayers(layers);
        }
    }
    void readTail(baseIOStream&) {}
    void readRelatedObjects(pictIO&) {}
    void postReadObject() {}

private:
    genPlanInfo& mInfo;
};

} // namespace gen_plan_info_legacy_detail

genPlanInfo* genPlanInfo::readLegacyPlanInfo(pictIO& io, plan* floor)
{
    namespace d = gen_plan_info_legacy_detail;
    if (floor == nullptr) {
        error::MessagingSystem::control().notifyAssert(d::kSourcePath, d::kMissingFloorLine, -1,
                                                       std::string("pln != NULL"));
        return nullptr;
    }
    Document& document = floor->getDocument();
    auto info = std::make_unique<genPlanInfo>(document);
    io.readObject(*info);
    if (document.getGenInfo() != nullptr && floor->getFloorNumber() != 1)
        return nullptr;
    document.setGenInfo(std::move(info));
    return document.getGenInfo();
}

void genPlanInfo::readLegacyMaterialLayers(pictIO& io)
{
    gen_plan_info_legacy_detail::MaterialLayersRecord record(*this);
    io.readObject(record);
}
