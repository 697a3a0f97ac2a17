// A building of four levels, 300, 300, 400 and 350 high, over three key plans, the lower two
// levels sharing the first. Each key plan's boundary is a square: 0..1000 for the shared one,
// 0..500 and 2000..2500 for the others unless a test gives other outlines.
#pragma once

#include "ProjectOwnerFixture.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"

#include <vector>

class BuildingStackFixture : public ProjectOwnerFixture
{
protected:
	BuildingStackFixture()
	{
		// Built as one action, as a tool would; the pipeline runs the outlines start end before a test.
		{
			FBFEventContext Context("Building the stack");
			Build();
		}
		// The runs hop to the workers and back: both sides run out.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
		Owner->TakeOutgoingChanges();
		// A test builds its pipelines afresh, so stages it adds are linked at their first run.
		FBFSpacesPipelineManager::Get().PrunePipelines(nullptr);
		FBFStructuralFramesPipelineManager::Get().PrunePipelines(nullptr);
		FBFNonStructuralWallsPipelineManager::Get().PrunePipelines(nullptr);
		FBFDeckRegionsPipelineManager::Get().PrunePipelines(nullptr);
		FBFBuildingAreaPipelineManager::Get().PrunePipelines(nullptr);
		FBFGravityPipelineManager::Get().PrunePipelines(nullptr);
		FBFStructuralProductsPipelineManager::Get().PrunePipelines(nullptr);
	}

	void Build()
	{
		Building = AddBuilding();
		KeyPlans = {MakeKeyPlan(Square(0, 0, 1000)), MakeKeyPlan(Square(0, 0, 500)), MakeKeyPlan(Square(2000, 2000, 500))};
		const float Heights[] = {300.0f, 300.0f, 400.0f, 350.0f};
		const int32 KeyPlanOfLevel[] = {0, 0, 1, 2};
		for (int32 Index = 0; Index < 4; ++Index)
		{
			UBFLevelData* Level =
				UBFLevelData::CreateLevel(Project, Building, KeyPlans[KeyPlanOfLevel[Index]], "Level " + std::to_string(Index));
			Building->AddLevel(Level);
			Level->SetOverriddenLevelHeight(Heights[Index]);
			Levels.push_back(Level);
		}
		Building->BindDataEvents(Project);
		Owner->Broker->RequestSnapshotUpdate();
	}

	// Pipeline runs started by a test end with it: their worker stages and game-thread hops run out.
	~BuildingStackFixture() override
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
	}

	static std::vector<FVector2D> Square(double X, double Y, double Size)
	{
		return {{X, Y}, {X + Size, Y}, {X + Size, Y + Size}, {X, Y + Size}};
	}

	UBFKeyPlanData* MakeKeyPlan(const std::vector<FVector2D>& Outline)
	{
		UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
		SetOutline(KeyPlan, Outline);
		Building->AddKeyPlan(KeyPlan);
		return KeyPlan;
	}

	// One action, as a tool's edit would be.
	static void SetOutline(UBFKeyPlanData* KeyPlan, const std::vector<FVector2D>& Outline)
	{
		FBFEventContext Context("Drawing the outline");
		UBFPolyLineData* Boundary = KeyPlan->GetBoundaryPolyline();
		std::vector<TObjectPtr<UBFNodeData>> Nodes;
		for (const FVector2D& Point : Outline)
		{
			UBFNodeData* Node = NewObject<UBFNodeData>(Boundary);
			Node->RegisterAsNewObject();
			Node->SetNodeCoords(Point);
			Nodes.emplace_back(Node);
		}
		Boundary->SetNodes(Nodes);
	}

	UBFBuildingData* Building = nullptr;
	std::vector<UBFKeyPlanData*> KeyPlans;
	std::vector<UBFLevelData*> Levels;
};
