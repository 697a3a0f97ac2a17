// The callback both partition states give their tools: a new partition polyline's role takes the
// assembly the state held when it made the callback.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

class UBFPolyLineData;

namespace BFFSMPartitionAssembly
{
	using FApplyAssembly = TDelegate<void(UBFPolyLineData*)>;

	// Sets a copy of the assembly (with a fresh instance id) on a polyline that has a structural
	// role; other polylines are left alone.
	[[nodiscard]] FApplyAssembly MakeApplyAssembly(const FBFProductAssembly& Assembly);
}
