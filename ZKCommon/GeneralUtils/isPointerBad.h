#pragma once
// The cheap plausibility test applied to a pointer before it is followed.

// True when the pointer is null or its address cannot belong to this process's user space (the kernel half
// of the address space, or beyond the largest user address the processor can form).
bool isPointerBad(const void* pointer);
