#include "ZKModel/Material/matCategory.h"

#include <limits>
#include <memory>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/MatDescOld.h"
#include "ZKModel/Material/PlanInformation.h"

namespace mat_category_detail {

const char* const sourcePath = "ZKModel/Material/matDesc";
constexpr long noPlanInformationError = 314002999;

} // namespace mat_category_detail

matCategory::matCategory(const char* name)
{
    if (name != nullptr)
        mName = name;
}

baseIOStream& matCategory::write(baseIOStream& stream)
{
    if (!mName) {
        stream << std::int16_t{0};
        return stream;
    }
    if (mName->size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw baseIOStream::writeFailed;
    stream << static_cast<std::int16_t>(mName->size());
    stream.writeByteArray(mName->c_str(), static_cast<unsigned>(mName->size() + 1));
    return stream;
}

baseIOStream& matCategory::read(baseIOStream& stream)
{
    if (stream.getVersion() < firstVersionWithName) {
        std::int32_t follows = 0;
        stream >> follows;
        mNamePending = follows != 0;
        return stream;
    }
    std::int16_t length = 0;
    stream >> length;
    if (length < 1) {
        mName.reset();
        return stream;
    }
    mName = readFixedText(stream, static_cast<std::size_t>(length) + 1);
    return stream;
}

matCategory* matCategory::readCategory(pictIO& io, basePlan* pln)
{
    using namespace mat_category_detail;
    if (pln == nullptr) {
        error::MessagingSystem::control().notifyAssert(sourcePath, 1127, -1, "pln != NULL");
        return nullptr;
    }
    GenPlanInfoDLLInterface* const table = GenPlanInfoDLLInterface::of(getPlanInformation(*pln));
    if (table == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(sourcePath, 1131, noPlanInformationError);
        return nullptr;
    }
    auto category = std::make_unique<matCategory>();
    io.readObject(*category);
    if (io.getVersion() < firstVersionWithName && category->mNamePending) {
        fileString name;
        ImageUtils::readImageName(io, name, false);
        if (!name.empty())
            category->mName = static_cast<const std::string&>(name);
        category->mNamePending = false;
    }
    if (!table->addMaterialCategory(category.get()))
        return nullptr;
    return category.release();
}
