#pragma once
// Backdrop: the picture shown behind the model in 3-D views (a sky, a landscape, a panoramic photograph),
// either stretched over the view or wrapped around the viewer as a spherical panorama over the given angles.
// It is a small persistent value of the plan's 3-D view settings and a library item.
//
// Stream form: the library identity (versions 1638 on), the picture file name (fileString form), the
// spherical switch (byte) and the horizontal and vertical angles (int32 degrees).

#include "ZKCommon/FileUtils/FileObject.h"
#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKModel/Interfaces/ExternalFileInterface.h"

#include <cstdint>
#include <memory>

class Backdrop : public ExternalFileInterface, public LibraryObject, public traits::equality_comparable<Backdrop>
{
public:
    static constexpr std::int16_t kTypeCode = 72;
    static constexpr LibraryTypeBit kLibraryTypeBit = 1024;
    static constexpr int kFirstVersionWithIdentity = 1638;

    // How setFileName treats the name: kept as given, or looked up in the picture folders.
    enum fileValidation : std::int32_t { keepName = 0, findFile = 1 };

    Backdrop();
    Backdrop(const Backdrop& other);
    Backdrop& operator=(const Backdrop& other);
    ~Backdrop() override;

    fileString getFileName() const;
    void setFileName(const fileString& name, fileValidation validation);
    bool isSpherical() const { return mSpherical; }
    void setSpherical(bool spherical) { mSpherical = spherical; }
    std::int32_t getHorizontalAngle() const { return mHorizontalAngle; }
    std::int32_t getVerticalAngle() const { return mVerticalAngle; }
    void setAngles(std::int32_t horizontal, std::int32_t vertical);

    // The three settings and the file name.
    bool operator==(const Backdrop& other) const;
    bool equal(const traits::polymorphic_equality_comparable& other) const override
    {
        return traits::equality_comparable<Backdrop>::equal(other);
    }

    // ---- ExternalFileInterface: the picture file, once looked up again.
    void getAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents) override;

    // ---- LibraryObject
    Backdrop* makeCopy() const override;
    // The picture (or, unframed, its ".thm" thumbnail when there is one) drawn into the rectangle.
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool framed) override;
    LibraryTypeBit getLibraryTypeBit() const override { return kLibraryTypeBit; }
    std::vector<libType> getLibraryTypes() const override { return {10}; }
    std::string getLibraryName() const override;
    void setLibraryName(const std::string&) override {}
    bool canAddToLibrary() const override { return true; }
    bool canEditInLibrary() const override { return true; }
    // A picture that has moved is looked up again in the picture folders; a name not found stays.
    void validateExternalFiles() override { relocateImageFile(); }
    void relocateImageFile();

    std::int16_t which() const override { return kTypeCode; }
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    bool mSpherical = false;
    std::int32_t mHorizontalAngle = 360;
    std::int32_t mVerticalAngle = 360;
    std::unique_ptr<fileObjectReference> mFile;
};
