// BFProjectGeneration: a process-wide count of project replacements. Caches compare the count they
// last saw with it and start afresh once it has moved on.
#pragma once

#include "Platform/Core/CoreTypes.h"

namespace BFProjectGeneration
{
void Bump();
uint64 Get();
}
