// Building the project from the document's project object, the page's changes applied to their
// data objects, and a stashed building brought back from its record.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFChangedPath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFSchemaSnapshot.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/Brackenfold/Analysis/PipelineTestSupport.h"
#include "tests/Support/ModelTestFixture.h"

#include <algorithm>
#include <functional>

namespace
{
	using namespace BFSchema;

	// The line is closed whatever the number of points, even for the two-point bays below, and its
	// nodes keep the order given.
	std::shared_ptr<polyline> MakeLine(EPolylineRole Role, std::initializer_list<FVector2D> Points, int32 Priority)
	{
		auto Line = polyline::Create();
		Line->Role = Role;
		Line->bIsClosed = true;
		Line->Priority = Priority;
		for (const FVector2D& Point : Points)
		{
			auto Node = node::Create();
			Node->Coords = Point;
			Line->Nodes.push_back(Node);
		}
		return Line;
	}

	// A saved document: a site, one building of two levels on two key plans, one design option that
	// places the building and the site.
	struct FDocument
	{
		// The member initialisers below run before this body, so the objects already exist and
		// have ids. The body links them by id through weak references, while the containers hold
		// the objects themselves.
		FDocument()
		{
			// Any time other than zero marks the document as saved before. Zero makes the load
			// replace the stored priorities and camera with defaults.
			Project->LastSaveTimestamp = 1700000000;
			Project->AppState->LowestPriority = 0;
			Project->AppState->HighestPriority = 10;
			Project->AppState->CameraViews->CameraSettings->OrthoWidth = 777.0f;
			Project->Site->Perimeter = MakeLine(EPolylineRole::Site, {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}, 1);
			Building->Name = "Tower";
			Building->DefaultLevelHeight = 350.0f;
			// Loaded into an unsigned 64-bit field, -1 becomes the value with every bit set, which
			// the first test compares with ~uint64{0}.
			Building->CreationTime = -1;
			for (int32 Index = 0; Index < 2; ++Index)
			{
				auto KeyPlan = keyPlan::Create();
				KeyPlan->Name = "Plan " + std::to_string(Index);
				// The bays get priorities 2 and 3 and the site perimeter has 1, so there is no
				// clash and they lie within 0 to 10. A clash would set off renumbering during the
				// load.
				KeyPlan->CanvasItems.Add(MakeLine(EPolylineRole::Bay, {{0, 0}, {500, 0}}, 2 + Index));
				auto Level = level::Create();
				Level->Name = "Level " + std::to_string(Index);
				// The building's KeyPlans holds the plan; the level only names it by id, so two
				// levels may share one plan.
				Level->KeyPlan = FBFSchemaWeakRef(KeyPlan->Id, "keyPlan");
				// Points are read in pairs as start and end: (0,0) to (1,0) is one line, and (2,0)
				// has no partner.
				Level->CalculatedPlanViewWallLines = {{0, 0}, {1, 0}, {2, 0}};
				Building->KeyPlans.Add(KeyPlan);
				Building->Levels.push_back(Level);
			}
			Project->BuildingDesigns.Add(Building);
			Option->Name = "Scheme A";
			Placement->Name = "Tower placement";
			Placement->BuildingDesign = FBFSchemaWeakRef(Building->Id, "building");
			// Needs the second level, so the loop above has to run first.
			Placement->ReferenceLevels.emplace_back(Building->Levels[1]->Id, "level");
			Option->Canvas->CanvasItems.Get<buildingPlacement>().Add(Placement);
			SitePlacement->Site = FBFSchemaWeakRef(Project->Site->Id, "site");
			Option->Canvas->CanvasItems.Get<sitePlacement>().Add(SitePlacement);
			Project->DesignOptions.push_back(Option);
		}

		std::shared_ptr<project> Project = project::Create();
		std::shared_ptr<building> Building = building::Create();
		std::shared_ptr<designOption> Option = designOption::Create();
		std::shared_ptr<buildingPlacement> Placement = buildingPlacement::Create();
		std::shared_ptr<sitePlacement> SitePlacement = sitePlacement::Create();
	};

