// Data assets: objects that hold configured data. An asset is made (or duplicated from its default
// object) and then loaded, which runs PostLoad once; classes rebuild derived data there.
#pragma once

#include "Platform/Object/Object.h"

class UDataAsset : public UObject
{
	DECLARE_CLASS(UDataAsset, UObject)

	virtual void PostLoad() {}
	// Marks the asset loaded and runs PostLoad the first time.
	void ConditionalPostLoad();
	bool IsLoaded() const { return bLoaded; }

private:
	bool bLoaded = false;
};

class UPrimaryDataAsset : public UDataAsset
{
	DECLARE_CLASS(UPrimaryDataAsset, UDataAsset)
};

// An asset of the class under Outer, loaded (PostLoad has run).
template <typename T>
T* LoadDataAsset(UObject* Outer, UClass* Class = T::StaticClass(), FName Name = NAME_None);

#include "Platform/Object/ObjectGlobals.h"

template <typename T>
T* LoadDataAsset(UObject* Outer, UClass* Class, FName Name)
{
	T* Asset = NewObject<T>(Outer, Class, Name);
	if (Asset)
	{
		Asset->ConditionalPostLoad();
	}
	return Asset;
}
