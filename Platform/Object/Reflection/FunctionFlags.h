// Function flags with the engine's bit values. Bits the engine leaves unused (0x10, 0x20) are free
// for a module's own markers.
#pragma once

#include "Platform/Core/CoreTypes.h"

// Defines the bit set that describes a reflected function, with operators that combine, mask and
// invert it. The underlying type is fixed at uint32, so a cast from any 32-bit pattern is valid,
// including the top bit and a module's own markers. The operators cast back to the enum because
// plain integer results would not convert to it implicitly: FUNC_Public | FUNC_Static gives
// 0x00022000, still an EFunctionFlags.
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	FUNC_Net = 0x00000040u,
	FUNC_NetReliable = 0x00000080u,
	FUNC_NetRequest = 0x00000100u,
	FUNC_Exec = 0x00000200u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_NetResponse = 0x00001000u,
	FUNC_Static = 0x00002000u,
	FUNC_NetMulticast = 0x00004000u,
	FUNC_UbergraphFunction = 0x00008000u,
	FUNC_MulticastDelegate = 0x00010000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_NetServer = 0x00200000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_NetClient = 0x01000000u,
	FUNC_DLLImport = 0x02000000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_EditorOnly = 0x20000000u,
	FUNC_Const = 0x40000000u,
	FUNC_NetValidate = 0x80000000u,
};

constexpr EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B)
{
	return static_cast<EFunctionFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
constexpr EFunctionFlags operator&(EFunctionFlags A, EFunctionFlags B)
{
	return static_cast<EFunctionFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}
// Sets the undeclared bits too, so the result is a mask for operator& rather than a set of flags:
// ~FUNC_Native is 0xFFFFFBFF.
constexpr EFunctionFlags operator~(EFunctionFlags A)
{
	return static_cast<EFunctionFlags>(~static_cast<uint32>(A));
}
