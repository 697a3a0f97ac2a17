/*
 * Keeps a table of named module factories and takes each entry through Registered, Starting,
 * Loaded and ShuttingDown. One mutex guards the table, the states and LoadOrder, but it is
 * released while module code runs, so that modules can call back into the manager. The
 * intermediate states mark an entry as busy during that time. LoadOrder records finished start-ups
 * and is walked backwards at shutdown.
 */
#include "Platform/Framework/Modules/ModuleManager.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/String/StringUtils.h"

#include <algorithm>

namespace
{
bool EqualsIgnoreCase(std::string_view A, std::string_view B)
{
	return FStringUtils::Equals(A, B, ESearchCase::IgnoreCase);
}
}

FModuleManager& FModuleManager::Get()
{
	// Created on the first call; its destructor at program exit unloads whatever is still loaded.
	static FModuleManager Manager;
	return Manager;
}

FModuleManager::~FModuleManager()
{
	UnloadModulesAtShutdown();
}

// Takes no lock itself: the callers already hold Lock, and a std::mutex must not be locked twice
// by one thread.
FModuleManager::FModuleEntry* FModuleManager::FindEntry(std::string_view Name) const
{
	for (const std::unique_ptr<FModuleEntry>& Entry : Entries)
	{
		if (EqualsIgnoreCase(Entry->Name, Name))
		{
			return Entry.get();
		}
	}
	return nullptr;
}

void FModuleManager::RegisterModule(std::string_view Name, FModuleFactory Factory, EModuleStartup Startup)
{
	std::lock_guard Guard(Lock);
	if (FindEntry(Name) != nullptr)
	{
		LowLevelFatalError("Module %.*s registered twice.", static_cast<int>(Name.size()), Name.data());
	}
	auto Entry = std::make_unique<FModuleEntry>();
	Entry->Name = std::string(Name);
	Entry->Factory = std::move(Factory);
	Entry->Startup = Startup;
	Entries.push_back(std::move(Entry));
}

void FModuleManager::RegisterStaticModules(std::span<const FStaticModule> Modules)
{
	for (const FStaticModule& Module : Modules)
	{
		RegisterModule(Module.Name, Module.Factory, Module.Startup);
	}
}

bool FModuleManager::IsModuleRegistered(std::string_view Name) const
{
	std::lock_guard Guard(Lock);
	return FindEntry(Name) != nullptr;
}

void FModuleManager::StartupModulesAtLaunch()
{
	// The names are copied under the lock and loaded after it is released, because LoadModule
	// locks the same mutex. A module that an earlier one already loaded is simply returned.
	std::vector<std::string> Names;
	{
		std::lock_guard Guard(Lock);
		for (const std::unique_ptr<FModuleEntry>& Entry : Entries)
		{
			if (Entry->Startup == EModuleStartup::AtLaunch)
			{
				Names.push_back(Entry->Name);
			}
		}
	}
	for (const std::string& Name : Names)
	{
		LoadModule(Name);
	}
}

IModuleInterface* FModuleManager::LoadModule(std::string_view Name)
{
	std::unique_lock Guard(Lock);
	FModuleEntry* Entry = FindEntry(Name);
	if (Entry == nullptr)
	{
		return nullptr;
	}
	switch (Entry->State)
	{
	case EModuleState::Loaded:
		return Entry->Module.get();
	case EModuleState::Starting:
		LowLevelFatalError("Module %.*s was loaded from inside its own start-up.", static_cast<int>(Name.size()), Name.data());
	case EModuleState::ShuttingDown:
		LowLevelFatalError("Module %.*s was loaded while it shuts down.", static_cast<int>(Name.size()), Name.data());
	case EModuleState::Registered:
		break;
	}
	// Set before unlocking, so a second load of this module during its start-up, from any thread,
	// reaches the fatal error instead of creating another instance.
	Entry->State = EModuleState::Starting;
	FModuleFactory Factory = Entry->Factory;
	Guard.unlock();

	// The module's start-up may load the modules it needs, so it runs without the lock.
	std::unique_ptr<IModuleInterface> Module = Factory();
	Module->StartupModule();

	Guard.lock();
	Entry->Module = std::move(Module);
	Entry->State = EModuleState::Loaded;
	// Appended only after start-up has finished. If A loads B while starting, the order is B, A,
	// so A is shut down first and can still use B.
	LoadOrder.push_back(Entry);
	return Entry->Module.get();
}

IModuleInterface& FModuleManager::LoadModuleChecked(std::string_view Name)
{
	IModuleInterface* Module = LoadModule(Name);
	if (Module == nullptr)
	{
		LowLevelFatalError("Module %.*s is not registered.", static_cast<int>(Name.size()), Name.data());
	}
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(std::string_view Name) const
{
	std::lock_guard Guard(Lock);
	const FModuleEntry* Entry = FindEntry(Name);
	// A module that is still starting or already shutting down gives null.
	return Entry != nullptr && Entry->State == EModuleState::Loaded ? Entry->Module.get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(std::string_view Name) const
{
	return GetModule(Name) != nullptr;
}

// Expects a loaded entry and a held Guard. It releases the lock around the module's own code and
// holds it again on return.
void FModuleManager::ShutdownEntry(FModuleEntry& Entry, std::unique_lock<std::mutex>& Guard)
{
	Entry.State = EModuleState::ShuttingDown;
	// Removed before unlocking, so the module is no longer listed as loaded and the loop in
	// UnloadModulesAtShutdown moves on.
	LoadOrder.erase(std::find(LoadOrder.begin(), LoadOrder.end(), &Entry));
	std::unique_ptr<IModuleInterface> Module = std::move(Entry.Module);
	Guard.unlock();
	Module->ShutdownModule();
	Module.reset();
	Guard.lock();
	// Back to Registered, so a later load creates a new instance from the factory.
	Entry.State = EModuleState::Registered;
}

bool FModuleManager::UnloadModule(std::string_view Name)
{
	std::unique_lock Guard(Lock);
	FModuleEntry* Entry = FindEntry(Name);
	if (Entry == nullptr || Entry->State != EModuleState::Loaded)
	{
		return false;
	}
	ShutdownEntry(*Entry, Guard);
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	std::unique_lock Guard(Lock);
	// The list is read afresh each time, since it can change while ShutdownEntry has the lock
	// released.
	while (!LoadOrder.empty())
	{
		ShutdownEntry(*LoadOrder.back(), Guard);
	}
}

std::vector<std::string> FModuleManager::GetLoadedModuleNames() const
{
	std::lock_guard Guard(Lock);
	std::vector<std::string> Names;
	for (const FModuleEntry* Entry : LoadOrder)
	{
		Names.push_back(Entry->Name);
	}
	return Names;
}
