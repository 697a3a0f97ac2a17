// Process-wide thread-local slots: a slot index is allocated once and every thread keeps its own
// pointer under it. A newly allocated slot reads null on every thread, even when it reuses the
// index of a freed one.
#pragma once

#include "Platform/Core/CoreTypes.h"

struct FPlatformTLS
{
	static constexpr uint32 InvalidTlsSlot = 0xFFFFFFFF;
	static constexpr uint32 MaxTlsSlots = 1024;

	// InvalidTlsSlot when all slots are taken.
	static uint32 AllocTlsSlot();
	static void FreeTlsSlot(uint32 SlotIndex);
	static bool IsValidTlsSlot(uint32 SlotIndex) { return SlotIndex < MaxTlsSlots; }

	static void SetTlsValue(uint32 SlotIndex, void* Value);
	// Null until this thread sets the slot.
	static void* GetTlsValue(uint32 SlotIndex);
};
