/*
 * Carries native changes to the page by pull: a command enters the queue, a next-tick timer runs
 * the page's pull function, and FlushCommandQueue answers with everything queued so far. Data
 * changes take a longer path: QueueDebouncedUpdate counts them, a check repeats each tick until
 * the user is idle, and one "update" then joins the same queue. World, project and selection are
 * looked up through the wrapper on each call, so they come back null once it is gone.
 */
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Framework/World/World.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/Interfaces/BFSerializable.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFHTMLUI.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

namespace
{
// A timespan tick is 100 nanoseconds, so 10,000 of them make a millisecond.
constexpr int64 TicksPerMillisecond = 10'000;
}

UBFBindingsController::UBFBindingsController(UBFBindingsControllerWrapper* InWrapper, std::string_view BindName)
	: CollectorName("GenericBindingsController_" + std::string(BindName))
	, Wrapper(InWrapper)
{
}

// Pending timers stay armed: they are tied to the wrapper and lapse with it.
UBFBindingsController::~UBFBindingsController() = default;

void UBFBindingsController::BindDataEvents()
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFBindingsControllerWrapper* Bound = GetWrapper();
	if (Owner == nullptr || Bound == nullptr)
	{
		return;
	}
	// Removing first keeps a repeated call from leaving two handlers, but it also drops any other
	// handler bound to this event on the same wrapper.
	Owner->OnProjectDataChanged.RemoveAll(Bound);
	Owner->OnProjectDataChanged.AddWeakLambda(Bound, [this](UBFProjectData*, UBFProjectData*) { QueueDebouncedUpdate(); });
}

FBFBindingCallbackResponse UBFBindingsController::FlushCommandQueue()
{
	FJsonValueArrayType Commands;
	Commands.reserve(CommandQueue.size());
	while (!CommandQueue.empty())
	{
		// Command refers into the queue, so both fields must be moved out before pop_front
		// destroys it.
		FBFBindingCommand& Command = CommandQueue.front();
		auto Entry = std::make_shared<FJsonObject>();
		Entry->SetStringField("Signature", std::move(Command.Signature));
		Entry->SetObjectField("Data", std::move(Command.Data));
		Commands.push_back(std::make_shared<FJsonValueObject>(std::move(Entry)));
		CommandQueue.pop_front();
	}
	// Cleared together with the queue; otherwise a signature sent once would count as still
	// waiting, and later unique commands of that name would never reach the page.
	UniqueCommands.clear();
	auto Answer = std::make_shared<FJsonObject>();
	Answer->SetArrayField("Commands", std::move(Commands));
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(Answer));
}

void UBFBindingsController::QueueCommand(const FBFBindingCommand& Command)
{
	AppendCommand(Command);
	ScheduleFlushNotification();
}

void UBFBindingsController::AppendCommand(const FBFBindingCommand& Command)
{
	CommandQueue.push_back(Command);
}

void UBFBindingsController::QueueUniqueCommand(const FBFBindingCommand& Command)
{
	// The first command of a signature keeps its place and its data; a later duplicate is dropped
	// with its arguments. "Update" and "update" count as the same.
	if (UniqueCommands.insert(FStringUtils::ToLower(Command.Signature)).second)
	{
		CommandQueue.push_back(Command);
	}
	ScheduleFlushNotification();
}

