// What an edit inside a key plan queues: which recalculations and pipeline runs, which key-plan
// and level notices, in which order, within one action and without one.
#include "BuildingStackFixture.h"

#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A game-thread stage that writes its name into the test's record each time it runs.
class FRecordingStage : public FBFPipelineStage
{
public:
	FRecordingStage(std::vector<std::string>& InHeard, std::string InName)
		: Heard(InHeard)
		, Name(std::move(InName))
	{
	}
	void Reset() override {}
	// Keeps the stage on the game thread, where the notices are heard too, so the record needs no
	// lock and its order is the real one.
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override
	{
		(void)Owner;
		Heard.push_back(Name);
		return true;
	}

private:
	// Held by reference: the fixture's record has to outlive every run, so a test must let its
	// runs end before it returns.
	std::vector<std::string>& Heard;
	std::string Name;
};

// A test first draws its input, with the runs this causes finished. Tests that read the record
// then call StartRecording, make the edit and call FinishRuns before they compare. Anything left
// running from the drawing would otherwise be counted as part of the edit.
class KeyPlanQueueing : public BuildingStackFixture
{
protected:
	// Key plan 0, shown by levels 0 and 1.
	UBFKeyPlanData* KeyPlan() const { return KeyPlans[0]; }

	// A closed polyline of the role in key plan 0, added as one action whose runs end before it
	// returns.
	UBFPolyLineData* AddPolyline(const UClass* RoleClass, const std::function<void(UBFPolylineRole&)>& SetUpRole = {})
	{
		UBFPolyLineData* Polyline = nullptr;
		{
			FBFEventContext Context("Drawing a polyline");
			Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan(), RoleClass, true, Square(100, 100, 200));
			if (SetUpRole)
			{
				// The role is set up before the polyline joins the key plan, so the plan takes it
				// in with its final assembly.
				SetUpRole(*Polyline->GetRoleComponent());
			}
			KeyPlan()->KeyplanItems.Add(Polyline);
			Owner->Broker->RequestSnapshotUpdate();
		}
		// Has to stand after the inner block: what the action deferred goes out only when its
		// context ends.
		FinishRuns();
		return Polyline;
	}

	UBFPolyLineData* AddWallBay(bool bGravity)
	{
		// The gravity flag decides what the bay feeds: with it the structural frames and deck
		// regions, without it the non-structural walls.
		return AddPolyline(UBFStructuralBayPolylineRole::StaticClass(), [bGravity](UBFPolylineRole& Role) {
			FBFProductAssembly& Assembly = Cast<UBFStructuralBayPolylineRole>(&Role)->GetAssembly();
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
			Assembly.bIsGravityStructure = bGravity;
			Assembly.FramingType = EBFFramingType::Continuous;
		});
	}

	static void MoveFirstNode(UBFPolyLineData* Polyline)
	{
		UBFNodeData* Node = Polyline->GetNodes().front();
		// Moves from where the node is now, so that repeated calls are each a real change and not
		// the same coordinates set again.
		Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(10, 0));
	}

	// The runs hop to the workers and back: both sides run out.
	static void FinishRuns()
	{
		// A game-thread task may start new background work, and that may post back again. The loop
		// ends only after a pass in which no game-thread task ran and none is waiting.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	// From here on the record hears the key plan's four pipelines run (on fresh pipelines), its
	// deck-region requests, its notices and those of every level.
	void StartRecording()
	{
		Heard.clear();
		LevelChanges = {0, 0, 0, 0};
		DeckRegionRequests = 0;
		AddStage(FBFSpacesPipelineManager::Get(), "spaces run");
		AddStage(FBFStructuralFramesPipelineManager::Get(), "frames run");
		AddStage(FBFNonStructuralWallsPipelineManager::Get(), "walls run");
		AddStage(FBFDeckRegionsPipelineManager::Get(), "deck regions run");
		// The stages above are set anew on each call, as AddStage drops the old pipelines. The
		// listeners stay bound, and binding them again would record every notice twice.
		if (bListening)
		{
			return;
		}
		bListening = true;
		// Requests get a counter of their own and stay out of the record, which holds only runs
		// and notices.
		KeyPlan()->OnRecalcDeckRegionsInternal.AddLambda([this](bool) { ++DeckRegionRequests; });
		KeyPlan()->OnKeyPlanChanged.AddLambda([this](UBFKeyPlanData*) { Heard.push_back("key plan changed"); });
		KeyPlan()->OnKeyPlanChangedReferenceGeometry.AddLambda([this](UBFKeyPlanData*) { Heard.push_back("reference geometry changed"); });
		for (std::size_t Index = 0; Index < Levels.size(); ++Index)
		{
			Levels[Index]->OnLevelChanged.AddLambda([this, Index](UBFLevelData*) {
				Heard.push_back("a level changed");
				++LevelChanges[Index];
			});
		}
	}

	template <typename ManagerType>
	void AddStage(ManagerType& Manager, const char* Name)
	{
		// A new pipeline links the stage at its first run.
		Manager.PrunePipelines(nullptr);
		Manager.GetOrCreatePipeline(KeyPlan(), false)->Stages.push_back(std::make_shared<FRecordingStage>(Heard, Name));
	}

	std::vector<std::string> Heard;
	std::vector<int32> LevelChanges;
	int32 DeckRegionRequests = 0;
	bool bListening = false;
};

