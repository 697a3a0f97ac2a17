// The design canvas's JSON form: its building placements, then its site placements.
#include "Source/Brackenfold/Data/BFDesignCanvas.h"

#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"

namespace
{
// Follows canvas order; with no placement of the type the field is written as an empty array.
template <typename T>
FJsonValueArrayType PlacementForms(const UBFDesignCanvas& Canvas)
{
	FJsonValueArrayType Forms;
	for (const T* Placement : Canvas.GetPlaceableDataOfType<T>())
	{
		Forms.push_back(std::make_shared<FJsonValueObject>(Placement->GetJSONObject()));
	}
	return Forms;
}
}

// Adds only the name and the two kinds of placement to the base form; inference points and the
// selection plane's height are not added here.
std::shared_ptr<FJsonObject> UBFDesignCanvas::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("Name", Name);
	Json->SetArrayField("BuildingPlacements", PlacementForms<UBFBuildingPlacementData>(*this));
	Json->SetArrayField("SitePlacements", PlacementForms<UBFSitePlacementData>(*this));
	return Json;
}

void UBFDesignCanvas::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	Name = JsonObject->GetStringField("Name");
	// Placing through AddPlaceableData binds deletion and tells listeners, as for any other
	// addition. Buildings are read before sites, so a canvas that held site S and then building B
	// comes back as B, S.
	const auto Place = [this](UBFBaseDataObject* Placement) { AddPlaceableData(Placement); };
	BFJsonFormFields::ReadOwnedArray(*JsonObject, "BuildingPlacements", Project, UBFBuildingPlacementData::StaticClass(), this, Place);
	BFJsonFormFields::ReadOwnedArray(*JsonObject, "SitePlacements", Project, UBFSitePlacementData::StaticClass(), this, Place);
}
