/*
 * Wraps malloc_trim; the argument 0 asks for no spare space to be kept at the top of the heap.
 */
#include "CrdtLib/bridge/MemoryTrim.h"

#include <malloc.h>

namespace kor_crdt
{
void give_back_free_memory()
{
	malloc_trim(0);
}
}
