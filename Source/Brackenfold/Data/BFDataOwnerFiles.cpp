// The data owner's side of new, open and save: the questions and file dialogs, the file's bytes
// read for the page or written from the document, and the requests raised for the page.
#include "Source/Brackenfold/Data/BFDataOwner.h"

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <filesystem>

namespace
{
// Does nothing when no update queue is installed.
void RequestIoSuspensionRelease()
{
	if (const std::shared_ptr<FBFLocalhubUpdateQueue> Queue = BFInitializedSingleton<FBFLocalhubUpdateQueue>::Pin())
	{
		Queue->RequestIoSuspensionRelease();
	}
}

// 0 Yes, 1 No, 2 Cancel.
int32 AskToSaveChanges()
{
	return BFDesktopUtils::AskYesNoCancel(NSLOCTEXT("Brackenfold", "UnsavedChanges", "Save?"), NSLOCTEXT("Brackenfold", "ProjectUnsaved", "Save changes?"));
}

void ShowError(const FText& Text)
{
	// The same text serves as the title and the message.
	BFDesktopUtils::ShowMessage(Text, Text);
}

int32 SaveTimeNow()
{
	// Whole seconds since the start of 1970, in UTC.
	return static_cast<int32>(FDateTime::UtcNow().ToUnixTimestamp());
}
}

void UBFDataOwner::RequestNewSharedDocument()
{
	FBFChangeBrokerBatchScope Batch(Broker);
	if (Broker != nullptr)
	{
		Broker->RequestSnapshotUpdate();
	}
	// With the path empty, the next RequestSave asks for a file instead of writing over the
	// previous project's.
	SetCurrentProjectFilePath(std::string());
	OnProjectLoadNewRequestedCrdt.Broadcast("UBFDataOwner::RequestNewSharedDocument::OnProjectLoadNewRequestedCrdt");
}

void UBFDataOwner::SetCurrentProjectFilePath(std::string Path)
{
	// An unchanged path raises no event, so saving again to the same file does not announce a new
	// state from here.
	if (Path == CurrentProjectFilePath)
	{
		return;
	}
	CurrentProjectFilePath = std::move(Path);
	OnProjectStateChanged.Broadcast("UBFDataOwner::SetCurrentProjectFilePath::OnProjectStateChanged");
}

bool UBFDataOwner::PromptSaveUnsavedChanges()
{
	switch (AskToSaveChanges())
	{
	case 0:
		// Yes also returns false: the save has only been requested at this point, and its bytes
		// arrive later through OnSavedDocumentBytes, so the caller must not replace the project
		// now.
		SaveOrRelease();
		return false;
	case 1:
		return true;
	default:
		RequestIoSuspensionRelease();
		return false;
	}
}

void UBFDataOwner::SaveOrRelease()
{
	// A project never saved sends no request: the page would stay suspended without the release.
	if (!SaveProjectData())
	{
		RequestIoSuspensionRelease();
	}
}

void UBFDataOwner::OpenProject()
{
	switch (AskToSaveChanges())
	{
	case 0:
		// After Yes the open ends here without a file dialog; the user opens again once the
		// project is saved.
		SaveOrRelease();
		return;
	case 1:
		break;
	default:
		RequestIoSuspensionRelease();
		return;
	}
	std::vector<std::string> Chosen;
	if (!BFDesktopUtils::OpenFileDialog(NSLOCTEXT("Korvexal", "OpenProjectDialog", "Open Brackenfold Project File"), std::string(),
			BFDesktopUtils::GetProjectDialogFolder(CurrentProjectFilePath), std::string(BFDesktopUtils::ProjectFileTypes), Chosen) ||
		Chosen.empty())
	{
		RequestIoSuspensionRelease();
		return;
	}
	const std::string& Path = Chosen.front();
	std::error_code Error;
	// With the error code passed in, a check that fails counts as a missing file instead of
	// throwing.
	if (!std::filesystem::exists(Path, Error))
	{
		RequestIoSuspensionRelease();
		return;
	}
	if (!LoadProjectDataFromFile(Path))
	{
		ShowError(NSLOCTEXT("Brackenfold", "ErrorCannotLoadFile", "Error: Cannot Load File"));
		// Nothing goes to the page after a failed read: it must not stay suspended.
		RequestIoSuspensionRelease();
	}
}