TEST_F(KeyPlanQueueing, AnEditInOneActionQueuesExactlyWhatItsInputFeeds)
{
	using FSetUp = std::function<UBFBaseDataObject*()>;
	using FEdit = std::function<void(UBFBaseDataObject*)>;
	auto MovesANode = [](UBFBaseDataObject* Object) { MoveFirstNode(Cast<UBFPolyLineData>(Object)); };
	struct FRow
	{
		const char* Case;
		FSetUp SetUp;
		FEdit Edit;
		std::vector<std::string> Expected;
		// Levels 0 and 1 share the key plan.
		std::vector<int32> ExpectedLevelChanges;
	};
	// The record is compared as a whole, so a row also fixes the order and fails on any extra run.
	// In the first row the spaces run comes before the key plan's notice, and the levels follow
	// last.
	const FRow Rows[] = {
		{"a node of a space-input polyline moves",
			[this] { return AddPolyline(UBFSpatialPolylineRole::StaticClass()); }, MovesANode,
			{"spaces run", "key plan changed", "a level changed", "a level changed"}, {1, 1, 0, 0}},
		{"a guide's node moves", [this] { return AddPolyline(UBFGuidePolylineRole::StaticClass()); }, MovesANode,
			{"reference geometry changed", "a level changed", "a level changed"}, {1, 1, 0, 0}},
		// The walls results feed no key-plan notice.
		{"a node of a non-gravity wall bay moves", [this] { return AddWallBay(/*bGravity=*/false); }, MovesANode,
			{"walls run"}, {0, 0, 0, 0}},
		{"a space's asset changes",
			[this]() -> UBFBaseDataObject* {
				UBFSpaceData* Space = nullptr;
				{
					FBFEventContext Context("Adding a space");
					Space = NewObject<UBFSpaceData>(KeyPlan());
					KeyPlan()->Spaces.emplace_back(Space);
					Space->RegisterAsNewObject();
					Owner->Broker->RequestSnapshotUpdate();
				}
				FinishRuns();
				return Space;
			},
			[](UBFBaseDataObject* Space) { Space->MarkAssetChanged(); }, {}, {0, 0, 0, 0}},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Case);
		// Objects of earlier rows stay in the key plan. The guide's row thus also shows that a
		// spatial polyline standing beside it does not set off a spaces run.
		UBFBaseDataObject* Edited = Row.SetUp();
		StartRecording();
		{
			FBFEventContext Context("Editing");
			Row.Edit(Edited);
			EXPECT_TRUE(Heard.empty()) << "everything waits for the end of the action";
		}
		FinishRuns();
		EXPECT_EQ(Heard, Row.Expected);
		EXPECT_EQ(LevelChanges, Row.ExpectedLevelChanges);
	}
}

TEST_F(KeyPlanQueueing, AnInputOfFramesAndDeckRegionsQueuesDeckRegionsOncePerAction)
{
	UBFPolyLineData* GravityWall = AddWallBay(/*bGravity=*/true);
	StartRecording();
	{
		FBFEventContext Context("Moving a node");
		// This one move asks for deck regions twice, because the wall feeds both the frames and
		// the deck regions. Within the action the two requests become one.
		MoveFirstNode(GravityWall);
	}
	FinishRuns();
	EXPECT_EQ(DeckRegionRequests, 1);
	EXPECT_EQ(std::count(Heard.begin(), Heard.end(), "frames run"), 1);
	EXPECT_EQ(std::count(Heard.begin(), Heard.end(), "deck regions run"), 1);

	DeckRegionRequests = 0;
	MoveFirstNode(GravityWall);
	EXPECT_EQ(DeckRegionRequests, 2) << "without an action each request is heard at once";
	// Lets the runs started by the last move end while the record they write to still exists.
	FinishRuns();
}

