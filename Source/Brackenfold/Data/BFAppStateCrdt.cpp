// The app state in the shared document: its change path, its writer, the queuing of its error list
// and the applier of page changes of the current selection.
#include "Source/Brackenfold/Data/BFAppState.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFZeroGuidHash.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <string>

namespace
{
void ShowVisibilityProblem(const std::string& Problem)
{
	const std::string Text = std::string("There has been a crash serializing the current visibility state.  The application will now crash. ") + "\n\t\t\t\t" +
		"Before it does, please screenshot this dialog and send it to your nearest developer so he or she hopefully fix the problem: " + "\n\n" +
		Problem;
	BFDesktopUtils::ShowMessage(FText::FromString("Crash serializing visibility manager"), FText::FromString(Text));
}

// The owner that the visibility state is written from, after each problem found was shown; null
// when there is none to write from.
const UBFVisibilityStateOwner* CheckVisibilityStateOwner(const UBFVisibilityStateOwner* Owner)
{
	if (Owner == nullptr)
	{
		ShowVisibilityProblem("Visibility State Owner was null.");
		return nullptr;
	}
	// Both pointer checks come before the focus chain is read, and failing either one makes the
	// writer fall back to its placeholder.
	if (!Owner->IsValidLowLevel())
	{
		ShowVisibilityProblem("Visibility State Owner was not null, but the low level pointer was not valid. (Dangling)");
		return nullptr;
	}
	const std::vector<FBFDataObjectKey>& Entries = Owner->GetCurrentState().FocusChain.Entries;
	for (std::size_t Index = 0; Index < Entries.size(); ++Index)
	{
		// A zero id is reported but does not stop the write: the owner is still returned, and each
		// such entry shows a message of its own.
		if (Entries[Index].GetHash() == BFUtils::GetZeroGuidHash())
		{
			ShowVisibilityProblem(FStringUtils::Printf("There was an item in the focus chain that was null at index %d", static_cast<int32>(Index)));
		}
	}
	return Owner;
}

// Without a project the path starts at "appState" itself. The resolver captures the id by value,
// not the object, so it can be asked later and answers true only while the project still holds an
// app state with this id.
FBFCrdtChangePath MakeAppStatePath(const UBFAppState& AppState)
{
	const UBFProjectData* Project = AppState.GetProjectData(false);
	FBFCrdtChangePath Path = Project != nullptr ? Project->GetChangePath() : FBFCrdtChangePath();
	const FGuid Id = AppState.GetObjectId();
	Path.AddKey("appState", BFCrdtPathParts::MakeWriter(&AppState),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Found) { return Found.AppState != nullptr && Found.AppState->GetObjectId() == Id; }));
	return Path;
}
}

FBFCrdtChangePath UBFAppState::GetChangePath() const
{
	return MakeAppStatePath(*this);
}

std::shared_ptr<BFSchema::appState> UBFAppState::WriteCrdtObject() const
{
	auto Object = BFSchema::appState::Create();
	Object->Id = GetObjectId();
	Object->LowestPriority = LowestPriority;
	Object->HighestPriority = HighestPriority;
	Object->CameraViews = FBFCrdtMapping::WriteProjectCameraViews(CameraViews, GetObjectId());
	if (const UBFVisibilityStateOwner* Owner = CheckVisibilityStateOwner(VisibilityStateOwner.Get()))
	{
		Object->VisibilityManager = FBFCrdtMapping::WriteVisibilityState(*Owner);
	}
	else
	{
		// Nothing to write from: the placeholder keeps one id rather than a new one per write.
		Object->VisibilityManager->Id = FBFGuidUtils::HashString(GetObjectId(), std::string_view("visibilityState"));
		// Derived from the manager's id, so that id has to be set first.
		Object->VisibilityManager->FocusChain->Id = FBFGuidUtils::HashString(Object->VisibilityManager->Id, std::string_view("focusChain"));
	}
	Object->ErrorList = FBFErrorList::WriteCrdtObject(ErrorList, ErrorList.Id);
	if (CurrentSelection != nullptr)
	{
		Object->CurrentSelection = FBFCrdtMapping::WriteSelectionState(*CurrentSelection);
	}
	else
	{
		// The same scheme as for the visibility state: hashing the app state's id with a fixed
		// name gives the same id on every write, and the differing names keep the placeholders
		// apart.
		Object->CurrentSelection->Id = FBFGuidUtils::HashString(GetObjectId(), std::string_view("selectionState"));
	}
	return Object;
}

// Only the id of List is used. The content is written from the live app state's ErrorList, so a
// caller has to store the new list there before the change is written; entries present only in
// List are not sent. Nothing is queued without a data owner, a project or an app state.
void UBFAppState::QueueErrorListChange(const FBFErrorList& List, UBFDataOwner* DataOwner)
{
	UBFProjectData* Project = DataOwner != nullptr ? DataOwner->ProjectData.Get() : nullptr;
	if (Project == nullptr || Project->AppState == nullptr)
	{
		return;
	}
	UBFAppState* AppState = Project->AppState;
	FBFCrdtChangePath Path = MakeAppStatePath(*AppState);
	const FGuid AppStateId = AppState->GetObjectId();
	const FGuid ListId = List.Id;
	Path.AddKeyAndId("errorList", ListId,
		BFCrdtPathParts::MakeWriter(AppState, [](const UBFAppState& Live) { return FBFErrorList::WriteCrdtObject(Live.ErrorList, Live.ErrorList.Id); }),
		BFCrdtPathParts::MakeResolver([AppStateId, ListId](UBFProjectData& Found) {
			// The app state is looked up again by id, and the list must still carry the captured
			// id, so a change queued for a list that was since replaced no longer resolves.
			const UBFAppState* FoundAppState = Found.FindObjectByGuid<UBFAppState>(AppStateId);
			return FoundAppState != nullptr && FoundAppState->ErrorList.Id == ListId;
		}));
	DataOwner->QueueOutgoingChange(std::move(Path));
}

