// The template through which the application reaches its process-wide services. One owner creates
// a service, keeps the only strong reference and installs it once; everybody else reaches it with
// Get. The template holds the service weakly: once the owner lets it go, Get fails again and a new
// service may be installed. Misuse is a programming error and stops the program.
#pragma once

#include "Platform/Core/Misc/AssertionMacros.h"

#include <memory>
#include <mutex>

template <typename T>
class BFInitializedSingleton
{
public:
	// Stops the program when the installed service is still alive.
	static void Initialize(const std::shared_ptr<T>& Service)
	{
		std::lock_guard Guard(GetLock());
		if (!GetSlot().expired())
		{
			LowLevelFatalError("Singleton initialized twice, this is fatal!");
		}
		GetSlot() = Service;
	}

	// Stops the program when no service is alive. The reference does not keep the service alive:
	// its owner must outlive every use. Code that may race with the owner's release (worker
	// threads) uses Pin instead.
	static T& Get()
	{
		const std::shared_ptr<T> Service = Pin();
		if (Service == nullptr)
		{
			LowLevelFatalError("Singleton accessed before initialization, this is fatal!");
		}
		return *Service;
	}

	// The service, kept alive for as long as the caller holds the pointer; null when none is alive.
	static std::shared_ptr<T> Pin()
	{
		std::lock_guard Guard(GetLock());
		return GetSlot().lock();
	}

private:
	// Installation and reads may happen on different threads; the lock keeps the weak pointer whole.
	static std::mutex& GetLock()
	{
		static std::mutex Lock;
		return Lock;
	}

	static std::weak_ptr<T>& GetSlot()
	{
		static std::weak_ptr<T> Slot;
		return Slot;
	}
};
