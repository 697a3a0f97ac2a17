// The typed messages the local hub sends the page: selection, snapping and visibility changes as
// they happen, and what the local hub update queue collected, every 1/60 s.
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"

#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubOutgoingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductInstanceSetHighlighted.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubSnappingSettingsUpdate.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

namespace
{
// About 16.7 ms, in seconds. The float literals matter: the integer division 1 / 60 would give 0.
constexpr float UpdateQueueFlushInterval = 1.0f / 60.0f;

std::shared_ptr<FBFLocalhubProductInstanceKey> ToRecord(const FBFProductInstanceKey& Key)
{
	auto Record = std::make_shared<FBFLocalhubProductInstanceKey>();
	Record->InstanceId = Key.InstanceId;
	Record->LevelId = Key.LevelId;
	return Record;
}
}

// Connects the change events to the senders, publishes the visibility once and starts the flush
// timer. The callbacks capture this but are bound weakly to the wrapper, so they stop being called
// once the wrapper is gone. Without a data owner or a wrapper nothing is bound, sent or started.
void FBFLocalhubController::BindMessageSenders()
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFBindingsControllerWrapper* Bound = GetWrapper();
	if (Owner == nullptr || Bound == nullptr)
	{
		return;
	}
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->OnSelectionSettingsChanged.AddWeakLambda(Bound, [this] { SendSelectionSettings(); });
		Selection->OnSelectionProductStateChanged.AddWeakLambda(Bound, [this] { SendProductHighlight(); });
	}
	if (UBFToolsManagerComponent* Tools = Owner->GetToolsManager())
	{
		Tools->OnSnapToggleChanged.AddWeakLambda(Bound, [this] { SendSnappingSettings(); });
		Tools->OnRequestStartDefaultAssemblyTool.AddWeakLambda(Bound,
			[this](EBFAssemblyTool Tool, EBFAssemblyType AssemblyType) { SendStartDefaultAssemblyTool(Tool, AssemblyType); });
	}

	// Sent straight away, so the page has the current layers without waiting for the first change.
	SendVisibilitySettings();
	if (const std::shared_ptr<FBFVisibilityManager> Visibility = BFInitializedSingleton<FBFVisibilityManager>::Pin())
	{
		// Dropping the wrapper's earlier entry first means that a repeated call leaves one
		// registration here, and so one send per change.
		Visibility->OnVisibilitySettingsChanged.RemoveAll(Bound);
		Visibility->OnVisibilitySettingsChanged.AddWeakLambda(Bound, [this] { SendVisibilitySettings(); });
	}

	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(UpdateQueueTimerHandle);
		Timers.SetTimer(UpdateQueueTimerHandle, FTimerDelegate::CreateWeakLambda(Bound, [this] { FlushUpdateQueue(); }), UpdateQueueFlushInterval,
			/*bLoop=*/true);
	}
}

void FBFLocalhubController::FlushUpdateQueue()
{
	const std::shared_ptr<FBFLocalhubUpdateQueue> Queue = BFInitializedSingleton<FBFLocalhubUpdateQueue>::Pin();
	// Tested before anything is taken: while the console variable is off, entries stay in the
	// queue and can go out on a later tick.
	if (!CVarPerformanceLockHubFlushUpdateQueueActive.GetValueOnGameThread() || Queue == nullptr)
	{
		return;
	}
	FBFLocalhubUpdateQueue::FAssetRequestBatch Assets = Queue->TakeAssetRequests();
	if (!Assets.AssetIds.empty())
	{
		FBFLocalhubGltfAssetsRequestGet Request;
		Request.AssetIds = std::move(Assets.AssetIds);
		Request.bReload = Assets.bReload;
		SendMessage(Request.ToJson());
	}
	for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : Queue->TakeGravityTakeDownGraphUpdates())
	{
		if (Update != nullptr)
		{
			SendMessage(Update->ToJson());
		}
	}
	// Comes after the graph updates, so a building with both an update and an invalidation waiting
	// gets the invalidation last. Swapping the two loops would leave the page with the update as
	// the latest word.
	for (const FGuid& BuildingId : Queue->FlushGravitySolverInvalidation())
	{
		FBFLocalhubGravityTakeDownGraphInvalidate Invalidate;
		Invalidate.BuildingId = BuildingId;
		SendMessage(Invalidate.ToJson());
	}
	if (Queue->TakeIoSuspensionRelease())
	{
		SendMessage(FBFLocalhubRequestIoSuspense().ToJson());
	}
}

void FBFLocalhubController::SendSelectionSettings()
{
	if (const UBFSelectionData* Selection = GetSelectionData())
	{
		FBFLocalhubSelectionSettingsUpdate Update;
		Update.bExpandSelectionToCollinearSegments = Selection->bFuseMode;
		SendMessage(Update.ToJson());
	}
}

