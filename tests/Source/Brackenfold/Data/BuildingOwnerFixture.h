// A rooted data owner whose project holds one registered building design, with feature flags at
// their defaults and a probe in each of the building's two pipelines that the building launches.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "PipelineProbe.h"

#include <gtest/gtest.h>

class BuildingOwnerFixture : public ::testing::Test
{
protected:
	BuildingOwnerFixture()
	{
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Owner->ProjectData = NewObject<UBFProjectData>(Owner);
		Building = NewObject<UBFBuildingData>(Owner->ProjectData);
		Owner->ProjectData->BuildingDesigns.emplace_back(Building);
		Building->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
		AreaRuns = ProbePipeline(FBFBuildingAreaPipelineManager::Get(), Building);
		ProductRuns = ProbePipeline(FBFStructuralProductsPipelineManager::Get(), Building);
	}
	~BuildingOwnerFixture() override
	{
		ProcessGameThreadTasks();
		Owner->UninitializeComponent();
		Owner->RemoveFromRoot();
	}

	FBFScopedFeatureFlags Flags;
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	UBFBuildingData* Building = nullptr;
	std::shared_ptr<FPipelineProbeStage> AreaRuns;
	std::shared_ptr<FPipelineProbeStage> ProductRuns;
};
