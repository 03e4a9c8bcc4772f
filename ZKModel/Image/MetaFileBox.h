#pragma once
// MetaFileBox: a picture box that shows a vector picture (a metafile), which it always keeps itself. The
// picture's y axis points up: a new box's axis runs from (0, 0) to (0, 1).
//
// Stream form (type 295): the box body, then the metafile (int32 byte count N, then N bytes; N = 0 for an
// empty metafile). No version conditions.

#include "ZKCommon/Imaging/EnhMetaFile.h"
#include "ZKModel/Image/ImageBox.h"

#include <cstdint>

class MetaFileBox : public ImageBox
{
public:
    static constexpr std::int16_t kTypeCode = 295;
    // String 6127, "Metafile Box"; help topic 6285.
    static constexpr short kNameIndex = 6127;
    static constexpr int kHelpIndex = 6285;

    // An empty metafile, ready to read itself.
    MetaFileBox() = default;
    explicit MetaFileBox(const EnhMetaFile& picture);
    MetaFileBox(const MetaFileBox& source) = default;
    MetaFileBox& operator=(const MetaFileBox& source) = default;
    ~MetaFileBox() override;

    const EnhMetaFile& getMetafile() const { return mMetafile; }

    std::int16_t which() const override { return kTypeCode; }
    lobject* makeCopy() const override;
    short getObjectNameIndex() const override { return kNameIndex; }
    int getObjectHelpIndex() const override { return kHelpIndex; }
    // Dragging a corner scales the picture about the opposite corner.
    bool scalesOnCornerMove() const override { return true; }
    tPoint<int> getPictureSizeInPixels() const override;
    pvector getDefaultAxis() const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

private:
    EnhMetaFile mMetafile;
};
