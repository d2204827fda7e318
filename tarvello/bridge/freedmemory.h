// Memory freed by the program, handed back to the system where the allocator keeps it.
#pragma once

// glibc keeps freed memory for later allocations, however large; a closed project's memory would
// stay counted to the program until then.
void handFreedMemoryBack();
