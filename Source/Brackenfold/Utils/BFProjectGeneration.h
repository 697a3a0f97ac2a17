// BFProjectGeneration: the process-wide count of project replacements. The data owner adds one each
// time it installs a project; caches that hold project content compare it with the count they last
// saw and drop what they hold when it moved on.
#pragma once

#include "Platform/Core/CoreTypes.h"

namespace BFProjectGeneration
{
uint64 Get();
void Increment();
}
