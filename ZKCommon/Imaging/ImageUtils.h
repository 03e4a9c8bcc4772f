#pragma once
// ImageUtils: reading picture paths from record files and finding pictures whose stored path no longer
// leads to a file.

#include "ZKCommon/FileUtils/fileString.h"

class pictIO;

namespace ImageUtils {

// Reads the next record when it is a picture path (a string record, type 18 or 219) into `name`, trying
// the user's picture folders for it when `relocate` is set and it does not exist. Any other record is left
// for the next read, and `name` becomes empty.
void readImageName(pictIO& io, fileString& name, bool relocate);
// The same into a new array (freed by the caller with delete[]), or null for an empty path.
void readImageName(pictIO& io, char** name, bool relocate);

// A path under which the picture exists, or `name` itself. Searches, in order: the path itself, the
// pictures found before, the old picture folders, the user's picture folders, the same name with another
// picture extension, and the file search (asking the user when `searchFlag` is set). A picture found
// nowhere is listed once as missing and not searched again.
fileString findImageFile(const fileString& name, bool searchFlag);

// Looks for the picture of a stored path under the user's image, texture and backdrop folders; on success
// `path` becomes the existing file.
bool relocateImage(fileString& path);

} // namespace ImageUtils