void FBFLocalhubController::SendProductHighlight()
{
	const UBFSelectionData* Selection = GetSelectionData();
	// With the live selection the shared document carries the product selection.
	if (Selection == nullptr || FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::LiveSelection))
	{
		return;
	}
	FBFLocalhubProductInstanceSetHighlighted Highlight;
	// With A Selected, B HoveredAndSelected and C Hovered, Products gets A and B and the hovered
	// list gets C. B's hover is not sent separately. Other states are left out, so a product that
	// is no longer listed is neither selected nor hovered.
	for (const auto& [Key, State] : Selection->GetProductStates())
	{
		if (State == EBFSelectionState::Selected || State == EBFSelectionState::HoveredAndSelected)
		{
			Highlight.Products.push_back(ToRecord(Key));
		}
		else if (State == EBFSelectionState::Hovered)
		{
			Highlight.HoveredProductInstanceKeys.push_back(ToRecord(Key));
		}
	}
	// The message is a full snapshot, empty lists included, so a newer one can replace a waiting
	// one without losing anything.
	SendLatestMessage(FBFLocalhubProductInstanceSetHighlighted::TypeName, Highlight.ToJson());
}

void FBFLocalhubController::SendSnappingSettings()
{
	const UBFDataOwner* Owner = GetDataOwner();
	if (const UBFToolsManagerComponent* Tools = Owner != nullptr ? Owner->GetToolsManager() : nullptr)
	{
		FBFLocalhubSnappingSettingsUpdate Update;
		Update.bEnabled = Tools->bSnappingEnabled;
		Update.Distance = Tools->SnappingDistance;
		SendMessage(Update.ToJson());
	}
}

void FBFLocalhubController::SendStartDefaultAssemblyTool(EBFAssemblyTool Tool, EBFAssemblyType AssemblyType)
{
	FBFLocalhubRequestStartDefaultAssemblyTool Request;
	Request.Tool = Tool;
	// Count (3) stays a value the page may be asked for; anything beyond is a frame assembly.
	const uint8 Type = static_cast<uint8>(AssemblyType);
	// Types 1 to 3 pass unchanged; 0 and 7, for example, both become FrameAssembly.
	Request.AssemblyType = Type >= 1 && Type <= 3 ? AssemblyType : EBFAssemblyType::FrameAssembly;
	SendMessage(Request.ToJson());
}

void FBFLocalhubController::SendVisibilitySettings()
{
	if (BFInitializedSingleton<FBFVisibilityManager>::Pin() == nullptr)
	{
		return;
	}
	FBFLocalhubVisibilitySettingsUpdate Update;
	for (FBFLocalhubVisibilityLayer& Layer : BF::ToLocalhubVisibilityLayers(FBFVisibilityManager::GetVisibilityState().Layers))
	{
		Update.VisibilityLayers.push_back(std::make_shared<FBFLocalhubVisibilityLayer>(std::move(Layer)));
	}
	SendLatestMessage(FBFLocalhubVisibilitySettingsUpdate::TypeName, Update.ToJson());
}

// Messages sent this way are queued one by one in call order. The command holds the JSON object
// itself, which is what lets SendLatestMessage change a message that is still waiting.
void FBFLocalhubController::SendMessage(const std::shared_ptr<FJsonObject>& Message)
{
	QueueCommand(FBFBindingCommand("message", Message));
}

// Keeps at most one waiting message per type. Two highlights sent before a pull make one command
// with the second's content, at the first's place in the queue; a third sent after the pull is
// queued anew. Use it only for messages that carry the whole state, since the overwritten content
// is never sent.
void FBFLocalhubController::SendLatestMessage(const char* TypeName, const std::shared_ptr<FJsonObject>& Message)
{
	// A pull writes the queued commands and lets their data go, so a waiting entry whose data is
	// gone was pulled.
	std::erase_if(WaitingMessages, [](const FWaitingMessage& Waiting) { return Waiting.Data.expired(); });
	const auto Waiting = std::find_if(WaitingMessages.begin(), WaitingMessages.end(),
		[TypeName](const FWaitingMessage& Entry) { return Entry.TypeName == TypeName; });
	if (Waiting != WaitingMessages.end())
	{
		// The queued command holds this object: the page reads the newest content in its place.
		*Waiting->Data.lock() = *Message;
		// This path does not go through QueueCommand, so it asks for the flush notification
		// itself.
		ScheduleFlushNotification();
		return;
	}
	// The entry must refer to the data weakly. If it kept the object alive, the expiry test above
	// would never notice a pull, and later messages would be written into an object that had
	// already been sent.
	WaitingMessages.push_back(FWaitingMessage{TypeName, Message});
	SendMessage(Message);
}
