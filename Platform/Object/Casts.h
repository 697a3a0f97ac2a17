// Cast<T>: an object (or interface) pointer as T, or null when it is not one. T may be an object
// class (tested with IsA) or the native side of an interface (tested through the class's interface
// list, then reached with a native cast).
#pragma once

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <type_traits>
#include <typeinfo>

template <typename T>
concept CObjectClass = std::is_base_of_v<UObject, T>;

template <typename T>
concept CNativeInterface = !std::is_base_of_v<UObject, T> && requires { T::UClassType::StaticClass(); };

namespace CastDetail
{
	// Out of line, so casting needs no complete class type.
	bool ImplementsInterface(const UObject* Object, const UClass* InterfaceClass);

	template <typename From>
	UObject* ToObject(From* Source)
	{
		if constexpr (std::is_base_of_v<UObject, std::remove_cv_t<From>>)
		{
			return const_cast<UObject*>(static_cast<const UObject*>(Source));
		}
		else
		{
			return Source ? dynamic_cast<UObject*>(const_cast<std::remove_cv_t<From>*>(Source)) : nullptr;
		}
	}
}

template <typename To, typename From>
To* Cast(From* Source)
{
	UObject* Object = CastDetail::ToObject(Source);
	if (Object == nullptr)
	{
		return nullptr;
	}
	if constexpr (CObjectClass<To>)
	{
		return Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
	else
	{
		static_assert(CNativeInterface<To>, "Cast needs an object class or the native side of an interface");
		return CastDetail::ImplementsInterface(Object, To::UClassType::StaticClass()) ? dynamic_cast<To*>(Object) : nullptr;
	}
}

template <typename To, typename From>
To* Cast(const TObjectPtr<From>& Source)
{
	return Cast<To>(Source.Get());
}

// Only an object of exactly the class To.
template <typename To, typename From>
To* ExactCast(From* Source)
{
	UObject* Object = CastDetail::ToObject(Source);
	return Object && Object->GetClass() == To::StaticClass() ? static_cast<To*>(Object) : nullptr;
}

// A cast that must succeed for a non-null source (a programming error otherwise).
template <typename To, typename From>
To* CastChecked(From* Source)
{
	if (Source == nullptr)
	{
		return nullptr;
	}
	To* Result = Cast<To>(Source);
	if (Result == nullptr)
	{
		LowLevelFatalError("Cast of %s to %s failed", CastDetail::ToObject(Source)->GetFullName().c_str(), typeid(To).name());
	}
	return Result;
}

template <typename T>
bool UObject::Implements() const
{
	return CastDetail::ImplementsInterface(this, T::StaticClass());
}
