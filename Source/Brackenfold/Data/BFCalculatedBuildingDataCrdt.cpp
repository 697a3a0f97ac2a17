// The building's calculated figures in the shared document: their change path and writer.
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

// Extends the building's own path by one key, which carries a writer that builds the schema object
// from the live figures and a resolver that tells whether the building can be found.
FBFCrdtChangePath UBFCalculatedBuildingData::GetChangePath() const
{
	const UBFBuildingData* Building = Cast<UBFBuildingData>(GetOuter());
	if (Building == nullptr)
	{
		return FBFCrdtChangePath();
	}
	FBFCrdtChangePath Path = Building->GetChangePath();
	// Copied into the resolver, which looks the building up by id each time instead of holding a
	// pointer to it.
	const FGuid BuildingId = Building->GetObjectId();
	Path.AddKey("calculatedData",
		BFCrdtPathParts::MakeWriter(this,
			[](const UBFCalculatedBuildingData& Live) {
				auto Object = BFSchema::buildingCalculatedData::Create();
				Object->Id = Live.GetObjectId();
				Object->FootprintArea = Live.BuildingFootprintArea;
				return Object;
			}),
		BFCrdtPathParts::MakeResolver([BuildingId](UBFProjectData& Found) { return Found.FindObjectByGuid<UBFBuildingData>(BuildingId) != nullptr; }));
	return Path;
}

void UBFCalculatedBuildingData::UpdateSharedState() const
{
	// Without this check, an object outside a building would queue the default path that
	// GetChangePath returns.
	if (Cast<UBFBuildingData>(GetOuter()) == nullptr)
	{
		return;
	}
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}
