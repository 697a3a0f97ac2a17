// UStruct: a reflected layout (class, struct or function parameter block): its super struct, its own
// properties in declaration order, and its size.
#pragma once

#include "Platform/Object/Reflection/Field.h"

#include <memory>
#include <string>
#include <vector>

class FProperty;
class FReferenceCollector;

class UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField)

	UStruct();
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuper) { SuperStruct = NewSuper; }
	// True for this struct and every struct derived from Base.
	bool IsChildOf(const UStruct* Base) const;
	template <typename T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetPropertiesSize(int32 Size, int32 Alignment)
	{
		PropertiesSize = Size;
		MinAlignment = Alignment;
	}

	// The native type name with its prefix ("FTransform", "UMyClass").
	const std::string& GetNativeName() const { return NativeName; }
	void SetNativeName(std::string Name) { NativeName = std::move(Name); }

	// This struct's own properties, in declaration order (the base's are on the super struct).
	const std::vector<FProperty*>& GetOwnProperties() const { return PropertyList; }
	// Takes ownership; properties are kept in the order added.
	FProperty* AddProperty(std::unique_ptr<FProperty> Property);
	// The first property of that name, own first, then each base's.
	FProperty* FindPropertyByName(FName Name) const;

	// The properties, own and bases', that can hold object references (weak ones included), and those
	// that can hold strong ones.
	const std::vector<const FProperty*>& GetReferenceProperties() const;
	const std::vector<const FProperty*>& GetStrongReferenceProperties() const;

	// Reports the strong references held in a value of this struct.
	virtual void CollectStructReferences(void* Data, FReferenceCollector& Collector, const UObject* ReferencingObject) const;

private:
	UStruct* SuperStruct = nullptr;
	std::vector<std::unique_ptr<FProperty>> Properties;
	std::vector<FProperty*> PropertyList;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	std::string NativeName;

	void BuildReferenceProperties() const;

	mutable std::vector<const FProperty*> ReferenceProperties;
	mutable std::vector<const FProperty*> StrongReferenceProperties;
	mutable bool bReferencePropertiesBuilt = false;
};