void UBFAppState::ApplyCrdtUpdate(std::shared_ptr<BFSchema::appState> Object, std::vector<FBFCrdtPathSegment> RemainingPath)
{
	// Takes exactly one key segment, matched ignoring case. A path that goes deeper, such as
	// "currentSelection" followed by another key, returns here without a report, as does a change
	// of another field.
	if (Object == nullptr || RemainingPath.size() != 1 || RemainingPath.front().Kind != 0 || !RemainingPath.front().Key.has_value() ||
		!FStringUtils::Equals(*RemainingPath.front().Key, "currentSelection", ESearchCase::IgnoreCase))
	{
		return;
	}
	FBFSchemaPathVisitor Finder(RemainingPath, BFSchema::selectionState::StaticTypeId);
	Object->VisitFields(Finder);
	if (!Finder.HasFound())
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	// static_pointer_cast checks nothing at run time, so the type id has to be compared before the
	// cast below.
	if (Finder.GetFound()->GetTypeId() != BFSchema::selectionState::StaticTypeId)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	// No selection is created here: until InitFromCrdt has made one, a page change of it is
	// dropped.
	if (CurrentSelection != nullptr)
	{
		CurrentSelection->UpdateFromCrdt(std::static_pointer_cast<BFSchema::selectionState>(Finder.GetFound()), {});
	}
}

namespace
{
// Without camera settings the view keeps its default ones, while the three transforms are read in
// either case.
FBFProjectCameraViews ReadProjectCameraViews(const BFSchema::projectCameraViews& Object)
{
	FBFProjectCameraViews Views;
	if (Object.CameraSettings != nullptr)
	{
		const BFSchema::minimalViewInfo& Source = *Object.CameraSettings;
		FMinimalViewInfo& Settings = Views.CameraSettings;
		Settings.Location = Source.Location;
		// The document holds the rotation as Euler angles in a vector, with roll in X, pitch in Y
		// and yaw in Z.
		Settings.Rotation = FRotator::MakeFromEuler(Source.Rotation);
		// Written with the others, so read back with them.
		Settings.FOV = Source.Fov;
		Settings.OrthoWidth = Source.OrthoWidth;
		Settings.OrthoNearClipPlane = Source.OrthoNearClippingPlane;
		Settings.OrthoFarClipPlane = Source.OrthoFarClippingPlane;
		Settings.AspectRatio = Source.AspectRatio;
		Settings.bConstrainAspectRatio = Source.bConstrainAspectRatio;
		Settings.bUseFieldOfViewForLOD = Source.bUseFieldOfViewForLOD;
		Settings.PostProcessBlendWeight = Source.PostProcessBlendWeight;
	}
	Views.PerspectiveCameraTransform = BFSchema::transform::ToTransform(Object.PerspectiveCameraTransform);
	Views.PlanCameraTransform = BFSchema::transform::ToTransform(Object.PlanCameraTransform);
	Views.ParallelCameraTransform = BFSchema::transform::ToTransform(Object.ParallelCameraTransform);
	return Views;
}
}

void UBFAppState::InitFromCrdt(const std::shared_ptr<BFSchema::appState>& Object)
{
	if (Object == nullptr)
	{
		return;
	}
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	// Checked before the first assignment, so a failure leaves the app state as it was. The
	// project is needed below to adopt or create objects and to reach the library.
	if (Project == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	LowestPriority = Object->LowestPriority;
	HighestPriority = Object->HighestPriority;
	// The error list is one record over the project's life: its entries come from the next
	// analysis, its id from the document.
	if (Object->ErrorList != nullptr && Object->ErrorList->Id.IsValid())
	{
		ErrorList.Id = Object->ErrorList->Id;
	}
	if (Object->CameraViews != nullptr)
	{
		CameraViews = ReadProjectCameraViews(*Object->CameraViews);
	}
	if (Object->VisibilityManager != nullptr)
	{
		// Unlike the current selection below, the owner is requested from the project on each
		// call, without first comparing ids. The member is set before the owner reads its state.
		VisibilityStateOwner = Project->AdoptOrCreateFromCrdt<UBFVisibilityStateOwner>(*Object->VisibilityManager, this);
		VisibilityStateOwner->InitFromCrdt(Object->VisibilityManager);
	}
	// The reference is matched by id against the space types already in the library, so those have
	// to be loaded before this runs; otherwise the earlier default stays, even when the document
	// names another.
	if (Project->Library != nullptr)
	{
		for (UBFSpaceTypeData* SpaceType : Project->Library->ProjectSpaceTypes)
		{
			if (SpaceType != nullptr && SpaceType->GetObjectId() == Object->DefaultSpaceType.Target)
			{
				DefaultProjectSpaceType = SpaceType;
			}
		}
	}
	if (Object->CurrentSelection != nullptr)
	{
		// The object is replaced only when there is none or the document's id differs, so pointers
		// held elsewhere stay current while the id is unchanged. In both cases the update below
		// then fills in the content.
		if (CurrentSelection == nullptr || CurrentSelection->GetObjectId() != Object->CurrentSelection->Id)
		{
			CurrentSelection = Project->AdoptOrCreateFromCrdt<UBFCurrentSelection>(*Object->CurrentSelection, this);
		}
		CurrentSelection->UpdateFromCrdt(Object->CurrentSelection, {});
	}
}
