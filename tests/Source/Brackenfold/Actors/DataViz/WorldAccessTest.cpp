// The services reached through the world: found through the application's controller and the game
// instance; missing ones are null, and reported where the caller may rely on them.
#include "DataVizTestFixture.h"

#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <functional>
#include <string>

namespace
{
	// Puts a world without the application's controller and services beside the fixture's own
	// world, so a test can ask for a service where it exists and where it does not.
	class WorldAccessTest : public FDataVizTestFixture
	{
	protected:
		WorldAccessTest() { EmptyWorld = UWorld::CreateWorld(EWorldType::Game, nullptr); }
		// A derived destructor runs before its base's, so the empty world goes before the
		// fixture's base part is torn down.
		~WorldAccessTest() override { EmptyWorld->DestroyWorld(); }

		UWorld* EmptyWorld = nullptr;
	};

	TEST_F(WorldAccessTest, WithTheControllerEachOperationFindsItsService)
	{
		EXPECT_EQ(BFWorldAccess::GetDataOwner(World()), Owner());
		EXPECT_EQ(BFWorldAccess::GetDataOwnerOrNull(World()), Owner());
		EXPECT_EQ(BFWorldAccess::GetChangeBroker(World()), Broker());
		EXPECT_EQ(BFWorldAccess::GetFocusManager(World()), Manager());
		EXPECT_EQ(BFWorldAccess::GetMeshAssetCache(World()), Controller()->MeshAssetCache.Get());
		EXPECT_EQ(BFWorldAccess::GetStyleManager(World()), StyleManager());
		EXPECT_EQ(BFWorldAccess::GetStyleManagerOrNull(World()), StyleManager());
		EXPECT_EQ(BFWorldAccess::GetTuneables(World()), Tuneables());
		// The strict operations report a missing service, so finding one must leave no report
		// behind.
		EXPECT_TRUE(TakeReports().empty());
	}

	TEST_F(WorldAccessTest, WithoutTheControllerTheLenientOperationsAnswerNothingQuietly)
	{
		EXPECT_EQ(BFWorldAccess::GetDataOwnerOrNull(EmptyWorld), nullptr);
		EXPECT_EQ(BFWorldAccess::GetFocusManagerOrNull(EmptyWorld), nullptr);
		EXPECT_EQ(BFWorldAccess::GetMeshAssetCache(EmptyWorld), nullptr);
		EXPECT_EQ(BFWorldAccess::GetStyleManagerOrNull(EmptyWorld), nullptr);
		// The display mode has no null to return; without a style manager it falls back to
		// Analytical.
		EXPECT_EQ(BFWorldAccess::GetModelDisplayMode(EmptyWorld), EBFModelDisplayMode::Analytical);
		EXPECT_EQ(BFWorldAccess::GetProjectData(EmptyWorld), nullptr);
		EXPECT_EQ(BFWorldAccess::GetDataOwnerOrNull(nullptr), nullptr);
		EXPECT_TRUE(TakeReports().empty());
	}

	TEST_F(WorldAccessTest, AMissingServiceThatTheCallerReliesOnIsReportedAndNull)
	{
		// Each lambda returns const void*, so operations with unrelated result types fit one table
		// and share one null check.
		const std::vector<std::pair<std::string, std::function<const void*(const UObject*)>>> Cases = {
			{"data owner", [](const UObject* Context) -> const void* { return BFWorldAccess::GetDataOwner(Context); }},
			{"change broker", [](const UObject* Context) -> const void* { return BFWorldAccess::GetChangeBroker(Context); }},
			{"focus manager", [](const UObject* Context) -> const void* { return BFWorldAccess::GetFocusManager(Context); }},
			{"style manager", [](const UObject* Context) -> const void* { return BFWorldAccess::GetStyleManager(Context); }},
			{"theme", [](const UObject* Context) -> const void* { return BFWorldAccess::GetTheme(Context); }},
			{"tuneables", [](const UObject* Context) -> const void* { return BFWorldAccess::GetTuneables(Context); }},
		};
		for (const auto& [Name, Get] : Cases)
		{
			// Six operations with two contexts each make twelve checks: a world that lacks the
			// service and no context at all must end alike.
			for (const UObject* Context : {static_cast<const UObject*>(EmptyWorld), static_cast<const UObject*>(nullptr)})
			{
				SCOPED_TRACE(Name + (Context == nullptr ? " without a context" : " without a controller"));
				EXPECT_EQ(Get(Context), nullptr);
				// Taking the reports empties them, so each pass counts its own. The theme depends
				// on both the style manager and the tuneables, yet its miss gives one report.
				EXPECT_EQ(TakeReports().size(), 1u);
			}
		}
	}

	TEST_F(WorldAccessTest, TheThemeAndTheDisplayModeFollowTheStyleManager)
	{
		UBFStyleManager* Styles = StyleManager();
		// Addresses are compared: the theme is the tuneables' own Light or Dark object, not a
		// copy. Switching back to light further down shows that the choice follows the current
		// mode in both directions.
		EXPECT_EQ(BFWorldAccess::GetTheme(World()), &Tuneables()->Light());
		Styles->SetIsDarkMode(true);
		EXPECT_EQ(BFWorldAccess::GetStyleManager(World()), Styles);
		EXPECT_EQ(BFWorldAccess::GetTheme(World()), &Tuneables()->Dark());
		Styles->SetIsDarkMode(false);
		EXPECT_EQ(BFWorldAccess::GetTheme(World()), &Tuneables()->Light());

		Styles->SetModelDisplayMode(EBFModelDisplayMode::Realistic);
		EXPECT_EQ(BFWorldAccess::GetModelDisplayMode(World()), EBFModelDisplayMode::Realistic);
	}
}
