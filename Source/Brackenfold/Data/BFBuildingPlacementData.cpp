#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

UBFBuildingPlacementData::UBFBuildingPlacementData()
{
	OnChanged.SetName("UBFBuildingPlacementData::OnChanged");
	OnBuildingTransformChanged.SetName("UBFBuildingPlacementData::OnBuildingTransformChanged");
	OnBuildingSelectionStateChanged.SetName("UBFBuildingPlacementData::OnBuildingSelectionStateChanged");
	OnLevelSelectionStateChanged.SetName("UBFBuildingPlacementData::OnLevelSelectionStateChanged");
}

IMPLEMENT_CLASS(UBFBuildingPlacementData, "/Script/Brackenfold")
{
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFPlaceableData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFRotatableData>();
	Class.Property("BuildingName", &ThisClass::BuildingName,
			 CPF_Edit | CPF_BlueprintVisible | BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Name")
		.Meta("Descriptor", "Type=Property, Unit=Text");
	Class.Property("Transform", &ThisClass::Transform, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | BFPropertyMarkers::Exposed);
	Class.Property("BuildingDesign", &ThisClass::BuildingDesign,
		CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | BFPropertyMarkers::Exposed);
}
