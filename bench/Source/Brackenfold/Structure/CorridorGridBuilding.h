// For benchmarks: the 10-level building on one key plan drawn as the corridor module in a grid
// (corridor walls of two continuous layers, three partitions, two frame bays of columns, beams,
// purlins and their connectors), with published frames and walls, at a given number of
// polylines. For the gravity run, the grid also has its building envelope and each module a deck
// boundary on its outline, whose deck regions carry a deck assembly of one unpanelized structural
// topping, and the partitions stop 10 short of the bays' outer edges, so that the bays' edge beams
// stay whole and carry the floors to the columns.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/BenchDataOwner.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CorridorGridBench
{
constexpr int32 NumLevels = 10;
constexpr int32 PolylinesPerModule = 7;
constexpr double ModuleWidth = 2200.0;
constexpr double ModuleDepth = 1400.0;

inline void RunOut()
{
	do
	{
		WaitForBackgroundTasks();
	} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
}

inline FGuid ProductId(uint32 Number) { return FGuid(0xBE7C0100u, Number, 3u, 4u); }
inline FGuid VariantId(uint32 Number) { return FGuid(0xBE7C0101u, Number, 3u, 4u); }

inline FBFStructuralProductPrecursor MakePrecursor(EBFStructuralRole Role, uint32 Number, EBFFramingType Framing = EBFFramingType::Undefined)
{
	FBFStructuralProductPrecursor Precursor;
	Precursor.ProductId = ProductId(Number);
	Precursor.DefaultVariant = VariantId(Number);
	Precursor.Role = Role;
	Precursor.FramingType = Framing;
	return Precursor;
}

// Products and variants: layer 1, column 2, primary beam 3, secondary beam 4, the connectors 5 to
// 11, the partition layer 12; for the decks the topping 13 and the spline connectors 14 and 15.
constexpr uint32 ToppingNumber = 13;

// The process's project, with an app state for the runs' errors, and the products and variants
// the corridor modules name.
class FBenchProject
{
public:
	FBenchProject()
		: Project(GetBenchDataOwner().Project)
	{
		Project->AppState = NewObject<UBFAppState>(Project);
		Project->Library = NewObject<UBFLibraryData>(Project);
		for (uint32 Number = 1; Number <= 15; ++Number)
		{
			FBFProductVariant Variant;
			Variant.VariantId = VariantId(Number);
			Variant.ProductId = ProductId(Number);
			Variant.Thickness = Number == ToppingNumber ? 15.0f : 10.0f;
			Variant.Width = 10.0f;
			Variant.Depth = 20.0f;
			Project->Library->ProductPool.Products.Add(ProductId(Number), FBFProduct());
			Project->Library->ProductPool.Variants.Add(VariantId(Number), Variant);
		}
	}

	FBFScopedFeatureFlags Flags;
	UBFProjectData* Project = nullptr;
};

inline FBenchProject& GetBenchProject()
{
	// Kept to the end of the process, past the benchmarks' own teardown.
	static FBenchProject* Bench = new FBenchProject();
	return *Bench;
}

// Ten levels on one key plan of corridor modules in a grid, with published frames and walls.
class FCorridorGridBuilding
{
public:
	FCorridorGridBuilding(int32 NumPolylines, bool bForGravity)
		: Project(GetBenchProject().Project)
	{
		// One action and one broker batch, as the program builds a plan from a page's edit.
		auto Action = std::make_unique<FBFEventContext>("Building the benchmark plan");
		auto Batch = std::make_unique<FBFChangeBrokerBatchScope>(Project->GetChangeBroker());
		Building = NewObject<UBFBuildingData>(Project);
		Project->BuildingDesigns.emplace_back(Building);
		Project->RegisterCreatedObject(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Corridor grid");
		Building->AddKeyPlan(KeyPlan);

		const int32 NumModules = (NumPolylines + PolylinesPerModule - 1) / PolylinesPerModule;
		const int32 PerRow = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(NumModules))));
		for (int32 Module = 0; Module < NumModules; ++Module)
		{
			AddModule(FVector2D(ModuleWidth * (Module % PerRow), ModuleDepth * (Module / PerRow)), bForGravity ? 10.0 : 0.0);
			if (bForGravity)
			{
				AddLine(UBFDeckBoundaryPolylineRole::StaticClass(), true, FVector2D(ModuleWidth * (Module % PerRow), ModuleDepth * (Module / PerRow)),
					{{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}});
			}
		}
		if (bForGravity)
		{
			const double Width = ModuleWidth * PerRow;
			const double Depth = ModuleDepth * ((NumModules + PerRow - 1) / PerRow);
			AddLine(UBFBoundaryPolylineRole::StaticClass(), true, FVector2D(-100, -100), {{0, 0}, {Width, 0}, {Width, Depth}, {0, Depth}});
		}
		for (int32 Index = 0; Index < NumLevels; ++Index)
		{
			UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Level " + std::to_string(Index));
			Building->AddLevel(Level);
			Level->SetOverriddenLevelHeight(300.0f);
		}
		Batch.reset();
		Action.reset();
		RunOut();
		if (bForGravity)
		{
			FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
			RunOut();
			for (UBFDeckRegion* Region : KeyPlan->DeckRegions)
			{
				Region->Assembly = DeckAssembly();
			}
		}
		FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
		FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
		RunOut();
		Products = FBFStructuralProductsPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
	}

	void Run()
	{
		Products->Run(Project);
		RunOut();
	}

	// As after a load of a project that was never run: no level holds instances.
	void ForgetInstances()
	{
		for (UBFLevelData* Level : Building->GetLevels())
		{
			Level->CalculatedStructuralPlan = nullptr;
		}
	}

	int64 InstanceCount() const
	{
		int64 Count = 0;
		for (UBFLevelData* Level : Building->GetLevels())
		{
			Count += Level->CalculatedStructuralPlan != nullptr
				? static_cast<int64>(Level->CalculatedStructuralPlan->Instances.GetOrderedStructIds().size())
				: 0;
		}
		return Count;
	}

	UBFProjectData* Project = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	std::shared_ptr<FBFStructuralProductsPipeline> Products;

