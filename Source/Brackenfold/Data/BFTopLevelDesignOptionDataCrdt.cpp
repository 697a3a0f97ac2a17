// The design option's place in the shared document, and its reader.
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFSchemaReading.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

// Extends the project's path by one step: the key, the option's position and two callbacks.
// Without a project the path starts empty and the index is -1, as it is for an option not in the
// list; the third option gets index 2.
FBFCrdtChangePath UBFTopLevelDesignOptionData::GetChangePath() const
{
	UBFProjectData* Project = GetProjectData(false);
	FBFCrdtChangePath Path = Project != nullptr ? Project->GetChangePath() : FBFCrdtChangePath();
	int32 Index = -1;
	if (Project != nullptr)
	{
		const auto& Options = Project->DesignOptions;
		const auto Found = std::find(Options.begin(), Options.end(), this);
		Index = Found == Options.end() ? -1 : static_cast<int32>(Found - Options.begin());
	}
	const FGuid Id = GetObjectId();
	// The first callback builds the document object from the option it is handed when called, not
	// from a copy taken now. With a data owner the object is also noted among the ids the document
	// holds.
	Path.AddKeyAndIndex("designOptions", Index,
		BFCrdtPathParts::MakeWriter(this,
			[](const UBFTopLevelDesignOptionData& Live) {
				std::shared_ptr<BFSchema::designOption> Object = FBFCrdtMapping::WriteDesignOption(Live);
				if (const UBFDataOwner* Owner = Live.GetDataOwner())
				{
					Owner->GetDocumentHeldIds().NoteDesignOption(*Object);
				}
				return Object;
			}),
		BFCrdtPathParts::MakeResolver([Id, Index](UBFProjectData& Found) {
			const auto& Options = Found.DesignOptions;
			return Found.FindObjectByGuid<UBFTopLevelDesignOptionData>(Id) != nullptr && Index >= 0
				&& Index < static_cast<int32>(Options.size()) && Options[Index] != nullptr && Options[Index]->GetObjectId() == Id;
		}));
	return Path;
}

void UBFTopLevelDesignOptionData::InitFromCrdt(const BFSchema::designOption& Object, UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	OptionName = Object.Name;
	OptionDescription = Object.Description;
	// An object without a canvas leaves Canvas and SiteData as they were.
	if (Object.Canvas != nullptr)
	{
		Canvas = Project->AdoptOrCreateFromCrdt<UBFDesignCanvas>(*Object.Canvas, this);
		// The canvas must be filled before it is asked for site placements, because the option's
		// site comes from them. If there are several, the first one decides.
		Canvas->InitFromCrdt(*Object.Canvas, Project);
		// The option works on the site its canvas places.
		const std::vector<UBFSitePlacementData*> SitePlacements = Canvas->GetPlaceableDataOfType<UBFSitePlacementData>();
		if (!SitePlacements.empty() && SitePlacements.front() != nullptr)
		{
			SiteData = SitePlacements.front()->SiteData;
		}
	}
	BFSchemaReading::ReadAnnotationItems(Object.AnnotationItems, *Project, this, CanvasArray);
}

void UBFTopLevelDesignOptionData::UpdateFromCrdt(const BFSchema::designOption& Object)
{
	if (UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false))
	{
		// Annotations are applied ahead of the comparison below, so a change that touches only
		// them is not lost to the early return. This method then broadcasts no OnChanged for it.
		BFSchemaReading::ApplyAnnotationItems(Object.AnnotationItems, *Project, *this);
	}
	if (OptionName == Object.Name && OptionDescription == Object.Description)
	{
		return;
	}
	// Both texts are stored before the broadcast, so a listener sees the new name and description
	// together. The canvas is not read in an update.
	OptionName = Object.Name;
	OptionDescription = Object.Description;
	OnChanged.Broadcast("UBFTopLevelDesignOptionData::UpdateFromCrdt::OnChanged", this);
}
