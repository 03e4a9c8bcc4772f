#pragma once
// Texture names.

namespace OglUtilMisc {

// A new texture name of the current context.
unsigned int get_texture_id();
// Deletes the texture; a name that is not a texture is left alone.
void free_texture_id(unsigned int id);

} // namespace OglUtilMisc
