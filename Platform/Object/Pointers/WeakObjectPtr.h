// Weak object pointers: an object's table index and serial number. A weak pointer never keeps its
// object alive and reads as null once the object is garbage, waiting for destruction, or gone
// (its slot freed or given to another object).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"

#include <type_traits>

class UObject;

struct FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr& operator=(const UObject* Object);

	// The object, or null when it is gone; garbage objects count as gone unless bEvenIfGarbage.
	UObject* Get(bool bEvenIfGarbage = false) const;
	bool IsValid(bool bEvenIfGarbage = false) const { return Get(bEvenIfGarbage) != nullptr; }
	// Set once, and its object destroyed since (or garbage, with bIncludingGarbage).
	bool IsStale(bool bIncludingGarbage = true) const;
	// Never set (or reset).
	bool IsExplicitlyNull() const { return ObjectIndex == 0 && ObjectSerialNumber == 0; }
	void Reset()
	{
		ObjectIndex = 0;
		ObjectSerialNumber = 0;
	}

	int32 GetObjectIndex() const { return ObjectIndex; }
	int32 GetObjectSerialNumber() const { return ObjectSerialNumber; }

	// Same object identity (two stale pointers to the same object stay equal).
	friend bool operator==(const FWeakObjectPtr& A, const FWeakObjectPtr& B)
	{
		return A.ObjectIndex == B.ObjectIndex && A.ObjectSerialNumber == B.ObjectSerialNumber;
	}

	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
	{
		return static_cast<uint32>(Ptr.ObjectIndex) ^ static_cast<uint32>(Ptr.ObjectSerialNumber);
	}

private:
	// Zero serial names no object, so a zero-filled pointer is null.
	int32 ObjectIndex = 0;
	int32 ObjectSerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr
{
public:
	using ElementType = T;

	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(U* Object)
		: Weak(static_cast<const UObject*>(static_cast<const T*>(Object)))
	{
	}
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: Weak(Other.GetWeakPtr())
	{
	}

	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr& operator=(U* Object)
	{
		Weak = static_cast<const UObject*>(static_cast<const T*>(Object));
		return *this;
	}

	T* Get(bool bEvenIfGarbage = false) const { return static_cast<T*>(Weak.Get(bEvenIfGarbage)); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }

	bool IsValid(bool bEvenIfGarbage = false) const { return Weak.IsValid(bEvenIfGarbage); }
	bool IsStale(bool bIncludingGarbage = true) const { return Weak.IsStale(bIncludingGarbage); }
	bool IsExplicitlyNull() const { return Weak.IsExplicitlyNull(); }
	void Reset() { Weak.Reset(); }

	const FWeakObjectPtr& GetWeakPtr() const { return Weak; }

	friend bool operator==(const TWeakObjectPtr& A, const TWeakObjectPtr& B) { return A.Weak == B.Weak; }
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.Weak); }

private:
	FWeakObjectPtr Weak;
};

template <typename T>
TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}
