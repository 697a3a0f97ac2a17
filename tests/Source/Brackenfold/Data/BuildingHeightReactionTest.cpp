#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFStructuralProductsPipelineManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

namespace
{
class BuildingHeightReaction : public ::testing::Test
{
protected:
	BuildingHeightReaction()
	{
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Owner->ProjectData = NewObject<UBFProjectData>(Owner);
		Building = NewObject<UBFBuildingData>(Owner->ProjectData);
		Owner->ProjectData->BuildingDesigns.emplace_back(Building);
		Building->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
		Owner->Broker->Subscribe(Building, FGuid(1, 2, 3, 4))
			.WithObjectFilter(Building)
			.OnChangeTypes(0x60)
			.SetDeferToEventEnd(false)
			.SetCallback([this](UBFBaseDataObject*) { ++Publications; })
			.Done();
		FBFBuildingAreaPipelineManager::Get().TakeQueued();
		FBFStructuralProductsPipelineManager::Get().TakeQueued();
	}
	~BuildingHeightReaction() override { Owner->RemoveFromRoot(); }

	void ReportChange(const char* Member)
	{
		Building->OnBrackenfoldPropertyChanged(UBFBuildingData::StaticClass()->FindPropertyByName(Member));
	}

	FBFScopedFeatureFlags Flags{""};
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	UBFBuildingData* Building = nullptr;
	int32 Publications = 0;
};

TEST_F(BuildingHeightReaction, DefaultLevelHeightPublishesOnceAndQueuesBothPipelines)
{
	Building->SetDefaultLevelHeight(400.0f);
	EXPECT_EQ(Publications, 0);
	ReportChange("DefaultLevelHeight");
	EXPECT_EQ(Publications, 1);
	const std::vector<FBFQueuedBuilding> Areas = FBFBuildingAreaPipelineManager::Get().TakeQueued();
	ASSERT_EQ(Areas.size(), 1u);
	EXPECT_EQ(Areas[0].Building.Get(), Building);
	EXPECT_TRUE(Areas[0].bPrune);
	EXPECT_EQ(FBFStructuralProductsPipelineManager::Get().TakeQueued().size(), 1u);
}

TEST_F(BuildingHeightReaction, OtherMembersLaunchNothing)
{
	ReportChange("BuildingDescription");
	EXPECT_EQ(Publications, 0);
	EXPECT_TRUE(FBFBuildingAreaPipelineManager::Get().GetQueued().empty());
	EXPECT_TRUE(FBFStructuralProductsPipelineManager::Get().GetQueued().empty());
}
}
