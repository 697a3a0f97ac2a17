// A set member (TSet). Elements are described by the element property; TSetProperty implements
// the element access for one native set type. Iteration follows the set's slot order.
#pragma once

#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/Properties/PropertyTemplate.h"

#include <memory>

// Lets code work on a set without knowing its native type: the set and its elements are passed as
// plain addresses, and an element's address can go straight to the element property's value
// operations. Comparison, text and reference collection belong to this class, while TSetProperty
// supplies the access they need.
class FSetProperty : public FProperty
{
public:
	FSetProperty(UStruct* InOwner, FName InName, int32 InOffset, int32 InSize, int32 InAlignment, EPropertyFlags InFlags,
		std::unique_ptr<FProperty> InElementProp)
		: FProperty(InOwner, InName, InOffset, InSize, InAlignment, InFlags)
		, ElementProp(std::move(InElementProp))
	{
	}

	// The set property keeps ownership; the pointer is valid as long as the set property lives.
	FProperty* GetElementProperty() const { return ElementProp.get(); }

	virtual int32 Num(const void* Set) const = 0;
	// Visit may change an element in place, but if that alters its key, the set's lookup is stale
	// until Rehash runs.
	virtual void ForEachElement(void* Set, TFunctionRef<void(void* Element)> Visit) const = 0;
	// Adds a copy of Element (replacing an equal element in its slot).
	virtual void AddElement(void* Set, const void* Element) const = 0;
	virtual void Empty(void* Set) const = 0;
	// Rebuilds the hash after elements were changed in place, keeping their order; elements that
	// became equal collapse into the first.
	virtual void Rehash(void* Set) const = 0;
	virtual void RemoveIf(void* Set, TFunctionRef<bool(const void* Element)> Predicate) const = 0;

	std::string GetCPPType() const override { return "TSet<" + ElementProp->GetCPPType() + ">"; }
	bool Identical(const void* A, const void* B) const override;
	// Sets are not hashed by content. A constant still keeps the rule that equal values have equal
	// hashes.
	uint32 GetValueTypeHash(const void*) const override { return 0; }
	bool ContainsObjectReference(bool bIncludeWeak = false) const override { return ElementProp->ContainsObjectReference(bIncludeWeak); }
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

private:
	std::unique_ptr<FProperty> ElementProp;
};

// Inherits from FSetProperty through TProperty, so construction, destruction and copying use the
// native set's own operators.
template <typename SetType>
class TSetProperty final : public TProperty<FSetProperty, SetType>
{
	using Base = TProperty<FSetProperty, SetType>;
	using ElementType = typename SetType::ElementType;

public:
	TSetProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, std::unique_ptr<FProperty> InElementProp)
		: Base(InOwner, InName, InOffset, InFlags, std::move(InElementProp))
	{
	}

	int32 Num(const void* Set) const override { return static_cast<const SetType*>(Set)->Num(); }
	void ForEachElement(void* Set, TFunctionRef<void(void* Element)> Visit) const override
	{
		for (ElementType& Element : *static_cast<SetType*>(Set))
		{
			Visit(&Element);
		}
	}
	void AddElement(void* Set, const void* Element) const override
	{
		static_cast<SetType*>(Set)->Add(*static_cast<const ElementType*>(Element));
	}
	void Empty(void* Set) const override { static_cast<SetType*>(Set)->Empty(); }
	void Rehash(void* Set) const override
	{
		SetType& Target = *static_cast<SetType*>(Set);
		SetType Rebuilt;
		Rebuilt.Reserve(Target.Num());
		for (ElementType& Element : Target)
		{
			// Add would replace an equal element, so the check is what keeps the first one. If 3
			// in {1, 2, 3} was changed to 1, the result is {1, 2}.
			if (!Rebuilt.Contains(SetType::KeyFuncs::GetSetKey(Element)))
			{
				Rebuilt.Add(std::move(Element));
			}
		}
		// Replaces the whole set, so no moved-from element stays behind.
		Target = std::move(Rebuilt);
	}
	void RemoveIf(void* Set, TFunctionRef<bool(const void* Element)> Predicate) const override
	{
		for (auto It = static_cast<SetType*>(Set)->CreateIterator(); It; ++It)
		{
			if (Predicate(&*It))
			{
				// Removing through the iterator lets the loop carry on from the current place.
				It.RemoveCurrent();
			}
		}
	}
	// TProperty's version sits in between and returns false for containers, so the call is sent
	// back to the element-wise comparison.
	bool Identical(const void* A, const void* B) const override { return FSetProperty::Identical(A, B); }
	uint32 GetValueTypeHash(const void*) const override { return 0; }
};
