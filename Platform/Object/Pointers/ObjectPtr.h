// TObjectPtr: a strong object reference held in a reflected member. It has the layout of a plain
// pointer, so reflection reads and writes both the same way; the collector follows it and clears
// it when its object is marked as garbage.
#pragma once

#include "Platform/Core/Hash/TypeHash.h"

#include <cstddef>
#include <type_traits>

template <typename T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(std::nullptr_t) {}
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr(U* InPointer)
		: Pointer(InPointer)
	{
	}
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Pointer(Other.Get())
	{
	}

	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr& operator=(U* InPointer)
	{
		Pointer = InPointer;
		return *this;
	}
	TObjectPtr& operator=(std::nullptr_t)
	{
		Pointer = nullptr;
		return *this;
	}

	T* Get() const { return Pointer; }
	operator T*() const { return Pointer; }
	T* operator->() const { return Pointer; }
	T& operator*() const { return *Pointer; }
	explicit operator bool() const { return Pointer != nullptr; }

	// Reflection and the collector write through this slot.
	T*& GetRef() { return Pointer; }

	template <typename U>
	friend bool operator==(const TObjectPtr& A, const TObjectPtr<U>& B)
	{
		return A.Get() == B.Get();
	}
	// Exact overloads, so comparing with a pointer is never ambiguous with the conversion to T*.
	friend bool operator==(const TObjectPtr& A, T* B) { return A.Pointer == B; }
	friend bool operator==(const TObjectPtr& A, const T* B)
		requires(!std::is_const_v<T>)
	{
		return A.Pointer == B;
	}
	friend bool operator==(const TObjectPtr& A, std::nullptr_t) { return A.Pointer == nullptr; }

	friend uint32 GetTypeHash(const TObjectPtr& Ptr) { return PointerHash(Ptr.Pointer); }

private:
	T* Pointer = nullptr;
};

template <typename T>
struct TIsObjectPtr : std::false_type
{
};
template <typename T>
struct TIsObjectPtr<TObjectPtr<T>> : std::true_type
{
};
