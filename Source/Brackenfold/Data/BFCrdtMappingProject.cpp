// The writers of the project and its structure: project, camera views, design options, canvases,
// placements, sites, underlay images and focus chains.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Platform/Core/Time/DateTime.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeptRecords.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSchemaUtils.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFBuildInfo.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaRecordMakers.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <string>

namespace
{
// The file's name without its folders and without its last extension.
std::string BaseNameWithoutExtension(const std::string& Path)
{
	// Accepts both kinds of slash, whichever comes last: "jobs/a\tower.v2.dat" gives
	// "tower.v2.dat" here and "tower.v2" once the extension is cut.
	const std::size_t Slash = Path.find_last_of("/\\");
	std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
	const std::size_t Dot = Name.find_last_of('.');
	// A dot in first place does not start an extension, so a name such as ".settings" is kept
	// whole instead of becoming empty.
	if (Dot != std::string::npos && Dot > 0)
	{
		Name.resize(Dot);
	}
	return Name;
}

// FTransform has no id, so the caller must supply one that stays the same between writes; a fresh
// id would make an unchanged transform look new.
std::shared_ptr<BFSchema::transform> WriteTransform(const FTransform& Transform, const FGuid& Id)
{
	auto Object = BFSchema::transform::Create();
	Object->Id = Id;
	BFSchema::transform::FromTransform(Object, Transform);
	return Object;
}

// A placement's transform keeps the id the document gave it (the page's own placements name theirs
// freely), else one derived from the placement.
template <typename PlacementType, typename DataType>
FGuid PlacementTransformId(const DataType& Placement)
{
	// Both the kept record and its transform may be missing, so both are checked before the id is
	// read; either gap leads to the derived id.
	const auto Kept = FBFKeptRecords::FindFor<PlacementType>(Placement);
	return Kept != nullptr && Kept->Transform != nullptr ? Kept->Transform->Id
														 : FBFGuidUtils::HashString(Placement.GetObjectId(), std::string_view("transform"));
}

}

// Builds the whole tree from the project downwards by calling the other writers. A missing app
// state or site is reported, but the write goes on, so the rest of the project still reaches the
// document.
std::shared_ptr<BFSchema::project> FBFCrdtMapping::WriteProject(const UBFProjectData& Project)
{
	auto Object = BFSchema::MakeWithId<BFSchema::project>(Project.GetObjectId());
	const UBFDataOwner* Owner = Project.GetDataOwner();
	// A project without a data owner gets an empty file name.
	Object->CurrentFilename = Owner != nullptr ? BaseNameWithoutExtension(Owner->CurrentProjectFilePath) : std::string();
	const std::string Tag = BFBuildInfo::GetGitTag();
	// The tag is preferred; the commit hash stands in when the build has no tag.
	Object->CadBuildNumber = Tag.empty() ? BFBuildInfo::GetGitHash() : Tag;
	if (Project.AppState != nullptr)
	{
		Object->AppState = Project.AppState->WriteCrdtObject();
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION("WriteProject: the project has no app state; \"appState\" is not written");
	}
	// Null entries among the buildings and design options are skipped without a report.
	for (const TObjectPtr<UBFBuildingData>& Building : Project.BuildingDesigns)
	{
		if (Building != nullptr)
		{
			Object->BuildingDesigns.Add(Building->WriteCrdtObject());
		}
	}
	for (const TObjectPtr<UBFTopLevelDesignOptionData>& DesignOption : Project.DesignOptions)
	{
		if (DesignOption != nullptr)
		{
			Object->DesignOptions.push_back(WriteDesignOption(*DesignOption));
		}
	}
	// Only the first site is written, even when SitesData holds more.
	if (!Project.SitesData.empty() && Project.SitesData.front() != nullptr)
	{
		Object->Site = WriteSite(*Project.SitesData.front());
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION("WriteProject: the project has no site; \"site\" is not written");
		// The site created with the project object still needs ids that stay equal between writes.
		// Its own id must be set first, because the perimeter's id is hashed from it.
		Object->Site->Id = FBFGuidUtils::HashString(Project.GetObjectId(), std::string_view("site"));
		Object->Site->Perimeter->Id = FBFGuidUtils::HashString(Object->Site->Id, std::string_view("perimeter"));
	}
	return Object;
}

