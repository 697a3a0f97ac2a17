/*
 * Collects overlay changes and sends them to the page as one "overlay_update" command. The overlay
 * manager announces an enqueued update, HandleUpdateEnqueued sends at once or defers to a game
 * thread task, and SendOverlayUpdate takes everything waiting in one go. bOverlayUpdatePending
 * links the two: it is set when a send is arranged and cleared when that send begins, so a burst
 * of changes shares one command.
 */
#include "Source/Brackenfold/UI/Controllers/BFOverlayController.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFNamedSlot.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <cctype>

namespace
{
// "add", "remove", "update", "focus": the enumerator's name with a lower-case first letter.
std::string UpdateTypeText(EBFOverlayUpdateType Type)
{
	std::string Text = StaticEnum<EBFOverlayUpdateType>()->GetNameStringByValue(static_cast<int64>(Type));
	if (!Text.empty())
	{
		// std::tolower is undefined for negative values, which a plain char may hold, hence the
		// cast to unsigned char.
		Text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Text[0])));
	}
	return Text;
}
}

void FBFOverlayController::BindDataEvents()
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFBindingsControllerWrapper* Bound = GetWrapper();
	if (Owner == nullptr || Bound == nullptr)
	{
		return;
	}
	if (UBFFocusManager* Focus = Owner->GetFocusManager())
	{
		// The removals must stay ahead of the base call: done afterwards, they would also drop
		// whatever it binds to these events for the wrapper.
		Focus->OnFocusChanged.RemoveAll(Bound);
		Focus->OnFocusRootChanged.RemoveAll(Bound);
	}
	Owner->OnProjectDataChanged.RemoveAll(Bound);
	TBFGenericBindingsController::BindDataEvents();

	const std::shared_ptr<FBFOverlayManager> Overlays = BFInitializedSingleton<FBFOverlayManager>::Pin();
	if (Overlays == nullptr)
	{
		return;
	}
	Overlays->Initialize(Owner);
	Overlays->OnUpdateEnqueued.RemoveAll(Bound);
	Overlays->OnUpdateEnqueued.AddWeakLambda(Bound, [this](bool bImmediate) { HandleUpdateEnqueued(bImmediate); });
}

void FBFOverlayController::HandleUpdateEnqueued(bool bImmediate)
{
	// An immediate request that arrives while a deferred send is waiting goes out with that send.
	if (bOverlayUpdatePending)
	{
		return;
	}
	bOverlayUpdatePending = true;
	if (bImmediate)
	{
		SendOverlayUpdate(/*bFlushNow=*/true);
		return;
	}
	// The wrapper owns this controller: while it lives, so does the controller.
	EnqueueGameThreadTask([this, Wrapper = TWeakObjectPtr<UBFBindingsControllerWrapper>(GetWrapper())] {
		if (Wrapper.IsValid())
		{
			SendOverlayUpdate(/*bFlushNow=*/false);
		}
	});
}

void FBFOverlayController::SendOverlayUpdate(bool bFlushNow)
{
	// Cleared before the early returns; left set, it would make HandleUpdateEnqueued ignore all
	// later updates.
	bOverlayUpdatePending = false;
	const std::shared_ptr<FBFOverlayManager> Overlays = BFInitializedSingleton<FBFOverlayManager>::Pin();
	if (Overlays == nullptr)
	{
		return;
	}
	// Taken before the console variable is read, so updates that arrive while it is off are
	// discarded, not saved up.
	const TMap<FGuid, FBFOverlayManager::FPendingUpdate> Pending = Overlays->TakePendingUpdates();
	if (Pending.Num() == 0 || !CVarPerformanceFloatiesActive.GetValueOnGameThread())
	{
		return;
	}
	FJsonValueArrayType Updates;
	bool bFocusRequested = false;
	for (const auto& Entry : Pending)
	{
		auto Update = std::make_shared<FJsonObject>();
		Update->SetStringField("updateType", UpdateTypeText(Entry.Value.Type));
		Update->SetObjectField("update", Entry.Value.Data != nullptr ? Entry.Value.Data : std::make_shared<FJsonObject>());
		Updates.push_back(std::make_shared<FJsonValueObject>(std::move(Update)));
		bFocusRequested = bFocusRequested || Entry.Value.Type == EBFOverlayUpdateType::Focus;
	}
	FBFBindingCommand Command("overlay_update");
	Command.Data->SetArrayField("updates", std::move(Updates));
	if (bFlushNow)
	{
		AppendCommand(Command);
		CallPageFlush();
	}
	else
	{
		QueueCommand(Command);
	}
	// Asked for once per batch, however many focus updates it holds, and after the command has
	// been handed over.
	if (bFocusRequested)
	{
		BFNamedSlot::Execute("FBFOverlayController::SendOverlayUpdate::OnRequestBrowserFocus", OnRequestBrowserFocus);
	}
}
