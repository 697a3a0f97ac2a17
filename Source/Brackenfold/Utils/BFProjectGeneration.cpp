#include "Source/Brackenfold/Utils/BFProjectGeneration.h"

#include <atomic>

namespace
{
// Read by the caches' workers as well.
std::atomic<uint32> GProjectGeneration{0};
}

uint32 BFProjectGeneration::Get()
{
	return GProjectGeneration.load();
}

void BFProjectGeneration::Increment()
{
	GProjectGeneration.fetch_add(1);
}
