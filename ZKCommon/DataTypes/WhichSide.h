#pragma once
// The opposite end or side of an object.

// 1 - end (0 <-> 1).
short otherEnd(short end);
// 0 <-> 1, 2 <-> 3, 4 stays 4; any other value throws ArtException of type 272000008 (invalid argument).
short otherSide(short side);