	class ProjectFromDocumentTest : public FBFModelTestFixture
	{
	protected:
		// Loading replaces the owner's current project. A test that loads twice must take the
		// returned pointer again, since the earlier one belongs to the former project.
		UBFProjectData* Load(const std::shared_ptr<project>& Document)
		{
			Owner()->SetCurrentProjectFromProjectObject(Document);
			return Project();
		}

		// Exactly one report ends with the text.
		static bool HasReport(const std::vector<std::string>& Reports, const std::string& Text)
		{
			return std::count_if(Reports.begin(), Reports.end(), [&Text](const std::string& Report) {
				// The size check comes first because the subtraction is unsigned and would wrap
				// for a report shorter than the text. Matching the end lets a report carry any
				// prefix.
				return Report.size() >= Text.size() && Report.compare(Report.size() - Text.size(), Text.size(), Text) == 0;
			}) == 1;
		}
	};

	TEST_F(ProjectFromDocumentTest, BuildsEveryObjectWithTheDocumentsIdsAndResolvesTheSiteThroughItsStub)
	{
		FDocument Document;
		int32 Announced = 0;
		// Subscribed before the load, because the announcement is made during it.
		Owner()->OnNewOrLoadedProject.AddLambda([&] { ++Announced; });
		UBFProjectData* Loaded = Load(Document.Project);
		EXPECT_EQ(Announced, 1);
		ASSERT_EQ(Loaded->GetObjectId(), Document.Project->Id);
		ASSERT_EQ(Loaded->SitesData.size(), 1u);
		ASSERT_EQ(Loaded->DesignOptions.size(), 1u);
		ASSERT_EQ(Loaded->BuildingDesigns.size(), 1u);
		UBFBuildingData* Building = Loaded->BuildingDesigns[0];
		EXPECT_EQ(Building->GetObjectId(), Document.Building->Id);
		EXPECT_FLOAT_EQ(Building->GetDefaultLevelHeight(), 350.0f);
		EXPECT_EQ(Building->CreationTime, ~uint64{0});
		ASSERT_EQ(Building->GetLevels().size(), 2u);
		for (int32 Index = 0; Index < 2; ++Index)
		{
			UBFLevelData* Level = Building->GetLevels()[Index];
			EXPECT_EQ(Level->GetObjectId(), Document.Building->Levels[Index]->Id);
			ASSERT_NE(Level->KeyPlan, nullptr);
			EXPECT_EQ(Level->KeyPlan->GetObjectId(), Document.Building->Levels[Index]->KeyPlan.Target);
			// The building, not the level, is the outer of a key plan, in keeping with plans being
			// shared between levels.
			EXPECT_EQ(Level->KeyPlan->GetOuter(), Building);
			// Three points make one line; the last is left over.
			ASSERT_EQ(Level->CalculatedStructuralPlan->PlanViewWallLines.size(), 1u);
			EXPECT_EQ(Level->CalculatedStructuralPlan->PlanViewWallLines[0].End, FVector2D(1, 0));
		}
		UBFPolyLineData* Bay = Cast<UBFPolyLineData>(Building->GetLevels()[0]->KeyPlan->KeyplanItems.GetAllItems().at(0).Get());
		ASSERT_NE(Bay, nullptr);
		// The document's Bay role decides which role component the loaded line gets.
		EXPECT_NE(Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent()), nullptr);
		EXPECT_EQ(Bay->NumNodes(), 2);

