#pragma once
// MakeEditSurfaceFactory: how the model library asks the program for the surface an object is edited on
// (the plan's floor in plan views, a wall face or a roof plane in 3-D views). The program installs one
// factory at start-up; MakeEditSurface goes through it.

#include <memory>
#include <stdexcept>

class basePlan;
class EditSurfaceData;
class lobject;
class Surface;

// Raised by MakeEditSurface when no factory is installed.
class NoEditSurfaceFactory : public std::logic_error
{
public:
    NoEditSurfaceFactory() : std::logic_error("No edit-surface factory is installed") {}
};

class __attribute__((visibility("default"))) MakeEditSurfaceFactory
{
public:
    // The plan's own edit surface, or the default surface without a plan.
    static Surface makeBasePlanEditSurface(const basePlan* plan);

protected:
    MakeEditSurfaceFactory() = default;
    virtual ~MakeEditSurfaceFactory() = default;
    MakeEditSurfaceFactory(const MakeEditSurfaceFactory&) = delete;
    MakeEditSurfaceFactory& operator=(const MakeEditSurfaceFactory&) = delete;

    // Installs the factory (null removes it): the program's factory calls it from its constructor and
    // destructor.
    static void setFactory(MakeEditSurfaceFactory* factory);

    virtual Surface makeSurface(const lobject& object, std::shared_ptr<EditSurfaceData> surfaceIndex) = 0;

private:
    static MakeEditSurfaceFactory* getFactory();

    friend Surface MakeEditSurface(const lobject& object, std::shared_ptr<EditSurfaceData> surfaceIndex);
};

// The edit surface of the object for the edit-surface index, made by the installed factory; throws
// NoEditSurfaceFactory when none is installed.
__attribute__((visibility("default"))) Surface MakeEditSurface(const lobject& object,
                                                               std::shared_ptr<EditSurfaceData> surfaceIndex);