TEST_F(KeyPlanQueueing, RepeatedInputChangesAreRequestedOncePerActionWhereverTheyArrive)
{
	UBFPolyLineData* Spatial = AddPolyline(UBFSpatialPolylineRole::StaticClass());
	UBFPolyLineData* Wall = AddWallBay(/*bGravity=*/false);
	int32 SpacesRequests = 0;
	int32 WallsRequests = 0;
	KeyPlan()->OnRecalcSpacesInternal.AddLambda([&SpacesRequests](bool) { ++SpacesRequests; });
	KeyPlan()->OnRecalcNonStructuralWallsInternal.AddLambda([&WallsRequests](bool) { ++WallsRequests; });
	// The inner action sends its own request when it ends, and the outer one sends a single
	// request for its moves before and after, which makes 2 for three moves. In the loop each
	// context may lie at the address of the last one, so a new action must not be taken for the
	// old one: three actions give 3. A wall moved in between must not make the key plan forget
	// that spaces were already asked for.
	const struct
	{
		const char* Case;
		std::function<void()> Edit;
		int32 ExpectedSpaces;
		int32 ExpectedWalls;
	} Rows[] = {
		{"two moves in one action",
			[Spatial] {
				FBFEventContext Context("Editing");
				MoveFirstNode(Spatial);
				MoveFirstNode(Spatial);
			},
			1, 0},
		{"a move in an action opened inside another, which ends first",
			[Spatial] {
				FBFEventContext Outer("Editing");
				MoveFirstNode(Spatial);
				{
					FBFEventContext Inner("Nested edit");
					MoveFirstNode(Spatial);
				}
				MoveFirstNode(Spatial);
			},
			2, 0},
		{"one action after another, each where the last one was",
			[Spatial] {
				for (int32 Action = 0; Action < 3; ++Action)
				{
					FBFEventContext Context("Editing");
					MoveFirstNode(Spatial);
					MoveFirstNode(Spatial);
				}
			},
			3, 0},
		{"a polyline of other inputs between two moves",
			[Spatial, Wall] {
				FBFEventContext Context("Editing");
				MoveFirstNode(Spatial);
				MoveFirstNode(Wall);
				MoveFirstNode(Spatial);
			},
			1, 1},
		{"moves without an action", [Spatial] {
			 MoveFirstNode(Spatial);
			 MoveFirstNode(Spatial);
		 },
			2, 0},
	};
	for (const auto& Row : Rows)
	{
		// The listeners stay bound for all rows, so the counters have to start from zero each
		// time.
		SpacesRequests = 0;
		WallsRequests = 0;
		Row.Edit();
		FinishRuns();
		EXPECT_EQ(SpacesRequests, Row.ExpectedSpaces) << Row.Case;
		EXPECT_EQ(WallsRequests, Row.ExpectedWalls) << Row.Case;
	}
}

TEST_F(KeyPlanQueueing, AMoveHeardAfterTheActionsRequestRanAsksAgainAndIsDroppedAsARepeat)
{
	UBFPolyLineData* Spatial = AddPolyline(UBFSpatialPolylineRole::StaticClass());
	int32 SpacesRequests = 0;
	KeyPlan()->OnRecalcSpacesInternal.AddLambda([&SpacesRequests](bool) { ++SpacesRequests; });
	std::shared_ptr<FBFEvent> Root;
	{
		FBFEventContext Context("Editing");
		// Holding the shared pointer keeps the event readable after the context has ended.
		Root = Context.GetRootEvent();
		MoveFirstNode(Spatial);
		// Runs after the recalculation requests, under the event they were asked under.
		Context.DeferToEnd(&Spatial, BFDeferPriority::DeletionAndMeshes, [Spatial] { MoveFirstNode(Spatial); });
	}
	FinishRuns();
	// The late move asks for spaces again under the same event after the first request has run. It
	// counts as a repeat, so the total stays at 1 and the root event notes the drop.
	EXPECT_EQ(SpacesRequests, 1);
	EXPECT_EQ(Root->bRepeatedDeferralDropped, 1);
}

TEST_F(KeyPlanQueueing, ARepeatedRequestUnderAnotherEventStillJoinsThatEvent)
{
	UBFPolyLineData* Spatial = AddPolyline(UBFSpatialPolylineRole::StaticClass());
	std::shared_ptr<FBFEvent> Step;
	{
		FBFEventContext Context("Editing");
		MoveFirstNode(Spatial);
		FBFScopedEvent Scope("A later step of the edit");
		// Taken once the scope is open, so this is the event of the later step and not the root
		// under which the first move asked.
		Step = Context.GetCurrentEvent();
		MoveFirstNode(Spatial);
	}
	FinishRuns();
	// The request's joined event, anywhere below the step.
	std::function<bool(const FBFEvent&)> Reaches = [&Reaches](const FBFEvent& Event) {
		// Searches the whole tree below the step, since the request may be joined under a nested
		// event. The lambda captures its own std::function by reference in order to recurse, and
		// it finds the request by its exact name, so renaming that event in the key plan breaks
		// this test.
		return std::any_of(Event.Children.begin(), Event.Children.end(), [&Reaches](const std::shared_ptr<FBFEvent>& Child) {
			return Child->Name == "UBFKeyPlanData::QueuePipelinesForChangedData::OnRecalcSpacesInternal" || Reaches(*Child);
		});
	};
	EXPECT_TRUE(Reaches(*Step));
}
}
