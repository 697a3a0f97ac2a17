// BFUtils::GetZeroGuidHash: the GUID hash of the zero GUID, computed once (thread-safe), so that
// code keying containers by GUID recognises the unset GUID without hashing it again.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

namespace BFUtils
{

[[nodiscard]] inline uint32 GetZeroGuidHash()
{
	static const uint32 ZeroGuidHash = GetTypeHash(FGuid());
	return ZeroGuidHash;
}

} // namespace BFUtils
