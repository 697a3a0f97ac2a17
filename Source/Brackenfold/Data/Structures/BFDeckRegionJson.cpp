// The deck region's JSON form.
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

std::shared_ptr<FJsonObject> UBFDeckRegion::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	// PanelizationIndex and NumPanelizationOptions are not written, so a region read back does not
	// get them from this form.
	Json->SetField("EdgeLoops", BFJsonFormFields::LoopsToJson(EdgeLoops));
	Json->SetObjectField("Assembly", Assembly.GetJSONObject());
	Json->SetObjectField("PanelizationDirection", BFJsonUtils::Vector2DToJson(PanelizationDirection));
	Json->SetObjectField("CalculatedLabelLocation", BFJsonUtils::Vector2DToJson(CalculatedLabelLocation));
	return Json;
}

void UBFDeckRegion::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	// The base class runs first and is also handed a null object; only the region's own fields are
	// guarded by the test below.
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	BFJsonFormFields::ReadLoops(*JsonObject, "EdgeLoops", EdgeLoops);
	std::shared_ptr<FJsonObject> AssemblyForm;
	// Without an "Assembly" object the region keeps the assembly it already has.
	if (JsonObject->TryGetObjectField("Assembly", AssemblyForm))
	{
		Assembly.InitFromJSONObject(AssemblyForm, Project);
	}
	PanelizationDirection = BFJsonFormFields::ReadVector2D(*JsonObject, "PanelizationDirection");
	CalculatedLabelLocation = BFJsonFormFields::ReadVector2D(*JsonObject, "CalculatedLabelLocation");
}
