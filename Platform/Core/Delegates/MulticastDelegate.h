// A multicast delegate: any number of bindings, each named by a handle, all run by Broadcast.
//
// Order: Broadcast runs the bindings from the last bound to the first, as the application's events
// expect. Weak bindings whose owner is gone are skipped and dropped after the walk.
// During a Broadcast (also a nested one) bindings may be added and removed: a removed binding that has
// not run yet does not run, a running binding lives until its call returns, and bindings added during
// the walk first run in the next Broadcast. Not thread-safe: one delegate is used from one thread at a time.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Delegates/DelegateHandle.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
	using DelegateType = TDelegate<void(ParamTypes...)>;
	using InstanceType = IDelegateInstance<void(ParamTypes...)>;

	struct FEntry
	{
		FDelegateHandle Handle;
		std::shared_ptr<InstanceType> Instance;
	};

public:
	TMulticastDelegate() = default;
	TMulticastDelegate(TMulticastDelegate&&) noexcept = default;
	TMulticastDelegate& operator=(TMulticastDelegate&&) noexcept = default;
	TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			Clear();
			CopyFrom(Other);
		}
		return *this;
	}

	// Adds the binding of Delegate (nothing when it is unbound) and returns its handle.
	FDelegateHandle Add(DelegateType Delegate)
	{
		if (!Delegate.Instance)
		{
			return FDelegateHandle();
		}
		// Weak bindings die silently; look for them only when the list has doubled since the last look.
		if (LockCount == 0 && static_cast<int32>(Entries.size()) >= CompactionThreshold)
		{
			Compact();
			CompactionThreshold = std::max(2, 2 * static_cast<int32>(Entries.size()));
		}
		const FDelegateHandle Handle = FDelegateHandle::New();
		Entries.push_back(FEntry{Handle, std::move(Delegate.Instance)});
		return Handle;
	}

	template <typename... ArgTypes>
	FDelegateHandle AddStatic(ArgTypes&&... Args)
	{
		return Add(DelegateType::CreateStatic(std::forward<ArgTypes>(Args)...));
	}

	template <typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args)
	{
		return Add(DelegateType::CreateLambda(std::forward<ArgTypes>(Args)...));
	}

	template <typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args)
	{
		return Add(DelegateType::CreateRaw(std::forward<ArgTypes>(Args)...));
	}

	template <typename... ArgTypes>
	FDelegateHandle AddWeak(ArgTypes&&... Args)
	{
		return Add(DelegateType::CreateWeak(std::forward<ArgTypes>(Args)...));
	}

	template <typename... ArgTypes>
	FDelegateHandle AddSP(ArgTypes&&... Args)
	{
		return Add(DelegateType::CreateSP(std::forward<ArgTypes>(Args)...));
	}

	template <typename... ArgTypes>
	FDelegateHandle AddUObject(ArgTypes&&... Args)
	{
		return Add(DelegateType::CreateUObject(std::forward<ArgTypes>(Args)...));
	}

	template <typename... ArgTypes>
	FDelegateHandle AddWeakLambda(ArgTypes&&... Args)
	{
		return Add(DelegateType::CreateWeakLambda(std::forward<ArgTypes>(Args)...));
	}

	// Removes the binding with this handle; returns whether there was one.
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		for (FEntry& Entry : Entries)
		{
			if (Entry.Handle == Handle && Entry.Instance)
			{
				Unbind(Entry);
				CompactIfUnlocked();
				return true;
			}
		}
		return false;
	}

	// Removes every binding that belongs to Object (raw and weak bindings bound to it); returns how many.
	int32 RemoveAll(const void* Object)
	{
		if (Object == nullptr)
		{
			return 0;
		}
		int32 NumRemoved = 0;
		for (FEntry& Entry : Entries)
		{
			if (Entry.Instance && Entry.Instance->GetOwner() == Object)
			{
				Unbind(Entry);
				++NumRemoved;
			}
		}
		CompactIfUnlocked();
		return NumRemoved;
	}

	template <typename ObjectType>
	int32 RemoveAll(const std::shared_ptr<ObjectType>& Object)
	{
		return RemoveAll(static_cast<const void*>(Object.get()));
	}

	void Clear()
	{
		for (FEntry& Entry : Entries)
		{
			Unbind(Entry);
		}
		CompactIfUnlocked();
	}

	// Whether any binding would run (weak bindings only while their owner lives).
	[[nodiscard]] bool IsBound() const
	{
		return std::any_of(Entries.begin(), Entries.end(),
			[](const FEntry& Entry) { return Entry.Instance && Entry.Instance->IsSafeToExecute(); });
	}

	[[nodiscard]] bool IsBoundToObject(const void* Object) const
	{
		return Object != nullptr && std::any_of(Entries.begin(), Entries.end(), [Object](const FEntry& Entry) {
			return Entry.Instance && Entry.Instance->GetOwner() == Object;
		});
	}

	// Runs every binding, from the last bound to the first.
	void Broadcast(ParamTypes... Params) const
	{
		++LockCount;
		for (std::size_t Index = Entries.size(); Index-- > 0;)
		{
			// A local reference keeps the binding alive if it removes or replaces itself while running.
			const std::shared_ptr<InstanceType> Running = Entries[Index].Instance;
			if (Running && Running->IsSafeToExecute())
			{
				Running->Execute(Params...);
			}
		}
		--LockCount;
		CompactIfUnlocked();
	}

private:
	// During a walk entries are only unbound in place, so that the indices of the walk stay valid.
	static void Unbind(FEntry& Entry) { Entry.Instance.reset(); }

	void CompactIfUnlocked() const
	{
		if (LockCount == 0)
		{
			Compact();
		}
	}

	// Drops unbound entries and weak bindings whose owner is gone, keeping the order of the rest.
	void Compact() const
	{
		std::erase_if(Entries, [](const FEntry& Entry) { return !Entry.Instance || !Entry.Instance->IsSafeToExecute(); });
	}

	void CopyFrom(const TMulticastDelegate& Other)
	{
		for (const FEntry& Entry : Other.Entries)
		{
			if (Entry.Instance)
			{
				Entries.push_back(FEntry{Entry.Handle, std::shared_ptr<InstanceType>(Entry.Instance->Clone())});
			}
		}
	}

	// Broadcast is const (as an event is raised from const code) but tidies the list afterwards.
	mutable std::vector<FEntry> Entries;
	mutable int32 LockCount = 0;
	int32 CompactionThreshold = 2;
};
