// The structural corridor: the corridor plan with its corridor walls made continuous gravity walls
// of two structural layers 10 thick (priority 7) with linear wall-to-foundation and wall-to-wall
// connectors, its partitions single platform-framed wall layers 10 thick, and two frame bays
// (priority 5), south (0, 0)-(2000, 500) with three purlins and north (0, 700)-(2000, 1200), each
// with a column, a primary and a secondary beam and the beam-to-column, beam-to-beam, beam-to-wall,
// column-to-column and column-to-foundation connectors. The building's levels stand, 300 high, on
// key plans A, A and B, B a copy of A. The project's library holds every product and variant named,
// each variant 10 wide, 20 deep and 10 thick.
#pragma once

#include "tests/Source/Brackenfold/Analysis/CorridorPlanFixture.h"

#include "Source/Brackenfold/Data/BFLibraryData.h"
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
	// foundation 9, wall to foundation 10, wall to wall 11; the partition layer 12.
	static FGuid ProductId(uint32 Number) { return FGuid(0x9D0D0C70u, Number, 0u, 0u); }
	static FGuid VariantId(uint32 Number) { return FGuid(0x9A41A470u, Number, 0u, 0u); }
	// Key plan B's objects are A's numbered 1000 on.
	static constexpr uint32 CopyOffset = 1000;
	enum : uint32
	{
		SouthBayNumber = 100,
		NorthBayNumber = 110,
	};

	FStructuralCorridorFixture()
	{
		Project->Library = NewObject<UBFLibraryData>(Project);
		for (uint32 Number = 1; Number <= 12; ++Number)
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
			Level->SetOverriddenLevelHeight(300.0f);
			Levels.push_back(Level);
		}
		RunAllPipelineTasks();
		// Nothing is published until a test runs the pipelines.
		FBFStructuralFramesPipelineManager::Get().PrunePipelines(nullptr);
		FBFNonStructuralWallsPipelineManager::Get().PrunePipelines(nullptr);
		FBFStructuralProductsPipelineManager::Get().PrunePipelines(nullptr);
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
