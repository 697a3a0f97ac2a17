// The workspace base's handlers that act on the project and the application: new, open and save,
// the page's downloads, undo and redo, the scalability settings, the snapping and reference
// toggles, and the page's asset and design-option answers.
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

#include "Platform/Framework/Desktop/DesktopPaths.h"
#include "Platform/Framework/Desktop/ScopedSlowTask.h"
#include "Platform/Framework/Engine/Scalability.h"
#include "Platform/Json/Base64.h"
#include "Platform/Tasks/Async.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFHistoryStep.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFAssetDeliveryRouter.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/UI/Controllers/BFSaveDownloadAsRequest.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"

#include <utility>

namespace
{
	// Both scalability handlers save under this one name, so a reset overwrites what the benchmark
	// stored.
	constexpr const char* GameUserSettingsIni = "GameUserSettings";

	// Tells the user on the game thread that a downloaded file could not be saved.
	void ReportDownloadNotSaved()
	{
		// The download's failure is found on a worker thread, and the message box belongs on the
		// game thread, so the call is queued there. The lambda captures nothing and can outlive
		// the caller.
		AsyncTask(ENamedThreads::GameThread, [] {
			const FText Text = NSLOCTEXT("Brackenfold", "ErrorCannotSaveFile", "Error: Cannot Save File");
			BFDesktopUtils::ShowMessage(Text, Text);
		});
	}
}

void UBFFSMBaseWorkspaceState::HandleNewProject()
{
	UBFDataOwner* Owner = GetDataOwner();
	// A false answer from the prompt stops here, before the document is replaced or the camera
	// moved. The null test comes first because the prompt is a call on the owner.
	if (Owner == nullptr || !Owner->PromptSaveUnsavedChanges())
	{
		return;
	}
	Owner->RequestNewSharedDocument();
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	UBFTuneables* Tuneables = GetTuneables();
	// The new document has been requested by now; a missing pawn or missing tuneables just leaves
	// the camera views as they were.
	if (Pawn != nullptr && Tuneables != nullptr)
	{
		Pawn->SetCameraViews(Tuneables->DefaultCameraSettings);
	}
}

void UBFFSMBaseWorkspaceState::HandleLoadProject()
{
	// A named local lives until the handler returns, so the project call below runs while this
	// context exists. A temporary would be gone before the call.
	FBFEventContext Context("User Requested Project Load");
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->OpenProject();
	}
}

void UBFFSMBaseWorkspaceState::HandleSaveProject()
{
	FBFEventContext Context("User Requested Project Save");
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->RequestSave();
	}
}

void UBFFSMBaseWorkspaceState::HandleSaveProjectAs()
{
	FBFEventContext Context("User Requested Project Save As (CRDT)");
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->RequestSaveAs();
	}
}

void UBFFSMBaseWorkspaceState::HandleSaveDownloadAs(const FBFSaveDownloadAsRequest& Request)
{
	std::vector<std::string> Chosen;
	// A cancelled dialog and an accepted one without a path end the same way: nothing is decoded
	// or written. The emptiness test also guards the front() taken below.
	if (!BFDesktopUtils::SaveFileDialog(NSLOCTEXT("Brackenfold", "SaveDownloadAsDialog", "Save As..."), Request.DefaultFilename,
			FDesktopPaths::GetUserDocumentsDir(), Request.FileTypes, Chosen)
		|| Chosen.empty())
	{
		return;
	}
	// Decoded before anything is written, and written beside the file then renamed over it: bad
	// contents or a failed write leave the chosen file as it was, and the user hears of it.
	AsyncTask(ENamedThreads::AnyHiPriThreadHiPriTask, [Contents = Request.FileContents, Path = std::move(Chosen.front())] {
		// The task may run after this handler has returned and the request is gone, so the
		// contents are captured by copy and the path is moved in. Neither the state nor the
		// request is touched from the worker thread.
		std::optional<std::vector<uint8>> Bytes = FBase64::Decode(Contents);
		// The order of the two tests matters: the bytes are dereferenced for writing only once
		// decoding is known to have given a value. Either failure leads to the same message.
		if (!Bytes.has_value() || !BFProjectFile::WriteAll(Path, *Bytes))
		{
			ReportDownloadNotSaved();
		}
	});
}

void UBFFSMBaseWorkspaceState::HandleHistoryAction(bool bUndo)
{
	// The tool state is left before history is touched, so a step is not applied underneath a tool
	// still at work. This happens even when there turns out to be no data owner.
	ReturnFromToolState();
	FBFEventContext Context("History Action");
	UBFDataOwner* Owner = GetDataOwner();
	if (Owner == nullptr)
	{
		return;
	}
	if (bUndo)
	{
		BFHistoryStep::Undo(*Owner);
	}
	else
	{
		BFHistoryStep::Redo(*Owner);
	}
}

