// The structural corridor's building in a data owner whose project reaches the page through the
// shared-state module's relay: a height edit runs the building's real area and products pipelines
// and their results reach the page; edits during a products run give one rerun; the local hub
// queue's flush moves the gravity hash; the page's gravity request runs the gravity pipeline once.
//
// What the figures give, by hand: both key plans' boundaries are the outline (0, 0)-(2000, 1200),
// so the building's footprint is 2,400,000. A level's height change reaches the building through
// two level events, its height and its change, so the building's OnChanged is heard twice and its
// change of flags 96 once.
#include "tests/Support/PagePeer.h" // first: the transport's headers go before the short assertion macros

#include "tests/Support/PageProjectDocument.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFDefaultProductRepresentationPusher.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"
#include "tests/Source/Brackenfold/Structure/BuildingOnDesignOption.h"
#include "tests/Source/Brackenfold/Structure/StructuralCorridorFixture.h"
#include "tests/Support/Lookup2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace
{
	constexpr const char* DocumentId = "corridor-runs";

	// Records each push, then pushes as the plain one: two pushes per products run.
	class FRecordingPusher : public FBFDefaultProductRepresentationPusher
	{
	public:
		void RebuildStructuralWallRepresentation(
			FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override
		{
			++Pushes;
			FBFDefaultProductRepresentationPusher::RebuildStructuralWallRepresentation(Stage, Placements);
		}
		void RebuildProductsRepresentation(FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override
		{
			++Pushes;
			FBFDefaultProductRepresentationPusher::RebuildProductsRepresentation(Stage, Placements);
		}

		std::atomic<int32> Pushes = 0;
	};

	// The CRC-32 of zlib and Python's binascii, bit by bit.
	uint32 BitwiseCrc32(const void* Data, std::size_t Size)
	{
		uint32 Crc = 0xFFFFFFFFu;
		for (std::size_t Index = 0; Index < Size; ++Index)
		{
			Crc ^= static_cast<const uint8*>(Data)[Index];
			for (int32 Bit = 0; Bit < 8; ++Bit)
			{
				Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
			}
		}
		return ~Crc;
	}

	double NumberOf(const wefta::Any* Value)
	{
		if (Value == nullptr)
		{
			return -1.0;
		}
		return Value->is(wefta::AnyKind::BigInt) ? static_cast<double>(Value->as_big_int()) : Value->is(wefta::AnyKind::Number) ? Value->as_number() : -1.0;
	}

	void SetConsoleInt(const char* Name, int32 Value)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
		ASSERT_NE(Variable, nullptr) << Name;
		Variable->Set(Value, ECVF_SetByConsole);
	}

	class BuildingRunsEndToEnd : public FStructuralCorridorFixture
	{
	protected:
		BuildingRunsEndToEnd()
		{
			Previous = IBFProductRepresentationPusher::Install(Pusher);
			PlaceOnNewDesignOption(Project, Building);
			AddDecks();
			GiveLevelsFixedIds();
			// The app state as a loaded project has it, so its record can be written.
			Project->AppState->VisibilityStateOwner = NewObject<UBFVisibilityStateOwner>(Project->AppState);
			Building->BindDataEvents(Project);
			Owner->Broker->RequestSnapshotUpdate();
			RunStructure();
		}

		~BuildingRunsEndToEnd() override
		{
			ReleaseHeldStage();
			RunAllPipelineTasks();
			FBFPipelineStage::SetRunHook({});
			IBFProductRepresentationPusher::Install(Previous);
		}

		// The first worker stage of the pipeline's next run waits, once, until released; the future
		// is ready once it waits.
		std::future<void> HoldFirstWorkerStageOf(const std::shared_ptr<FBFPlanAnalysisPipeline>& Pipeline)
		{
			struct FHold
			{
				std::promise<void> Entered;
				std::shared_future<void> Released;
				std::atomic<bool> bArmed = true;
			};
			Release = std::make_shared<std::promise<void>>();
			auto Hold = std::make_shared<FHold>();
			Hold->Released = Release->get_future().share();
			std::future<void> Entered = Hold->Entered.get_future();
			FBFPipelineStage::SetRunHook([Hold, Weak = std::weak_ptr<FBFPlanAnalysisPipeline>(Pipeline)](const FBFPipelineStage& Stage, bool) {
				if (!IsInGameThread() && Stage.Pipeline.lock() == Weak.lock() && Hold->bArmed.exchange(false))
				{
					Hold->Entered.set_value();
					Hold->Released.wait();
				}
			});
			return Entered;
		}

		void ReleaseHeldStage()
		{
			if (Release != nullptr)
			{
				Release->set_value();
				Release.reset();
			}
		}

		void SetUp() override
		{
			Page = BFPageProjectDocument::StartModuleWithPagePeer();
			ASSERT_NE(Page, nullptr);
			Document = &FBrackenfoldCrdtModule::Get()->Document;
			Document->bForceSynchronous = true;
			Page->serve(DocumentId);
			BFPageProjectDocument::WriteNewProject(*Page, DocumentId);
			Page->announce(wefta::Any::string(DocumentId));
			ASSERT_TRUE(wait_until([&] {
				FScopeLock Lock(&Document->HandoverLock);
				return !Document->PendingHandles.empty();
			}));
			// The data owner keeps its project and writes it into the page's new document.
			ASSERT_TRUE(Document->AdoptPendingDocument(nullptr));
			Project->UpdateSharedState();
			ASSERT_TRUE(TickUntil([&] { return !PageBuilding().is(wefta::AnyKind::Undefined); })) << "the building reaches the page";
		}

		void TearDown() override
		{
			Page.reset();
			FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
		}

		// One turn of the document as the player controller gives it, the user idle long since.
		void TickDocument()
		{
			bool bSuspense = false;
			Document->Tick(Owner, bSuspense, FTimespan::FromSeconds(60.0));
		}

		template <typename ConditionType>
		bool TickUntil(ConditionType&& Condition)
		{
			return wait_until([&] {
				TickDocument();
				return Condition();
			});
		}

		wefta::Any PageRoot() { return Page->caller_facing_json(DocumentId); }

		// The building as the page has it; the undefined value before it arrived.
		wefta::Any PageBuilding()
		{
			const wefta::Any Root = PageRoot();
			const wefta::Any* Buildings = Root.find("buildingDesigns");
			const wefta::Any* Found = Buildings != nullptr ? Buildings->find(Building->GetObjectId().ToString()) : nullptr;
			return Found != nullptr ? *Found : wefta::Any();
		}

		double PageLevelHeight(int32 Index)
		{
			const wefta::Any Found = PageBuilding();
			const wefta::Any* LevelsOnPage = Found.find("levels");
			if (LevelsOnPage == nullptr || !LevelsOnPage->is(wefta::AnyKind::Array) || LevelsOnPage->as_array().size() <= static_cast<std::size_t>(Index))
			{
				return -1.0;
			}
			return NumberOf(LevelsOnPage->as_array()[static_cast<std::size_t>(Index)].find("overiddenLevelHeight"));
		}

		double PageFootprintArea()
		{
			const wefta::Any Found = PageBuilding();
			const wefta::Any* Calculated = Found.find("calculatedData");
			return Calculated != nullptr ? NumberOf(Calculated->find("footprintArea")) : -1.0;
		}

		// The hash of the building's gravity-contributing ids, folded here.
		int32 ExpectedGravityHash() const
		{
			const uint64 Feeds = static_cast<uint64>(EBFPolylineAttributes::ContributesToGravityHash);
			const FBFSpatialCacheResultSet Results =
				BFSpatialUtils::MakeSpatialQueryContext(Building, /*bTopOfLevel=*/false, /*bRebuild=*/false).WithAttributes(Feeds).Execute(Building, -1);
			std::vector<FGuid> Ids;
			for (const FBFSpatialCacheResult& Record : Results.Records)
			{
				if (std::find(Ids.begin(), Ids.end(), Record.OwnerId) == Ids.end())
				{
					Ids.push_back(Record.OwnerId);
				}
			}
			uint32 Hash = 0;
			for (const FGuid& Id : Ids)
			{
				const uint32 Words[4] = {Id.A, Id.B, Id.C, Id.D};
				Hash = Lookup2Combine(Hash, BitwiseCrc32(Words, sizeof(Words)));
			}
			return static_cast<int32>(Hash);
		}

		std::shared_ptr<FRecordingPusher> Pusher = std::make_shared<FRecordingPusher>();
		std::shared_ptr<IBFProductRepresentationPusher> Previous;
		std::unique_ptr<PagePeer> Page;
		FSharedStateDocument* Document = nullptr;
		std::shared_ptr<std::promise<void>> Release;
	};
}

TEST_F(BuildingRunsEndToEnd, AHeightEditRunsTheBuildingsPipelinesToThePage)
{
	const double Footprint = 2000.0 * 1200.0;
	// A building whose area is not known yet, as the page has it.
	Building->CalculatedData->BuildingFootprintArea = 0.0f;
	Building->CalculatedData->UpdateSharedState();
	ASSERT_TRUE(TickUntil([&] { return PageFootprintArea() == 0.0; }));
	const double HeightBefore = PageLevelHeight(2);
	ASSERT_EQ(HeightBefore, LevelHeight);

	// The building's changes of flags 96 and its OnChanged, counted.
	const auto Published = std::make_shared<int32>(0);
	const auto Changed = std::make_shared<int32>(0);
	Owner->Broker->Subscribe(Building, FGuid::NewGuid())
		.WithObjectFilter(Building)
		.OnChangeTypes(96)
		.SetDeferToEventEnd(false)
		.SetCallback([Published](UBFBaseDataObject*) { ++*Published; })
		.Done();
	Building->OnChanged.AddLambda([Changed](UBFBaseDataObject*) { ++*Changed; });
	SetConsoleInt("bf.InactivityDebounceInterval", 0);
	FBFLocalhubUpdateQueue& Queue = FBFLocalhubUpdateQueue::Get();
	Queue.FlushGravitySolverInvalidation();
	// As if the last gravity results were of the elements hashed 1234.
	Building->CurrentGravityHash = 1234;
	Building->LastGravityResultsHash = 1234;

	auto Area = FBFBuildingAreaPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
	auto Products = FBFStructuralProductsPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
	{
		FBFEventContext Context("Level 2 higher, key plan B changed");
		Levels[2]->SetOverriddenLevelHeight(350.0f);
		KeyPlanB->PublishChange(EBFDataObjectChangeFlags::Level);
		EXPECT_TRUE(Area->IsRunning()) << "the area pipeline starts at once";
		EXPECT_TRUE(Products->IsRunning()) << "the products pipeline starts at once";
		EXPECT_EQ(*Published, 1);
		EXPECT_EQ(*Changed, 2) << "once for the height, once for the level's change";
		EXPECT_EQ(Queue.FlushGravitySolverInvalidation().Num(), 0) << "nothing queued inside the context";
		EXPECT_EQ(Building->CurrentGravityHash, 1234);
	}
	EXPECT_EQ(*Published, 1);
	EXPECT_EQ(*Changed, 2);

	// The area pipeline's one stage runs on the game thread inside the launch, so the write that
	// brings the page the height brings the area too.
	EXPECT_EQ(Building->CalculatedData->BuildingFootprintArea, Footprint);
	ASSERT_TRUE(TickUntil([&] { return PageLevelHeight(2) == 350.0; }));
	EXPECT_EQ(PageFootprintArea(), Footprint);
	RunAllPipelineTasks();

	// The flush after the context: the hash of the contributing ids, against the hash of the last
	// gravity results, which only a gravity run sets.
	const TSet<FGuid> Moved = Queue.FlushGravitySolverInvalidation();
	EXPECT_TRUE(Moved.Contains(Building->GetObjectId()));
	EXPECT_EQ(Building->LastGravityResultsHash, 1234);
	EXPECT_EQ(Building->CurrentGravityHash, ExpectedGravityHash());
	{
		FBFEventContext Context("Key plan B changed again");
		KeyPlanB->PublishChange(EBFDataObjectChangeFlags::Level);
	}
	EXPECT_EQ(Queue.FlushGravitySolverInvalidation().Num(), 1) << "still no gravity results for these elements";
	EXPECT_EQ(Building->LastGravityResultsHash, 1234);
	SetConsoleInt("bf.InactivityDebounceInterval", 100);
	RunAllPipelineTasks();

	// Three edits while a worker stage of the products run is held: one rerun after it.
	std::future<void> HeldStage = HoldFirstWorkerStageOf(Products);
	Pusher->Pushes = 0;
	bool bHeld = false;
	for (const float Height : {360.0f, 370.0f, 380.0f})
	{
		FBFEventContext Context("Level 2 higher");
		Levels[2]->SetOverriddenLevelHeight(Height);
		if (Height == 360.0f)
		{
			bHeld = HeldStage.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
		}
	}
	EXPECT_TRUE(bHeld) << "a worker stage of the products run was held";
	EXPECT_TRUE(Products->IsRunning());
	EXPECT_TRUE(Products->IsRerunRequested());
	ReleaseHeldStage();
	RunAllPipelineTasks();
	EXPECT_EQ(Pusher->Pushes, 4) << "the run and one rerun, each pushing walls and products";
	EXPECT_FALSE(Products->IsRunning());
	ASSERT_TRUE(TickUntil([&] { return PageLevelHeight(2) == 380.0; }));

	// The page's gravity request runs the building's gravity pipeline once.
	Queue.TakeGravityTakeDownGraphUpdates();
	EXPECT_TRUE(UBFBuildingData::RequestGravityUpdate(Building));
	RunAllPipelineTasks();
	EXPECT_EQ(Queue.TakeGravityTakeDownGraphUpdates().Num(), 1);
}

namespace
{
	// Three continuous beams with notched connectors ending at one column in key plan B's corridor:
	// two in line, east and west, and one to the north. A column takes two such beams, so the
	// column reports error 10.
	class BuildingRunsErrorsEndToEnd : public BuildingRunsEndToEnd
	{
	protected:
		enum : uint32
		{
			EastBeamNumber = CopyOffset + 200,
			WestBeamNumber = CopyOffset + 220,
			NorthBeamNumber = CopyOffset + 240,
		};

		UBFPolyLineData* AddBeamLine(uint32 Number, const FVector2D& To)
		{
			KeyPlan = KeyPlanB;
			UBFPolyLineData* Line = AddPolyline(Number, UBFStructuralBayPolylineRole::StaticClass(), false, {Column, To});
			KeyPlan = KeyPlanA;
			FBFProductAssembly& Assembly = AssemblyOf(Line);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::FrameAssembly);
			Assembly.bIsGravityStructure = true;
			FBFStructuralProductPrecursor Beam = Precursor(EBFStructuralRole::PrimaryBeam, 3);
			Beam.SetProperty(EBFStructuralPropertyKey::IsContinuous, FBFPrecursorPropertyValue::MakeBool(true));
			FBFStructuralProductPrecursor Connector = Precursor(EBFStructuralRole::BeamToColumnConnector, 5);
			Connector.SetProperty(EBFStructuralPropertyKey::IsNotched, FBFPrecursorPropertyValue::MakeBool(true));
			Assembly.Products = {Precursor(EBFStructuralRole::Column, 2), Beam, Connector};
			return Line;
		}

		// The key plan's frames and walls runs, then the building's products run and its integration.
		void RunKeyPlanB()
		{
			RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true, {KeyPlanB});
			Building->QueueStructuralProductsPipeline();
			RunAllPipelineTasks();
		}

		// The app state's errors of the code.
		std::vector<FGuid> ErrorIds(int32 Code) const
		{
			std::vector<FGuid> Ids;
			for (const auto& Entry : Project->AppState->ErrorList.Errors)
			{
				for (const FBFPipelineError& Error : Entry.Value)
				{
					if (Error.Code == Code)
					{
						Ids.push_back(Error.Id);
					}
				}
			}
			return Ids;
		}

		wefta::Any PageErrorList()
		{
			const wefta::Any Root = PageRoot();
			const wefta::Any* AppState = Root.find("appState");
			const wefta::Any* Found = AppState != nullptr ? AppState->find("errorList") : nullptr;
			return Found != nullptr ? *Found : wefta::Any();
		}

		// The ids the page's error list holds under "messages" (its keys) and "errors" (their "_id").
		std::pair<std::vector<std::string>, std::vector<std::string>> PageErrorIds()
		{
			std::pair<std::vector<std::string>, std::vector<std::string>> Ids;
			const wefta::Any List = PageErrorList();
			if (const wefta::Any* Messages = List.find("messages"); Messages != nullptr && Messages->is(wefta::AnyKind::Map))
			{
				for (const wefta::AnyEntry& Entry : Messages->as_map())
				{
					Ids.first.emplace_back(Entry.first.view());
				}
			}
			if (const wefta::Any* Errors = List.find("errors"); Errors != nullptr && Errors->is(wefta::AnyKind::Array))
			{
				for (const wefta::Any& Error : Errors->as_array())
				{
					const wefta::Any* Id = Error.find("_id");
					Ids.second.emplace_back(Id != nullptr && Id->is(wefta::AnyKind::String) ? std::string(Id->as_string()) : std::string());
				}
			}
			return Ids;
		}

		const FVector2D Column = FVector2D(1000, 600);
	};
}

