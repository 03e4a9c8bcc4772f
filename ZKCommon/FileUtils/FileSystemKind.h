#pragma once
// What kind of storage a path lies on: a network file system, or a device that can be taken away. Saving
// writes through a local temporary file when the target lies on either.

#include "ZKCommon/FileUtils/fileString.h"

namespace file_system_kind {

// True for the statfs magic numbers of network file systems (NFS, SMB, SMB2, CIFS, CODA, AFS, NCP).
bool isNetworkFileSystemType(unsigned long type);
// True when the path (or, for a path that does not exist, the nearest folder above it that does) lies on a
// network file system or a FUSE file system, which may stand for a remote one. False when it cannot be asked.
bool isRemote(const fileString& path);
// True when the block device under the path says in its system entry that it is removable.
bool isRemovable(const fileString& path);

} // namespace file_system_kind