// The views' id derives from the app state's id, and the ids of everything nested derive from the
// views' id, so it has to be set before the rest.
std::shared_ptr<BFSchema::projectCameraViews> FBFCrdtMapping::WriteProjectCameraViews(const FBFProjectCameraViews& Views, const FGuid& AppStateId)
{
	auto Object = BFSchema::MakeWithId<BFSchema::projectCameraViews>(FBFGuidUtils::HashString(AppStateId, std::string_view("projectCameraViews")));
	// The nested camera settings and transforms have no data object of their own: their ids derive
	// from their keys and the views' id, so an unchanged camera writes nothing.
	BFSchema::minimalViewInfo& Settings = *Object->CameraSettings;
	Settings.Id = FBFGuidUtils::HashString(Object->Id, std::string_view("cameraSettings"));
	const FMinimalViewInfo& Source = Views.CameraSettings;
	Settings.Location = Source.Location;
	// The rotation is stored as a vector of Euler angles, not as a rotator.
	Settings.Rotation = Source.Rotation.Euler();
	Settings.Fov = Source.FOV;
	Settings.OrthoWidth = Source.OrthoWidth;
	Settings.OrthoNearClippingPlane = Source.OrthoNearClipPlane;
	Settings.OrthoFarClippingPlane = Source.OrthoFarClipPlane;
	Settings.AspectRatio = Source.AspectRatio;
	Settings.bConstrainAspectRatio = Source.bConstrainAspectRatio;
	Settings.bUseFieldOfViewForLOD = Source.bUseFieldOfViewForLOD;
	Settings.PostProcessBlendWeight = Source.PostProcessBlendWeight;
	// Each of the three camera transforms hashes its own key with the views' id; sharing a key
	// would give two transforms one id.
	Object->PerspectiveCameraTransform =
		WriteTransform(Views.PerspectiveCameraTransform, FBFGuidUtils::HashString(Object->Id, std::string_view("perspectiveCameraTransform")));
	Object->PlanCameraTransform = WriteTransform(Views.PlanCameraTransform, FBFGuidUtils::HashString(Object->Id, std::string_view("planCameraTransform")));
	Object->ParallelCameraTransform =
		WriteTransform(Views.ParallelCameraTransform, FBFGuidUtils::HashString(Object->Id, std::string_view("parallelCameraTransform")));
	return Object;
}

// The canvas is nested in the option, and the annotation polylines are added beside it rather than
// inside it.
std::shared_ptr<BFSchema::designOption> FBFCrdtMapping::WriteDesignOption(const UBFTopLevelDesignOptionData& DesignOption)
{
	auto Object = BFSchema::MakeWithId<BFSchema::designOption>(DesignOption.GetObjectId());
	Object->Name = DesignOption.OptionName;
	Object->Description = DesignOption.OptionDescription;
	if (DesignOption.Canvas != nullptr)
	{
		Object->Canvas = WriteDesignCanvas(*DesignOption.Canvas);
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION("WriteDesignOption: design option %s has no canvas; \"canvas\" is not written", DesignOption.GetObjectId().ToString().c_str());
		// The default canvas gets an id hashed from the option's id, so repeated writes without a
		// canvas yield the same object.
		Object->Canvas->Id = FBFGuidUtils::HashString(DesignOption.GetObjectId(), std::string_view("designCanvas"));
	}
	// The option may have no canvas array, in which case AnnotationItems stays as created.
	if (const FBFCanvasArray* Items = DesignOption.GetCanvasArray())
	{
		// The converted polylines are not used again, so each is moved into the annotation items
		// instead of copied.
		for (std::shared_ptr<BFSchema::polyline>& Polyline : BFSchemaUtils::ToSchemaPolylines(*Items))
		{
			Object->AnnotationItems.Add(std::move(Polyline));
		}
	}
	return Object;
}

std::shared_ptr<BFSchema::designCanvas> FBFCrdtMapping::WriteDesignCanvas(const UBFDesignCanvas& Canvas)
{
	auto Object = BFSchema::MakeWithId<BFSchema::designCanvas>(Canvas.GetObjectId());
	Object->Name = Canvas.Name;
	// Placed objects come in one mixed list and are sorted by their class into a separate
	// collection per schema type. An object that is neither a building nor a site placement is
	// left out, so a new placeable class needs its own branch here.
	for (const TScriptInterface<IBFPlaceableData>& Placed : Canvas.GetPlacedObjects())
	{
		if (const UBFBuildingPlacementData* Building = Cast<UBFBuildingPlacementData>(Placed.GetObject()))
		{
			Object->CanvasItems.Get<BFSchema::buildingPlacement>().Add(WriteBuildingPlacement(*Building));
		}
		else if (const UBFSitePlacementData* Site = Cast<UBFSitePlacementData>(Placed.GetObject()))
		{
			Object->CanvasItems.Get<BFSchema::sitePlacement>().Add(WriteSitePlacement(*Site));
		}
	}
	return Object;
}

