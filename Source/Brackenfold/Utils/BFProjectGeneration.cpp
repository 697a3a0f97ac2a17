#include "Source/Brackenfold/Utils/BFProjectGeneration.h"

#include <atomic>

namespace
{
// Read by the caches' workers as well.
std::atomic<uint64> GProjectGeneration{0};
}

uint64 BFProjectGeneration::Get()
{
	return GProjectGeneration.load();
}

void BFProjectGeneration::Increment()
{
	GProjectGeneration.fetch_add(1);
}