void UBFFSMBaseWorkspaceState::HandleApplyAutoScalability()
{
	// The task has no work amount to count, so the dialog shows a message rather than progress. It
	// stands until the handler returns, which covers the benchmark, the applying and the saving;
	// there is no cancel button because nothing here handles a cancelled run.
	FScopedSlowTask Task(0.0f, NSLOCTEXT("Brackenfold", "RunningBenchmark", "Running Brackenfold benchmark..."));
	Task.MakeDialog(/*bShowCancelButton=*/false);
	const Scalability::FQualityLevels Levels = Scalability::BenchmarkQualityLevels(/*WorkScale=*/1, 1.0f, 1.0f);
	Scalability::SetQualityLevels(Levels, /*bForce=*/false);
	Scalability::SaveState(GameUserSettingsIni);
}

void UBFFSMBaseWorkspaceState::HandleResetAutoScalability()
{
	// Default-constructed levels stand for the reset; no benchmark is run. They are applied first
	// and then saved, as in the automatic case.
	Scalability::SetQualityLevels(Scalability::FQualityLevels(), /*bForce=*/false);
	Scalability::SaveState(GameUserSettingsIni);
}

void UBFFSMBaseWorkspaceState::HandleToggleGridSnapMode()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// The flag is flipped before the broadcast, so a listener that reads it back sees the new
	// value.
	Tools->bSnappingEnabled = !Tools->bSnappingEnabled;
	Tools->OnSnapToggleChanged.Broadcast("UBFFSMBaseWorkspaceState::HandleToggleGridSnapMode::ToolsManager->OnSnapToggleChanged");
}

void UBFFSMBaseWorkspaceState::HandleToggleReferenceAbove()
{
	ToggleLineReferenceFlag(EBFLevelReferenceModeFlags::LevelAboveFocused,
		"UBFFSMBaseWorkspaceState::HandleToggleReferenceAbove::GetToolsManager()->OnLineReferenceFlagsChanged");
}

void UBFFSMBaseWorkspaceState::HandleToggleReferenceBelow()
{
	ToggleLineReferenceFlag(EBFLevelReferenceModeFlags::LevelBelowFocused,
		"UBFFSMBaseWorkspaceState::HandleToggleReferenceBelow::GetToolsManager()->OnLineReferenceFlagsChanged");
}

void UBFFSMBaseWorkspaceState::ToggleLineReferenceFlag(EBFLevelReferenceModeFlags Flag, std::string_view TraceName)
{
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		// Exclusive or flips this one flag and leaves the others alone, so the levels above and
		// below can be shown together. With both set, toggling the one above leaves just the one
		// below; toggling it again restores both.
		Tools->CurrentLineReferenceFlags = Tools->CurrentLineReferenceFlags ^ Flag;
		Tools->OnLineReferenceFlagsChanged.Broadcast(TraceName);
	}
}

void UBFFSMBaseWorkspaceState::HandleAssetFulfillment(const FBFLocalhubGltfAssetGet& Message)
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	// The image and mesh caches handed to the router are the controller's own, so without a
	// controller the message is dropped.
	if (Controller != nullptr)
	{
		FBFAssetDeliveryRouter::HandleAssetFulfillment(GetProjectData(), Message, Controller->ImageAssetCache, Controller->MeshAssetCache);
	}
}

void UBFFSMBaseWorkspaceState::HandleDesignOptionReordered(const std::vector<UBFTopLevelDesignOptionData*>& DesignOptions)
{
	FBFEventContext Context("Created design option and added");
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData();
	if (Owner == nullptr || Project == nullptr)
	{
		return;
	}
	if (!Project->IsDesignOptionsReorder(DesignOptions))
	{
		// Refused and reported there; no undo step for an order that is not taken.
		Project->SetDesignOptionsOrder(DesignOptions);
		return;
	}
	// The snapshot has to come before the new order is set, or undo would return to the order just
	// made. Clearing redo drops steps that were undone from the earlier order. A project without
	// history is still reordered, just with no undo step.
	if (Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->SaveStateBeforeModification("Reordered design options", nullptr, Project, nullptr, /*bClearRedo=*/true);
	}
	Project->SetDesignOptionsOrder(DesignOptions);
	if (UBFMainScreenUI* Page = GetMainScreenUI())
	{
		// Broadcast after the order is set, so listeners read the new one. FindOrAdd makes an
		// empty event when nobody has subscribed to this class yet, and the broadcast then reaches
		// no one.
		Page->ClassChangeEvents.FindOrAdd(UBFTopLevelDesignOptionData::StaticClass()).Broadcast();
	}
}
