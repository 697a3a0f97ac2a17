/*
 * Links the data owner's project requests with the page's answers. A request is queued as a
 * command, in four of five cases after suspending interaction; the page answers with an event,
 * which HandleReceiveEvent finds in a table and passes on with its parsed data. The save and
 * new-document answers lead to interaction resuming, either here or in the data owner. The object
 * events edit the project's space types and record an undo step ahead of each change.
 */
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFHTMLUI.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <array>
#include <cmath>
#include <limits>

namespace
{
using FEventHandler = FBFBindingCallbackResponse (FBFLocalhubController::*)(const FJsonObject&);

// One row of the event table: adding an event takes a handler of this signature and a row in
// HandleReceiveEvent.
struct FEventEntry
{
	const char* Name;
	FEventHandler Handler;
};

// A missing or unreadable "Guid" gives the default GUID and no error, so the update and delete
// handlers skip such an element and carry on with the rest.
FGuid ReadGuid(const FJsonObject& Element)
{
	FGuid Guid;
	std::string Text;
	if (!Element.TryGetStringField("Guid", Text) || !FGuid::Parse(Text, Guid))
	{
		return FGuid();
	}
	return Guid;
}

// The elements of an array field that are objects, in order; other elements read as empty objects.
std::vector<std::shared_ptr<FJsonObject>> ReadObjects(const FJsonObject& Data, const char* Field)
{
	std::vector<std::shared_ptr<FJsonObject>> Objects;
	const FJsonValueArrayType* Array = nullptr;
	if (!Data.TryGetArrayField(Field, Array))
	{
		// A missing array reads like an empty one, so the object handlers loop over nothing and
		// still answer success.
		return Objects;
	}
	for (const std::shared_ptr<FJsonValue>& Value : *Array)
	{
		// Callers dereference the elements without a test, so a null entry must become an empty
		// object. Keeping its place also keeps one undo step per element in HandleObjectsCreate.
		Objects.push_back(Value != nullptr ? Value->AsObject() : std::make_shared<FJsonObject>());
	}
	return Objects;
}

// {"saveTimestamp": the time stamp}, the data of the save requests.
std::shared_ptr<FJsonObject> SaveRequest(int32 SaveTime)
{
	auto Data = std::make_shared<FJsonObject>();
	Data->SetNumberField("saveTimestamp", SaveTime);
	return Data;
}

// A save time stamp is a whole number of seconds that the document's 32-bit field can hold.
std::optional<uint32> ReadSaveTimestamp(const FJsonObject& Data)
{
	const std::shared_ptr<FJsonValue> Field = Data.TryGetField("saveTimestamp");
	double Seconds = 0.0;
	// The type test keeps number-like text such as "12" out. Of the numbers, 12.0 passes, 12.5
	// fails the trunc comparison, -1 fails the lower bound, and 4294967296 is one above the upper
	// bound. The range must be settled before the cast below, because converting a double that
	// does not fit into uint32 is undefined.
	if (Field == nullptr || Field->GetType() != EJson::Number || !Field->TryGetNumber(Seconds) || std::trunc(Seconds) != Seconds || Seconds < 0.0 ||
		Seconds > static_cast<double>(std::numeric_limits<uint32>::max()))
	{
		return std::nullopt;
	}
	return static_cast<uint32>(Seconds);
}
}

