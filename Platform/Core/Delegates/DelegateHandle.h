// Names one binding of a multicast delegate, so that exactly that binding can be removed later.
#pragma once

#include "Platform/Core/CoreTypes.h"

class FDelegateHandle
{
public:
	constexpr FDelegateHandle() = default;

	// A handle no other binding of this process has.
	[[nodiscard]] static FDelegateHandle New();

	[[nodiscard]] constexpr bool IsValid() const { return Id != 0; }
	constexpr void Reset() { Id = 0; }

	friend constexpr bool operator==(FDelegateHandle, FDelegateHandle) = default;
	friend constexpr uint32 GetTypeHash(FDelegateHandle Handle)
	{
		return static_cast<uint32>(Handle.Id) + static_cast<uint32>(Handle.Id >> 32) * 23u;
	}

private:
	constexpr explicit FDelegateHandle(uint64 InId) : Id(InId) {}

	uint64 Id = 0;
};