TEST_F(BuildingRunsErrorsEndToEnd, AColumnsErrorReachesThePageUnderOneIdInEitherFormAndDrawingOrder)
{
	UBFPolyLineData* East = AddBeamLine(EastBeamNumber, FVector2D(1200, 600));
	UBFPolyLineData* West = AddBeamLine(WestBeamNumber, FVector2D(800, 600));
	UBFPolyLineData* North = AddBeamLine(NorthBeamNumber, FVector2D(1000, 680));
	RunKeyPlanB();
	const std::vector<FGuid> Found = ErrorIds(10);
	ASSERT_EQ(Found.size(), 1u) << "one column with too many beam connections";
	const std::string Id = Found.front().ToString();

	// Keyed messages with ImprovedErrors, legacy entries without; the same id both times.
	ASSERT_TRUE(TickUntil([&] {
		const auto Ids = PageErrorIds();
		return std::find(Ids.first.begin(), Ids.first.end(), Id) != Ids.first.end();
	})) << "under \"messages\"";
	EXPECT_TRUE(PageErrorIds().second.empty());
	{
		FBFScopedFeatureFlags Legacy("-disablefeatures=ImprovedErrors");
		UBFAppState::QueueErrorListChange(Project->AppState->ErrorList, Owner);
		ASSERT_TRUE(TickUntil([&] {
			const auto Ids = PageErrorIds();
			return std::find(Ids.second.begin(), Ids.second.end(), Id) != Ids.second.end();
		})) << "under \"errors\"";
		EXPECT_TRUE(PageErrorIds().first.empty());
	}

	// The beams drawn in another order: the same error under the same id.
	for (UBFPolyLineData* Line : {East, West, North})
	{
		KeyPlanB->KeyplanItems.Remove(Line);
	}
	for (UBFPolyLineData* Line : {West, East, North})
	{
		KeyPlanB->KeyplanItems.Add(Line);
	}
	RunKeyPlanB();
	EXPECT_EQ(ErrorIds(10), Found);
}
