// The record an object's constructor reads its identity from. StaticConstructObject_Internal pushes
// one per object on a per-thread stack, so subobjects made inside a constructor nest correctly.
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Object/ObjectFlags.h"

class UObject;
class UClass;

struct FObjectInitializer
{
	void* Memory = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	// False while the core classes are bootstrapped: they are hashed once their package exists.
	bool bHash = true;
	FObjectInitializer* Previous = nullptr;

	static FObjectInitializer*& Current();
};
