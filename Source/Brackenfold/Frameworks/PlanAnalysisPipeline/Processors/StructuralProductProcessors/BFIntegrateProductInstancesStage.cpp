/*
 * Publishes the working data's per-level updates into the building's plans. Execute first settles
 * the lost-override report, then checks that the levels still match the run, and only then lets
 * PublishLevel overwrite the plans. Levels and updates are paired by position, so the id check has
 * to come before the first write. Changes queued for the shared document carry ids and callbacks
 * instead of instance copies, so they read the plan as it stands when they are called.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFIntegrateProductInstancesStage.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <vector>

namespace
{
bool IsOn(EBFFeatureFlags Flag)
{
	return FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(Flag);
}

// Whole seconds since 1970 in UTC, as the document keeps them (32 bits: they wrap in 2038).
int32 UnixSecondsNow()
{
	return static_cast<int32>((FDateTime::UtcNow().GetTicks() - FDateTime::UnixEpochTicks) / ETimespan::TicksPerSecond);
}

// The level's plan, found again by the level's id, while it still holds the instance.
const FBFProductInstance* FindPublishedInstance(UBFProjectData& Project, const FGuid& LevelId, const FGuid& InstanceId)
{
	// Null covers three cases alike: the level is gone, it has no plan, or its plan no longer
	// holds the instance, as after a removal.
	const UBFLevelData* Level = Project.FindObjectByGuid<UBFLevelData>(LevelId);
	if (Level == nullptr || Level->CalculatedStructuralPlan == nullptr)
	{
		return nullptr;
	}
	return Level->CalculatedStructuralPlan->Instances.Get(InstanceId);
}
}

bool FBFIntegrateProductInstancesStage::Execute(UBFBaseDataObject* Owner)
{
	UBFBuildingData* Building = Cast<UBFBuildingData>(Owner);
	// Having nothing to publish is not an abort: the stage succeeds and LostOverrides keeps its
	// ids. With the flag off, a stashed building passes this test and goes on to EnsureUnstashed.
	if (Building == nullptr || (IsOn(EBFFeatureFlags::BuildingStash) && Building->IsStashed()))
	{
		return true;
	}
	Building->EnsureUnstashed();
	// The report has to run before PublishLevel, because it looks up the roles in the plans' old
	// instances and a lost instance may be absent from the new ones. The reset below keeps a later
	// run from showing the same loss again. Both happen even if the level check then aborts.
	if (Data->LostOverrides.Num() > 0)
	{
		ReportLostOverrides(*Building);
	}
	Data->LostOverrides.Reset();

	if (!LevelsAreThoseOfTheRun(*Building))
	{
		bAborted = true;
		return true;
	}
	const std::vector<TObjectPtr<UBFLevelData>> Levels = Building->GetLevels();
	for (std::size_t Index = 0; Index < Levels.size(); ++Index)
	{
		// Time and shared state are refreshed after a level that changed, so a run that changes no
		// instance leaves the building's time as it was.
		if (PublishLevel(*Building, *Levels[Index], static_cast<int32>(Index)))
		{
			Building->ProductInstancesLastUpdatedAt = UnixSecondsNow();
			Building->UpdateSharedState();
		}
	}
	return true;
}

std::string FBFIntegrateProductInstancesStage::FormatLostOverrides(int32 Count, const std::string& Roles)
{
	return FStringUtils::Printf("Loading this file resulted in the loss of a number of product overrides.\n"
								"This can occur either due to a bug or a change in our software between versions.\n"
								"Report to a developer, but you should be able to run the gravity solver to get back sizing.\n"
								" Lost overrides: %d\n Lost roles: %s",
		Count, Roles.c_str());
}

void FBFIntegrateProductInstancesStage::ReportLostOverrides(UBFBuildingData& Building)
{
	std::vector<EBFStructuralRole> Roles;
	// A role is listed once however many instances share it, and an id found in no plan adds no
	// role though it still counts in the total. Two lost primary beams and one lost column give a
	// count of 3 and two roles.
	for (const FGuid& InstanceId : Data->LostOverrides)
	{
		for (UBFLevelData* Level : Building.GetLevels())
		{
			const FBFProductInstance* Instance = Level != nullptr && Level->CalculatedStructuralPlan != nullptr
				? Level->CalculatedStructuralPlan->Instances.Get(InstanceId)
				: nullptr;
			if (Instance != nullptr && std::find(Roles.begin(), Roles.end(), Instance->Role) == Roles.end())
			{
				Roles.push_back(Instance->Role);
			}
		}
	}
	if (IsOn(EBFFeatureFlags::HideWarningMessageDialogs))
	{
		return;
	}
	std::string RoleList;
	for (const EBFStructuralRole Role : Roles)
	{
		RoleList += StaticEnum<EBFStructuralRole>()->GetNameStringByValue(static_cast<int64>(Role)) + ",";
	}
	BFDesktopUtils::ShowMessage(NSLOCTEXT("Brackenfold", "LostOverridesTitle", "Lost Overrides"),
		FText::FromString(FormatLostOverrides(Data->LostOverrides.Num(), RoleList)));
}

bool FBFIntegrateProductInstancesStage::LevelsAreThoseOfTheRun(UBFBuildingData& Building) const
{
	// Compared by id, not by count: levels replaced or reordered during the run would otherwise
	// receive another level's instances.
	const FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building.GetLevels();
	// The sizes are compared before the indexing below. PublishLevel depends on this too, as it
	// indexes the working data without a check of its own.
	if (Working.FrameLevelData.size() != Levels.size() || Working.LevelIds.size() != Levels.size()
		|| Working.LevelProductUpdates.size() != Levels.size())
	{
		return false;
	}
	for (std::size_t Index = 0; Index < Levels.size(); ++Index)
	{
		if (Levels[Index] == nullptr || Levels[Index]->GetObjectId() != Working.LevelIds[Index])
		{
			return false;
		}
	}
	return true;
}

bool FBFIntegrateProductInstancesStage::PublishLevel(UBFBuildingData& Building, UBFLevelData& Level, int32 LevelIndex)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const FBFLevelProductUpdate& Update = Working.LevelProductUpdates[static_cast<std::size_t>(LevelIndex)];
	if (Level.CalculatedStructuralPlan == nullptr)
	{
		UBFCalculatedStructuralPlan* Plan = NewObject<UBFCalculatedStructuralPlan>(&Level);
		if (UBFProjectData* Project = Building.GetProjectData(/*bThroughDataOwner=*/false))
		{
			Project->RegisterCreatedObject(Plan);
		}
		Level.CalculatedStructuralPlan = Plan;
	}
	UBFCalculatedStructuralPlan& Plan = *Level.CalculatedStructuralPlan;
	// These assignments run even when ChangedInstanceIds is empty; that list decides only what is
	// queued and what is returned.
	Plan.Instances = Update.Instances;
	Plan.FaceLineTrimPoints = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)].FaceLineTrimPoints;
	Plan.InstancesWithNewConnections = Update.InstancesWithNewConnections;
	Plan.InstancesWithLostConnections = Update.InstancesWithLostConnections;

	UBFDataOwner* Owner = Building.GetDataOwner();
	// Without a data owner nothing can be queued, but the result still tells whether instances
	// changed, so the building's time is stamped all the same.
	if (Owner == nullptr || Update.ChangedInstanceIds.empty())
	{
		return !Update.ChangedInstanceIds.empty();
	}
	const FGuid LevelId = Level.GetObjectId();
	// The level's own path is the same for every instance.
	const FBFCrdtChangePath LevelPath = Level.GetChangePath();
	for (const FGuid& InstanceId : Update.ChangedInstanceIds)
	{
		FBFCrdtChangePath Path = LevelPath;
		// The callbacks capture the ids by value because they may run after this loop has ended.
		// For a removed instance, whose id is queued as well, the writer returns null and the
		// resolver false.
		Path.AddKeyAndId("productInstances", InstanceId,
			BFCrdtPathParts::MakeWriter(&Level,
				[InstanceId](const UBFLevelData& Live) -> std::shared_ptr<FBFSchemaObject> {
					const FBFProductInstance* Instance =
						Live.CalculatedStructuralPlan != nullptr ? Live.CalculatedStructuralPlan->Instances.Get(InstanceId) : nullptr;
					return Instance != nullptr ? Instance->WriteCrdtObject() : nullptr;
				}),
			BFCrdtPathParts::MakeResolver([LevelId, InstanceId](UBFProjectData& Project) {
				return FindPublishedInstance(Project, LevelId, InstanceId) != nullptr;
			}));
		Owner->QueueOutgoingChange(std::move(Path));
	}
	return true;
}
