// The structural corridor: the corridor plan with its corridor walls made continuous gravity walls
// of two structural layers 10 thick (priority 7) with linear wall-to-foundation and wall-to-wall
// connectors, its partitions single platform-framed wall layers 10 thick, and two frame bays
// (priority 5), south (0, 0)-(2000, 500) with three purlins and north (0, 700)-(2000, 1200), each
// with a column, a primary and a secondary beam and the beam-to-column, beam-to-beam, beam-to-wall,
// column-to-column and column-to-foundation connectors. The building's levels stand, 300 high, on
// key plans A, A and B, B a copy of A. The project's library holds every product and variant named,
// each variant 10 wide, 20 deep and 10 thick, but the beams 40 deep, the column-to-column connectors
// 10 long and the column-to-foundation connectors 5. AddDecks gives both key plans a deck boundary
// on the outline, hence the three deck regions south, corridor and north, each with the deck
// assembly: one structural topping 15 thick, not panelized, and the major and minor panel spline
// connectors.
#pragma once

#include "tests/Source/Brackenfold/Analysis/CorridorPlanFixture.h"

#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"

#include <memory>
#include <vector>

class FStructuralCorridorFixture : public FCorridorPlanFixture
{
protected:
	// Products and variants: layer 1, column 2, primary beam 3, secondary beam 4, then the
	// connectors: beam to column 5, beam to beam 6, beam to wall 7, column to column 8, column to
	// foundation 9, wall to foundation 10, wall to wall 11; the partition layer 12. With the decks:
	// the topping 13, the major spline connector 14, the minor spline connector 15.
	static FGuid ProductId(uint32 Number) { return FGuid(0x9D0D0C70u, Number, 0u, 0u); }
	static FGuid VariantId(uint32 Number) { return FGuid(0x9A41A470u, Number, 0u, 0u); }
	// Key plan B's objects are A's numbered 1000 on.
	static constexpr uint32 CopyOffset = 1000;
	enum : uint32
	{
		SouthBayNumber = 100,
		NorthBayNumber = 110,
		// The deck regions south, corridor and north, in that order.
		DeckRegionNumber = 120,
		ToppingNumber = 13,
		MajorSplineNumber = 14,
		MinorSplineNumber = 15,
		// The levels, lowest first, when GiveLevelsFixedIds numbers them.
		LevelNumber = 300,
	};
	static constexpr float ToppingThickness = 15.0f;
	static constexpr float BeamDepth = 40.0f;
	static constexpr float ColumnToColumnLength = 10.0f;
	static constexpr float ColumnToFoundationLength = 5.0f;
	static constexpr float LevelHeight = 300.0f;

