// The whole system from the page's side: the application in process with its relay, its engine
// loop on the real clock, and a test page in the real headless browser that plays the HTML
// application's part with the test's document peer. Each step waits a bounded time; a step that does not happen is named, with the
// page's log.
#include "tests/Programs/Brackenfold/Page/ApplicationPageFixture.h"

#include "Platform/Browser/LocalPageServer.h"
#include "Platform/Browser/WebBrowserView.h"
#include "Platform/Json/Base64.h"
#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/FileDialogShell.h"
#include "Platform/Framework/Desktop/RecordingFileDialogShell.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtObjectRead.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaReadReport.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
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

		static void ExpectSamePoints(const FJsonValueArrayType& Page, const std::vector<FVector2D>& Native, const std::string& What)
		{
			ASSERT_EQ(Page.size(), Native.size()) << What;
			for (std::size_t Index = 0; Index < Native.size(); ++Index)
			{
				const FJsonValueArrayType& Point = Page[Index]->AsArray();
				ASSERT_EQ(Point.size(), 2u) << What;
				EXPECT_NEAR(Point[0]->AsNumber(), Native[Index].X, 1e-6) << What << " point " << Index;
				EXPECT_NEAR(Point[1]->AsNumber(), Native[Index].Y, 1e-6) << What << " point " << Index;
			}
		}

		// The page's spaces of the key plan: the native ones, with their loops and areas.
		static void ExpectSameSpaces(const UBFKeyPlanData& KeyPlan, const FJsonObject& PageSpaces)
		{
			EXPECT_GT(KeyPlan.Spaces.size(), 0u) << "the room's spaces";
			ASSERT_EQ(static_cast<std::size_t>(PageSpaces.Num()), KeyPlan.Spaces.size());
			for (const TObjectPtr<UBFSpaceData>& Space : KeyPlan.Spaces)
			{
				const std::string Id = Space->GetObjectId().ToString();
				const std::shared_ptr<FJsonObject> Page = PageSpaces.GetObjectField(Id);
				ASSERT_NE(Page, nullptr) << "space " << Id;
				EXPECT_NEAR(Page->GetNumberField("area"), Space->Area, 1e-3) << "space " << Id;
				const FJsonValueArrayType& Loops = Page->GetArrayField("edgeLoops");
				ASSERT_EQ(Loops.size(), Space->EdgeLoops.size()) << "space " << Id;
				for (std::size_t Index = 0; Index < Loops.size(); ++Index)
				{
					ExpectSamePoints(Loops[Index]->AsObject()->GetArrayField("points"), Space->EdgeLoops[Index].Points, "space " + Id);
				}
			}
		}

		static void ExpectSameVectors(const FJsonValueArrayType& Page, const std::vector<FVector>& Native, const std::string& What)
		{
			ASSERT_EQ(Page.size(), Native.size()) << What;
			for (std::size_t Index = 0; Index < Native.size(); ++Index)
			{
				ExpectSameVector(*Page[Index], Native[Index], What + " " + std::to_string(Index));
			}
		}

		static void ExpectSameVector(const FJsonValue& Page, const FVector& Native, const std::string& What)
		{
			const FJsonValueArrayType& Components = Page.AsArray();
			ASSERT_EQ(Components.size(), 3u) << What;
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				EXPECT_NEAR(Components[Axis]->AsNumber(), Native[Axis], 1e-3) << What << " axis " << Axis;
			}
		}

		// The page's product instances of each level: the native ones under their ids, placed alike.
		static void ExpectSameInstances(UBFBuildingData& Building, const FJsonValueArrayType& PageLevels)
		{
			ASSERT_EQ(PageLevels.size(), Building.GetLevels().size());
			for (std::size_t LevelIndex = 0; LevelIndex < PageLevels.size(); ++LevelIndex)
			{
				const UBFLevelData* Level = Building.GetLevels()[LevelIndex];
				const std::shared_ptr<FJsonObject> PageLevel = PageLevels[LevelIndex]->AsObject();
				ASSERT_EQ(PageLevel->GetStringField("id"), Level->GetObjectId().ToString());
				ASSERT_NE(Level->CalculatedStructuralPlan, nullptr);
				const std::shared_ptr<FJsonObject> PageInstances = PageLevel->GetObjectField("productInstances");
				const FBFProductInstancePool& Pool = Level->CalculatedStructuralPlan->Instances;
				std::set<std::string> NativeIds;
				for (int32 Index = 0; Index < static_cast<int32>(Pool.GetOrderedStructIds().size()); ++Index)
				{
					const FBFProductInstance* Instance = Pool.GetByOrderedIndex(Index);
					ASSERT_NE(Instance, nullptr);
					const std::string Id = Instance->InstanceId.ToString();
					NativeIds.insert(Id);
					const std::shared_ptr<FJsonObject> Page = PageInstances->GetObjectField(Id);
					ASSERT_NE(Page, nullptr) << "instance " << Id << " of level " << LevelIndex;
					const std::string What = "instance " + Id;
					ExpectSameVectors(Page->GetArrayField("logicalPositions"), Instance->GetLogicalPositions(), What + " logical position");
					ExpectSameVectors(Page->GetArrayField("physicalPositions"), Instance->PhysicalPositions, What + " physical position");
					ExpectSameVector(*Page->GetField("upVector"), Instance->UpVector, What + " up");
					ExpectSameVector(*Page->GetField("forwardVector"), Instance->ForwardVector, What + " forward");
					ExpectSameVector(*Page->GetField("displayOffset"), Instance->DisplayOffset, What + " display offset");
				}
				EXPECT_FALSE(NativeIds.empty()) << "level " << LevelIndex << " has product instances";
				std::set<std::string> PageIds;
				for (const auto& [Id, Value] : PageInstances->Values())
				{
					PageIds.insert(Id);
				}
				EXPECT_EQ(PageIds, NativeIds) << "level " << LevelIndex;
			}
		}

		// What the native reader reports of the page's objects and what the native side wrote beside
		// them: nothing. Read between phases, while no worker holds the document.
		std::vector<std::string> ReadIssuesUnder(const std::vector<std::string>& Prefixes)
		{
			FSharedStateDocument* Document = FSharedStateDocument::Get();
			std::vector<std::string> Found;
			if (!TickUntil([&] { return !Document->IsBusy(); }))
			{
				return {"(the document stayed busy)"};
			}
			FBFSchemaReadReport Report;
			{
				const FBFCrdtApiLock Lock(EBFCrdtLockReason::ReadProjectSnapshot);
				BFSchema::ReadObjectFromCrdtMap(Document->RootMap, &Report);
			}
			for (const FBFSchemaReadIssue& Issue : Report.Issues)
			{
				if (std::any_of(Prefixes.begin(), Prefixes.end(), [&](const std::string& Prefix) { return Issue.Path.starts_with(Prefix); }))
				{
					Found.push_back(Issue.Path + " " + LexToString(Issue.Kind) + " " + Issue.Detail);
				}
			}
			return Found;
		}

		FRecordingFileDialogShell SaveDialog;
		TScopedDesktopService<IFileDialogShell> SaveDialogScope{SaveDialog};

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
	bRealClock = true;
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
	// The room's interior wall is a load-bearing wall of one layer this thick.
	constexpr float WallThickness = 15.0f;
	const std::string Figure = "{width: " + std::to_string(FBFSmallProject::Width) + ", depth: " + std::to_string(FBFSmallProject::Depth) +
		", wallX: " + std::to_string(FBFSmallProject::WallX) + ", levelHeight: " + std::to_string(FBFSmallProject::LevelHeight) + ", wallThickness: " + std::to_string(WallThickness) + "}";
	Evaluate("scenario.addBuilding(" + Figure + ")");
	const std::string BuildingId = PageString("scenario.built().building");
	FSharedStateDocument* Document = FSharedStateDocument::Get();
	ASSERT_NE(Document, nullptr);
	std::shared_ptr<BFSchema::building> Read;
	const bool bArrived = TickUntil([&] {
		if (Document->IsBusy())
		{
			return false;
		}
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

	// The native side builds the building and its placement.
	UBFBuildingData* Building = nullptr;
	ASSERT_TRUE(TickUntil([&] {
		Building = Project->FindObjectByGuid<UBFBuildingData>(Read->Id);
		return Building != nullptr && std::count(Project->BuildingDesigns.begin(), Project->BuildingDesigns.end(), Building) == 1;
	})) << "step 2 (the native side builds the page's building) did not happen\npage log:\n" << PageLog();
	ASSERT_EQ(Building->GetLevels().size(), 2u);
	UBFKeyPlanData* NativePlan = Building->GetLevels()[0]->KeyPlan;
	ASSERT_NE(NativePlan, nullptr);
	EXPECT_EQ(NativePlan->GetObjectId(), KeyPlanId);
	EXPECT_EQ(Building->GetLevels()[1]->KeyPlan.Get(), NativePlan) << "both levels on the one key plan";
	FGuid PlacementId;
	ASSERT_TRUE(FGuid::Parse(PageString("scenario.built().placement"), PlacementId));
	const auto* Placement = Project->FindObjectByGuid<UBFBuildingPlacementData>(PlacementId);
	ASSERT_NE(Placement, nullptr) << "the page's placement is built";
	EXPECT_EQ(Placement->BuildingDesign.Get(), Building);
	const auto Placed = Project->GetDesignOptions()[0]->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>();
	EXPECT_EQ(std::count(Placed.begin(), Placed.end(), Placement), 1) << "on the design option's canvas";

	// 3. The pipelines run and, after the idle delay, the room's spaces reach the page's replica;
	// the bindings list the building's levels.
	ASSERT_TRUE(Step("3 (the analysis reaches the page's replica)", "scenario.analysisArrived()")) << PageString("scenario.analysisState()");
	Evaluate("scenario.askLevels().then(() => true)");
	ASSERT_TRUE(Step("3 (the level controller lists the two levels)",
		"scenario.levels() !== null && scenario.built().levels.every((id) => String(scenario.levels().Object).includes(id))"));
	// The structural products run makes product instances of the wall on both levels; once the page
	// has them it asks for the take-down graph, which the local hub's queue brings.
	ASSERT_TRUE(Step("3 (the product instances reach the page's replica)", "scenario.instancesArrived()")) << PageString("scenario.analysisState()");
	ASSERT_TRUE(Step("3 (the local hub's queue brings the building's take-down graph)", "scenario.graphUpdates().length > 0"));
	const std::shared_ptr<FJsonValue> Measured = Evaluate("scenario.figure()");
	if (Measured != nullptr && Measured->AsObject() != nullptr)
	{
		for (const char* What : {"spaces", "instances"})
		{
			const std::shared_ptr<FJsonObject> Mark = Measured->AsObject()->GetObjectField(What);
			if (Mark != nullptr)
			{
				std::printf("figure: the %s in the page's replica %.1f ms after its committed edit, %d bytes received\n", What,
					Mark->GetNumberField("ms"), Mark->GetIntegerField("bytes"));
			}
		}
		if (const std::shared_ptr<FJsonObject> Graph = Measured->AsObject()->GetObjectField("graph"))
		{
			std::printf("figure: the take-down graph pulled by the page %.1f ms after its committed edit\n", Graph->GetNumberField("ms"));
		}
	}

	// 4. What the page read is what the native side computed, and the native side wrote back
	// nothing of the page's unchanged.
	const std::shared_ptr<FJsonValue> FindingsValue = Evaluate("scenario.findings()");
	ASSERT_NE(FindingsValue, nullptr);
	const std::shared_ptr<FJsonObject> Findings = FindingsValue->AsObject();
	ASSERT_NE(Findings, nullptr);
	ExpectSameSpaces(*NativePlan, *Findings->GetObjectField("spaces"));
	EXPECT_GT(Building->ProductInstancesLastUpdatedAt, 0);
	EXPECT_EQ(Findings->GetIntegerField("productInstancesLastUpdatedAt"), Building->ProductInstancesLastUpdatedAt);
	ExpectSameInstances(*Building, Findings->GetArrayField("levels"));
	// The graph the page pulled is the building's last gravity run, linking the instances the page holds.
	const auto Gravity = std::static_pointer_cast<FBFGravityPipeline>(FBFGravityPipelineManager::Get().FindPipeline(Building));
	ASSERT_NE(Gravity, nullptr);
	ASSERT_NE(Gravity->Data.Update, nullptr);
	const std::shared_ptr<FJsonValue> PulledValue = Evaluate("scenario.graphUpdates().at(-1)");
	ASSERT_NE(PulledValue, nullptr);
	const FBFLocalhubGravityTakeDownGraphUpdate Pulled = FBFLocalhubGravityTakeDownGraphUpdate::FromJson(PulledValue->AsObject());
	EXPECT_FALSE(Pulled.Links.empty()) << "the take-down graph links the wall's instances";
	EXPECT_TRUE(Pulled.Messages.empty()) << BFJsonUtils::ObjectToString(Pulled.ToJson());
	EXPECT_EQ(Pulled.ProductInstancesLastUpdatedAt, Building->ProductInstancesLastUpdatedAt);
	EXPECT_EQ(BFJsonUtils::ObjectToString(Pulled.ToJson()), BFJsonUtils::ObjectToString(Gravity->Data.Update->ToJson()));
	const std::string PageInstanceIds = PageString("scenario.findings().levels.flatMap((level) => Object.keys(level.productInstances)).join(' ')");
	for (const std::shared_ptr<FBFLocalhubStructuralGraphLink>& Link : Pulled.Links)
	{
		for (const std::shared_ptr<FBFLocalhubStructuralGraphPiece>& Piece : {Link->PieceA, Link->PieceB})
		{
			if (Piece != nullptr && Piece->Type == EBFStructuralGraphMemberType::ProductInstance)
			{
				EXPECT_NE(PageInstanceIds.find(Piece->Id.ToString()), std::string::npos) << "a linked instance the page holds";
			}
		}
	}
	// The wall's assembly, which the native side writes back in its own form with the key plan,
	// keeps the page's id.
	EXPECT_EQ(PageString("scenario.building().keyPlans[scenario.built().keyPlan].canvasItems[scenario.built().wall].assembly._id"),
		PageString("scenario.built().wallAssembly"));
	EXPECT_EQ(ReadIssuesUnder({"library", "buildingDesigns"}), std::vector<std::string>()) << "the native reader reads the page's library and building";
	EXPECT_EQ(PageString("scenario.echoes().join(', ')"), "") << "the native side wrote back what the page wrote, unchanged";

	// 5. "save_file" through the title bar: the save dialog answers a file in the test's folder,
	// the page answers the save request, the file is written and the peer reads it as the page's
	// document.
	const std::filesystem::path SavedFile = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "page" / "scenario.korvexal";
	std::filesystem::create_directories(SavedFile.parent_path());
	std::filesystem::remove(SavedFile);
	SaveDialog.QueueResult(FFileDialogResult{{SavedFile.string()}, 0});
	Evaluate("scenario.save()");
	ASSERT_TRUE(Step("5 (the page answers the save request)", "scenario.signatures().includes('project.requestSaveCrdt')"));
	ASSERT_TRUE(TickUntil([&] { return std::filesystem::exists(SavedFile) && std::filesystem::file_size(SavedFile) > 0; }))
		<< "step 5 (the file is written) did not happen\npage log:\n" << PageLog();
	const std::optional<std::vector<uint8>> Saved = BFProjectFile::ReadAll(SavedFile.string());
	ASSERT_TRUE(Saved.has_value());
	EXPECT_TRUE(Step("5 (the peer reads the file as the page's document)", "scenario.savedFileMatches('" + FBase64::Encode(*Saved) + "')"));

	// 6. A second page, framed from another origin, is refused by the relay and its calls of the
	// bindings are refused unanswered.
	FLocalPageServer OtherOrigin(Root);
	ASSERT_TRUE(OtherOrigin.IsListening());
	const int32 RefusedBefore = View()->GetBrowserView()->GetRefusedCallCount();
	Evaluate("scenario.frameAnotherOrigin('" + OtherOrigin.GetOrigin() + "')");
	ASSERT_TRUE(Step("6 (the relay refuses the second page)", "scenario.foreign().includes('relay closed')"));
	ASSERT_TRUE(TickUntil([&] { return View()->GetBrowserView()->GetRefusedCallCount() > RefusedBefore; }))
		<< "step 6 (the second page's binding calls are refused) did not happen\npage log:\n" << PageLog();
	TickFrames(30);
	EXPECT_EQ(PageString("scenario.foreign().filter((finding) => finding !== 'relay closed').join(', ')"), "")
		<< "the second page got no connection and no answer";
}
