// FField: a reflected member record owned by a class, struct or function (not an object itself).
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Object/Reflection/MetaData.h"

#include <string>

class UStruct;
class UClass;

class FField
{
public:
	FField(UStruct* InOwner, FName InName)
		: Owner(InOwner)
		, NamePrivate(InName)
	{
	}
	virtual ~FField() = default;

	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	FName GetFName() const { return NamePrivate; }
	std::string GetName() const { return NamePrivate.ToString(); }
	// The name as declared (no authored names are kept apart from declared ones).
	std::string GetAuthoredName() const { return GetName(); }

	// The class, struct or function that declares the member (for the inner property of a container,
	// the one that declares the container).
	UStruct* GetOwnerStruct() const { return Owner; }
	UClass* GetOwnerClass() const;

	bool HasMetaData(FName Key) const { return MetaData.Has(Key); }
	const std::string& GetMetaData(FName Key) const { return MetaData.Get(Key); }
	const std::string* FindMetaData(FName Key) const { return MetaData.Find(Key); }
	void SetMetaData(FName Key, std::string Value) { MetaData.Set(Key, std::move(Value)); }
	const FMetaData& GetMetaDataRecord() const { return MetaData; }

	// The DisplayName metadata when set, else the display form of the name ("bIsVisible" gives
	// "Is Visible" for a bool property).
	std::string GetDisplayNameText() const;

protected:
	virtual bool IsBoolField() const { return false; }

private:
	UStruct* Owner;
	FName NamePrivate;
	FMetaData MetaData;
};
