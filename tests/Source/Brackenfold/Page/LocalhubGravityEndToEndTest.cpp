// Analysis results reach the test page: the gravity runs' test building behind the main screen's
// local hub. A gravity run leaves one "gravityTakeDownGraphUpdate" for the page, the run's own
// record written; a key plan edit that changes the building's gravity inputs gives one
// "gravityTakeDownGraphInvalidate" once the edits have been quiet for the debounce interval; the
// page's "gravityTakeDownGraphRequestUpdate" runs the building's gravity again, and its record
// reaches the page the same way.
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "tests/Source/Brackenfold/Gravity/GravityCorridorFixture.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class LocalhubGravityEndToEnd : public FGravityCorridorFixture
{
protected:
	static constexpr uint32 DeckPartitionNumber = CopyOffset + 200;

	LocalhubGravityEndToEnd()
	{
		StopPartitionsShortOfTheBayEdges();
		RunSpaces();
		RunStructure();

		// The page's controllers find the data owner through the world's first player controller.
		// The figure's owner sits on an actor of its own, so a controller that is made, not
		// spawned (its own data owner never starts), stands in front of it.
		Controller = NewObject<ABFPlayerControllerV2>(World);
		Controller->AddToRoot();
		Controller->ProjectDataOwner = Owner;
		World->AddController(Controller);

		Page = NewObject<UBFTestPageWidget>(World);
		Page->AddToRoot();
		Embed = NewObject<UBFTestEmbedWebWidget>(World);
		Embed->AddToRoot();
		Embed->BrowserWidget = Page;
		Screen = NewObject<UBFMainScreenUI>(World);
		Embed->SetActiveUI(Screen);
		Screen->BindControllerDataEvents();
		// A timer set between frames starts with the next one: the flush runs from the frame after.
		Frame();
		Page->PullTypedMessages();

		// What the figure's set-up queued is settled before the test's own steps.
		SetDebounceInterval(0);
		FBFLocalhubUpdateQueue::Get().FlushGravitySolverInvalidation();
		FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates();
	}

	~LocalhubGravityEndToEnd() override
	{
		SetDebounceInterval(PreviousInterval);
		Embed->SetActiveUI(nullptr);
		Embed->RemoveFromRoot();
		Page->RemoveFromRoot();
		World->RemoveController(Controller);
		Controller->RemoveFromRoot();
	}

	void SetDebounceInterval(int32 Milliseconds) const { Interval->Set(Milliseconds, ECVF_SetByConsole); }

	// One frame of the world: the local hub's flush timer (every 60th of a second) fires.
	void Frame() const { World->Tick(LEVELTICK_All, 1.0f / 30.0f); }

	// The typed messages of the type that the page pulls, condensed, in order.
	std::vector<std::string> Pulled(const std::string& TypeName) const
	{
		std::vector<std::string> Messages = Page->PullTypedMessages();
		std::erase_if(Messages, [&TypeName](const std::string& Text) { return BFJsonUtils::StringToObject(Text)->GetStringField("__typename") != TypeName; });
		return Messages;
	}

	// The record of the building's gravity pipeline's last run.
	std::shared_ptr<const FBFLocalhubGravityTakeDownGraphUpdate> PipelineRecord() const
	{
		const auto Gravity = std::static_pointer_cast<FBFGravityPipeline>(FBFGravityPipelineManager::Get().FindPipeline(Building));
		return Gravity != nullptr ? Gravity->Data.Update : nullptr;
	}

	IConsoleVariable* Interval = IConsoleManager::Get().FindConsoleVariable("bf.InactivityDebounceInterval");
	const int32 PreviousInterval = Interval->GetInt();
	ABFPlayerControllerV2* Controller = nullptr;
	UBFTestPageWidget* Page = nullptr;
	UBFTestEmbedWebWidget* Embed = nullptr;
	UBFMainScreenUI* Screen = nullptr;
};
}

TEST_F(LocalhubGravityEndToEnd, TheRunsRecordTheEditsInvalidationAndThePagesRequestReachThePage)
{
	const std::string BuildingId = Building->GetObjectId().ToString();

	// A gravity run: its record, written, is the one update the page pulls.
	FBFGravityPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false)->Run(Project);
	RunAllPipelineTasks();
	Frame();
	const std::shared_ptr<const FBFLocalhubGravityTakeDownGraphUpdate> First = PipelineRecord();
	ASSERT_NE(First, nullptr);
	EXPECT_FALSE(First->Links.empty()) << "the run published its links";
	EXPECT_TRUE(First->Messages.empty());
	const std::vector<std::string> FirstPulled = Pulled("gravityTakeDownGraphUpdate");
	ASSERT_EQ(FirstPulled.size(), 1u);
	EXPECT_TRUE(FirstPulled[0] == BFJsonUtils::ObjectToString(First->ToJson())) << "the run's record";
	Frame();
	EXPECT_TRUE(Pulled("gravityTakeDownGraphUpdate").empty()) << "an update goes out once";

	// A deck partition on key plan B: a new gravity input, and the deck regions it splits.
	SetDebounceInterval(60 * 60 * 1000);
	KeyPlan = KeyPlanB;
	{
		FBFEventContext Context("Drawing a deck partition");
		AddPolyline(DeckPartitionNumber, UBFDeckPartitionPolylineRole::StaticClass(), false, {{1000, 0}, {1000, 500}});
		// The key plan's notice of the edit, which reaches the building through its levels.
		KeyPlanB->QueueKeyPlanChanged();
	}
	RunPipeline<FBFDeckRegionsPipelineManager>();
	ASSERT_EQ(KeyPlanB->DeckRegions.size(), 4u) << "the partition split the south region";
	Frame();
	EXPECT_TRUE(Pulled("gravityTakeDownGraphInvalidate").empty()) << "nothing before the edits have been quiet long enough";
	SetDebounceInterval(0);
	Frame();
	EXPECT_EQ(Pulled("gravityTakeDownGraphInvalidate"),
		std::vector<std::string>{R"({"__schemaId":"gravityTakeDownGraphInvalidate_1.0.0","__typename":"gravityTakeDownGraphInvalidate","__version":"1.0.0","buildingId":")"
			+ BuildingId + R"("})"});
	Frame();
	EXPECT_TRUE(Pulled("gravityTakeDownGraphInvalidate").empty()) << "one invalidation per edit";

	// The page asks again: a new run, whose record the page pulls.
	RunStructure();
	EXPECT_TRUE(Page->SendTypedMessage(R"({"__typename":"gravityTakeDownGraphRequestUpdate","buildingId":")" + BuildingId + "\"}"));
	RunAllPipelineTasks();
	Frame();
	const std::shared_ptr<const FBFLocalhubGravityTakeDownGraphUpdate> Second = PipelineRecord();
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First) << "a new run";
	EXPECT_FALSE(Second->Links.empty());
	const std::vector<std::string> SecondPulled = Pulled("gravityTakeDownGraphUpdate");
	ASSERT_EQ(SecondPulled.size(), 1u);
	EXPECT_TRUE(SecondPulled[0] == BFJsonUtils::ObjectToString(Second->ToJson())) << "the new run's record";
}
