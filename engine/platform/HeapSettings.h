#pragma once
// How the C library's allocator holds memory, set once at the start of the process.

namespace engine {

// Buffers of 128 KiB and more (pictures painted by code, sound being made, the GL driver's scratch)
// get their own pages, given back the moment they are freed. Left to itself, glibc raises that
// bound to the largest buffer freed so far, after which such buffers stay in the heap once freed
// and start-up's leave it larger for the rest of the run. A no-op where the allocator is another.
void KeepLargeBuffersOutOfTheHeap();

}  // namespace engine
