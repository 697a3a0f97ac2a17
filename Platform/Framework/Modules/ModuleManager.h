// The module manager: knows every module of the program by name, starts each at most once and
// shuts the started ones down in the reverse of the order in which their start-up finished.
//
// Registration is explicit. A module's source file holds IMPLEMENT_MODULE(Class, Name), which
// defines the factory function CreateModule_Name(); nothing runs at static initialisation. The
// program lists its modules in one table of BF_STATIC_MODULE entries and hands it to
// RegisterStaticModules. Because the table refers to each factory by name, the linker
// must keep every listed module's object file even though the modules live in static libraries;
// a self-registering static object, which nothing refers to, would be dropped silently.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Modules/ModuleInterface.h"

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using FModuleFactory = std::function<std::unique_ptr<IModuleInterface>()>;

// When a registered module starts: with the program, or when someone loads it by name.
enum class EModuleStartup : uint8
{
	AtLaunch,
	OnDemand,
};

struct FStaticModule
{
	const char* Name;
	std::unique_ptr<IModuleInterface> (*Factory)();
	EModuleStartup Startup;
};

class FModuleManager
{
public:
	// The program's module manager. Tests may make managers of their own.
	static FModuleManager& Get();

	FModuleManager() = default;
	~FModuleManager();
	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	// Names compare ignoring ASCII case; registering a name twice is a programming error and stops
	// the program.
	void RegisterModule(std::string_view Name, FModuleFactory Factory, EModuleStartup Startup = EModuleStartup::OnDemand);
	// Registers the entries in table order, which is the order StartupModulesAtLaunch keeps.
	void RegisterStaticModules(std::span<const FStaticModule> Modules);
	bool IsModuleRegistered(std::string_view Name) const;

	// Loads every AtLaunch module that is not loaded yet, in registration order.
	void StartupModulesAtLaunch();

	// Creates and starts the module on first use; null for a name nobody registered. Loading a
	// module from inside its own StartupModule is a programming error and stops the program.
	IModuleInterface* LoadModule(std::string_view Name);
	// As LoadModule, but an unknown name stops the program.
	IModuleInterface& LoadModuleChecked(std::string_view Name);
	// The started module, or null; never loads.
	IModuleInterface* GetModule(std::string_view Name) const;
	bool IsModuleLoaded(std::string_view Name) const;

	// Shuts the module down and destroys it; false when it was not loaded.
	bool UnloadModule(std::string_view Name);
	// Shuts every loaded module down, the last started first.
	void UnloadModulesAtShutdown();

	// Loaded modules, the first started first.
	std::vector<std::string> GetLoadedModuleNames() const;

	template <typename ModuleType>
	static ModuleType& LoadModuleChecked(std::string_view Name)
	{
		return static_cast<ModuleType&>(Get().LoadModuleChecked(Name));
	}

	template <typename ModuleType>
	static ModuleType* LoadModulePtr(std::string_view Name)
	{
		return static_cast<ModuleType*>(Get().LoadModule(Name));
	}

	template <typename ModuleType>
	static ModuleType* GetModulePtr(std::string_view Name)
	{
		return static_cast<ModuleType*>(Get().GetModule(Name));
	}

private:
	enum class EModuleState : uint8
	{
		Registered,
		Starting,
		Loaded,
		ShuttingDown,
	};

	struct FModuleEntry
	{
		std::string Name;
		FModuleFactory Factory;
		EModuleStartup Startup = EModuleStartup::OnDemand;
		EModuleState State = EModuleState::Registered;
		std::unique_ptr<IModuleInterface> Module;
	};

	FModuleEntry* FindEntry(std::string_view Name) const;
	void ShutdownEntry(FModuleEntry& Entry, std::unique_lock<std::mutex>& Guard);

	// Entries are never removed, so pointers to them stay valid while the lock is released
	// around StartupModule and ShutdownModule.
	std::vector<std::unique_ptr<FModuleEntry>> Entries;
	std::vector<FModuleEntry*> LoadOrder;
	mutable std::mutex Lock;
};

// Defines the factory that a BF_STATIC_MODULE entry refers to. Use once, in one .cpp of the module.
#define IMPLEMENT_MODULE(ModuleClass, ModuleName)                \
	std::unique_ptr<IModuleInterface> CreateModule_##ModuleName() \
	{                                                             \
		return std::make_unique<ModuleClass>();                   \
	}

#define DECLARE_MODULE_FACTORY(ModuleName) std::unique_ptr<IModuleInterface> CreateModule_##ModuleName()

// One entry of a program's module table; the program declares the factory with DECLARE_MODULE_FACTORY.
#define BF_STATIC_MODULE(ModuleName, Startup) \
	FStaticModule { #ModuleName, &CreateModule_##ModuleName, Startup }
