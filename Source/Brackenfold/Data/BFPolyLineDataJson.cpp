// The JSON forms of the polyline and its nodes.
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <cmath>
#include <limits>

std::shared_ptr<FJsonObject> UBFPolyLineData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetArrayField("ControlNodes", BFJsonFormFields::FormsOf(Nodes));
	Json->SetBoolField("IsClosed", bIsClosed);
	Json->SetNumberField("Priority", Priority);
	// A polyline without a role still writes the field, with a null object.
	Json->SetObjectField("RoleComponent", RoleComponent != nullptr ? RoleComponent->GetJSONObject() : nullptr);
	return Json;
}

void UBFPolyLineData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	// Nodes are appended to what the list already holds, in the order of the array. An entry that
	// is not a node adds a null, which is why loops over Nodes check for null.
	BFJsonFormFields::ReadOwnedArray(*JsonObject, "ControlNodes", Project, UBFNodeData::StaticClass(), this,
		[this](UBFBaseDataObject* Node) { Nodes.emplace_back(Cast<UBFNodeData>(Node)); });
	bIsClosed = JsonObject->GetBoolField("IsClosed");
	// Priority is taken only from a finite number that fits int32 once rounded: 2.6 becomes 3,
	// while 3e9 is ignored and the present value stays. The range is tested before the cast
	// because casting an out-of-range double is undefined.
	const std::shared_ptr<FJsonValue> PriorityValue = JsonObject->GetField("Priority", EJson::Number);
	double Number = 0.0;
	if (PriorityValue != nullptr && PriorityValue->TryGetNumber(Number) && std::isfinite(Number))
	{
		const double Rounded = std::round(Number);
		if (Rounded >= std::numeric_limits<int32>::min() && Rounded <= std::numeric_limits<int32>::max())
		{
			Priority = static_cast<int32>(Rounded);
		}
	}
	std::shared_ptr<FJsonObject> RoleForm;
	if (JsonObject->TryGetObjectField("RoleComponent", RoleForm) && RoleForm != nullptr)
	{
		RoleComponent = UBFPolylineRole::CreateFromJson(RoleForm, this);
	}
	// This comes last because it binds the nodes just read and gives a priority to a polyline that
	// has none. Run earlier, it could hand out a new number before the stored one was read.
	BindDataEvents(Project);
}

std::shared_ptr<FJsonObject> UBFNodeData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetObjectField("Coords", BFJsonUtils::Vector2DToJson(NodeCoords));
	return Json;
}

void UBFNodeData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject != nullptr)
	{
		NodeCoords = BFJsonFormFields::ReadVector2D(*JsonObject, "Coords");
		// The coordinates were written straight to the field, not through SetNodeCoords, so the
		// outer has to be told here.
		ReportCoordsToOuter();
	}
}
