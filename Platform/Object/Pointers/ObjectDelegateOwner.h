// Objects as weak owners of delegate bindings: a binding made with AddUObject, BindUObject or
// AddWeakLambda on an object is skipped once the object is garbage or gone.
#pragma once

#include "Platform/Core/Delegates/DelegateOwner.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <concepts>
#include <type_traits>

class UObject;

template <typename T>
class TObjectDelegateOwner
{
public:
	explicit TObjectDelegateOwner(T* Object)
		: Weak(const_cast<std::remove_const_t<T>*>(Object))
		, Identity(Object)
	{
	}

	bool IsAlive() const { return Weak.IsValid(); }
	const void* GetIdentity() const { return Identity; }
	// Objects are only destroyed between frames, so a plain pointer pins the owner for a call.
	T* Pin() const { return Weak.Get(); }

private:
	TWeakObjectPtr<std::remove_const_t<T>> Weak;
	const void* Identity;
};

// Found by argument-dependent lookup from the delegate templates.
template <typename T>
	requires std::derived_from<std::remove_const_t<T>, UObject>
TObjectDelegateOwner<T> MakeDelegateWeakOwner(T* Object)
{
	return TObjectDelegateOwner<T>(Object);
}

template <typename T>
	requires std::derived_from<std::remove_const_t<T>, UObject>
TObjectDelegateOwner<T> MakeDelegateWeakOwner(const TWeakObjectPtr<T>& Object)
{
	return TObjectDelegateOwner<T>(Object.Get());
}
