/*
 * Numbers handles from one shared atomic counter.
 */
#include "Platform/Core/Delegates/DelegateHandle.h"

#include <atomic>

FDelegateHandle FDelegateHandle::New()
{
	static std::atomic<uint64> LastId{0};
	// The first id is 1, since 0 means invalid.
	return FDelegateHandle(LastId.fetch_add(1, std::memory_order_relaxed) + 1);
}
