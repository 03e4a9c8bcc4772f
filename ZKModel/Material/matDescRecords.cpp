// Material records of old record files: the description, then the texture name and the pattern that older
// versions stored as records of their own.

#include "ZKModel/Material/matDesc.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/PlanInformation.h"

namespace mat_desc_records_detail {

const char* const sourcePath = "ZKModel/Material/matDesc";
constexpr long noPlanInformationError = 314002999;
constexpr int lastVersionWithTextureRecord = 302;
constexpr int lastVersionWithPatternRecord = 520;

} // namespace mat_desc_records_detail

void matDesc::readMaterial(pictIO& io, basePlan* pln, std::shared_ptr<matDesc>& out)
{
    using namespace mat_desc_records_detail;
    if (pln == nullptr) {
        error::MessagingSystem::control().notifyAssert(sourcePath, 611, -1, "pln != NULL");
        return;
    }
    GenPlanInfoDLLInterface* const table = GenPlanInfoDLLInterface::of(getPlanInformation(*pln));
    if (table == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(sourcePath, 615, noPlanInformationError);
        return;
    }
    out = std::make_shared<matDesc>();
    io.readObject(*out);
    if (io.getVersion() <= lastVersionWithTextureRecord && out->mHasLegacyTexture) {
        fileString name;
        ImageUtils::readImageName(io, name, true);
        out->mTexture.set(name, FILE_TYPE_TEXTURE);
        out->mTextureImage.reset();
    }
    if (io.getVersion() <= lastVersionWithPatternRecord && out->mPatternPending) {
        out->mPattern = pattern::readPattern(io, out->mPatternName);
        out->mPatternPending = false;
    }
    if (!table->addLegacyMaterial(out, io, false))
        out.reset();
}
