// UBFBindingsController: the native object behind one name bound into the page (a plain class;
// its wrapper is the engine object the page reaches). It keeps the commands waiting for the page,
// tells the page to pull them at most once a tick, and sends the debounced "update". The wrapper
// owns the controller; the controller holds its wrapper only weakly, so a replaced UI is collected
// with its wrappers and controllers. Every handler a controller binds to an event or a timer is
// tied weakly to the wrapper and skipped once it is gone. Game thread only.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Timers/TimerHandle.h"
#include "Platform/Object/GC/GCObject.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Variant.h"
#include "Source/Brackenfold/UI/BFBindingCallbackResponse.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingCommand.h"
#include "Source/Brackenfold/UI/Controllers/BFWatchedObjectBinding.h"
#include "Source/Brackenfold/Utils/BFClassDelegateMap.h"

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class UBFBaseDataObject;
class UBFBindingsControllerWrapper;
class UBFDataOwner;
class UBFProjectData;
class UBFSelectionData;
class UWorld;

class UBFBindingsController : public FGCObject
{
public:
	// The page-side function that pulls a controller's queue.
	static constexpr std::string_view FlushCommandQueueFunctionName = "flushcommandqueue";

	UBFBindingsController(UBFBindingsControllerWrapper* InWrapper, std::string_view BindName);
	~UBFBindingsController() override;

	UBFBindingsController(const UBFBindingsController&) = delete;
	UBFBindingsController& operator=(const UBFBindingsController&) = delete;

	// The controller keeps no object alive: its wrapper owns it.
	void AddReferencedObjects(FReferenceCollector& /*Collector*/) override {}
	std::string GetReferencerName() const override { return CollectorName; }

	// The controller class's name ("NoType" for the base).
	virtual std::string GetTypeName() const { return "NoType"; }
	// Subscribes to the events after which the page needs an update: by default the data owner's
	// project replacement queues a debounced update.
	virtual void BindDataEvents();
	// Removes what the controller bound; harmless when nothing is bound.
	virtual void UnbindDataEvents() {}
	// The page's change event of the data class, made empty on first use; null without a wrapper
	// or a page above it.
	FBFClassDelegateMap::FClassChangeEvent* GetClassChangeEvent(TSubclassOf<UBFBaseDataObject> Class) const;

	// The page's requests, as the wrapper forwards them.
	virtual FBFBindingCallbackResponse InternalHandleReceiveEvent(const std::string& EventName, const std::string& EventData) = 0;
	virtual FBFBindingCallbackResponse InternalHandleRequestAdd(const std::string& ParentObjectIdString) = 0;
	virtual FBFBindingCallbackResponse InternalHandleRequestRemove(const std::string& ObjectIdString) = 0;
	virtual FBFBindingCallbackResponse InternalHandleRequestChangeProperty(const std::string& ObjectIdString, const std::string& PropertyName, const FVariant& NewValue) = 0;
	virtual FBFBindingCallbackResponse InternalHandleGetAll(const std::string& ParentObjectIdString) = 0;
	// Every queued command, oldest first, as {"Commands":[{"Signature","Data"},...]}; empties the
	// queue and the deduplicated set.
	FBFBindingCallbackResponse FlushCommandQueue();

	// Appends the command and schedules the page's notification.
	void QueueCommand(const FBFBindingCommand& Command);
	// Appends the command only: the caller tells the page itself.
	void AppendCommand(const FBFBindingCommand& Command);
	// As QueueCommand, unless a command of that signature (ignoring letter case) was queued this
	// way since the last pull: then only the notification is scheduled.
	void QueueUniqueCommand(const FBFBindingCommand& Command);
	// Tells the page on the next tick to pull, at most once a tick.
	void ScheduleFlushNotification();
	// Runs the page's pull function now, when the page has defined it.
	void CallPageFlush();
	// A deduplicated "update".
	void SendUpdate();
	// An "update" sent on the first tick after the user has been idle longer than
	// bf.BindingsController.InactivityBeforeDeboundedUpdateMs.
	void QueueDebouncedUpdate();
	void TrySendDebouncedUpdate();

	// The data owner and project of the world's first player controller, reached from the wrapper's
	// outer; null without a wrapper, an outer or a project.
	UBFDataOwner* GetDataOwner() const;
	UBFProjectData* GetProjectData() const;
	// The objects' JSON forms in order, as one condensed JSON array.
	static std::string ObjectsToJsonArrayString(const std::vector<UBFBaseDataObject*>& Objects);

	UBFBindingsControllerWrapper* GetWrapper() const;
	bool IsFlushPending() const { return FlushTimerHandle.IsValid(); }
	int32 GetPendingDebouncedUpdates() const { return PendingDebouncedUpdates; }
	std::size_t NumQueuedCommands() const { return CommandQueue.size(); }

	// Which objects the controller's change callback watches.
	std::shared_ptr<IBFWatchedObjectBinding> WatchedObjects;

protected:
	UWorld* GetWorld() const;
	// The world's timer manager's next-tick timer, skipped once the wrapper is gone; an invalid
	// handle without a wrapper or world.
	FTimerHandle SetTimerForNextTick(std::function<void()> Function);
	// The selection data of the data owner's player controller; null without one.
	UBFSelectionData* GetSelectionData() const;
	// Points the controller's change callback at the objects of the keys.
	void RebindWatchedObjects(const std::vector<FBFSelectionKey>& Keys);

private:
	void CallPageFlushAndClear();

	FTimerHandle DebounceTimerHandle;
	int32 PendingDebouncedUpdates = 0;
	FTimerHandle FlushTimerHandle;
	// The lower-cased signatures of the deduplicated commands queued since the last pull.
	std::unordered_set<std::string> UniqueCommands;
	std::deque<FBFBindingCommand> CommandQueue;
	std::string CollectorName;
	TWeakObjectPtr<UBFBindingsControllerWrapper> Wrapper;
};
