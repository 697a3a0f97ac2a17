// Stashing a building out of the model and bringing it back.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <memory>
#include <optional>

// The data owner's StashedBuildings map decides the matter: a building counts as stashed exactly
// while its id has an entry there. Without an owner the answer is null, so the building counts as
// not stashed. The pointer leads into the map, so copy the record before anything changes the map.
const FBFStashedBuildingData* UBFBuildingData::FindStashRecord() const
{
	const UBFDataOwner* Owner = GetDataOwner();
	return Owner != nullptr ? Owner->StashedBuildings.Find(GetObjectId()) : nullptr;
}

// Beyond answering, it checks the rule that a stashed building holds no key plans and no levels; a
// breach is reported, yet the answer stays true.
bool UBFBuildingData::IsStashed() const
{
	if (FindStashRecord() == nullptr)
	{
		return false;
	}
	if (!KeyPlans.empty())
	{
		BF_REPORT_ASSERTION_FAILED();
	}
	if (!Levels.empty())
	{
		BF_REPORT_ASSERTION_FAILED();
	}
	return true;
}

std::shared_ptr<FBFSchemaObject> UBFBuildingData::WriteStashedSharedState() const
{
	return WriteCrdtObject();
}

void UBFBuildingData::Stash()
{
	if (IsStashed())
	{
		BF_REPORT_FAILED_ASSERTION("At attempt was made to stash a building that was already stashed");
		return;
	}
	UBFDataOwner* Owner = GetDataOwner();
	FBFStashedBuildingData Record;
	// Both forms of the building are taken while its key plans and levels are still in place; the
	// steps below delete them.
	Record.JsonObject = GetJSONObject();
	Record.SharedStateObject = WriteStashedSharedState();
	// Without its shared-state record the building could not be rebuilt: it stays whole.
	if (Owner == nullptr || Record.SharedStateObject == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("A building whose shared-state record cannot be written is not stashed");
		return;
	}
	FBFChangeBrokerBatchScope Batch(Owner->Broker);
	for (auto It = KeyPlans.rbegin(); It != KeyPlans.rend(); ++It)
	{
		if (UBFKeyPlanData* KeyPlan = *It)
		{
			KeyPlan->MarkForDeletion();
		}
	}
	// IsStashed reports a stashed building that still lists key plans, so the list has to be
	// emptied here.
	KeyPlans.clear();
	KeyPlans.shrink_to_fit();
	NoteLevelsChanged();
	// The loop walks a reversed copy, so it does not depend on Levels staying unchanged while
	// levels are marked for deletion.
	for (UBFLevelData* Level : std::vector(Levels.rbegin(), Levels.rend()))
	{
		if (Level == nullptr)
		{
			continue;
		}
		// Levels are visited from the top: of duplicate ids the lowest level's override stays.
		if (UBFCalculatedStructuralPlan* Plan = Level->CalculatedStructuralPlan)
		{
			const int32 Count = static_cast<int32>(Plan->Instances.GetOrderedStructIds().size());
			for (int32 Index = 0; Index < Count; ++Index)
			{
				if (const FBFProductInstance* Instance = Plan->Instances.GetByOrderedIndex(Index))
				{
					// The overrides are copied by instance id before the level is marked for
					// deletion. With levels 0 and 1 both holding id X, level 1 is stored first and
					// level 0 then replaces it.
					Record.ProductInstanceOverrides.Add(Instance->InstanceId, Instance->OverrideProperties);
				}
			}
		}
		Level->MarkForDeletion();
	}
	Owner->StashedBuildings.Add(GetObjectId(), std::move(Record));
}

void UBFBuildingData::Unstash()
{
	// A true answer also proves that the data owner and the record exist, so both are dereferenced
	// below without a null check.
	if (!IsStashed())
	{
		BF_REPORT_FAILED_ASSERTION("At attempt was made to unstash a building that was already unstashed");
		return;
	}
	UBFDataOwner* Owner = GetDataOwner();
	// Without a context of its own, work deferred by the unstash runs once it is complete.
	std::optional<FBFEventContext> Context;
	if (!FBFEventContext::IsActive())
	{
		Context.emplace("BuildingData::Unstash");
	}
	{
		// The inner block ends the batch first; a Context created above is destroyed after it, at
		// the end of the function.
		FBFChangeBrokerBatchScope Batch(Owner->Broker);
		FBFStashedBuildingData Record = *FindStashRecord();
		UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
		ReadStashedSharedState(Record);
		// Overrides go back only after the levels have been read, since they are written into the
		// plans of the levels now in Levels.
		RestoreProductInstanceOverrides(Record);
		Owner->StashedBuildings.Remove(GetObjectId());
		RestoreAfterHistoryStep(Project);
	}
}

void UBFBuildingData::ReadStashedSharedState(const FBFStashedBuildingData& Record)
{
	const auto Object = std::dynamic_pointer_cast<BFSchema::building>(Record.SharedStateObject);
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Object == nullptr || Project == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("A stashed building %s has no record to come back from", GetObjectId().ToString().c_str());
		return;
	}
	ReadKeyPlansAndLevels(*Object, Project, /*bReportRepeats=*/false);
}

void UBFBuildingData::RestoreProductInstanceOverrides(const FBFStashedBuildingData& Record)
{
	for (UBFLevelData* Level : Levels)
	{
		UBFCalculatedStructuralPlan* Plan = Level != nullptr ? Level->CalculatedStructuralPlan.Get() : nullptr;
		if (Plan == nullptr)
		{
			continue;
		}
		for (const FGuid& Id : Plan->Instances.GetOrderedStructIds())
		{
			// Instances without a stored override are left as they were rebuilt. For the others
			// only the variant and the notch depth are written back.
			const FBFProductInstanceOverrideProperties* Stored = Record.ProductInstanceOverrides.Find(Id);
			FBFProductInstance* Instance = Stored != nullptr ? Plan->Instances.Get(Id) : nullptr;
			if (Instance != nullptr)
			{
				Instance->OverrideProperties.VariantId = Stored->VariantId;
				Instance->OverrideProperties.NotchDepth = Stored->NotchDepth;
			}
		}
	}
}

void UBFBuildingData::EnsureUnstashed()
{
	if (IsStashed())
	{
		BF_REPORT_FAILED_ASSERTION("A building was accesed as if it was unstashed when it was stashed, this is bad behavior");
		Unstash();
	}
}
