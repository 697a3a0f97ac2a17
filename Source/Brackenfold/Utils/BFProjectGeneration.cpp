#include "Source/Brackenfold/Utils/BFProjectGeneration.h"

#include <atomic>

namespace
{
std::atomic<uint64> Generation{0};
}

namespace BFProjectGeneration
{
void Bump()
{
	Generation.fetch_add(1, std::memory_order_relaxed);
}

uint64 Get()
{
	return Generation.load(std::memory_order_relaxed);
}
}