		UBFTopLevelDesignOptionData* Option = Loaded->DesignOptions[0];
		EXPECT_EQ(Option->OptionName, "Scheme A");
		const auto Sites = Option->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>();
		ASSERT_EQ(Sites.size(), 1u);
		// Compares pointers: the placement must refer to the very site the project lists, not to a
		// second object with the same id.
		EXPECT_EQ(Sites[0]->SiteData.Get(), Loaded->SitesData[0].Get());
		EXPECT_EQ(Loaded->SitesData[0]->GetOuter(), Loaded);
		ASSERT_NE(Loaded->SitesData[0]->PerimeterData, nullptr);
		EXPECT_EQ(Loaded->SitesData[0]->PerimeterData->NumNodes(), 4);
		const auto Placements = Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>();
		ASSERT_EQ(Placements.size(), 1u);
		EXPECT_EQ(Placements[0]->BuildingDesign.Get(), Building);
		// No stubs left means that every reference met before its object was read has since been
		// filled in.
		EXPECT_EQ(Loaded->NumStubsFromCrdt(), 0);
		EXPECT_EQ(Loaded->FindObjectByGuid(Document.Placement->Id), Placements[0]);
		EXPECT_TRUE(TakeReports().empty());
	}

	TEST_F(ProjectFromDocumentTest, AMissingBuildingBecomesARegisteredStubOutsideTheBuildingDesignsReportedOnce)
	{
		FDocument Document;
		// A fresh GUID matches nothing in the document, so the reference can never be resolved.
		const FGuid Missing = FGuid::NewGuid();
		Document.Placement->BuildingDesign = FBFSchemaWeakRef(Missing, "building");
		UBFProjectData* Loaded = Load(Document.Project);
		UBFBuildingData* Stub = Loaded->FindObjectByGuid<UBFBuildingData>(Missing);
		ASSERT_NE(Stub, nullptr);
		EXPECT_TRUE(Stub->GetLevels().empty());
		// The stub can be found by id and the placement points at it, but it must not appear among
		// the project's own designs.
		EXPECT_EQ(std::count(Loaded->BuildingDesigns.begin(), Loaded->BuildingDesigns.end(), Stub), 0);
		EXPECT_EQ(Loaded->DesignOptions[0]->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>()[0]->BuildingDesign.Get(), Stub);
		EXPECT_TRUE(HasReport(TakeReports(), "There were weak references in the CRDT document which were never found!"));
	}

	TEST_F(ProjectFromDocumentTest, ANeverSavedDocumentTakesTheDefaultPrioritiesAndCameraAndASavedOneKeepsItsOwn)
	{
		const float DefaultOrthoWidth = BFWorldAccess::GetTuneablesOfObject(Owner())->DefaultCameraSettings.CameraSettings.OrthoWidth;
		// If the default were 777 as well, the checks below could not tell a kept camera from a
		// reset one.
		ASSERT_NE(DefaultOrthoWidth, 777.0f);
		FDocument Saved;
		UBFProjectData* Loaded = Load(Saved.Project);
		EXPECT_EQ(Loaded->AppState->HighestPriority, 10);
		EXPECT_FLOAT_EQ(Loaded->AppState->CameraViews.CameraSettings.OrthoWidth, 777.0f);

		FDocument Fresh;
		// The only setting in which this document differs from the saved one, so the time alone
		// selects the defaults.
		Fresh.Project->LastSaveTimestamp = 0;
		// The repair of the reset range renumbers the project's polylines on top of 0..1 only when
		// they clash; these three are apart already.
		Loaded = Load(Fresh.Project);
		EXPECT_FLOAT_EQ(Loaded->AppState->CameraViews.CameraSettings.OrthoWidth, DefaultOrthoWidth);
		EXPECT_LE(Loaded->AppState->LowestPriority, 0);
		UBFFocusManager* Focus = Owner()->GetFocusManager();
		ASSERT_NE(Focus, nullptr);
		// After the load the focus starts at the first design option, not at the project itself.
		EXPECT_EQ(Focus->GetFocusChain(Loaded).GetRootFocus(Loaded), Loaded->DesignOptions[0].Get());
	}

	TEST_F(ProjectFromDocumentTest, ImageLinesPairUpYFirstAndLeaveAnOddNumberOut)
	{
		FDocument Document;
		auto Image = assets::imageAsset::Create();
		// Read as (Y, X) pairs: 1, 2 gives the point (2, 1) and 3, 4 gives (4, 3). The fifth
		// number has no partner and is dropped.
		Image->Lines = {1, 2, 3, 4, 5};
		Document.Project->Assets.Get<assets::imageAsset>().Add(Image);
		auto Mesh = assets::gltfAsset::Create();
		Document.Project->Assets.Get<assets::gltfAsset>().Add(Mesh);
		UBFProjectData* Loaded = Load(Document.Project);
		const FBFFlatSegmentCollection* Lines = Loaded->SnappableImageVectorAssets.Find(Image->Id);
		ASSERT_NE(Lines, nullptr);
		ASSERT_EQ(Lines->Points.size(), 2u);
		EXPECT_EQ(Lines->Points[0], FVector2D(2, 1));
		EXPECT_EQ(Lines->Points[1], FVector2D(4, 3));
		// Both kinds of asset are listed with their type, whether or not they bring lines to snap
		// to.
		EXPECT_EQ(Loaded->ProjectAssetTypes.FindRef(Image->Id), EBFProjectAssetType::Image);
		EXPECT_EQ(Loaded->ProjectAssetTypes.FindRef(Mesh->Id), EBFProjectAssetType::Mesh);
	}

	TEST_F(ProjectFromDocumentTest, ASiteImageWithoutAssetAndAPerimeterWithoutNodesAreLeftOut)
	{
		FDocument Document;
		// The image exists but names no asset, and the perimeter below exists but has no nodes.
		// Both must load as null instead of as empty objects.
		Document.Project->Site->SiteImage = referenceUnderlayImage::Create();
		Document.Project->Site->Perimeter = polyline::Create();
		UBFProjectData* Loaded = Load(Document.Project);
		EXPECT_EQ(Loaded->SitesData[0]->SiteImage, nullptr);
		EXPECT_EQ(Loaded->SitesData[0]->PerimeterData, nullptr);

		FDocument WithImage;
		WithImage.Project->Site->SiteImage = referenceUnderlayImage::Create();
		// The id belongs to no asset in the document. Naming an asset is enough for the image to
		// be built; the asset itself need not be there.
		WithImage.Project->Site->SiteImage->Asset = FBFSchemaWeakRef(FGuid::NewGuid(), "assets::imageAsset");
		WithImage.Project->Site->SiteImage->PixelsPerMeter = 40.0f;
		Loaded = Load(WithImage.Project);
		ASSERT_NE(Loaded->SitesData[0]->SiteImage, nullptr);
		EXPECT_EQ(Loaded->SitesData[0]->SiteImage->GetObjectId(), WithImage.Project->Site->SiteImage->Id);
		EXPECT_DOUBLE_EQ(Loaded->SitesData[0]->SiteImage->PixelsPerMeter, 40.0);
	}

	TEST_F(ProjectFromDocumentTest, ADocumentWithoutDesignOptionGetsOneUnnamedOptionOnItsSite)
	{
		// The saved time picks between default and stored state, so the missing option is tried on
		// both ways through the load.
		for (const int32 SaveTime : {0, 1700000000})
		{
			FDocument Document;
			Document.Project->DesignOptions.clear();
			Document.Project->LastSaveTimestamp = SaveTime;
			UBFProjectData* Loaded = Load(Document.Project);
			ASSERT_EQ(Loaded->DesignOptions.size(), 1u);
			EXPECT_TRUE(Loaded->DesignOptions[0]->OptionName.empty());
			const auto Sites = Loaded->DesignOptions[0]->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>();
			ASSERT_EQ(Sites.size(), 1u);
			EXPECT_EQ(Sites[0]->SiteData.Get(), Loaded->SitesData[0].Get());
			// Taking the reports in each pass matters, as HasReport accepts exactly one match and
			// the second pass would otherwise find two.
			EXPECT_TRUE(HasReport(TakeReports(), "The document holds no design option; a new unnamed design option was made"));
		}
	}

	TEST_F(ProjectFromDocumentTest, RepeatedKeyPlansAndLevelsAreReadOnceAndReportedOnce)
	{
		FDocument Document;
		// The same level object is listed twice, giving three entries but two ids. The load keeps
		// one level for each id.
		Document.Building->Levels.push_back(Document.Building->Levels[0]);
		UBFProjectData* Loaded = Load(Document.Project);
		EXPECT_EQ(Loaded->BuildingDesigns[0]->GetLevels().size(), 2u);
		EXPECT_TRUE(HasReport(TakeReports(),
			"A building containeed leveled up keyplans or levels. This is indicitive of a bug but has been dynamically patched."));
	}

	TEST_F(ProjectFromDocumentTest, DuplicatePrioritiesAreRenumberedAndShown)
	{
		// Has to be set before the load, since the dialog is raised while the document is being
		// read.
		UseFeatureFlags("-disablefeatures=HideWarningMessageDialogs");
		FDocument Document;
		for (const auto& [Id, KeyPlan] : Document.Building->KeyPlans.Objects)
		{
			for (const auto& [LineId, Line] : KeyPlan->CanvasItems.Objects)
			{
				// Both bays now clash at 5, while the site perimeter keeps 1.
				Line->Priority = 5;
			}
		}
		Load(Document.Project);
		EXPECT_FALSE(UBFPolyLineData::HasDuplicatePriorities(Project()));
		const auto Shown = Dialogs.GetDialogs();
		// One dialog for the whole load, not one for each clashing line.
		EXPECT_EQ(std::count_if(Shown.begin(), Shown.end(),
					  [](const FRecordedMessageDialog& Dialog) { return Dialog.Title == "Duplicate Polyline Priorities"; }),
			1);
	}

	// Incoming changes ---------------------------------------------------------------------------

	class IncomingChangeTest : public ProjectFromDocumentTest
	{
	protected:
		// Starts from a loaded project and discards the reports of that load, so the tests see
		// only what their own changes caused.
		void SetUp() override
		{
			Loaded = Load(Document.Project);
			TakeReports();
		}

		// A change the document resolved to the object of the id (the project's own for the root).
		FBFChangedPath ChangeOf(const FGuid& Id)
		{
			FBFChangedPath Change;
			// The path runs from the root to the changed object, with one segment for each step
			// between two objects. The project's own change therefore has one object and no
			// segment; any other has two objects and one segment.
			Change.Objects.emplace_back(Document.Project->Id, CrdtBranchId{});
			if (Id != Document.Project->Id)
			{
				Change.Objects.emplace_back(Id, CrdtBranchId{});
				Change.Segments.push_back(FBFCrdtPathSegment::MakeKey("x"));
			}
			return Change;
		}

		// Delivers a batch of one change. Root is the document's project, and Read holds the
		// schema objects the change is to be read from; it stays empty when the project itself
		// changed, because Root already carries it.
		void Apply(const FBFChangedPath& Change, const std::shared_ptr<FBFSchemaObject>& Root,
			const std::vector<std::shared_ptr<FBFSchemaObject>>& Read)
		{
			TSet<FBFChangedPath> Batch;
			Batch.Add(Change);
			Owner()->ProcessIncomingChanges(std::move(Batch), FBFSchemaSnapshot(Root, Read));
		}

		// Tests edit this document in place and then apply a change, much as the page would alter
		// its copy before the owner hears of it.
		FDocument Document;
		UBFProjectData* Loaded = nullptr;
	};

	TEST_F(IncomingChangeTest, AChangeOfTheProjectTakesItsAssetsAndNoDesignOptions)
	{
		auto Image = assets::imageAsset::Create();
		Image->Lines = {7, 8};
		Document.Project->Assets.Get<assets::imageAsset>().Add(Image);
		// Emptied in the document only. The loaded project still has its option when the change
		// arrives.
		Document.Project->DesignOptions.clear();
		Apply(ChangeOf(Document.Project->Id), Document.Project, {});
		EXPECT_EQ(Loaded->ProjectAssetTypes.FindRef(Image->Id), EBFProjectAssetType::Image);
		// The same Y-first pairing as on a full load: 7, 8 becomes (8, 7).
		EXPECT_EQ(Loaded->SnappableImageVectorAssets.Find(Image->Id)->Points.at(0), FVector2D(8, 7));
		// A project is always worked on in a design option: the page's deletion of the last one is
		// reported and refused.
		EXPECT_EQ(Loaded->DesignOptions.size(), 1u);
		EXPECT_TRUE(HasReport(TakeReports(), "the project's last; it is kept"));
	}

	// The page adds a building of two levels on one key plan and places it; the project's change and
	// the canvas's arrive in either order.
	TEST_F(IncomingChangeTest, ThePagesNewBuildingAndItsPlacementAreBuiltInEitherOrder)
	{
		for (const bool bPlacementFirst : {false, true})
		{
			SCOPED_TRACE(bPlacementFirst ? "placement first" : "building first");
			FDocument Page;
			Loaded = Load(Page.Project);
			// Kept to prove by pointer that a project change leaves already loaded buildings
			// alone.
			UBFBuildingData* Known = Loaded->BuildingDesigns[0];
			auto Added = building::Create();
			auto KeyPlan = keyPlan::Create();
			// Priority 7 is apart from the 1, 2 and 3 already in the document, so the new line
			// causes no renumbering.
			KeyPlan->CanvasItems.Add(MakeLine(EPolylineRole::Facade, {{0, 0}, {1200, 0}, {1200, 800}, {0, 800}}, 7));
			Added->KeyPlans.Add(KeyPlan);
			for (int32 Index = 0; Index < 2; ++Index)
			{
				auto Level = level::Create();
				// Both levels name the same plan, so the built building must end with two levels
				// but a single key plan.
				Level->KeyPlan = FBFSchemaWeakRef(KeyPlan->Id, "keyPlan");
				Added->Levels.push_back(Level);
			}
			Page.Project->BuildingDesigns.Add(Added);
			auto Placement = buildingPlacement::Create();
			Placement->BuildingDesign = FBFSchemaWeakRef(Added->Id, "building");
			Page.Option->Canvas->CanvasItems.Get<buildingPlacement>().Add(Placement);
			UBFDesignCanvas* Canvas = Loaded->DesignOptions[0]->Canvas;

			const auto ApplyProject = [&] { Apply(ChangeOf(Page.Project->Id), Page.Project, {}); };
			// The canvas is passed as the object to read, whereas the project's change reads from
			// the root alone.
			const auto ApplyCanvas = [&] { Apply(ChangeOf(Canvas->GetObjectId()), Page.Project, {Page.Option->Canvas}); };
			if (bPlacementFirst)
			{
				// Here the placement names a building that has not been built yet. The project
				// change that follows must complete that same object, or the placement would point
				// at something other than the listed design.
				ApplyCanvas();
				ApplyProject();
			}
			else
			{
				ApplyProject();
				ApplyCanvas();
			}
			// Once more: nothing is built twice.
			ApplyProject();
			// Repeating both changes checks that applying is idempotent: the counts below would
			// grow if objects were matched by anything but their ids.
			ApplyCanvas();

			ASSERT_EQ(Loaded->BuildingDesigns.size(), 2u);
			EXPECT_EQ(Loaded->BuildingDesigns[0].Get(), Known) << "the known building is not read again";
			UBFBuildingData* Built = Loaded->BuildingDesigns[1];
			EXPECT_EQ(Built->GetObjectId(), Added->Id);
			EXPECT_EQ(Loaded->FindObjectByGuid(Added->Id), Built);
			ASSERT_EQ(Built->GetLevels().size(), 2u);
			ASSERT_EQ(Built->GetKeyPlans().size(), 1u);
			UBFKeyPlanData* BuiltPlan = Built->GetKeyPlans()[0];
			EXPECT_EQ(BuiltPlan->GetObjectId(), KeyPlan->Id);
			// Beside the outline the analysis may have added its own lines.
			const UBFBaseDataObject* Outline = Loaded->FindObjectByGuid(KeyPlan->CanvasItems.Objects.begin()->Key);
			ASSERT_NE(Outline, nullptr);
			// The outline belongs to the built plan, so lines brought in by a change are owned as
			// on a full load.
			EXPECT_EQ(Outline->GetOuter(), BuiltPlan);
			for (std::size_t Index = 0; Index < 2; ++Index)
			{
				EXPECT_EQ(Built->GetLevels()[Index]->GetObjectId(), Added->Levels[Index]->Id);
				EXPECT_EQ(Built->GetLevels()[Index]->KeyPlan.Get(), BuiltPlan);
			}
			const auto Placements = Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>();
			ASSERT_EQ(Placements.size(), 2u);
			EXPECT_EQ(Placements[1]->GetObjectId(), Placement->Id);
			EXPECT_EQ(Placements[1]->BuildingDesign.Get(), Built);
			EXPECT_EQ(Loaded->FindObjectByGuid(Placement->Id), Placements[1]);
			// Zero in both orders, so a stub made for an early placement does not outlive the
			// building's arrival.
			EXPECT_EQ(Loaded->NumStubsFromCrdt(), 0);
			EXPECT_TRUE(TakeReports().empty());
		}
	}

	TEST_F(IncomingChangeTest, ALibraryChangeAddsTheSpaceTypeUnderItsDocumentId)
	{
		auto SpaceType = spaceType::Create();
		SpaceType->DisplayName = "Office";
		Document.Project->Library->SpaceTypes.Add(SpaceType);
		// The library is both the changed object and the object read. The project's own change is
		// not needed for a new space type to arrive.
		Apply(ChangeOf(Document.Project->Library->Id), Document.Project, {Document.Project->Library});
		UBFSpaceTypeData* Added = Loaded->FindObjectByGuid<UBFSpaceTypeData>(SpaceType->Id);
		ASSERT_NE(Added, nullptr);
		EXPECT_EQ(Added->Name, "Office");
		ASSERT_EQ(Loaded->Library->ProjectSpaceTypes.size(), 1u);
		// Lookup by id and the library's list must lead to the same object.
		EXPECT_EQ(Loaded->Library->ProjectSpaceTypes[0].Get(), Added);
	}

	TEST_F(IncomingChangeTest, ALibraryChangeOfItsProductsOrVariantsRunsTheBuildingsStructuralProductsAgain)
	{
		UBFBuildingData* Building = Loaded->BuildingDesigns[0];
		FBFStructuralProductsPipelineManager& Manager = FBFStructuralProductsPipelineManager::Get();
		const std::shared_ptr<library>& Library = Document.Project->Library;
		// Whether the library change, once applied, asked for a run of the building's products.
		const auto RunsAfter = [&](const std::function<void()>& Edit) {
			// Finishes pending work and then prunes, so that a pipeline found after Apply can only
			// come from this change. Without it, a run left from an earlier edit would make the
			// result true.
			RunAllPipelineTasks();
			Manager.PrunePipelines(nullptr);
			Edit();
			Apply(ChangeOf(Library->Id), Document.Project, {Library});
			return Manager.FindPipeline(Building) != nullptr;
		};
		auto Product = product::Create();
		auto Variant = productVariant::Create();
		// The variant names its product by id, so the two are added to the library separately and
		// linked when it is read.
		Variant->Product = FBFSchemaWeakRef(Product->Id, "product");
		Variant->Width = 10.0f;
		EXPECT_TRUE(RunsAfter([&] {
			Library->Products.Add(Product);
			Library->ProductVariants.Add(Variant);
		})) << "a product and its variant arrive after the assemblies naming them";
		EXPECT_TRUE(Loaded->Library->ProductPool.Variants.Contains(Variant->Id));
		// Nothing was edited, so applying the library again must not start the analysis. A change
		// notice alone is no reason for a run.
		EXPECT_FALSE(RunsAfter([] {})) << "the same products again";
		// The ids stay the same and only the width goes from 10 to 12, so the comparison has to
		// look at the variant's content.
		EXPECT_TRUE(RunsAfter([&] { Variant->Width = 12.0f; })) << "a variant of another size";
		EXPECT_FALSE(RunsAfter([&] { Library->SpaceTypes.Add(spaceType::Create()); })) << "a space type only";
		// Leaves no pipeline task queued when the test ends.
		RunAllPipelineTasks();
	}

	TEST_F(IncomingChangeTest, ASiteChangeTakesTheNewImage)
	{
		auto Image = referenceUnderlayImage::Create();
		// As on a full load, naming an asset is enough for the image to be taken, even though this
		// id matches none.
		Image->Asset = FBFSchemaWeakRef(FGuid::NewGuid(), "assets::imageAsset");
		Document.Project->Site->SiteImage = Image;
		Apply(ChangeOf(Document.Project->Site->Id), Document.Project, {Document.Project->Site});
		ASSERT_NE(Loaded->SitesData[0]->SiteImage, nullptr);
		EXPECT_EQ(Loaded->SitesData[0]->SiteImage->GetObjectId(), Image->Id);
		// The new image must also be registered under its document id, so that later changes can
		// find it.
		EXPECT_EQ(Loaded->FindObjectByGuid(Image->Id), Loaded->SitesData[0]->SiteImage.Get());
	}

	TEST_F(IncomingChangeTest, TheVisibilityStateOwnerIsIgnoredAndAnUnknownClassIsReported)
	{
		UBFVisibilityStateOwner* VisibilityOwner = Loaded->AppState->VisibilityStateOwner;
		ASSERT_NE(VisibilityOwner, nullptr);
		const int32 CameraMode = VisibilityOwner->GetCurrentState().CameraMode;
		auto State = visibilityState::Create();
		// Taking the owner's id makes the change resolve to the existing object, so it is dropped
		// because of its class and not because the object is unknown.
		State->Id = VisibilityOwner->GetObjectId();
		State->CameraMode = ECameraMode::Parallel;
		Apply(ChangeOf(State->Id), Document.Project, {State});
		EXPECT_EQ(VisibilityOwner->GetCurrentState().CameraMode, CameraMode);
		// Ignored without a report, unlike the calculated data below, which is refused with one.
		EXPECT_TRUE(TakeReports().empty());

		// The building's calculated data is the analysis's own: no applier takes it.
		UBFBaseDataObject* Calculated = Loaded->FindObjectByGuid(Document.Building->CalculatedData->Id);
		ASSERT_NE(Calculated, nullptr);
		Apply(ChangeOf(Calculated->GetObjectId()), Document.Project, {Document.Building->CalculatedData});
		EXPECT_TRUE(HasReport(TakeReports(), "Unexpected Code Entry"));
	}

	TEST_F(IncomingChangeTest, AChangeOfAnUnknownObjectIsSkipped)
	{
		// The path has no objects at all, so there is nothing to look up, and the batch passes
		// without a report.
		FBFChangedPath Change;
		Apply(Change, Document.Project, {});
		EXPECT_TRUE(TakeReports().empty());
	}

	// Stash ----------------------------------------------------------------------------------------

	TEST_F(ProjectFromDocumentTest, UnstashRebuildsTheKeyPlansAndLevelsWithTheirIdsAndOrder)
	{
		FDocument Document;
		UBFProjectData* Loaded = Load(Document.Project);
		UBFBuildingData* Building = Loaded->BuildingDesigns[0];
		std::vector<FGuid> LevelIds;
		std::vector<FGuid> KeyPlanIds;
		for (UBFLevelData* Level : Building->GetLevels())
		{
			// Ids are copied rather than pointers, because stashing takes the levels away and
			// unstashing builds them anew.
			LevelIds.push_back(Level->GetObjectId());
			KeyPlanIds.push_back(Level->KeyPlan->GetObjectId());
		}
		// Stashing empties the building down to its record, so the level count is zero until
		// Unstash reads it back.
		Building->Stash();
		ASSERT_TRUE(Building->IsStashed());
		EXPECT_EQ(Building->GetLevelCount(), 0);
		Building->Unstash();
		ASSERT_FALSE(Building->IsStashed());
		ASSERT_EQ(Building->GetLevels().size(), LevelIds.size());
		for (std::size_t Index = 0; Index < LevelIds.size(); ++Index)
		{
			UBFLevelData* Level = Building->GetLevels()[Index];
			// Compared index by index, so a rebuild that kept the ids but changed the order of the
			// levels fails too.
			EXPECT_EQ(Level->GetObjectId(), LevelIds[Index]);
			ASSERT_NE(Level->KeyPlan, nullptr);
			EXPECT_EQ(Level->KeyPlan->GetObjectId(), KeyPlanIds[Index]);
			EXPECT_EQ(Level->KeyPlan->GetOuter(), Building);
			// The project's lookup must give the rebuilt level, not an entry left from before the
			// stash.
			EXPECT_EQ(Loaded->FindObjectByGuid(LevelIds[Index]), Level);
		}
		// Two plans for two levels: rebuilding must not add a second copy of either.
		EXPECT_EQ(Building->GetKeyPlans().size(), 2u);
	}
}
