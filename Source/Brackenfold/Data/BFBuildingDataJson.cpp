// The building's legacy JSON form.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFProjectData.h"


// Writes the building as JSON and reads it back, nesting the complete forms of its key plans and
// levels. Reading sets the plain members first, then appends key plans before levels, and binds
// events last, once the levels to be bound are listed. A null form stops after the base class has
// had its turn.
std::shared_ptr<FJsonObject> UBFBuildingData::GetJSONObject() const
{
	if (const FBFStashedBuildingData* Stashed = FindStashRecord())
	{
		// This is the kept object itself, not a copy, so changing the result changes the stash.
		return Stashed->JsonObject;
	}
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("BuildingDescription", BuildingDescription);
	Json->SetNumberField("LowestFloorNumber", LowestFloorNumber);
	Json->SetNumberField("DefaultLevelHeight", DefaultLevelHeight);
	Json->SetArrayField("KeyPlans", BFJsonFormFields::FormsOf(KeyPlans));
	Json->SetArrayField("Levels", BFJsonFormFields::FormsOf(Levels));
	Json->SetNumberField("GravitySolutionHash", LastGravityResultsHash);
	Json->SetNumberField("ProductInstancesLastUpdatedAt", ProductInstancesLastUpdatedAt);
	// JSON numbers are doubles, which hold integers exactly only up to 2^53.
	Json->SetNumberField("CreationTime", static_cast<double>(CreationTime));
	return Json;
}

void UBFBuildingData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	const FJsonObject& Json = *JsonObject;
	JsonObject->TryGetStringField("BuildingDescription", BuildingDescription);
	LowestFloorNumber = BFJsonFormFields::ReadInt32(Json, "LowestFloorNumber");
	DefaultLevelHeight = static_cast<float>(BFJsonFormFields::ReadNumber(Json, "DefaultLevelHeight"));
	const FJsonValueArrayType* Forms = nullptr;
	// Without a project no child objects can be found or made, so both lists are skipped while the
	// plain members are still read.
	if (Project != nullptr && Json.TryGetArrayField("KeyPlans", Forms))
	{
		for (const std::shared_ptr<FJsonValue>& Form : *Forms)
		{
			// Elements that are not forms of a key plan with a GUID are skipped.
			if (UBFKeyPlanData* KeyPlan = Project->GetOrCreateFromJSON<UBFKeyPlanData>(Form != nullptr ? Form->AsObject() : nullptr, this))
			{
				KeyPlans.emplace_back(KeyPlan);
			}
		}
	}
	if (Project != nullptr && Json.TryGetArrayField("Levels", Forms))
	{
		for (const std::shared_ptr<FJsonValue>& Form : *Forms)
		{
			// Levels is appended to directly below, so the building has to be out of its stash
			// first.
			EnsureUnstashed();
			if (UBFLevelData* Level = Project->GetOrCreateFromJSON<UBFLevelData>(Form != nullptr ? Form->AsObject() : nullptr, this))
			{
				Levels.emplace_back(Level);
			}
		}
	}
	LastGravityResultsHash = BFJsonFormFields::ReadInt32(Json, "GravitySolutionHash");
	ProductInstancesLastUpdatedAt = BFJsonFormFields::ReadInt32(Json, "ProductInstancesLastUpdatedAt");
	BindDataEvents(Project);
}
