// FProperty: one reflected value slot (a member of a class or struct, a function parameter, or the
// element of a container) with its offset, size, flags and the operations that work on the value
// through a plain address.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Properties/Field.h"
#include "Platform/Object/Reflection/PropertyFlags.h"

#include <string>
#include <string_view>

class UObject;
class FReferenceCollector;

class FProperty : public FField
{
public:
	FProperty(UStruct* InOwner, FName InName, int32 InOffset, int32 InElementSize, int32 InAlignment, EPropertyFlags InFlags)
		: FField(InOwner, InName)
		, Offset(InOffset)
		, ElementSize(InElementSize)
		, Alignment(InAlignment)
		, PropertyFlags(InFlags)
	{
	}

	int32 GetOffset_ForInternal() const { return Offset; }
	int32 GetElementSize() const { return ElementSize; }
	int32 GetSize() const { return ElementSize * ArrayDim; }
	int32 GetMinAlignment() const { return Alignment; }
	int32 GetArrayDim() const { return ArrayDim; }

	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(uint64 Flags) const { return (static_cast<uint64>(PropertyFlags) & Flags) != 0; }
	bool HasAllPropertyFlags(uint64 Flags) const { return (static_cast<uint64>(PropertyFlags) & Flags) == Flags; }
	void SetPropertyFlags(uint64 Flags) { PropertyFlags = static_cast<EPropertyFlags>(static_cast<uint64>(PropertyFlags) | Flags); }
	void ClearPropertyFlags(uint64 Flags) { PropertyFlags = static_cast<EPropertyFlags>(static_cast<uint64>(PropertyFlags) & ~Flags); }

	template <typename T = void>
	T* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset + ArrayIndex * ElementSize);
	}
	template <typename T = void>
	const T* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset + ArrayIndex * ElementSize);
	}

	// The engine's native type text: "float", "int32", "FString", "FTransform", "UMyClass*",
	// "TArray<int32>", ...
	virtual std::string GetCPPType() const = 0;

	// Value operations on a value's own address. InitializeValue constructs a value in raw memory
	// (its default value); the others need constructed values.
	virtual void InitializeValue(void* Dest) const = 0;
	virtual void DestroyValue(void* Dest) const = 0;
	virtual void CopyCompleteValue(void* Dest, const void* Src) const = 0;
	virtual bool Identical(const void* A, const void* B) const = 0;
	virtual uint32 GetValueTypeHash(const void* Value) const = 0;

	// Whether a zero-filled block is a valid default value.
	bool IsZeroConstructible() const { return HasAnyPropertyFlags(CPF_ZeroConstructor); }

	// Whether the value can hold object references (weak ones too with bIncludeWeak).
	virtual bool ContainsObjectReference(bool bIncludeWeak = false) const
	{
		(void)bIncludeWeak;
		return false;
	}
	// Reports the references in the value to the collector.
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
	{
		(void)Value;
		(void)Collector;
		(void)ReferencingObject;
	}

	// A text form of the value ("1.5", "True", "Name", "/Script/Pkg.Object", "(X=1,Y=2)") and the
	// way back; ImportText is false, leaving the value as it was, when the text does not fit.
	virtual void ExportTextItem(std::string& Out, const void* Value) const = 0;
	virtual bool ImportText(std::string_view Text, void* Value) const = 0;

	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr(Container)); }
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr(Container)); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr(Dest), ContainerPtrToValuePtr(Src));
	}

private:
	int32 Offset;
	int32 ElementSize;
	int32 Alignment;
	int32 ArrayDim = 1;
	EPropertyFlags PropertyFlags;
};

// A property of kind T (dynamic_cast with a null check), as the engine's CastField.
template <typename T>
T* CastField(FField* Field)
{
	return dynamic_cast<T*>(Field);
}
template <typename T>
const T* CastField(const FField* Field)
{
	return dynamic_cast<const T*>(Field);
}