private:
	UBFPolyLineData* AddLine(UClass* Role, bool bClosed, const FVector2D& At, std::vector<FVector2D> Points)
	{
		for (FVector2D& Point : Points)
		{
			Point += At;
		}
		UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, bClosed, Points);
		KeyPlan->KeyplanItems.Add(Line);
		return Line;
	}

	static FBFProductAssembly DeckAssembly()
	{
		FBFProductAssembly Assembly;
		Assembly.AssemblyId = FGuid(0xBE7C0102u, 1u, 3u, 4u);
		Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::DeckAssembly);
		Assembly.Products = {MakePrecursor(EBFStructuralRole::StructuralTopping, ToppingNumber),
			MakePrecursor(EBFStructuralRole::PanelSplineMajorAxisConnector, 14),
			MakePrecursor(EBFStructuralRole::PanelSplineMinorAxisConnector, 15)};
		return Assembly;
	}

	static FBFProductAssembly& AssemblyOf(UBFPolyLineData* Line)
	{
		return Cast<UBFStructuralBayPolylineRole>(Line->GetRoleComponent())->GetAssembly();
	}

	// The corridor module of the structural corridor tests, its corner at At, the partitions' ends
	// on the bays' outer edges moved Gap into the bays.
	void AddModule(const FVector2D& At, double Gap)
	{
		for (const double Y : {500.0, 700.0})
		{
			UBFPolyLineData* Wall = AddLine(UBFStructuralBayPolylineRole::StaticClass(), false, At, {{0, Y}, {2000, Y}});
			Wall->SetPriority(7);
			FBFProductAssembly& Assembly = AssemblyOf(Wall);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
			Assembly.bIsGravityStructure = true;
			Assembly.bIsProgramPartition = true;
			Assembly.FramingType = EBFFramingType::Continuous;
			const FBFStructuralProductPrecursor Layer = MakePrecursor(EBFStructuralRole::StructuralWall, 1, EBFFramingType::Continuous);
			Assembly.Products = {Layer, Layer, MakePrecursor(EBFStructuralRole::WallToFoundationConnector, 10),
				MakePrecursor(EBFStructuralRole::WallToWallConnector, 11)};
		}
		for (const auto& [From, To] : {std::pair(FVector2D(1000, Gap), FVector2D(1000, 500)), std::pair(FVector2D(700, 700), FVector2D(700, 1200 - Gap)),
				 std::pair(FVector2D(1400, 700), FVector2D(1400, 1200 - Gap))})
		{
			UBFPolyLineData* Partition = AddLine(UBFStructuralBayPolylineRole::StaticClass(), false, At, {From, To});
			FBFProductAssembly& Assembly = AssemblyOf(Partition);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
			Assembly.bIsProgramPartition = true;
			Assembly.Products = {MakePrecursor(EBFStructuralRole::Wall, 12, EBFFramingType::Platform)};
		}
		for (const double Y : {0.0, 700.0})
		{
			UBFPolyLineData* Bay =
				AddLine(UBFStructuralBayPolylineRole::StaticClass(), true, At, {{0, Y}, {2000, Y}, {2000, Y + 500}, {0, Y + 500}});
			Bay->SetPriority(5);
			FBFProductAssembly& Assembly = AssemblyOf(Bay);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::FrameAssembly);
			Assembly.bIsGravityStructure = true;
			Assembly.Products = {MakePrecursor(EBFStructuralRole::Column, 2), MakePrecursor(EBFStructuralRole::PrimaryBeam, 3),
				MakePrecursor(EBFStructuralRole::SecondaryBeam, 4), MakePrecursor(EBFStructuralRole::BeamToColumnConnector, 5),
				MakePrecursor(EBFStructuralRole::BeamToBeamConnector, 6), MakePrecursor(EBFStructuralRole::BeamToWallConnector, 7),
				MakePrecursor(EBFStructuralRole::ColumnToColumnConnector, 8),
				MakePrecursor(EBFStructuralRole::ColumnToFoundationConnector, 9)};
			Assembly.NumPurlins = Y == 0.0 ? 3 : 0;
		}
	}
};

// Built once per size, and with or without decks, for all runs: drawing the grid polyline by
// polyline is slow.
inline FCorridorGridBuilding& GetBuilding(int32 NumPolylines, bool bForGravity = false)
{
	// Kept to the end of the process, past the benchmarks' own teardown.
	static auto* const Buildings = new std::map<std::pair<int32, bool>, FCorridorGridBuilding*>();
	FCorridorGridBuilding*& Building = (*Buildings)[{NumPolylines, bForGravity}];
	if (Building == nullptr)
	{
		Building = new FCorridorGridBuilding(NumPolylines, bForGravity);
	}
	return *Building;
}
}
