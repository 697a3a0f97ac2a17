/*
 * Holds one generator and returns it by reference, so its callers advance a single sequence.
 */
#include "Source/Brackenfold/BFSharedRandomEngine.h"

namespace
{
std::mt19937 SharedRandomEngine(123);
}

std::mt19937& GetBFSharedRandomEngine()
{
	return SharedRandomEngine;
}
