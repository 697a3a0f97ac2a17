// The fixture of the mesh-cache tests: the model fixture's project with one building of levels on
// one key plan, polylines and spaces made on demand, and the game-thread pump that drives
// generation runs to their end.
#pragma once

#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheResult.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIds.h"
#include "tests/Support/ModelTestFixture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class FBFMeshCacheTestFixture : public FBFModelTestFixture
{
protected:
	FBFMeshCacheTestFixture()
	{
		Project()->BuildingDesigns.emplace_back(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan");
		Building->AddKeyPlan(KeyPlan);
	}

	UBFLevelData* AddLevel(const char* Name, UBFKeyPlanData* Plan, float Height = 300.0f)
	{
		UBFLevelData* Level = UBFLevelData::CreateLevel(Project(), Building, Plan, Name);
		Level->SetOverriddenLevelHeight(Height);
		Building->AddLevel(Level);
		return Level;
	}

	UBFPolyLineData* AddPolyline(UBFKeyPlanData* Plan, const UClass* Role, bool bClosed, const std::vector<FVector2D>& Points)
	{
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(Plan, Role, bClosed, Points);
		Plan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	// The key plan's boundary polyline (every key plan starts with one without nodes) given the points.
	UBFPolyLineData* AddBoundary(UBFKeyPlanData* Plan, const std::vector<FVector2D>& Points)
	{
		UBFPolyLineData* Boundary = Plan->GetBoundaryPolyline();
		if (Boundary == nullptr || Boundary->NumNodes() > 0)
		{
			return AddPolyline(Plan, UBFBoundaryPolylineRole::StaticClass(), true, Points);
		}
		for (const FVector2D& Point : Points)
		{
			UBFNodeData* Node = MakeRegistered<UBFNodeData>(Boundary);
			Node->SetNodeCoords(Point);
			Boundary->AddNode(Node);
		}
		return Boundary;
	}

	UBFPolyLineData* AddWall(const std::vector<FVector2D>& Points, bool bClosed = false)
	{
		return AddPolyline(KeyPlan, UBFSpatialPolylineRole::StaticClass(), bClosed, Points);
	}

	FBFSelectionIdRegistry& Registry() const { return *Owner()->GetSelectionData()->SelectionIdRegistry; }

	// Runs game-thread tasks and waits for the workers until neither has anything left.
	static void PumpUntilIdle()
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	// Pumps the game thread until the condition holds (workers may still be held); false after 10 s.
	static bool PumpUntil(const std::function<bool()>& Condition)
	{
		const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (!Condition())
		{
			if (std::chrono::steady_clock::now() > Deadline)
			{
				return false;
			}
			if (ProcessGameThreadTasks() == 0)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(1));
			}
		}
		return true;
	}

	UBFBuildingData* Building = MakeRegistered<UBFBuildingData>(Project());
	UBFKeyPlanData* KeyPlan = nullptr;
};
