#pragma once
// filePtrList: the external files (pictures, textures, bump maps) that the objects of a document refer to,
// gathered for saving or packing the document. Each file is listed once, in the order it was first added.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "ZKCommon/FileUtils/FileObject.h"

class filePtrList
{
public:
    // Adds the file unless it is null or already listed; true when it was added.
    bool add(const std::shared_ptr<fileObject>& file)
    {
        if (!file || contains(file))
            return false;
        mFiles.push_back(file);
        return true;
    }
    bool contains(const std::shared_ptr<fileObject>& file) const
    {
        return std::find(mFiles.begin(), mFiles.end(), file) != mFiles.end();
    }
    std::size_t size() const { return mFiles.size(); }
    bool empty() const { return mFiles.empty(); }
    const std::shared_ptr<fileObject>& at(std::size_t index) const { return mFiles.at(index); }

private:
    std::vector<std::shared_ptr<fileObject>> mFiles;
};
