#pragma once
// The state of reading polylines from one old record file (before version 404): the polyline read last, to
// which a hole record read next links. It belongs to the file being read and to the calling thread; a
// polyline that is destroyed is forgotten, so the state never points at a deleted polyline.

class pictIO;
class polyLine;

namespace polyline_legacy_read {

// The polyline read last from this file by this thread; null at the start of a file.
polyLine* lastRead(const pictIO& file);
void setLastRead(const pictIO& file, polyLine* poly);
// Called by the polyline destructor.
void forget(const polyLine* poly);

} // namespace polyline_legacy_read
