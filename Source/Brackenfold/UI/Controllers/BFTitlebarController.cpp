/*
 * Routes the title bar's page events to delegate slots and builds the state the page reads back.
 * Plain buttons are found in a table that pairs an event name with a slot; the two events that
 * carry data are parsed by handlers of their own, which refuse a request lacking its required
 * field. In the other direction, a history or project state event calls SendUpdate, and
 * HandleGetAll builds the state afresh from the data owner and project, so nothing here caches it.
 */
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"

#include "Platform/Core/String/Paths.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFNamedSlot.h"
#include "Source/Brackenfold/Utils/BFBuildInfo.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <algorithm>
#include <array>
#include <limits>

namespace
{
// The title bar's buttons that carry no data: event name, slot, slot name.
struct FButtonEvent
{
	const char* EventName;
	// Pointer to a member, not to a delegate: the table is shared and constant, and the controller
	// whose slot is run is supplied at the call.
	TDelegate<void()> FBFTitlebarController::*Slot;
	const char* TraceName;
};

// The size must match the list. A larger number would add zeroed entries whose null name and slot
// the lookup in HandleReceiveEvent would still reach; a smaller one does not compile.
constexpr std::array<FButtonEvent, 12> ButtonEvents{{
	{"new_project", &FBFTitlebarController::OnNewProject, "FBFTitlebarController::HandleReceiveEvent::OnNewProject"},
	{"load_file", &FBFTitlebarController::OnLoadProject, "FBFTitlebarController::HandleReceiveEvent::OnLoadProject"},
	{"save_file", &FBFTitlebarController::OnSaveProject, "FBFTitlebarController::HandleReceiveEvent::OnSaveProject"},
	{"save_file_as", &FBFTitlebarController::OnSaveProjectAs, "FBFTitlebarController::HandleReceiveEvent::OnSaveProjectAs"},
	{"apply_auto_scalability", &FBFTitlebarController::OnApplyAutoScalability, "FBFTitlebarController::HandleReceiveEvent::OnApplyAutoScalability"},
	{"reset_auto_scalability", &FBFTitlebarController::OnResetAutoScalability, "FBFTitlebarController::HandleReceiveEvent::OnResetAutoScalability"},
	{"window_close", &FBFTitlebarController::OnWindowCloseRequested, "FBFTitlebarController::HandleReceiveEvent::OnWindowCloseRequested"},
	{"window_minimize", &FBFTitlebarController::OnWindowMinimizeRequested, "FBFTitlebarController::HandleReceiveEvent::OnWindowMinimizeRequested"},
	{"window_maximize", &FBFTitlebarController::OnWindowMaximizeRequested, "FBFTitlebarController::HandleReceiveEvent::OnWindowMaximizeRequested"},
	{"undo", &FBFTitlebarController::OnUndo, "FBFTitlebarController::HandleReceiveEvent::OnUndo"},
	{"redo", &FBFTitlebarController::OnRedo, "FBFTitlebarController::HandleReceiveEvent::OnRedo"},
	{"asset_reload", &FBFTitlebarController::OnAssetReloadRequested, "FBFTitlebarController::HandleReceiveEvent::OnAssetReloadRequested"},
}};

// Clamps instead of wrapping: 2147483657 becomes 2147483647, where a bare cast would give a
// negative number.
int32 SaturateToInt32(int64 Value)
{
	return static_cast<int32>(std::clamp<int64>(Value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

// A number field truncated toward zero to a 32-bit integer; 0 when it is missing.
int32 TruncatedField(const FJsonObject& Json, std::string_view Name)
{
	return SaturateToInt32(BFJsonUtils::GetIntegerPart(Json, Name));
}
}

void FBFTitlebarController::BindDataEvents()
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFBindingsControllerWrapper* Bound = GetWrapper();
	// Without an owner or a wrapper nothing is bound, the base class's events included, while a
	// missing history skips only its own binding.
	if (Owner == nullptr || Bound == nullptr)
	{
		return;
	}
	if (UBFProjectHistoryData* History = Owner->ProjectHistory)
	{
		// Removing first keeps a repeated bind from adding a second handler, which would send two
		// updates for one change. The wrapper is the key for the removal, and the weak binding
		// stops firing once the wrapper is gone.
		History->OnProjectHistoryChanged.RemoveAll(Bound);
		History->OnProjectHistoryChanged.AddWeakLambda(Bound, [this] { SendUpdate(); });
	}
	Owner->OnProjectStateChanged.RemoveAll(Bound);
	Owner->OnProjectStateChanged.AddWeakLambda(Bound, [this] { SendUpdate(); });
	TBFGenericBindingsController::BindDataEvents();
}

FBFBindingCallbackResponse FBFTitlebarController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	// May be null, since buttons usually send no object; the table below never looks at it, and
	// the two data handlers check it themselves.
	const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
	for (const FButtonEvent& Event : ButtonEvents)
	{
		if (FStringUtils::Equals(EventName, Event.EventName, ESearchCase::IgnoreCase))
		{
			// The page is told of success as soon as the slot has been run; whatever the command
			// led to is not reported back here.
			BFNamedSlot::Execute(Event.TraceName, this->*Event.Slot);
			return FBFBindingCallbackResponse::SucceededEmpty();
		}
	}
	if (FStringUtils::Equals(EventName, "save_download_as", ESearchCase::IgnoreCase))
	{
		return HandleSaveDownloadAs(Data.get());
	}
	if (FStringUtils::Equals(EventName, "set_drag_area", ESearchCase::IgnoreCase))
	{
		return HandleSetDragArea(Data.get());
	}
	return FBFBindingCallbackResponse::Failed();
}

// Data that is not a JSON object has no "fileContents" and is refused like a request without it.
FBFBindingCallbackResponse FBFTitlebarController::HandleSaveDownloadAs(const FJsonObject* Data)
{
	FBFSaveDownloadAsRequest Request;
	if (Data == nullptr || !Data->TryGetStringField("fileContents", Request.FileContents))
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// Only the contents are required. The results of these two reads are ignored, so a request
	// without a file name or types still goes through.
	Data->TryGetStringField("defaultFilename", Request.DefaultFilename);
	Data->TryGetStringField("fileTypes", Request.FileTypes);
	BFNamedSlot::Execute("FBFTitlebarController::HandleReceiveEvent::OnSaveDownloadAs", OnSaveDownloadAs, Request);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

// {"Rect": {"x", "y", "width", "height"}, "WindowZoneType"}; each number truncated before the
// maximum corner is formed. Data that is not a JSON object has no "Rect" and is refused.
FBFBindingCallbackResponse FBFTitlebarController::HandleSetDragArea(const FJsonObject* Data)
{
	std::shared_ptr<FJsonObject> Rect;
	if (Data == nullptr || !Data->TryGetObjectField("Rect", Rect) || Rect == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	const int32 X = TruncatedField(*Rect, "x");
	const int32 Y = TruncatedField(*Rect, "y");
	// Held in 64 bits so that the sums below cannot overflow before they are clamped.
	const int64 Width = TruncatedField(*Rect, "width");
	const int64 Height = TruncatedField(*Rect, "height");
	// The page sends a size, the slot takes corners. With x 10.9 and width 20.9 the parts are cut
	// to 10 and 20, so the right edge is 30, not the 31 that cutting the sum 31.8 would give. With
	// x 2147483647 and width 10 the edge stays at 2147483647.
	const FIntRect Area(X, Y, SaturateToInt32(X + Width), SaturateToInt32(Y + Height));
	const int32 Zone = TruncatedField(*Data, "WindowZoneType");
	BFNamedSlot::Execute("FBFTitlebarController::HandleReceiveEvent::OnSetDragArea", OnSetDragArea, Zone, Area, /*bDpiScaled=*/true);
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFTitlebarController::HandleGetAll(const std::string& /*ParentObjectIdString*/)
{
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(MakeTitlebarState()));
}

// "UnsavedChanges" is the project's own unsaved-changes flag, so the tab's marker clears once the
// project is saved.
std::shared_ptr<FJsonObject> FBFTitlebarController::MakeTitlebarState() const
{
	// Either may be null. The state is built all the same, with an empty title without an owner
	// and no unsaved marker without a project.
	const UBFDataOwner* Owner = GetDataOwner();
	const UBFProjectData* Project = GetProjectData();
	auto Tab = std::make_shared<FJsonObject>();
	Tab->SetStringField("Guid", UBFBaseDataObject::GetObjectIdSafe(Project).ToString());
	Tab->SetStringField("Title", Owner != nullptr ? FPaths::GetBaseFilename(Owner->CurrentProjectFilePath) : std::string());
	Tab->SetBoolField("UnsavedChanges", Project != nullptr && Project->bDirty);

	auto State = std::make_shared<FJsonObject>();
	State->SetStringField("GitHash", BFBuildInfo::GetGitHash());
	State->SetStringField("GitTag", BFBuildInfo::GetGitTag());
	// The page reads a list, but it holds exactly one tab, even when no project is there. Tab is
	// moved from here and must not be used afterwards.
	State->SetArrayField("Tabs", FJsonValueArrayType{std::make_shared<FJsonValueObject>(std::move(Tab))});
	return State;
}
