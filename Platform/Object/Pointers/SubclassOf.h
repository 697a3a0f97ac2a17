// TSubclassOf<T>: a class reference that only holds T or classes derived from it (anything else
// reads as null).
#pragma once

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Reflection/Class.h"

#include <cstddef>

template <typename T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* InClass)
		: Class(InClass)
	{
	}
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TSubclassOf(const TSubclassOf<U>& Other)
		: Class(Other.Get())
	{
	}

	// The class when it is T or derived from it, else null.
	UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
	operator UClass*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	UClass* operator*() const { return Get(); }

	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? static_cast<T*>(Result->GetDefaultObject()) : nullptr;
	}

	// As keys: compared and hashed by the class they resolve to, so every class that is not T or
	// derived from it is one key, the same as none.
	friend bool operator==(const TSubclassOf& A, const TSubclassOf& B) { return A.Get() == B.Get(); }
	friend uint32 GetTypeHash(const TSubclassOf& Value) { return PointerHash(Value.Get()); }

private:
	UClass* Class = nullptr;
};
