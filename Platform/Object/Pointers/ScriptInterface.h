// TScriptInterface<I>: an object together with its native interface side. Equality compares both.
#pragma once

#include "Platform/Core/Hash/TypeHash.h"

#include <cstddef>

class UObject;

// The pair without its interface type. The two pointers can hold different addresses, since the
// interface is a separate base inside the object.
class FScriptInterface
{
public:
	FScriptInterface() = default;
	FScriptInterface(UObject* InObject, void* InInterface)
		: ObjectPointer(InObject)
		, InterfacePointer(InInterface)
	{
	}

	UObject* GetObject() const { return ObjectPointer; }
	void* GetInterface() const { return InterfacePointer; }
	// Writing through this slot changes the object alone; the interface pointer keeps its old
	// value until SetInterface is called.
	UObject*& GetObjectRef() { return ObjectPointer; }
	void SetObject(UObject* InObject) { ObjectPointer = InObject; }
	void SetInterface(void* InInterface) { InterfacePointer = InInterface; }

	friend bool operator==(const FScriptInterface& A, const FScriptInterface& B)
	{
		return A.ObjectPointer == B.ObjectPointer && A.InterfacePointer == B.InterfacePointer;
	}
	// Hashing the object alone agrees with equality, because equal pairs have equal objects. Pairs
	// that differ only in the interface share a hash.
	friend uint32 GetTypeHash(const FScriptInterface& Value) { return PointerHash(Value.ObjectPointer); }

private:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};

template <typename InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	TScriptInterface() = default;
	TScriptInterface(std::nullptr_t) {}
	// Takes the object's interface side; an object without the interface gives an interface of null.
	template <typename ObjectType>
	TScriptInterface(ObjectType* Object);

	// Hides the untyped getter of the base. The cast back from void* holds only if the stored
	// pointer was an InterfaceType* when it was set.
	InterfaceType* GetInterface() const { return static_cast<InterfaceType*>(FScriptInterface::GetInterface()); }
	InterfaceType* operator->() const { return GetInterface(); }
	InterfaceType& operator*() const { return *GetInterface(); }
	// Tests the interface, not the object: a pair whose object lacks the interface is false.
	explicit operator bool() const { return GetInterface() != nullptr; }

	friend bool operator==(const TScriptInterface& A, const TScriptInterface& B)
	{
		return static_cast<const FScriptInterface&>(A) == static_cast<const FScriptInterface&>(B);
	}
};

#include "Platform/Object/Casts.h"

// Cast gives the address of the interface side before it turns into void*, which is what
// GetInterface needs to cast back.
template <typename InterfaceType>
template <typename ObjectType>
TScriptInterface<InterfaceType>::TScriptInterface(ObjectType* Object)
	: FScriptInterface(CastDetail::ToObject(Object), Cast<InterfaceType>(Object))
{
}
