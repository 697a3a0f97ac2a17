// The building of the model tests (four levels over three key plans) with an app state, so runs
// can integrate their errors; every task of a run is done before and after each test.
#pragma once

#include "PipelineTestSupport.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "tests/Source/Brackenfold/Data/BuildingStackFixture.h"

class FPipelineFixture : public BuildingStackFixture
{
protected:
	FPipelineFixture()
	{
		Project->AppState = NewObject<UBFAppState>(Project);
		RunAllPipelineTasks();
	}

	// The deck regions run only on a key plan that defines its building envelope. The runs the new
	// polyline starts end before this returns.
	static void AddDeckBoundary(UBFKeyPlanData* KeyPlan)
	{
		KeyPlan->KeyplanItems.Add(
			UBFPolyLineData::CreatePolyLine(KeyPlan, UBFDeckBoundaryPolylineRole::StaticClass(), true, Square(0, 0, 1000)));
		RunAllPipelineTasks();
	}

	~FPipelineFixture() override
	{
		RunAllPipelineTasks();
		SetPipelinesOnGameThread(false);
	}
};
