// The corridor plan: a key plan of 2000 × 1200 with a corridor between two gravity walls at y = 500
// and y = 700, three non-gravity partitions off it and a square shaft. Every object has a fixed
// GUID, so runs in any process see the same plan. Analysis tests of later stages extend it.
//
//   y=1200 +------+-------+-----+
//          |      |       |     |      boundary (0, 0)-(2000, 1200); partitions at x = 700 and
//    y=700 +------+-------+-----+      x = 1400 above the corridor and x = 1000 below it; the
//          |      corridor      |      shaft (300, 150)-(500, 350) lies in the lower left room
//    y=500 +---------+----------+
//          | [] shaft|          |
//      y=0 +---------+----------+
#pragma once

#include "PipelineFixture.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"

#include <memory>
#include <string>
#include <vector>

class FCorridorPlanFixture : public FPipelineFixture
{
protected:
	// The fixed id of the corridor plan's object numbered N.
	static FGuid CorridorId(uint32 Number) { return FGuid(0xC022100Fu, Number, 0x2000u, 0x1200u + Number); }

	// Object numbers: the key plan 1; polylines 10 and up, each polyline's nodes numbered after it.
	enum : uint32
	{
		KeyPlanNumber = 1,
		BoundaryNumber = 10,
		LowerWallNumber = 20,
		UpperWallNumber = 30,
		PartitionBelowNumber = 40,
		PartitionLeftNumber = 50,
		PartitionRightNumber = 60,
		ShaftNumber = 70,
		DeckBoundaryNumber = 80,
		CrossingWallNumber = 90,
	};

	FCorridorPlanFixture()
	{
		KeyPlan = NewObject<UBFKeyPlanData>(Building);
		KeyPlan->SetObjectId(CorridorId(KeyPlanNumber));
		Project->RegisterCreatedObject(KeyPlan);
		KeyPlan->Name = "Corridor plan";

		Boundary = AddPolyline(BoundaryNumber, UBFBoundaryPolylineRole::StaticClass(), true, {{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}});
		LowerWall = AddWall(LowerWallNumber, /*bGravity=*/true, {{0, 500}, {2000, 500}});
		UpperWall = AddWall(UpperWallNumber, /*bGravity=*/true, {{0, 700}, {2000, 700}});
		PartitionBelow = AddWall(PartitionBelowNumber, /*bGravity=*/false, {{1000, 0}, {1000, 500}});
		PartitionLeft = AddWall(PartitionLeftNumber, /*bGravity=*/false, {{700, 700}, {700, 1200}});
		PartitionRight = AddWall(PartitionRightNumber, /*bGravity=*/false, {{1400, 700}, {1400, 1200}});
		Shaft = AddPolyline(ShaftNumber, UBFSpatialPolylineRole::StaticClass(), true, {{300, 150}, {500, 150}, {500, 350}, {300, 350}});
	}

	// A polyline of the key plan with fixed ids for itself, its role and its nodes (Number + 1 on).
	UBFPolyLineData* AddPolyline(uint32 Number, UClass* RoleClass, bool bClosed, const std::vector<FVector2D>& Points)
	{
		UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(KeyPlan);
		Polyline->SetObjectId(CorridorId(Number));
		Project->RegisterCreatedObject(Polyline);
		Polyline->SetIsClosed(bClosed);
		Polyline->SetPriority(static_cast<int32>(Number));
		for (std::size_t Index = 0; Index < Points.size(); ++Index)
		{
			UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
			Node->SetObjectId(CorridorId(Number + 1 + static_cast<uint32>(Index)));
			Project->RegisterCreatedObject(Node);
			Node->SetNodeCoords(Points[Index]);
			Polyline->AddNode(Node);
		}
		auto* Role = NewObject<UBFPolylineRole>(Polyline, RoleClass);
		Role->SetObjectId(CorridorId(Number + 9));
		Project->RegisterCreatedObject(Role);
		Polyline->SetRoleComponent(Role);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	// A partition wall: gravity walls are continuous and feed the frames and deck regions too.
	UBFPolyLineData* AddWall(uint32 Number, bool bGravity, const std::vector<FVector2D>& Points)
	{
		UBFPolyLineData* Wall = AddPolyline(Number, UBFStructuralBayPolylineRole::StaticClass(), false, Points);
		FBFProductAssembly& Assembly = Cast<UBFStructuralBayPolylineRole>(Wall->GetRoleComponent())->GetAssembly();
		Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
		Assembly.bIsGravityStructure = bGravity;
		Assembly.bIsProgramPartition = true;
		Assembly.FramingType = bGravity ? EBFFramingType::Continuous : EBFFramingType::Undefined;
		return Wall;
	}

	// The deck boundary on the outline, which the deck regions need.
	UBFPolyLineData* AddDeckBoundary()
	{
		return AddPolyline(DeckBoundaryNumber, UBFDeckBoundaryPolylineRole::StaticClass(), true, {{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}});
	}

	// One run of the key plan's pipeline of the manager, to its end on both sides.
	template <typename ManagerType>
	auto RunPipeline()
	{
		auto Pipeline = ManagerType::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false);
		Pipeline->Run(Project);
		RunAllPipelineTasks();
		return Pipeline;
	}

	// A space type of the project's library with the fixed id of its number.
	UBFSpaceTypeData* AddSpaceType(uint32 Number, const std::string& Name)
	{
		if (Project->Library == nullptr)
		{
			Project->Library = NewObject<UBFLibraryData>(Project);
		}
		UBFSpaceTypeData* SpaceType = NewObject<UBFSpaceTypeData>(Project->Library);
		SpaceType->SetObjectId(CorridorId(Number));
		SpaceType->Name = Name;
		Project->RegisterCreatedObject(SpaceType);
		Project->Library->ProjectSpaceTypes.emplace_back(SpaceType);
		return SpaceType;
	}

	// The node of a polyline at the index.
	static UBFNodeData* NodeOf(UBFPolyLineData* Polyline, int32 Index) { return Polyline->GetNodes()[Index].Get(); }

	UBFKeyPlanData* KeyPlan = nullptr;
	UBFPolyLineData* Boundary = nullptr;
	UBFPolyLineData* LowerWall = nullptr;
	UBFPolyLineData* UpperWall = nullptr;
	UBFPolyLineData* PartitionBelow = nullptr;
	UBFPolyLineData* PartitionLeft = nullptr;
	UBFPolyLineData* PartitionRight = nullptr;
	UBFPolyLineData* Shaft = nullptr;
};
