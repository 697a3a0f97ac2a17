// A map member (TMap). Keys and values are described by their properties; TMapProperty implements
// the pair access for one native map type. Iteration follows the map's slot order.
#pragma once

#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/Properties/PropertyTemplate.h"

#include <memory>

class FMapProperty : public FProperty
{
public:
	FMapProperty(UStruct* InOwner, FName InName, int32 InOffset, int32 InSize, int32 InAlignment, EPropertyFlags InFlags,
		std::unique_ptr<FProperty> InKeyProp, std::unique_ptr<FProperty> InValueProp)
		: FProperty(InOwner, InName, InOffset, InSize, InAlignment, InFlags)
		, KeyProp(std::move(InKeyProp))
		, ValueProp(std::move(InValueProp))
	{
	}

	FProperty* GetKeyProperty() const { return KeyProp.get(); }
	FProperty* GetValueProperty() const { return ValueProp.get(); }

	virtual int32 Num(const void* Map) const = 0;
	virtual void ForEachPair(void* Map, TFunctionRef<void(void* Key, void* Value)> Visit) const = 0;
	// Adds copies of Key and Value (replacing the value of a present key in place).
	virtual void AddPair(void* Map, const void* Key, const void* Value) const = 0;
	virtual void Empty(void* Map) const = 0;
	// Rebuilds the hash after keys were changed in place, keeping the pair order; pairs whose keys
	// became equal collapse into the first.
	virtual void Rehash(void* Map) const = 0;
	virtual void RemoveIf(void* Map, TFunctionRef<bool(const void* Key, const void* Value)> Predicate) const = 0;

	std::string GetCPPType() const override { return "TMap<" + KeyProp->GetCPPType() + "," + ValueProp->GetCPPType() + ">"; }
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void*) const override { return 0; }
	bool ContainsObjectReference(bool bIncludeWeak = false) const override
	{
		return KeyProp->ContainsObjectReference(bIncludeWeak) || ValueProp->ContainsObjectReference(bIncludeWeak);
	}
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

private:
	std::unique_ptr<FProperty> KeyProp;
	std::unique_ptr<FProperty> ValueProp;
};

template <typename MapType>
class TMapProperty final : public TProperty<FMapProperty, MapType>
{
	using Base = TProperty<FMapProperty, MapType>;
	using KeyType = typename MapType::KeyType;
	using ValueType = typename MapType::ValueType;

public:
	TMapProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, std::unique_ptr<FProperty> InKeyProp,
		std::unique_ptr<FProperty> InValueProp)
		: Base(InOwner, InName, InOffset, InFlags, std::move(InKeyProp), std::move(InValueProp))
	{
	}

	int32 Num(const void* Map) const override { return static_cast<const MapType*>(Map)->Num(); }
	void ForEachPair(void* Map, TFunctionRef<void(void* Key, void* Value)> Visit) const override
	{
		for (auto& Pair : *static_cast<MapType*>(Map))
		{
			// Keys are only changed in place by callers that rehash afterwards.
			Visit(const_cast<void*>(static_cast<const void*>(&Pair.Key)), &Pair.Value);
		}
	}
	void AddPair(void* Map, const void* Key, const void* Value) const override
	{
		static_cast<MapType*>(Map)->Add(*static_cast<const KeyType*>(Key), *static_cast<const ValueType*>(Value));
	}
	void Empty(void* Map) const override { static_cast<MapType*>(Map)->Empty(); }
	void Rehash(void* Map) const override
	{
		MapType& Target = *static_cast<MapType*>(Map);
		MapType Rebuilt;
		Rebuilt.Reserve(Target.Num());
		for (auto& Pair : Target)
		{
			if (!Rebuilt.Contains(Pair.Key))
			{
				Rebuilt.Add(std::move(Pair.Key), std::move(Pair.Value));
			}
		}
		Target = std::move(Rebuilt);
	}
	void RemoveIf(void* Map, TFunctionRef<bool(const void* Key, const void* Value)> Predicate) const override
	{
		for (auto It = static_cast<MapType*>(Map)->CreateIterator(); It; ++It)
		{
			if (Predicate(&It->Key, &It->Value))
			{
				It.RemoveCurrent();
			}
		}
	}
	bool Identical(const void* A, const void* B) const override { return FMapProperty::Identical(A, B); }
	uint32 GetValueTypeHash(const void*) const override { return 0; }
};