// The building design is only referenced by id; its content is written by WriteProject under
// BuildingDesigns. Several placements can thus point to one design without repeating it.
std::shared_ptr<BFSchema::buildingPlacement> FBFCrdtMapping::WriteBuildingPlacement(const UBFBuildingPlacementData& Placement)
{
	auto Object = BFSchema::MakeWithId<BFSchema::buildingPlacement>(Placement.GetObjectId());
	Object->Name = Placement.BuildingName;
	Object->Transform = WriteTransform(Placement.Transform, PlacementTransformId<BFSchema::buildingPlacement>(Placement));
	if (Placement.BuildingDesign != nullptr)
	{
		Object->BuildingDesign = FBFSchemaWeakRef(Placement.BuildingDesign->GetObjectId(), "building");
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION("WriteBuildingPlacement: placement %s has no building design; \"buildingDesign\" is not written",
			Placement.GetObjectId().ToString().c_str());
	}
	// The levels are written as weak references, in the order ReferenceLevels holds them.
	for (const FBFDataObjectKey& Level : Placement.ReferenceLevels)
	{
		Object->ReferenceLevels.emplace_back(Level.GetId(), "level");
	}
	if (const FBFCanvasArray* Items = Placement.GetCanvasArray())
	{
		for (std::shared_ptr<BFSchema::polyline>& Polyline : BFSchemaUtils::ToSchemaPolylines(*Items))
		{
			Object->AnnotationItems.Add(std::move(Polyline));
		}
	}
	return Object;
}

// As with a building placement, the site is referenced by id while the transform is nested. A
// missing site is reported, and the transform is still written.
std::shared_ptr<BFSchema::sitePlacement> FBFCrdtMapping::WriteSitePlacement(const UBFSitePlacementData& Placement)
{
	auto Object = BFSchema::MakeWithId<BFSchema::sitePlacement>(Placement.GetObjectId());
	if (Placement.SiteData != nullptr)
	{
		Object->Site = FBFSchemaWeakRef(Placement.SiteData->GetObjectId(), "site");
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION("WriteSitePlacement: placement %s has no site; \"site\" is not written", Placement.GetObjectId().ToString().c_str());
	}
	Object->Transform = WriteTransform(Placement.Transform, PlacementTransformId<BFSchema::sitePlacement>(Placement));
	return Object;
}

// Perimeter and image are treated differently when absent: the perimeter falls back to the created
// object with derived ids, while a missing image simply leaves SiteImage untouched.
std::shared_ptr<BFSchema::site> FBFCrdtMapping::WriteSite(const UBFSiteData& Site)
{
	auto Object = BFSchema::MakeWithId<BFSchema::site>(Site.GetObjectId());
	if (Site.PerimeterData != nullptr)
	{
		Object->Perimeter = Site.PerimeterData->WriteCrdtObject();
	}
	else
	{
		// The stand-in perimeter keeps one id, so a site without perimeter data writes nothing new.
		Object->Perimeter->Id = FBFGuidUtils::HashString(Site.GetObjectId(), std::string_view("perimeter"));
		// The perimeter's nested assembly needs a steady id as well. It is hashed from the
		// perimeter's id, which must already be set.
		Object->Perimeter->Assembly->Id = FBFGuidUtils::HashString(Object->Perimeter->Id, std::string_view("productAssembly"));
	}
	if (Site.SiteImage != nullptr)
	{
		Object->SiteImage = WriteReferenceUnderlayImage(*Site.SiteImage);
	}
	return Object;
}

// Carries the size, scale and placement of the picture, but no pixels: those belong to the asset
// that the weak reference names. The casts fit the values to the schema's int32 and float fields.
std::shared_ptr<BFSchema::referenceUnderlayImage> FBFCrdtMapping::WriteReferenceUnderlayImage(const UBFReferenceUnderlayImageData& Image)
{
	auto Object = BFSchema::MakeWithId<BFSchema::referenceUnderlayImage>(Image.GetObjectId());
	Object->Height = static_cast<int32>(Image.Height);
	Object->Width = static_cast<int32>(Image.Width);
	Object->PixelsPerMeter = static_cast<float>(Image.PixelsPerMeter);
	Object->RotationAngle = static_cast<float>(Image.RotationAngle);
	Object->Origin = Image.Origin;
	Object->ScaleReferenceLineStart = Image.ScaleReferenceLineStart;
	Object->ScaleReferenceLineEnd = Image.ScaleReferenceLineEnd;
	Object->Asset = FBFSchemaWeakRef(Image.ImageAsssetId, "assets::imageAsset");
	return Object;
}

// The id depends only on the owner, so each owner has one focus chain, and a changed focus alters
// that object's Ids instead of creating another. Ids keeps the order of Entries; an empty chain is
// written with no ids.
std::shared_ptr<BFSchema::focusChain> FBFCrdtMapping::WriteFocusChain(const FBFFocusChain& Chain, const FGuid& OwnerId)
{
	auto Object = BFSchema::MakeWithId<BFSchema::focusChain>(FBFGuidUtils::HashString(OwnerId, std::string_view("focusChain")));
	Object->Ids.reserve(Chain.Entries.size());
	for (const FBFDataObjectKey& Entry : Chain.Entries)
	{
		Object->Ids.push_back(Entry.GetId());
	}
	return Object;
}

int64 FBFCrdtMapping::ToUnixSeconds(const FDateTime& DateTime)
{
	return (DateTime.GetTicks() - FDateTime::UnixEpochTicks) / ETimespan::TicksPerSecond;
}
