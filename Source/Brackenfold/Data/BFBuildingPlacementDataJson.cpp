// The building placement's JSON form.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

// ReferenceLevels is not written, since the list follows the current focus and flags and is
// recomputed. The design goes out as the text of its id, not as nested data.
std::shared_ptr<FJsonObject> UBFBuildingPlacementData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("BuildingName", BuildingName);
	Json->SetObjectField("Transform", BFJsonUtils::TransformToJson(Transform));
	Json->SetStringField("BuildingDesign", BFJsonFormFields::GuidText(BuildingDesign));
	return Json;
}

void UBFBuildingPlacementData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	BuildingName = JsonObject->GetStringField("BuildingName");
	Transform = BFJsonFormFields::ReadTransform(*JsonObject, "Transform");
	BuildingDesign = Cast<UBFBuildingData>(BFJsonFormFields::ReadReference(*JsonObject, "BuildingDesign", Project, UBFBuildingData::StaticClass()));
	// Binding comes last because it attaches to BuildingDesign, which is only resolved on the line
	// before.
	BindDataEvents(Project);
}