	FStructuralCorridorFixture()
	{
		Project->Library = NewObject<UBFLibraryData>(Project);
		for (uint32 Number = 1; Number <= 12; ++Number)
		{
			AddProduct(Number);
		}
		SizeOf(3).Depth = BeamDepth;
		SizeOf(4).Depth = BeamDepth;
		SizeOf(8).Length = ColumnToColumnLength;
		SizeOf(9).Length = ColumnToFoundationLength;
		KeyPlanA = KeyPlan;
		MakeStructural(0);
		KeyPlanB = NewObject<UBFKeyPlanData>(Building);
		KeyPlanB->SetObjectId(CorridorId(CopyOffset + KeyPlanNumber));
		Project->RegisterCreatedObject(KeyPlanB);
		KeyPlan = KeyPlanB;
		AddPolyline(
			CopyOffset + BoundaryNumber, UBFBoundaryPolylineRole::StaticClass(), true, {{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}});
		AddWall(CopyOffset + LowerWallNumber, /*bGravity=*/true, {{0, 500}, {2000, 500}});
		AddWall(CopyOffset + UpperWallNumber, /*bGravity=*/true, {{0, 700}, {2000, 700}});
		AddWall(CopyOffset + PartitionBelowNumber, /*bGravity=*/false, {{1000, 0}, {1000, 500}});
		AddWall(CopyOffset + PartitionLeftNumber, /*bGravity=*/false, {{700, 700}, {700, 1200}});
		AddWall(CopyOffset + PartitionRightNumber, /*bGravity=*/false, {{1400, 700}, {1400, 1200}});
		AddPolyline(
			CopyOffset + ShaftNumber, UBFSpatialPolylineRole::StaticClass(), true, {{300, 150}, {500, 150}, {500, 350}, {300, 350}});
		MakeStructural(CopyOffset);
		KeyPlan = KeyPlanA;

		for (UBFLevelData* Level : std::vector<UBFLevelData*>(Levels.begin(), Levels.end()))
		{
			Building->RemoveLevel(Level);
		}
		Levels.clear();
		for (UBFKeyPlanData* Plan : {KeyPlanA, KeyPlanA, KeyPlanB})
		{
			UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, Plan, "Structural level " + std::to_string(Levels.size()));
			Building->AddLevel(Level);
			Level->SetOverriddenLevelHeight(LevelHeight);
			Levels.push_back(Level);
		}
		RunAllPipelineTasks();
		// Nothing is published until a test runs the pipelines.
		FBFStructuralFramesPipelineManager::Get().PrunePipelines(nullptr);
		FBFNonStructuralWallsPipelineManager::Get().PrunePipelines(nullptr);
		FBFStructuralProductsPipelineManager::Get().PrunePipelines(nullptr);
	}

	// A product of the library with its one variant, 10 wide, 20 deep and 10 thick.
	void AddProduct(uint32 Number)
	{
		FBFProductVariant Variant;
		Variant.VariantId = VariantId(Number);
		Variant.ProductId = ProductId(Number);
		Variant.Thickness = 10.0f;
		Variant.Width = 10.0f;
		Variant.Depth = 20.0f;
		Project->Library->ProductPool.Products.Add(ProductId(Number), FBFProduct());
		Project->Library->ProductPool.Variants.Add(VariantId(Number), Variant);
	}

	FBFProductVariant& SizeOf(uint32 Number) { return *Project->Library->ProductPool.Variants.Find(VariantId(Number)); }

	// The deck boundary on both key plans and one deck-regions run of each. The regions south,
	// corridor and north are there before with fixed ids and the deck assembly, as in a loaded
	// project, so the run keeps them and runs in any process see the same building.
	void AddDecks()
	{
		for (const uint32 Number : {ToppingNumber, MajorSplineNumber, MinorSplineNumber})
		{
			AddProduct(Number);
		}
		SizeOf(ToppingNumber).Thickness = ToppingThickness;
		UBFKeyPlanData* const Current = KeyPlan;
		for (const auto& [Plan, Offset] : {std::pair{KeyPlanA, 0u}, std::pair{KeyPlanB, CopyOffset}})
		{
			KeyPlan = Plan;
			const double Bands[][2] = {{0, 500}, {500, 700}, {700, 1200}};
			for (uint32 Index = 0; Index < 3; ++Index)
			{
				UBFDeckRegion* Region = NewObject<UBFDeckRegion>(Plan);
				Region->SetObjectId(CorridorId(Offset + DeckRegionNumber + Index));
				Project->RegisterCreatedObject(Region);
				const double Low = Bands[Index][0];
				const double High = Bands[Index][1];
				Region->EdgeLoops = {FBFEdgeLoop{{{0, Low}, {2000, Low}, {2000, High}, {0, High}}}};
				Region->Assembly = DeckAssembly();
				Plan->DeckRegions.emplace_back(Region);
				Plan->BindDeckRegionEvents(Region);
			}
			AddPolyline(Offset + DeckBoundaryNumber, UBFDeckBoundaryPolylineRole::StaticClass(), true,
				{{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}});
			RunPipeline<FBFDeckRegionsPipelineManager>();
		}
		KeyPlan = Current;
		FBFDeckRegionsPipelineManager::Get().PrunePipelines(nullptr);
	}

	// Fixed level ids, so that the instance ids, which derive from them, are the same in every
	// process.
	void GiveLevelsFixedIds()
	{
		for (std::size_t Index = 0; Index < Levels.size(); ++Index)
		{
			Project->UnregisterCreatedObject(Levels[Index]);
			Levels[Index]->SetObjectId(CorridorId(LevelNumber + static_cast<uint32>(Index)));
			Project->RegisterCreatedObject(Levels[Index]);
		}
	}

	static FBFProductAssembly DeckAssembly()
	{
		FBFProductAssembly Assembly;
		Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::DeckAssembly);
		Assembly.Products = {Precursor(EBFStructuralRole::StructuralTopping, ToppingNumber),
			Precursor(EBFStructuralRole::PanelSplineMajorAxisConnector, MajorSplineNumber),
			Precursor(EBFStructuralRole::PanelSplineMinorAxisConnector, MinorSplineNumber)};
		return Assembly;
	}

	// The deck region of the plan whose outline holds the point strictly inside.
	static UBFDeckRegion* DeckRegionAt(const UBFKeyPlanData& Plan, const FVector2D& Point)
	{
		for (UBFDeckRegion* Region : Plan.DeckRegions)
		{
			if (BFUtils2D::ClassifyPoint(Point, FBFPolygonView(Region->EdgeLoops[0].Points), 0.5f) == BFUtils2D::PointInside)
			{
				return Region;
			}
		}
		return nullptr;
	}

	// The walls and bays of the plan whose objects are numbered from Offset on.
	void MakeStructural(uint32 Offset)
	{
		for (const uint32 Wall : {LowerWallNumber, UpperWallNumber})
		{
			UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Project->FindObjectByGuid(CorridorId(Offset + Wall)));
			Polyline->SetPriority(7);
			FBFProductAssembly& Assembly = AssemblyOf(Polyline);
			FBFStructuralProductPrecursor Layer = Precursor(EBFStructuralRole::StructuralWall, 1);
			Layer.FramingType = EBFFramingType::Continuous;
			Assembly.Products = {Layer, Layer, Precursor(EBFStructuralRole::WallToFoundationConnector, 10),
				Precursor(EBFStructuralRole::WallToWallConnector, 11)};
		}
		for (const uint32 Partition : {PartitionBelowNumber, PartitionLeftNumber, PartitionRightNumber})
		{
			UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Project->FindObjectByGuid(CorridorId(Offset + Partition)));
			FBFStructuralProductPrecursor Layer = Precursor(EBFStructuralRole::Wall, 12);
			Layer.FramingType = EBFFramingType::Platform;
			AssemblyOf(Polyline).Products = {Layer};
		}
		for (const uint32 Bay : {SouthBayNumber, NorthBayNumber})
		{
			const double Y = Bay == SouthBayNumber ? 0.0 : 700.0;
			UBFPolyLineData* Polyline = AddPolyline(
				Offset + Bay, UBFStructuralBayPolylineRole::StaticClass(), true, {{0, Y}, {2000, Y}, {2000, Y + 500}, {0, Y + 500}});
			Polyline->SetPriority(5);
			FBFProductAssembly& Assembly = AssemblyOf(Polyline);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::FrameAssembly);
			Assembly.bIsGravityStructure = true;
			Assembly.Products = {Precursor(EBFStructuralRole::Column, 2), Precursor(EBFStructuralRole::PrimaryBeam, 3),
				Precursor(EBFStructuralRole::SecondaryBeam, 4), Precursor(EBFStructuralRole::BeamToColumnConnector, 5),
				Precursor(EBFStructuralRole::BeamToBeamConnector, 6), Precursor(EBFStructuralRole::BeamToWallConnector, 7),
				Precursor(EBFStructuralRole::ColumnToColumnConnector, 8), Precursor(EBFStructuralRole::ColumnToFoundationConnector, 9)};
			Assembly.NumPurlins = Bay == SouthBayNumber ? 3 : 0;
		}
	}

	static FBFStructuralProductPrecursor Precursor(EBFStructuralRole Role, uint32 Number)
	{
		FBFStructuralProductPrecursor Made;
		Made.ProductId = ProductId(Number);
		Made.DefaultVariant = VariantId(Number);
		Made.Role = Role;
		return Made;
	}

	static FBFProductAssembly& AssemblyOf(UBFPolyLineData* Polyline)
	{
		return Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent())->GetAssembly();
	}

	// The frames and walls runs of the key plans, each to its end on both sides.
	void RunKeyPlans(bool bFrames, bool bWalls, std::vector<UBFKeyPlanData*> Plans = {})
	{
		for (UBFKeyPlanData* Plan : Plans.empty() ? std::vector<UBFKeyPlanData*>{KeyPlanA, KeyPlanB} : Plans)
		{
			if (bFrames)
			{
				FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(Plan, /*bPrune=*/false)->Run(Project);
			}
			if (bWalls)
			{
				FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(Plan, /*bPrune=*/false)->Run(Project);
			}
		}
		RunAllPipelineTasks();
	}

	// The frames and walls runs of both key plans, then one products run of the building.
	std::shared_ptr<FBFStructuralProductsPipeline> RunStructure()
	{
		RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);
		auto Products = FBFStructuralProductsPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
		Products->Run(Project);
		RunAllPipelineTasks();
		return Products;
	}

	static void SetRunInSequence(bool bOn)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
		ASSERT_NE(Variable, nullptr);
		Variable->Set(bOn, ECVF_SetByConsole);
	}

	UBFKeyPlanData* KeyPlanA = nullptr;
	UBFKeyPlanData* KeyPlanB = nullptr;
};
