// Object flags with the engine's bit values. The two garbage bits are RF_PendingKill (0x20000000)
// and RF_MirroredGarbage (0x40000000); MarkAsGarbage sets the second, and IsValid is false while
// either is set.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <type_traits>

enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_KeepForCooker = 0x00000800,
	RF_NeedPostLoad = 0x00001000,
	RF_NeedPostLoadSubobjects = 0x00002000,
	RF_NewerVersionExists = 0x00004000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_BeingRegenerated = 0x00020000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient = 0x00800000,
	RF_StrongRefOnFrame = 0x01000000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_WillBeLoaded = 0x08000000,
	RF_HasExternalPackage = 0x10000000,
	RF_PendingKill = 0x20000000,
	RF_MirroredGarbage = 0x40000000,
	RF_AllocatedInSharedPage = 0x80000000,

	RF_AllFlags = 0xFFFFFFFF,
	// Either garbage bit.
	RF_GarbageFlags = RF_PendingKill | RF_MirroredGarbage,
	// Flags a duplicate takes over from its source.
	RF_DuplicatedFlags = RF_Public | RF_Standalone | RF_Transactional | RF_Transient | RF_DefaultSubObject
		| RF_TextExportTransient | RF_DuplicateTransient | RF_NonPIEDuplicateTransient,
};

constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}
constexpr EObjectFlags operator~(EObjectFlags A)
{
	return static_cast<EObjectFlags>(~static_cast<uint32>(A));
}
constexpr EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B)
{
	return A = A | B;
}
constexpr EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B)
{
	return A = A & B;
}

// Flags the object table keeps per entry, read by the collector and by weak pointers.
enum class EInternalObjectFlags : uint32
{
	None = 0,
	// In the root set: never collected.
	RootSet = 1u << 0,
	// Not reached by the current or last collection; about to be destroyed.
	Unreachable = 1u << 1,
	// Marked as garbage (mirrors RF_MirroredGarbage).
	Garbage = 1u << 2,
	// A reflection object, default object or engine object that lives for the whole run.
	Native = 1u << 3,
};

constexpr EInternalObjectFlags operator|(EInternalObjectFlags A, EInternalObjectFlags B)
{
	return static_cast<EInternalObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
constexpr EInternalObjectFlags operator&(EInternalObjectFlags A, EInternalObjectFlags B)
{
	return static_cast<EInternalObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}
constexpr EInternalObjectFlags operator~(EInternalObjectFlags A)
{
	return static_cast<EInternalObjectFlags>(~static_cast<uint32>(A));
}
constexpr bool EnumHasAnyFlags(EInternalObjectFlags Flags, EInternalObjectFlags Test)
{
	return (static_cast<uint32>(Flags) & static_cast<uint32>(Test)) != 0;
}
