// One process-wide implementation per desktop stand-in interface (dialogs, crash reporter, URL
// handler). The plain implementation, which prints to stderr and never blocks, serves until a
// test or the program installs another one.
#pragma once

#include <atomic>

// InterfaceType provides static InterfaceType& GetPlain().
template <typename InterfaceType>
class TDesktopService
{
public:
	static InterfaceType& Get()
	{
		InterfaceType* Installed = GetSlot().load(std::memory_order_acquire);
		return Installed != nullptr ? *Installed : InterfaceType::GetPlain();
	}

	// Null goes back to the plain implementation. Returns what was installed before.
	static InterfaceType* Install(InterfaceType* Implementation)
	{
		return GetSlot().exchange(Implementation, std::memory_order_acq_rel);
	}

private:
	static std::atomic<InterfaceType*>& GetSlot()
	{
		static std::atomic<InterfaceType*> Slot{nullptr};
		return Slot;
	}
};

// Installs an implementation for the life of the scope (tests), then puts the previous one back.
template <typename InterfaceType>
class TScopedDesktopService
{
public:
	explicit TScopedDesktopService(InterfaceType& Implementation)
		: Previous(TDesktopService<InterfaceType>::Install(&Implementation))
	{
	}

	~TScopedDesktopService() { TDesktopService<InterfaceType>::Install(Previous); }

	TScopedDesktopService(const TScopedDesktopService&) = delete;
	TScopedDesktopService& operator=(const TScopedDesktopService&) = delete;

private:
	InterfaceType* Previous;
};