bool UBFDataOwner::LoadProjectDataFromFile(const std::string& Path)
{
	FBFChangeBrokerBatchScope Batch(Broker);
	// The read comes before any change of state, so a failure leaves the current path and the
	// opened-file mark as they were.
	const std::optional<std::vector<uint8>> Bytes = BFProjectFile::ReadAll(Path);
	if (!Bytes.has_value())
	{
		return false;
	}
	SetCurrentProjectFilePath(Path);
	// Set before the broadcast, so that the mark is already up when the page's answer is adopted.
	bAdoptingOpenedFile = true;
	auto Request = std::make_shared<FJsonObject>();
	Request->SetStringField("fileBase64", FBase64::Encode(*Bytes));
	OnProjectLoadFromFileRequestedCrdt.Broadcast("UBFDataOwner::LoadProjectDataFromFile::OnProjectLoadFromFileRequestedCrdt", Request);
	return true;
}

bool UBFDataOwner::ShowProjectFileDialog(EBFProjectFileDialogMode Mode, std::string& OutPath)
{
	const std::string Folder = BFDesktopUtils::GetProjectDialogFolder(CurrentProjectFilePath);
	const std::string FileTypes(BFDesktopUtils::ProjectFileTypes);
	std::vector<std::string> Chosen;
	bool bChosen = false;
	if (Mode == EBFProjectFileDialogMode::Open)
	{
		bChosen = BFDesktopUtils::OpenFileDialog(NSLOCTEXT("Korvexal", "OpenProjectDialog", "Open Brackenfold Project File"), std::string(), Folder, FileTypes, Chosen);
	}
	else
	{
		// Either kind of slash ends the folder part: for "/plans/house.x" the last slash is at 6
		// and the suggested name is "house.x". A path without a slash is used whole, and an empty
		// one gives the default name.
		const std::size_t Slash = CurrentProjectFilePath.find_last_of("/\\");
		const std::string Name = CurrentProjectFilePath.empty() ? std::string(BFDesktopUtils::DefaultProjectFileName)
			: Slash == std::string::npos					  ? CurrentProjectFilePath
															  : CurrentProjectFilePath.substr(Slash + 1);
		const FText Title = Mode == EBFProjectFileDialogMode::Save ? NSLOCTEXT("Korvexal", "SaveProjectDialog", "Save Brackenfold Project File")
																   : NSLOCTEXT("Korvexal", "SaveProjectDialogAs", "Save As Brackenfold Project File");
		bChosen = BFDesktopUtils::SaveFileDialog(Title, Name, Folder, FileTypes, Chosen);
	}
	// On false OutPath is left untouched.
	if (!bChosen || Chosen.empty())
	{
		return false;
	}
	OutPath = Chosen.front();
	return true;
}

bool UBFDataOwner::RequestSave()
{
	// A project that has a file is saved to it without a dialog.
	if (!CurrentProjectFilePath.empty())
	{
		return SaveProjectData();
	}
	return SaveThroughDialog(EBFProjectFileDialogMode::Save);
}

bool UBFDataOwner::RequestSaveAs()
{
	// Asks even when the project has a file. The chosen path becomes the current one, so later
	// plain saves go there too.
	return SaveThroughDialog(EBFProjectFileDialogMode::SaveAs);
}

bool UBFDataOwner::SaveThroughDialog(EBFProjectFileDialogMode Mode)
{
	std::string Path;
	if (!ShowProjectFileDialog(Mode, Path) || Path.empty())
	{
		RequestIoSuspensionRelease();
		return false;
	}
	// Must come before SaveProjectData, which refuses an empty path and queues the current one for
	// the bytes.
	SetCurrentProjectFilePath(Path);
	return SaveProjectData();
}

