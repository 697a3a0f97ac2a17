// The building's legacy JSON form.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

#include <cmath>
#include <limits>

namespace
{
// A JSON number as the int32 it names: truncated toward zero, clamped to the range (NaN gives 0).
int32 TruncateToInt32(double Value)
{
	if (std::isnan(Value))
	{
		return 0;
	}
	constexpr double Lowest = std::numeric_limits<int32>::min();
	constexpr double Highest = std::numeric_limits<int32>::max();
	return static_cast<int32>(std::trunc(std::clamp(Value, Lowest, Highest)));
}

double NumberOr0(const FJsonObject& Json, std::string_view Name)
{
	double Value = 0.0;
	return Json.TryGetNumberField(Name, Value) ? Value : 0.0;
}

template <typename T>
FJsonValueArrayType FormsOf(const std::vector<TObjectPtr<T>>& Objects)
{
	FJsonValueArrayType Forms;
	for (const T* Object : Objects)
	{
		if (Object != nullptr)
		{
			Forms.push_back(std::make_shared<FJsonValueObject>(Object->GetJSONObject()));
		}
	}
	return Forms;
}
}

std::shared_ptr<FJsonObject> UBFBuildingData::GetJSONObject() const
{
	if (const FBFStashedBuildingData* Stashed = FindStashRecord())
	{
		return Stashed->JsonObject;
	}
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("BuildingDescription", BuildingDescription);
	Json->SetNumberField("LowestFloorNumber", LowestFloorNumber);
	Json->SetNumberField("DefaultLevelHeight", DefaultLevelHeight);
	Json->SetArrayField("KeyPlans", FormsOf(KeyPlans));
	Json->SetArrayField("Levels", FormsOf(Levels));
	Json->SetNumberField("GravitySolutionHash", LastGravityResultsHash);
	Json->SetNumberField("ProductInstancesLastUpdatedAt", ProductInstancesLastUpdatedAt);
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
	LowestFloorNumber = TruncateToInt32(NumberOr0(Json, "LowestFloorNumber"));
	DefaultLevelHeight = static_cast<float>(NumberOr0(Json, "DefaultLevelHeight"));
	const FJsonValueArrayType* Forms = nullptr;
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
			EnsureUnstashed();
			if (UBFLevelData* Level = Project->GetOrCreateFromJSON<UBFLevelData>(Form != nullptr ? Form->AsObject() : nullptr, this))
			{
				Levels.emplace_back(Level);
			}
		}
	}
	LastGravityResultsHash = TruncateToInt32(NumberOr0(Json, "GravitySolutionHash"));
	ProductInstancesLastUpdatedAt = TruncateToInt32(NumberOr0(Json, "ProductInstancesLastUpdatedAt"));
	BindDataEvents(Project);
}
