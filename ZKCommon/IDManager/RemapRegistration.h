#pragma once
// How a reference by identifier changes its manager: it leaves the remappables of the manager it had, takes
// the new one (null: none) and joins the new manager's remappables when that registry is copying with
// remapping, so that it follows the copy.

class IDRemapable;
class managedDocument;

namespace remap_registration {

void changeManager(IDRemapable& reference, managedDocument*& manager, managedDocument* newManager);

} // namespace remap_registration
