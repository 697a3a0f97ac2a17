// A rooted data owner whose project holds one registered building design, with feature flags at
// their defaults and the building pipeline queues emptied.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFStructuralProductsPipelineManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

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
		FBFBuildingAreaPipelineManager::Get().TakeQueued();
		FBFStructuralProductsPipelineManager::Get().TakeQueued();
	}
	~BuildingOwnerFixture() override
	{
		Owner->UninitializeComponent();
		Owner->RemoveFromRoot();
	}

	FBFScopedFeatureFlags Flags;
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	UBFBuildingData* Building = nullptr;
};
