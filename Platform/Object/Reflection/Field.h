// UField: the base of the reflection objects (structs, classes, functions, enums), with metadata.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Reflection/MetaData.h"

#include <string>

class UField : public UObject
{
	DECLARE_CLASS(UField, UObject)

	bool HasMetaData(FName Key) const { return MetaData.Has(Key); }
	const std::string& GetMetaData(FName Key) const { return MetaData.Get(Key); }
	const std::string* FindMetaData(FName Key) const { return MetaData.Find(Key); }
	void SetMetaData(FName Key, std::string Value) { MetaData.Set(Key, std::move(Value)); }
	const FMetaData& GetMetaDataRecord() const { return MetaData; }

	// The DisplayName metadata when set, else the display form of the name.
	std::string GetDisplayNameText() const;

	// The class that declares this field (the outer of a function), or the class itself.
	UClass* GetOwnerClass() const;

private:
	FMetaData MetaData;
};
