// TProperty: the value operations of a property whose value is one native type.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Properties/Property.h"

#include <concepts>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Satisfied when a GetTypeHash overload accepts the type and its result converts to uint32.
template <typename T>
concept CHasTypeHash = requires(const T& Value) {
	{ GetTypeHash(Value) } -> std::convertible_to<uint32>;
};

template <typename T>
concept CEqualityComparable = requires(const T& A, const T& B) {
	{ A == B } -> std::convertible_to<bool>;
};

// Containers compare and hash element by element through their inner properties instead.
template <typename T>
struct TIsReflectedContainer : std::false_type
{
};
template <typename E, typename A>
struct TIsReflectedContainer<std::vector<E, A>> : std::true_type
{
};
template <typename E, typename K>
struct TIsReflectedContainer<TSet<E, K>> : std::true_type
{
};
template <typename K, typename V, typename F>
struct TIsReflectedContainer<TMap<K, V, F>> : std::true_type
{
};

// The container test has to come first: std::vector declares operator== for every element type, so
// CEqualityComparable alone would accept a vector whose elements cannot be compared, and Identical
// would then fail to compile.
template <typename T>
concept CNativeComparable = !TIsReflectedContainer<T>::value && CEqualityComparable<T>;
template <typename T>
concept CNativeHashable = !TIsReflectedContainer<T>::value && CHasTypeHash<T>;

// Implements the untyped operations of FProperty by casting the address to TCpp, so each address
// must be aligned for TCpp and, except in InitializeValue, hold a live one. TBase is FProperty or
// a kind derived from it; the type name and the text forms are left to the classes on either side.
template <typename TBase, typename TCpp>
class TProperty : public TBase
{
public:
	using TCppType = TCpp;

	// Size and alignment come from TCpp. The extra arguments follow the flags into TBase's
	// constructor, which is how a set hands over its element property.
	template <typename... ExtraTypes>
	TProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, ExtraTypes&&... Extra)
		: TBase(InOwner, InName, InOffset, static_cast<int32>(sizeof(TCpp)), static_cast<int32>(alignof(TCpp)),
			  InFlags | DefaultFlags(), std::forward<ExtraTypes>(Extra)...)
	{
	}

	// Derives flags from the native type: a std::string gets neither CPF_NoDestructor nor
	// CPF_IsPlainOldData, an int32 gets both. CPF_ZeroConstructor is not derived here.
	static constexpr EPropertyFlags DefaultFlags()
	{
		EPropertyFlags Flags = CPF_None;
		if constexpr (std::is_trivially_destructible_v<TCpp>)
		{
			Flags |= CPF_NoDestructor;
		}
		if constexpr (std::is_trivially_copyable_v<TCpp> && std::is_trivially_destructible_v<TCpp>)
		{
			Flags |= CPF_IsPlainOldData;
		}
		if constexpr (CNativeHashable<TCpp>)
		{
			Flags |= CPF_HasGetValueTypeHash;
		}
		return Flags;
	}

	// The parentheses value-initialise, so an int32 starts at 0 and a pointer at null. Dest must
	// be raw memory, since a value already there is not destroyed first.
	void InitializeValue(void* Dest) const override { new (Dest) TCpp(); }
	void DestroyValue(void* Dest) const override { static_cast<TCpp*>(Dest)->~TCpp(); }
	void CopyCompleteValue(void* Dest, const void* Src) const override
	{
		*static_cast<TCpp*>(Dest) = *static_cast<const TCpp*>(Src);
	}
	bool Identical(const void* A, const void* B) const override
	{
		if constexpr (CNativeComparable<TCpp>)
		{
			return *static_cast<const TCpp*>(A) == *static_cast<const TCpp*>(B);
		}
		else
		{
			// Without a native comparison even a value and itself count as different, so container
			// kinds must override this.
			return false;
		}
	}
	uint32 GetValueTypeHash(const void* Value) const override
	{
		if constexpr (CNativeHashable<TCpp>)
		{
			return GetTypeHash(*static_cast<const TCpp*>(Value));
		}
		else
		{
			// CPF_HasGetValueTypeHash is not derived for such a type, which tells this 0 from a
			// real hash.
			return 0;
		}
	}

	static TCpp& GetPropertyValue(void* Address) { return *static_cast<TCpp*>(Address); }
	static const TCpp& GetPropertyValue(const void* Address) { return *static_cast<const TCpp*>(Address); }
	static void SetPropertyValue(void* Address, const TCpp& Value) { *static_cast<TCpp*>(Address) = Value; }

	// Takes the start of the owning object and adds the offset, where GetPropertyValue takes the
	// value's own address.
	TCpp& GetPropertyValue_InContainer(void* Container) const { return *this->template ContainerPtrToValuePtr<TCpp>(Container); }
	const TCpp& GetPropertyValue_InContainer(const void* Container) const
	{
		return *this->template ContainerPtrToValuePtr<TCpp>(Container);
	}
	void SetPropertyValue_InContainer(void* Container, const TCpp& Value) const
	{
		*this->template ContainerPtrToValuePtr<TCpp>(Container) = Value;
	}
};
