// The building placement read from the shared document.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"

#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSchemaReading.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

// The name and the transform are set directly, without events. An unset building reference leaves
// BuildingDesign as it was, whereas the reference levels are rebuilt from nothing. Without a
// project nothing is read, not even the name.
void UBFBuildingPlacementData::InitFromCrdt(const BFSchema::buildingPlacement& Object, UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	BuildingName = Object.Name;
	Transform = BFSchema::transform::ToTransform(Object.Transform);
	if (Object.BuildingDesign.IsSet())
	{
		BuildingDesign = Project->FindOrCreateStubFromCrdt<UBFBuildingData>(Object.BuildingDesign.Target);
	}
	ReferenceLevels.clear();
	for (const FBFSchemaWeakRef& Reference : Object.ReferenceLevels)
	{
		if (const UBFLevelData* Level = Project->FindOrCreateStubFromCrdt<UBFLevelData>(Reference.Target))
		{
			ReferenceLevels.emplace_back(Level->GetObjectId());
		}
	}
	BFSchemaReading::ReadAnnotationItems(Object.AnnotationItems, *Project, this, CanvasArray);
}

// The name is compared first, so a repeated document state raises no name event; SetTransform
// drops near-equal transforms in the same way. The design and the reference levels are not touched
// here.
void UBFBuildingPlacementData::UpdateFromCrdt(const BFSchema::buildingPlacement& Object)
{
	if (BuildingName != Object.Name)
	{
		BuildingName = Object.Name;
		OnChanged.Broadcast("UBFBuildingPlacementData::UpdateFromCrdt::OnChanged", this);
	}
	SetTransform(BFSchema::transform::ToTransform(Object.Transform));
	if (UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false))
	{
		BFSchemaReading::ApplyAnnotationItems(Object.AnnotationItems, *Project, *this);
	}
}
