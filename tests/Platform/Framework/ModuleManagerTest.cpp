/*
 * Checks the order in which a module manager starts and stops its modules, how names are looked up
 * and how misuse ends the program. Factories are registered by name, a load builds the module and
 * starts it, and unloading at shutdown goes backwards through the loaded ones. Most tests use
 * modules that write to a journal, so one comparison covers both the calls and their order. Each
 * journal is declared before its manager because the modules refer to it.
 */
#include "Platform/Framework/Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes "+Name" on start-up and "-Name" on shut-down into a shared journal.
class FJournalModule : public IModuleInterface
{
public:
	FJournalModule(std::string InName, std::vector<std::string>& InJournal)
		: Name(std::move(InName))
		, Journal(InJournal)
	{
	}

	void StartupModule() override { Journal.push_back("+" + Name); }
	void ShutdownModule() override { Journal.push_back("-" + Name); }

private:
	std::string Name;
	// A reference, so the journal must outlive the module.
	std::vector<std::string>& Journal;
};

FModuleFactory JournalFactory(const std::string& Name, std::vector<std::string>& Journal)
{
	// Name is copied into the factory, which may run long after registration; the journal is
	// shared by reference.
	return [Name, &Journal] { return std::make_unique<FJournalModule>(Name, Journal); };
}
}

TEST(ModuleManager, StartsAtLaunchModulesInRegistrationOrderAndStopsInReverse)
{
	std::vector<std::string> Journal;
	FModuleManager Manager;
	Manager.RegisterModule("First", JournalFactory("First", Journal), EModuleStartup::AtLaunch);
	// Registered between two launch modules to show that it is passed over and does not hold up
	// the later ones.
	Manager.RegisterModule("Lazy", JournalFactory("Lazy", Journal), EModuleStartup::OnDemand);
	Manager.RegisterModule("Second", JournalFactory("Second", Journal), EModuleStartup::AtLaunch);
	Manager.RegisterModule("Third", JournalFactory("Third", Journal), EModuleStartup::AtLaunch);

	Manager.StartupModulesAtLaunch();
	EXPECT_EQ(Journal, (std::vector<std::string>{"+First", "+Second", "+Third"}));
	EXPECT_FALSE(Manager.IsModuleLoaded("Lazy"));

	ASSERT_NE(Manager.LoadModule("lazy"), nullptr) << "names ignore case";
	EXPECT_EQ(Manager.LoadModule("Lazy"), Manager.GetModule("LAZY")) << "a second load returns the same module";
	// Names are listed in load order, not registration order: "Lazy" was registered second but
	// loaded last.
	EXPECT_EQ(Manager.GetLoadedModuleNames(), (std::vector<std::string>{"First", "Second", "Third", "Lazy"}));

	Journal.clear();
	Manager.UnloadModulesAtShutdown();
	// The reverse of the load order, so a module loaded on demand stops before those that were up
	// earlier.
	EXPECT_EQ(Journal, (std::vector<std::string>{"-Lazy", "-Third", "-Second", "-First"}));
	EXPECT_TRUE(Manager.GetLoadedModuleNames().empty());
}

TEST(ModuleManager, ModuleLoadedDuringAnotherStartupStopsBeforeIt)
{
	std::vector<std::string> Journal;
	FModuleManager Manager;

	// Loads another module in the middle of its own start-up, before it writes its own entry.
	class FNeedsDependency : public FJournalModule
	{
	public:
		FNeedsDependency(FModuleManager& InManager, std::vector<std::string>& InJournal)
			: FJournalModule("User", InJournal)
			, Manager(InManager)
		{
		}
		void StartupModule() override
		{
			Manager.LoadModuleChecked("Dependency");
			FJournalModule::StartupModule();
		}

	private:
		FModuleManager& Manager;
	};

	// Registered ahead of its dependency, so registration order alone would not give the right
	// result.
	Manager.RegisterModule("User", [&] { return std::make_unique<FNeedsDependency>(Manager, Journal); }, EModuleStartup::AtLaunch);
	Manager.RegisterModule("Dependency", JournalFactory("Dependency", Journal));
	Manager.StartupModulesAtLaunch();
	Manager.UnloadModulesAtShutdown();
	// "User" begins to load first but finishes last. Stopping it first means that its dependency
	// is still up while it shuts down.
	EXPECT_EQ(Journal, (std::vector<std::string>{"+Dependency", "+User", "-User", "-Dependency"}));
}

TEST(ModuleManager, UnknownNamesAndUnloading)
{
	std::vector<std::string> Journal;
	FModuleManager Manager;
	EXPECT_EQ(Manager.LoadModule("Missing"), nullptr);
	EXPECT_FALSE(Manager.UnloadModule("Missing"));

	Manager.RegisterModule("Solo", JournalFactory("Solo", Journal));
	EXPECT_TRUE(Manager.IsModuleRegistered("SOLO"));
	EXPECT_EQ(Manager.GetModule("Solo"), nullptr) << "GetModule never loads";
	// Registered but not loaded, so there is nothing to unload and the result is false.
	EXPECT_FALSE(Manager.UnloadModule("Solo"));

	Manager.LoadModule("Solo");
	EXPECT_TRUE(Manager.UnloadModule("Solo"));
	EXPECT_FALSE(Manager.IsModuleLoaded("Solo"));
	Manager.LoadModule("Solo");
	EXPECT_EQ(Journal, (std::vector<std::string>{"+Solo", "-Solo", "+Solo"})) << "an unloaded module can be loaded again";
}

TEST(ModuleManagerDeathTest, MisuseStopsTheProgram)
{
	// The threadsafe style runs the test program again for each death check instead of going on
	// from a plain fork, which matters if other threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	std::vector<std::string> Journal;
	// The two names differ only in case, so the second registration clashes; the message shows the
	// name as given in that second call.
	EXPECT_DEATH(
		{
			FModuleManager Manager;
			Manager.RegisterModule("Twice", JournalFactory("Twice", Journal));
			Manager.RegisterModule("TWICE", JournalFactory("Twice", Journal));
		},
		"Module TWICE registered twice");
	EXPECT_DEATH(
		{
			FModuleManager Manager;
			Manager.LoadModuleChecked("Nobody");
		},
		"Module Nobody is not registered");
}

namespace
{
// A global counter, because a module made through the static table is built without arguments and
// cannot be handed a journal.
int GStaticModuleStarts = 0;

class FStaticTestModule : public FDefaultModuleImpl
{
public:
	void StartupModule() override { ++GStaticModuleStarts; }
};
}

// The module name here must match the one in the static table below.
IMPLEMENT_MODULE(FStaticTestModule, StaticTestModule)

TEST(ModuleManager, StaticTableRegistersThroughTheModuleFactory)
{
	const FStaticModule Table[] = {
		BF_STATIC_MODULE(StaticTestModule, EModuleStartup::AtLaunch),
	};
	FModuleManager Manager;
	Manager.RegisterStaticModules(Table);
	Manager.StartupModulesAtLaunch();
	EXPECT_EQ(GStaticModuleStarts, 1);
	EXPECT_EQ(Manager.GetLoadedModuleNames(), (std::vector<std::string>{"StaticTestModule"}));
}
