// The owner of a weak binding: the binding runs only while its owner is alive.
//
// A weak owner is any copyable type with
//   bool IsAlive() const            whether the owner still exists;
//   const void* GetIdentity() const the owner's address at bind time (RemoveAll, IsBoundToObject);
//   Pin() const                     a pointer-like value, false once the owner is gone, that keeps
//                                   the owner alive while it is held (a shared pointer, or the plain
//                                   pointer for owners that cannot die during a call).
// MakeDelegateWeakOwner(Owner) turns what a caller binds to into its weak owner; the overloads here
// cover std::shared_ptr and std::weak_ptr. Other owner kinds (objects with weak object pointers)
// add their own overload next to their type, where argument-dependent lookup finds it.
#pragma once

#include <concepts>
#include <memory>

template <typename WeakOwnerType>
concept CDelegateWeakOwner = std::copy_constructible<WeakOwnerType> && requires(const WeakOwnerType& Owner) {
	{ Owner.IsAlive() } -> std::convertible_to<bool>;
	{ Owner.GetIdentity() } -> std::convertible_to<const void*>;
	static_cast<bool>(Owner.Pin());
};

template <typename ObjectType>
class TSharedPtrDelegateOwner
{
public:
	explicit TSharedPtrDelegateOwner(const std::shared_ptr<ObjectType>& Owner)
		: Weak(Owner)
		, Identity(Owner.get())
	{
	}

	explicit TSharedPtrDelegateOwner(const std::weak_ptr<ObjectType>& Owner)
		: Weak(Owner)
		, Identity(Owner.lock().get())
	{
	}

	[[nodiscard]] bool IsAlive() const { return !Weak.expired(); }
	[[nodiscard]] const void* GetIdentity() const { return Identity; }
	[[nodiscard]] std::shared_ptr<ObjectType> Pin() const { return Weak.lock(); }

private:
	std::weak_ptr<ObjectType> Weak;
	const void* Identity;
};

template <typename ObjectType>
TSharedPtrDelegateOwner<ObjectType> MakeDelegateWeakOwner(const std::shared_ptr<ObjectType>& Owner)
{
	return TSharedPtrDelegateOwner<ObjectType>(Owner);
}

template <typename ObjectType>
TSharedPtrDelegateOwner<ObjectType> MakeDelegateWeakOwner(const std::weak_ptr<ObjectType>& Owner)
{
	return TSharedPtrDelegateOwner<ObjectType>(Owner);
}

static_assert(CDelegateWeakOwner<TSharedPtrDelegateOwner<int>>);
