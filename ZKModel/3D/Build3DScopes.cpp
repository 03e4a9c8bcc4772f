#include "ZKModel/3D/Build3DScopes.h"

#include <mutex>
#include <shared_mutex>

#include "ZKModel/3D/Build3D.h"
#include "ZKModel/3D/Plan3DInterface.h"

namespace build3d_scopes_detail {

constexpr double kMergeNumericOption = -1.0;

void mergeTemporaryFaces(Build3D& builder, const holdTempTab::MergeCallback& callback, bool option)
{
    std::unique_lock lock(builder.getGuard().mutex());
    builder.getGuard().store().mergeSurfaces(builder.getTempTab(), callback, option, kMergeNumericOption);
}

} // namespace build3d_scopes_detail

holdTempTab::holdTempTab(Build3D* newBuilder)
{
    init(newBuilder);
}

void holdTempTab::init(Build3D* newBuilder)
{
    builder = newBuilder;
    if (builder == nullptr)
        return;
    savedRecording = builder->isRecording();
    if (!builder->getTempTab().empty()) {
        savedTable.swap(builder->getTempTab());
        savedTableFlag = true;
    }
    builder->setRecording(true);
}

holdTempTab::~holdTempTab()
{
    if (builder == nullptr)
        return;
    if (merge)
        build3d_scopes_detail::mergeTemporaryFaces(*builder, mergeCallback, false);
    if (savedTableFlag)
        builder->getTempTab().swap(savedTable);
    else if (!savedRecording)
        builder->getTempTab().clear();
    builder->setRecording(savedRecording);
}

SurfaceMergeStackObject::SurfaceMergeStackObject(Build3D& mergeBuilder, bool option)
    : builder(mergeBuilder), outermost(!mergeBuilder.isRecording()), mergeOption(option)
{
    if (outermost)
        holder.init(&builder);
    holder.setMerge(false);
}

SurfaceMergeStackObject::~SurfaceMergeStackObject()
{
    if (outermost)
        build3d_scopes_detail::mergeTemporaryFaces(builder, {}, mergeOption);
}
