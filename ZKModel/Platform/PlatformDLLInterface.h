#pragma once
// PlatformDLLInterface: what the model library may ask of a floor or ceiling platform. The program's
// Platform implements it; rooms and walls reach platforms only through it (tests use fakes).

class RoomDLLInterface;

class PlatformDLLInterface
{
public:
    virtual ~PlatformDLLInterface() = default;

    // The platform's total thickness: the sum of its layer thicknesses.
    virtual double getThickness() const = 0;
    // The room the platform stands for (the first of its rooms); null when it has none or the room is gone.
    virtual RoomDLLInterface* getRoom() const = 0;
};