void FBFLocalhubController::BindDataEvents()
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFBindingsControllerWrapper* Bound = GetWrapper();
	// The wrapper is the key under which the handlers are added and later removed, so without it
	// nothing can be bound. The lambdas below capture this controller as a plain pointer, so it
	// has to outlive them.
	if (Owner == nullptr || Bound == nullptr)
	{
		return;
	}
	// Old handlers go first so that repeated binding leaves one per event; with two, a single save
	// request would queue two commands.
	Owner->OnProjectSaveRequestedCrdt.RemoveAll(Bound);
	Owner->OnProjectSaveAsRequestedCrdt.RemoveAll(Bound);
	Owner->OnProjectLoadNewRequestedCrdt.RemoveAll(Bound);
	Owner->OnProjectLoadFileRequested.RemoveAll(Bound);
	Owner->OnProjectLoadFromFileRequestedCrdt.RemoveAll(Bound);
	// The typed messages' senders bind to these; what was bound before goes.
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->OnSelectionSettingsChanged.RemoveAll(Bound);
		Selection->OnSelectionProductStateChanged.RemoveAll(Bound);
	}
	if (UBFToolsManagerComponent* Tools = Owner->GetToolsManager())
	{
		Tools->OnSnapToggleChanged.RemoveAll(Bound);
		Tools->OnRequestStartDefaultAssemblyTool.RemoveAll(Bound);
	}

	// Runs after the removals, because RemoveAll goes by the wrapper and would also take away
	// whatever the base class had bound under it on these events.
	TBFGenericBindingsController::BindDataEvents();

	Owner->OnProjectSaveRequestedCrdt.AddWeakLambda(Bound,
		[this](int32 SaveTime) { QueueProjectCommand("project.requestSaveCrdt", SaveRequest(SaveTime), /*bSuspend=*/true); });
	Owner->OnProjectSaveAsRequestedCrdt.AddWeakLambda(Bound,
		[this](int32 SaveTime) { QueueProjectCommand("project.requestSaveAsCrdt", SaveRequest(SaveTime), /*bSuspend=*/true); });
	Owner->OnProjectLoadNewRequestedCrdt.AddWeakLambda(Bound,
		[this] { QueueProjectCommand("project.requestLoadNewCrdt", std::make_shared<FJsonObject>(), /*bSuspend=*/true); });
	Owner->OnProjectLoadFromFileRequestedCrdt.AddWeakLambda(Bound,
		[this](std::shared_ptr<FJsonObject> Request) { QueueProjectCommand("project.requestLoadFileCrdt", std::move(Request), /*bSuspend=*/true); });
	// Unlike the four commands above, this one leaves interaction running while the page works on
	// it.
	Owner->OnProjectLoadFileRequested.AddWeakLambda(Bound,
		[this](std::shared_ptr<FJsonObject> Request) { QueueProjectCommand("project.requestLoadFile", std::move(Request), /*bSuspend=*/false); });

	BindMessageSenders();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	// The typed messages are read from the text itself, so that text that is no JSON object fails.
	if (FStringUtils::Equals(EventName, "message", ESearchCase::IgnoreCase))
	{
		return HandleMessage(EventData);
	}
	static constexpr std::array<FEventEntry, 7> Events{{
		{"objects.create", &FBFLocalhubController::HandleObjectsCreate},
		{"objects.update", &FBFLocalhubController::HandleObjectsUpdate},
		{"objects.delete", &FBFLocalhubController::HandleObjectsDelete},
		{"project.saveCrdt", &FBFLocalhubController::HandleSaveCrdt},
		{"project.loadNewCrdt", &FBFLocalhubController::HandleLoadNewCrdt},
		{"project.loadFileError", &FBFLocalhubController::HandleLoadFileError},
		{"bindings.initialize", &FBFLocalhubController::HandleBindingsInitialize},
	}};
	for (const FEventEntry& Event : Events)
	{
		if (FStringUtils::Equals(EventName, Event.Name, ESearchCase::IgnoreCase))
		{
			// Text that is no JSON object reaches the handler as an empty one: a save then fails
			// on its missing stamp and lifts the suspension, while the object events find no
			// elements and succeed. The handler's argument is a temporary that ends with the call,
			// so no handler may keep a reference to it.
			std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
			return (this->*Event.Handler)(Data != nullptr ? *Data : FJsonObject());
		}
	}
	return FBFBindingCallbackResponse::Failed();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleObjectsCreate(const FJsonObject& Data)
{
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	for (const std::shared_ptr<FJsonObject>& Element : ReadObjects(Data, "objects"))
	{
		// Recorded before the element is looked at, so a skipped element keeps its step.
		RecordUndoStep("Creating object");
		UBFSpaceTypeData* SpaceType = Cast<UBFSpaceTypeData>(Project->GetOrCreateFromJSON(Element, UBFSpaceTypeData::StaticClass(), Project));
		if (SpaceType == nullptr)
		{
			// An element that yields no space type does not stop the later ones, and the request
			// still succeeds.
			continue;
		}
		if (UBFLibraryData* Library = Project->Library)
		{
			// A space type the library lists already is not listed twice.
			std::vector<TObjectPtr<UBFSpaceTypeData>>& SpaceTypes = Library->ProjectSpaceTypes;
			if (std::find(SpaceTypes.begin(), SpaceTypes.end(), SpaceType) == SpaceTypes.end())
			{
				SpaceTypes.push_back(SpaceType);
			}
		}
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleObjectsUpdate(const FJsonObject& Data)
{
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	for (const std::shared_ptr<FJsonObject>& Element : ReadObjects(Data, "objects"))
	{
		if (UBFSpaceTypeData* SpaceType = Project->FindObjectByGuid<UBFSpaceTypeData>(ReadGuid(*Element)))
		{
			// Recorded only once the object is found, so an unknown GUID leaves no step behind,
			// and before the update, because the step must hold the state from before the change.
			RecordUndoStep("Updating object");
			SpaceType->UpdateFromJSONObject(Element, Project);
		}
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleObjectsDelete(const FJsonObject& Data)
{
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// The page is optional: without one the objects are still marked for deletion and only the
	// change event is left out.
	UBFHTMLUI* Page = GetWrapper() != nullptr ? Cast<UBFHTMLUI>(GetWrapper()->GetOuter()) : nullptr;
	for (const std::shared_ptr<FJsonObject>& Element : ReadObjects(Data, "objectIds"))
	{
		UBFSpaceTypeData* SpaceType = Project->FindObjectByGuid<UBFSpaceTypeData>(ReadGuid(*Element));
		if (SpaceType == nullptr)
		{
			continue;
		}
		RecordUndoStep("Delete object");
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(SpaceType))
		{
			Deleteable->MarkForDeletion();
		}
		if (Page != nullptr)
		{
			// Fired inside the loop, so three ids that resolve give three broadcasts.
			Page->GetClassChangeEvent(UBFSpaceTypeData::StaticClass()).Broadcast();
		}
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleSaveCrdt(const FJsonObject& Data)
{
	const std::optional<uint32> SaveTimestamp = ReadSaveTimestamp(Data);
	if (!SaveTimestamp.has_value())
	{
		// Nothing can be saved with this stamp; the user must not stay blocked.
		SetInSuspense(false);
		return FBFBindingCallbackResponse::Failed();
	}
	// The data owner saves through the shared-state module and resumes unless the block is kept.
	// The stamp travels as the owner's 32 bits and is read back unsigned.
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		// A stamp of 3000000000 passes through int32 as -1294967296 and becomes 3000000000 again
		// when converted back to uint32.
		Owner->SaveSharedDocument(static_cast<int32>(*SaveTimestamp));
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

// Ends the suspension that queueing "project.requestLoadNewCrdt" began.
FBFBindingCallbackResponse FBFLocalhubController::HandleLoadNewCrdt(const FJsonObject& /*Data*/)
{
	// The new document itself arrives through the collaboration bridge.
	SetInSuspense(false);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleLoadFileError(const FJsonObject& /*Data*/)
{
	const FText Error = NSLOCTEXT("Brackenfold", "ErrorInvalidFileContents", "Error: Invalid file contents");
	BFDesktopUtils::ShowMessage(Error, Error);
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		// Falls back to a new document through the same request that the first
		// "bindings.initialize" makes. The suspension is not lifted in this handler.
		Owner->RequestNewSharedDocument();
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFLocalhubController::HandleBindingsInitialize(const FJsonObject& /*Data*/)
{
	// Only the first initialization asks for a new document; a page that sends the event again
	// leaves the current document alone.
	if (bAwaitingInitialize)
	{
		if (UBFDataOwner* Owner = GetDataOwner())
		{
			Owner->RequestNewSharedDocument();
		}
		bAwaitingInitialize = false;
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

void FBFLocalhubController::QueueProjectCommand(const char* Signature, std::shared_ptr<FJsonObject> Data, bool bSuspend)
{
	// Suspending comes before queueing, so that it cannot override an answer that has already
	// resumed interaction and leave the user blocked.
	if (bSuspend)
	{
		SetInSuspense(true);
	}
	QueueCommand(FBFBindingCommand(Signature, std::move(Data)));
}

void FBFLocalhubController::SetInSuspense(bool bSuspended) const
{
	const UBFDataOwner* Owner = GetDataOwner();
	// Does nothing when the data owner is missing or is not owned by a player controller of this
	// class. The flag is a plain bool and not a counter, so one resume ends the suspension however
	// many commands asked for it.
	if (ABFPlayerControllerV2* Controller = Owner != nullptr ? Cast<ABFPlayerControllerV2>(Owner->GetOwner()) : nullptr)
	{
		Controller->bIsInSuspense = bSuspended;
	}
}

void FBFLocalhubController::RecordUndoStep(const char* Description) const
{
	UBFDataOwner* Owner = GetDataOwner();
	// Without a history the callers' edits still go ahead, just without an undo step.
	if (Owner != nullptr && Owner->ProjectHistory != nullptr)
	{
		// A new edit clears the redo steps, since they continue from a state that the edit is
		// about to replace.
		Owner->ProjectHistory->SaveStateBeforeModification(Description, nullptr, Owner->ProjectData, nullptr, /*bClearRedo=*/true);
	}
}
