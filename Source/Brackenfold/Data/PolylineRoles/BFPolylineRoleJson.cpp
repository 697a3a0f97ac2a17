// The JSON forms of the polyline roles.
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

#include "Platform/Object/Reflection/Enum.h"
#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

std::shared_ptr<FJsonObject> UBFPolylineRole::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("componentType", StaticEnum<EBFPolylineRoleType>()->GetNameStringByValue(static_cast<int64>(GetRoleType())));
	if (HasOnscreenOverlay())
	{
		Json->SetObjectField("overlayRelativeLocation", BFJsonUtils::VectorToJson(OverlayRelativeLocation));
		Json->SetNumberField("horizontalAlignment", static_cast<double>(HorizontalAlignment));
		Json->SetNumberField("verticalAlignment", static_cast<double>(VerticalAlignment));
	}
	// The editable properties are for the page's panel; the form keeps their place.
	Json->SetObjectField("properties", std::make_shared<FJsonObject>());
	return Json;
}

void UBFPolylineRole::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr || !HasOnscreenOverlay())
	{
		return;
	}
	OverlayRelativeLocation = BFJsonFormFields::ReadVector(*JsonObject, "overlayRelativeLocation");
	HorizontalAlignment = static_cast<EBFHorizontalAlignment>(BFJsonFormFields::ReadInt32(*JsonObject, "horizontalAlignment"));
	VerticalAlignment = static_cast<EBFVerticalAlignment>(BFJsonFormFields::ReadInt32(*JsonObject, "verticalAlignment"));
}

std::shared_ptr<FJsonObject> UBFStructuralBayPolylineRole::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetObjectField("Assembly", Assembly.GetJSONObject());
	Json->SetNumberField("ColumnRotation", ColumnOrientationIndex);
	return Json;
}

void UBFStructuralBayPolylineRole::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	std::shared_ptr<FJsonObject> AssemblyForm;
	if (JsonObject->TryGetObjectField("Assembly", AssemblyForm))
	{
		Assembly.InitFromJSONObject(AssemblyForm, Project);
	}
	ColumnOrientationIndex = BFJsonFormFields::ReadInt32(*JsonObject, "ColumnRotation");
}
