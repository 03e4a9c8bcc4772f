#pragma once
// A 3-D face store in memory for the builder tests: it keeps the registered faces and owns them, finds a
// face's owner by its object id, records every surface merge, and answers default materials as 1000 + the
// default id, the default room's floor as 900 and its ceiling as 901.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKModel/3D/Plan3DInterface.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace build3d_test_support {

class MemoryFaceStore : public Plan3DInterface
{
public:
    struct Merge
    {
        std::vector<Face*> faces;
        bool hadCallback;
        bool option;
        double numericOption;
    };

    ~MemoryFaceStore() override
    {
        for (Face* face : table)
            delete face;
    }

    std::int32_t appendFace(Face* face) override
    {
        table.push_back(face);
        return static_cast<std::int32_t>(table.size() - 1);
    }
    void clearFace(std::int32_t faceId) override { table.at(static_cast<std::size_t>(faceId)) = nullptr; }
    std::int32_t getFloorNumber() const override { return 3; }
    FaceOwner findFaceOwner(const Face& face) const override
    {
        auto const found = owners.find(face.getOwnerNumber());
        return {found != owners.end() ? found->second : nullptr, nullptr};
    }
    void mergeSurfaces(std::vector<Face*>& faces, const MergeCallback& callback, bool option,
                       double numericOption) override
    {
        merges.push_back({faces, static_cast<bool>(callback), option, numericOption});
        if (callback)
            callback();
    }
    // The builder only passes the plan information on to the owners; any non-null address stands for one.
    genPlanInfo* getPlanInformation() const override
    {
        return withPlanInformation ? reinterpret_cast<genPlanInfo*>(const_cast<int*>(&planInformationStandIn))
                                   : nullptr;
    }
    std::int16_t getDefaultMaterial(int defaultId) const override
    {
        return static_cast<std::int16_t>(1000 + defaultId);
    }
    std::int16_t getDefaultRoomMaterial(bool floor) const override { return floor ? 900 : 901; }
    bool resolvesMaterialDescription(const Face&) const override { return describesMaterials; }

    std::vector<Face*> table;
    std::map<std::int32_t, lobject*> owners;
    std::vector<Merge> merges;
    bool withPlanInformation = true;
    bool describesMaterials = false;

private:
    int planInformationStandIn = 0;
};

// An object of a given kind whose slot i holds material 100 + i; its glass slot answers a material of its
// own when asked without resolving defaults, if ownGlass is set.
class MaterialOwner : public model_test_support::TestObject
{
public:
    explicit MaterialOwner(std::int16_t type, bool ownGlass = false) : TestObject(type), hasOwnGlass(ownGlass) {}

    std::int16_t getMaterial(const genPlanInfo*, unsigned index, bool resolveDefault, bool) const override
    {
        if (!resolveDefault && !hasOwnGlass)
            return kNoMaterial;
        return static_cast<std::int16_t>(100 + index);
    }
    std::int32_t getSurfaceIdOfFace(const Face&) const override { return ownSurfaceId; }

    std::int32_t ownSurfaceId = -1;

private:
    bool hasOwnGlass;
};

} // namespace build3d_test_support
