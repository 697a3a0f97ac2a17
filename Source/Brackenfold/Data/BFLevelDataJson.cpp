// The level's JSON form.
#include "Source/Brackenfold/Data/BFLevelData.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"

std::shared_ptr<FJsonObject> UBFLevelData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("LevelName", LevelName);
	Json->SetNumberField("OverriddenLevelHeight", OverriddenLevelHeight);
	// The key plan goes out as the text of its id, not as a nested object; InitFromJSONObject
	// resolves that reference through the project.
	Json->SetStringField("LevelPlan", BFJsonFormFields::GuidText(KeyPlan));
	return Json;
}

void UBFLevelData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	LevelName = JsonObject->GetStringField("LevelName");
	OverriddenLevelHeight = static_cast<float>(BFJsonFormFields::ReadNumber(*JsonObject, "OverriddenLevelHeight"));
	KeyPlan = Cast<UBFKeyPlanData>(BFJsonFormFields::ReadReference(*JsonObject, "LevelPlan", Project, UBFKeyPlanData::StaticClass()));
	// Comes last because the binding attaches handlers to the key plan, which has to be set by
	// then.
	BindDataEvents(Project);
}
