// A dynamic array member (std::vector, the engine's TArray). Elements are described by the inner
// property; TArrayProperty implements the element access for one native element type.
#pragma once

#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/Properties/PropertyTemplate.h"

#include <memory>
#include <vector>

// Array handling that does not know the element type. Comparison, text and reference walking reach
// the storage through Num, GetElement and Resize, and leave each element to the inner property.
class FArrayProperty : public FProperty
{
public:
	FArrayProperty(UStruct* InOwner, FName InName, int32 InOffset, int32 InSize, int32 InAlignment, EPropertyFlags InFlags,
		std::unique_ptr<FProperty> InInner)
		: FProperty(InOwner, InName, InOffset, InSize, InAlignment, InFlags)
		, Inner(std::move(InInner))
	{
	}

	FProperty* GetInner() const { return Inner.get(); }

	virtual int32 Num(const void* Array) const = 0;
	// Index must be at least 0 and below Num. The address points into the array's own storage.
	virtual void* GetElement(void* Array, int32 Index) const = 0;
	// Casts const away only to share the virtual above; the caller gets a const address again.
	const void* GetElement(const void* Array, int32 Index) const { return GetElement(const_cast<void*>(Array), Index); }
	// New elements hold their default value.
	virtual void Resize(void* Array, int32 NewNum) const = 0;

	// An inner type of "float" gives "TArray<float>"; arrays of arrays nest the same way.
	std::string GetCPPType() const override { return "TArray<" + Inner->GetCPPType() + ">"; }
	// Same length and identical elements, in order.
	bool IdenticalElements(const void* A, const void* B) const;
	// Depends on the element type, not on the current length, so an empty array of references
	// still answers true.
	bool ContainsObjectReference(bool bIncludeWeak = false) const override { return Inner->ContainsObjectReference(bIncludeWeak); }
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

private:
	std::unique_ptr<FProperty> Inner;
};

template <typename ElementType>
class TArrayProperty final : public TProperty<FArrayProperty, std::vector<ElementType>>
{
	using ArrayType = std::vector<ElementType>;
	using Base = TProperty<FArrayProperty, ArrayType>;
	// GetElement must return the address of an element, and a packed bool has none.
	static_assert(!std::is_same_v<ElementType, bool>, "std::vector<bool> packs its elements: reflect an array of uint8 instead");

public:
	TArrayProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, std::unique_ptr<FProperty> InInner)
		: Base(InOwner, InName, InOffset, InFlags, std::move(InInner))
	{
	}

	int32 Num(const void* Array) const override { return static_cast<int32>(static_cast<const ArrayType*>(Array)->size()); }
	void* GetElement(void* Array, int32 Index) const override
	{
		return &(*static_cast<ArrayType*>(Array))[static_cast<std::size_t>(Index)];
	}
	// Shrinking destroys elements from the end. Growing may move the storage, so addresses taken
	// from GetElement before the call must not be used after it.
	void Resize(void* Array, int32 NewNum) const override
	{
		static_cast<ArrayType*>(Array)->resize(static_cast<std::size_t>(NewNum));
	}
	bool Identical(const void* A, const void* B) const override { return this->IdenticalElements(A, B); }
	// Every array hashes to 0. Equal arrays therefore share a hash, but the hash does nothing to
	// tell different arrays apart.
	uint32 GetValueTypeHash(const void*) const override { return 0; }
};
