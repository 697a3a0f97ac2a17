// DuplicateObject: a deep copy of an object and every object inside it (its inners, nested) under
// a new outer. Copies keep their sources' names below the root, their reflected property values
// (transient and duplicate-transient properties excepted) and their flags masked by FlagMask.
// References, strong and weak, to objects inside the copied tree are pointed at the copies;
// references to objects outside it are kept. Garbage objects and objects flagged
// RF_DuplicateTransient are not copied, nor is anything inside them. A default subobject that the
// copy's constructor made under the same name and class stands in for the copy of its source.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Object/Object.h"

struct FObjectDuplicationParameters
{
	FObjectDuplicationParameters(UObject* InSource, UObject* InDestOuter)
		: SourceObject(InSource)
		, DestOuter(InDestOuter)
	{
	}

	UObject* SourceObject;
	UObject* DestOuter;
	// None: the source's name when it is free in DestOuter, else a fresh unique name.
	FName DestName;
	EObjectFlags FlagMask = RF_AllFlags;
	// Sources mapped to existing objects: these are used as their copies and not made again.
	TMap<UObject*, UObject*> DuplicationSeed;
	// When set, receives every source and the copy made of it, in the order they were made.
	TMap<UObject*, UObject*>* CreatedObjects = nullptr;
};

UObject* StaticDuplicateObjectEx(FObjectDuplicationParameters& Parameters);
UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName = NAME_None,
	EObjectFlags FlagMask = RF_AllFlags);

template <typename T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, FName Name = NAME_None)
{
	return static_cast<T*>(StaticDuplicateObject(SourceObject, Outer, Name));
}

// As DuplicateObject, also handing back the source-to-copy map.
template <typename T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, TMap<UObject*, UObject*>& OutCreatedObjects, FName Name = NAME_None)
{
	if (SourceObject == nullptr)
	{
		return nullptr;
	}
	FObjectDuplicationParameters Parameters(const_cast<T*>(SourceObject), Outer);
	Parameters.DestName = Name;
	Parameters.CreatedObjects = &OutCreatedObjects;
	return static_cast<T*>(StaticDuplicateObjectEx(Parameters));
}