bool UBFDataOwner::SaveProjectData()
{
	UBFProjectData* Project = ProjectData;
	if (CurrentProjectFilePath.empty() || Project == nullptr)
	{
		return false;
	}
	// Taken once, so that the time stored in the project record and the one sent with the request
	// are equal.
	const int32 SaveTime = SaveTimeNow();
	// Only a warning: the save goes on either way. The search for duplicates comes last in the
	// condition, so it is not run unless the flags let the message show.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DefensivePolylinePriorityChecks) &&
		!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::HideWarningMessageDialogs) && UBFPolyLineData::HasDuplicatePriorities(Project))
	{
		BFDesktopUtils::ShowMessage(NSLOCTEXT("Brackenfold", "RenormalizationWarningTitle", "Duplicate Polyline Priorities"),
			NSLOCTEXT("Brackenfold", "PrioritiesRenormalizedMessage",
				"Duplicate polyline priorities were detected when saving the file. Please report to a developer."));
	}
	std::shared_ptr<BFSchema::project> Object = FBFCrdtMapping::WriteProject(*Project);
	Object->LastSaveTimestamp = SaveTime;
	// What the save writes the document holds from now on, as any change path's write would.
	DocumentHeldIds->NoteProject(*Object);
	if (FSharedStateDocument* Document = FSharedStateDocument::Get())
	{
		// The project goes into the document before the request is raised, because the answer to
		// that request saves the document.
		Document->SaveSynchronously(Object, this);
	}
	// The bytes of this save go to the file chosen now, whatever the path is when they arrive.
	PendingSavePaths.push_back(CurrentProjectFilePath);
	// Raised after the path is queued, so that bytes arriving during the broadcast already find
	// their file.
	OnProjectSaveRequestedCrdt.Broadcast("UBFDataOwner::SaveProjectData::OnProjectSaveRequestedCrdt", SaveTime);
	return true;
}

void UBFDataOwner::SaveSharedDocument(int32 SaveTime)
{
	if (FBrackenfoldCrdtModule* SharedState = FBrackenfoldCrdtModule::Get())
	{
		SharedState->SaveDocument(static_cast<uint32>(SaveTime));
	}
	// Interaction normally resumes here, once SaveDocument has returned. With the flag on it stays
	// blocked until OnSavedDocumentBytes has dealt with the file.
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::KeepInteractionBlockAfterSave))
	{
		SetInSuspense(false);
	}
}

void UBFDataOwner::OnSavedDocumentBytes(const std::vector<uint8>& Bytes)
{
	std::string Path = CurrentProjectFilePath;
	if (!PendingSavePaths.empty())
	{
		// Paths are matched to bytes by order alone. If a save to A is followed by a save as B
		// before any bytes arrive, the first bytes go to A and the second to B. The current path
		// serves only when no save is waiting.
		Path = std::move(PendingSavePaths.front());
		PendingSavePaths.pop_front();
	}
	// Empty bytes stop the test before WriteAll, so they never replace a good file. After a
	// failure bDirty keeps its value and the project still counts as unsaved, but the waiting path
	// is used up.
	if (Bytes.empty() || Path.empty() || !BFProjectFile::WriteAll(Path, Bytes))
	{
		ShowError(NSLOCTEXT("Brackenfold", "ErrorCannotSaveFile", "Error: Cannot Save File"));
	}
	else if (ProjectData != nullptr && ProjectData->bDirty)
	{
		// The file now holds the project: no unsaved changes are left for the title bar to mark.
		ProjectData->bDirty = false;
		OnProjectStateChanged.Broadcast("UBFDataOwner::OnSavedDocumentBytes::OnProjectStateChanged");
	}
	// Reached after a failed write as well, so that an error does not leave the user blocked.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::KeepInteractionBlockAfterSave))
	{
		SetInSuspense(false);
		RequestIoSuspensionRelease();
	}
}

void UBFDataOwner::SetInSuspense(bool bSuspended)
{
	// With an owner of another class there is nothing to suspend, and the call does nothing.
	if (ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(GetOwner()))
	{
		Controller->bIsInSuspense = bSuspended;
	}
}
