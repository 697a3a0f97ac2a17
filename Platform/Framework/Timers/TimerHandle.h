// FTimerHandle: names one timer of a timer manager. A handle that was never set, or was cleared,
// is invalid; the timer it named may still have finished on its own (TimerExists tells).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"

class FTimerHandle
{
public:
	FTimerHandle() = default;

	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	friend bool operator==(const FTimerHandle& A, const FTimerHandle& B) = default;
	friend uint32 GetTypeHash(const FTimerHandle& Value) { return GetTypeHash(Value.Handle); }

private:
	friend class FTimerManager;

	explicit FTimerHandle(uint64 InHandle)
		: Handle(InHandle)
	{
	}

	uint64 Handle = 0;
};