void UBFBindingsController::ScheduleFlushNotification()
{
	if (FlushTimerHandle.IsValid())
	{
		return;
	}
	if (GetWrapper() == nullptr)
	{
		// Only a controller built outside a UI has no wrapper; there is no page to tell.
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	// Without a world the handle comes back invalid, so the next queued command tries again.
	FlushTimerHandle = SetTimerForNextTick([this] { CallPageFlushAndClear(); });
}

void UBFBindingsController::CallPageFlushAndClear()
{
	CallPageFlush();
	// Until this reset ScheduleFlushNotification returns early, so without it the page would be
	// told only once.
	FlushTimerHandle.Invalidate();
}

void UBFBindingsController::CallPageFlush()
{
	UBFBindingsControllerWrapper* Bound = GetWrapper();
	if (Bound == nullptr || Bound->BrowserWidget == nullptr)
	{
		return;
	}
	const std::string Function = FStringUtils::Printf("window.ue.%s.%s", Bound->BindName.c_str(), std::string(FlushCommandQueueFunctionName).c_str());
	// For a bind name "x" the script reads if(window.ue && window.ue.x.flushcommandqueue)
	// {window.ue.x.flushcommandqueue()}.
	Bound->BrowserWidget->ExecuteJavascript(FStringUtils::Printf("if(window.ue && %s) {%s()}", Function.c_str(), Function.c_str()));
}

void UBFBindingsController::SendUpdate()
{
	QueueUniqueCommand(FBFBindingCommand("update"));
}

void UBFBindingsController::QueueDebouncedUpdate()
{
	// Three changes in one tick count to 3 and arm three timers, since overwriting the handle
	// cancels nothing. Once the user is idle, the first callback sends the update and zeroes the
	// count, and the other two return at the zero check.
	++PendingDebouncedUpdates;
	DebounceTimerHandle = SetTimerForNextTick([this] { TrySendDebouncedUpdate(); });
}

void UBFBindingsController::TrySendDebouncedUpdate()
{
	if (PendingDebouncedUpdates == 0)
	{
		return;
	}
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	// Without an activity tracker the user counts as idle forever, so the update goes out on the
	// first check.
	const int64 IdleTicks = Tracker != nullptr ? Tracker->GetTimeSinceLastActivity().GetTicks() : std::numeric_limits<int64>::max();
	// The cast precedes the multiplication so that the product is formed in 64 bits: 300,000 ms
	// gives 3,000,000,000 ticks, too many for a signed 32-bit integer.
	const int64 RequiredTicks = static_cast<int64>(CVarBindingsControllerInactivityBeforeDeboundedUpdateMs.GetValueOnGameThread()) * TicksPerMillisecond;
	if (IdleTicks > RequiredTicks)
	{
		PendingDebouncedUpdates = 0;
		QueueUniqueCommand(FBFBindingCommand("update"));
		return;
	}
	DebounceTimerHandle = SetTimerForNextTick([this] { TrySendDebouncedUpdate(); });
}

UBFDataOwner* UBFBindingsController::GetDataOwner() const
{
	const UBFBindingsControllerWrapper* Bound = GetWrapper();
	return Bound != nullptr && Bound->GetOuter() != nullptr ? BFWorldAccess::GetDataOwnerOrNull(Bound->GetOuter()) : nullptr;
}

UBFProjectData* UBFBindingsController::GetProjectData() const
{
	const UBFBindingsControllerWrapper* Bound = GetWrapper();
	return Bound != nullptr && Bound->GetOuter() != nullptr ? BFWorldAccess::GetProjectData(Bound->GetOuter()) : nullptr;
}

std::string UBFBindingsController::ObjectsToJsonArrayString(const std::vector<UBFBaseDataObject*>& Objects)
{
	std::vector<std::shared_ptr<FJsonObject>> Forms;
	Forms.reserve(Objects.size());
	for (const UBFBaseDataObject* Object : Objects)
	{
		// Null entries and objects without the interface are skipped, so the array can be shorter
		// than the input.
		if (const IBFSerializableLegacy* Serializable = Cast<IBFSerializableLegacy>(Object))
		{
			Forms.push_back(Serializable->GetJSONObject());
		}
	}
	return BFJsonUtils::ObjectArrayToString(Forms);
}

UWorld* UBFBindingsController::GetWorld() const
{
	const UBFBindingsControllerWrapper* Bound = GetWrapper();
	return Bound != nullptr ? Bound->GetWorld() : nullptr;
}

FTimerHandle UBFBindingsController::SetTimerForNextTick(std::function<void()> Function)
{
	UBFBindingsControllerWrapper* Bound = GetWrapper();
	UWorld* World = GetWorld();
	if (Bound == nullptr || World == nullptr)
	{
		return FTimerHandle();
	}
	// The functions passed in capture the controller as a raw pointer; tying the timer to the
	// wrapper, which owns the controller, keeps them from running after it is destroyed.
	return World->GetTimerManager().SetTimerForNextTick(FTimerDelegate::CreateWeakLambda(Bound, std::move(Function)));
}

UBFSelectionData* UBFBindingsController::GetSelectionData() const
{
	const UBFDataOwner* Owner = GetDataOwner();
	return Owner != nullptr ? Owner->GetSelectionData() : nullptr;
}

void UBFBindingsController::RebindWatchedObjects(const std::vector<FBFSelectionKey>& Keys)
{
	if (WatchedObjects != nullptr)
	{
		WatchedObjects->RebindWatchedObjects(*this, Keys);
	}
}

FBFClassDelegateMap::FClassChangeEvent* UBFBindingsController::GetClassChangeEvent(TSubclassOf<UBFBaseDataObject> Class) const
{
	const UBFBindingsControllerWrapper* Bound = GetWrapper();
	// The wrapper's outer has to be a UBFHTMLUI; with any other outer the cast gives null, and
	// callers must check for that.
	UBFHTMLUI* Page = Bound != nullptr ? Cast<UBFHTMLUI>(Bound->GetOuter()) : nullptr;
	return Page != nullptr ? &Page->GetClassChangeEvent(Class) : nullptr;
}

UBFBindingsControllerWrapper* UBFBindingsController::GetWrapper() const
{
	return Wrapper.Get();
}
