// The whole system from the page's side: the application in process with its relay, and a test
// page in the real headless browser that plays the HTML application's part with the test's
// document peer. Each step waits a bounded time; a step that does not happen is named, with the
// page's log.
#include "tests/Programs/Brackenfold/Page/ApplicationPageFixture.h"

#include "Platform/Browser/LocalPageServer.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace
{
	constexpr auto StepPatience = std::chrono::seconds(30);

	class PageScenario : public FApplicationPageTest
	{
	protected:
		std::string PageLog()
		{
			const std::shared_ptr<FJsonValue> Log = Evaluate("pageLog.join('\\n')");
			return Log != nullptr ? Log->AsString() : "(the page's log could not be read)";
		}

		// Frames until the script is true in the page; false, with the step and the page's log
		// reported, when it is not within the step's patience.
		bool Step(const std::string& Name, const std::string& Script)
		{
			const auto Deadline = std::chrono::steady_clock::now() + StepPatience;
			for (;;)
			{
				const std::shared_ptr<FJsonValue> Value = Evaluate("Boolean(" + Script + ")");
				if (Value != nullptr && Value->AsBool())
				{
					return true;
				}
				if (Value == nullptr || std::chrono::steady_clock::now() > Deadline)
				{
					ADD_FAILURE() << "step " << Name << " did not happen (" << Script << ")\npage log:\n" << PageLog();
					return false;
				}
				TickFrames(5);
			}
		}

		std::string PageString(const std::string& Script)
		{
			const std::shared_ptr<FJsonValue> Value = Evaluate("String(" + Script + ")");
			return Value != nullptr ? Value->AsString() : std::string();
		}

		UBFProjectData* NativeProject() const
		{
			const ABFPlayerControllerV2* Player = Controller();
			return Player != nullptr && Player->ProjectDataOwner != nullptr ? Player->ProjectDataOwner->ProjectData.Get() : nullptr;
		}
	};
}

TEST_F(PageScenario, ThePageEditsAProjectOverTheRelayAndReadsTheAnalysisBack)
{
	const std::filesystem::path Root = std::filesystem::path(BF_SOURCE_DIR) / "tests/Programs/Brackenfold/PageEndToEnd";
	FLocalPageServer PageServer(Root);
	ASSERT_TRUE(PageServer.IsListening());
	UseCommandLine("-webuiurl=" + PageServer.Url("page/index.html"));
	ASSERT_TRUE(StartApplication());
	ASSERT_TRUE(TickUntil([&] { return !LoadedUrls.empty() && View() != nullptr; })) << "the page loads";

	// 1. The page answers the request for a new document with its own; the native side adopts it
	// and writes into it what it adds, the design option it makes for a document without one.
	ASSERT_TRUE(Step("1 (the design option reaches the page)", "scenario.designOptions().length > 0"));
	UBFProjectData* Project = NativeProject();
	ASSERT_NE(Project, nullptr);
	EXPECT_EQ(PageString("scenario.root()._id"), Project->GetObjectId().ToString()) << "the native project is the page's";
	ASSERT_EQ(Project->GetDesignOptions().size(), 1u);
	EXPECT_EQ(PageString("scenario.designOptions()[0]._id"), Project->GetDesignOptions()[0]->GetObjectId().ToString());
	EXPECT_EQ(PageString("scenario.signatures().filter((s) => s === 'project.requestLoadNewCrdt').length"), "1");
	for (const char* Key : {"projectDetails", "assets", "library", "metrics"})
	{
		EXPECT_EQ(PageString(std::string("'") + Key + "' in scenario.root()"), "true") << Key;
	}
	EXPECT_EQ(PageString("scenario.root().projectDetails.name"), "Scenario") << "the page's own details stay";

	// 2. In one transaction the page adds a building of two levels on one key plan holding the
	// room figure's outline and wall, and places it on the design option's canvas; the native
	// document reads it in the schema's form.
	const std::string Figure = "{width: " + std::to_string(FBFSmallProject::Width) + ", depth: " + std::to_string(FBFSmallProject::Depth) +
		", wallX: " + std::to_string(FBFSmallProject::WallX) + ", levelHeight: " + std::to_string(FBFSmallProject::LevelHeight) + "}";
	Evaluate("scenario.addBuilding(" + Figure + ")");
	const std::string BuildingId = PageString("scenario.built().building");
	FSharedStateDocument* Document = FSharedStateDocument::Get();
	ASSERT_NE(Document, nullptr);
	std::shared_ptr<BFSchema::building> Read;
	const bool bArrived = TickUntil([&] {
		const auto Snapshot = std::dynamic_pointer_cast<BFSchema::project>(Document->ReadProjectSnapshot());
		FGuid Id;
		if (Snapshot != nullptr && FGuid::Parse(BuildingId, Id))
		{
			Read = Snapshot->BuildingDesigns.Find(Id);
		}
		return Read != nullptr && Read->Levels.size() == 2;
	});
	ASSERT_TRUE(bArrived) << "step 2 (the page's building reaches the native document) did not happen\npage log:\n" << PageLog();
	FGuid KeyPlanId;
	ASSERT_TRUE(FGuid::Parse(PageString("scenario.built().keyPlan"), KeyPlanId));
	ASSERT_EQ(Read->KeyPlans.Num(), 1);
	const std::shared_ptr<BFSchema::keyPlan> KeyPlan = Read->KeyPlans.Find(KeyPlanId);
	ASSERT_NE(KeyPlan, nullptr);
	EXPECT_EQ(KeyPlan->CanvasItems.Num(), 2) << "the room's outline and wall";
	for (const std::shared_ptr<BFSchema::level>& Level : Read->Levels)
	{
		EXPECT_EQ(Level->KeyPlan.Target, KeyPlan->Id) << "both levels on the one key plan";
		EXPECT_EQ(Level->OverriddenLevelHeight, FBFSmallProject::LevelHeight);
	}
}
