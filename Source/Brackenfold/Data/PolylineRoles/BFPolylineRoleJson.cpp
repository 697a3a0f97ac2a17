// The JSON forms of the polyline roles.
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

#include "Platform/Object/Reflection/Enum.h"
#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFPropertyCollection.h"
#include "Source/Brackenfold/Utils/BFPropertyUtils.h"

namespace
{
	// The source number of the properties a role's form carries: after the selection (0), the focus
	// (1) and a request (2). No selection key goes with them, as with a request.
	constexpr uint8 RoleFormSource = 3;
	constexpr int32 NoSelectionKey = -1;
}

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
	// The page's overlay shows and edits the measured values through the role these name. The reader
	// leaves them: they follow from the nodes, and the overlay manager measures them again.
	UBFPolylineRole* Gathered = const_cast<UBFPolylineRole*>(this);
	Json->SetObjectField("properties", BFPropertyUtils::GatherProperties(Gathered, RoleFormSource, NoSelectionKey).ToJsonObject());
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
