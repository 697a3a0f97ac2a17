/*
 * Turns the page's context menu events into delegate calls on project objects. HandleReceiveEvent
 * parses the data, resolves the Guid to an object and casts it to each class the actions take, and
 * the event name then selects which delegate gets which of those pointers. Isolate, delete and
 * rename are tried first, then the table of level actions, then the key plan and duplicate
 * actions. An event name that matches none of them still ends in an empty success.
 */
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"

#include "Platform/Core/Guid.h"
#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/UI/Controllers/BFNamedSlot.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <array>

namespace
{
bool Is(const std::string& EventName, std::string_view Name)
{
	return FStringUtils::Equals(EventName, Name, ESearchCase::IgnoreCase);
}

// The actions that take a level alone: event, delegate, trace name.
struct FLevelAction
{
	const char* EventName;
	// A pointer to member, so that one constant table serves every controller; the loop in
	// HandleReceiveEvent joins it to its own instance with this->*Action.Slot.
	TDelegate<void(UBFLevelData*)> FBFContextMenuController::*Slot;
	const char* TraceName;
};

constexpr std::array<FLevelAction, 5> LevelActions{{
	{"action_addabove", &FBFContextMenuController::OnAddLevelAbove, "FBFContextMenuController::HandleReceiveEvent::OnAddLevelAbove"},
	{"action_addbelow", &FBFContextMenuController::OnAddLevelBelow, "FBFContextMenuController::HandleReceiveEvent::OnAddLevelBelow"},
	{"action_moveup", &FBFContextMenuController::OnMoveLevelUp, "FBFContextMenuController::HandleReceiveEvent::OnMoveLevelUp"},
	{"action_movedown", &FBFContextMenuController::OnMoveLevelDown, "FBFContextMenuController::HandleReceiveEvent::OnMoveLevelDown"},
	{"action_newkeyplan", &FBFContextMenuController::OnCreateAndAssignNewKeyPlan,
		"FBFContextMenuController::HandleReceiveEvent::OnCreateAndAssignNewKeyPlan"},
}};

// The object the action names, when it is of the class the delegate takes and the delegate is
// bound: then the delegate runs inside its scoped event.
template <typename ObjectType, typename... ParamTypes, typename... ArgTypes>
bool RunIfBound(ObjectType* Object, const TDelegate<void(ObjectType*, ParamTypes...)>& Slot, std::string_view TraceName, const ArgTypes&... Args)
{
	// The result tells whether the delegate ran. Callers chain calls with ||, so a false here
	// moves on to the next class and a true stops the chain; the delete action also uses it to
	// decide whether to announce a change.
	if (Object == nullptr || !Slot.IsBound())
	{
		return false;
	}
	BFNamedSlot::Execute(TraceName, Slot, Object, Args...);
	return true;
}
}

// Data that is not a JSON object names no object: the page always sends one, so it is refused.
FBFBindingCallbackResponse FBFContextMenuController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
	UBFProjectData* Project = GetProjectData();
	if (Data == nullptr || Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	const FGuid Guid = BFJsonFormFields::ReadGuid(*Data, "Guid");
	// Used by two actions only: isolate looks up a building placement with it, and apply key plan
	// looks up the key plan.
	const FGuid SecondaryGuid = BFJsonFormFields::ReadGuid(*Data, "SecondaryGuid");
	UBFBaseDataObject* Object = Project->FindObjectByGuid(Guid);
	UBFLevelData* Level = Cast<UBFLevelData>(Object);
	UBFBuildingPlacementData* Placement = Cast<UBFBuildingPlacementData>(Object);
	UBFTopLevelDesignOptionData* DesignOption = Cast<UBFTopLevelDesignOptionData>(Object);

	// OnFocusLevel is passed whatever placement SecondaryGuid finds, which can be null, so a
	// handler bound to it has to allow for that.
	if (Is(EventName, "action_isolate"))
	{
		// The first kind of object that has its delegate bound takes the action.
		static_cast<void>(RunIfBound(Level, OnFocusLevel, "FBFContextMenuController::HandleReceiveEvent::OnFocusLevel",
			Project->FindObjectByGuid<UBFBuildingPlacementData>(SecondaryGuid)) ||
			RunIfBound(Placement, OnFocusBuilding, "FBFContextMenuController::HandleReceiveEvent::OnFocusBuilding") ||
			RunIfBound(DesignOption, OnFocusDesignOption, "FBFContextMenuController::HandleReceiveEvent::OnFocusDesignOption"));
	}
	else if (Is(EventName, "action_delete"))
	{
		// The class is taken first: the object may be gone once the delegate has run.
		UClass* DeletedClass = Object != nullptr ? Object->GetClass() : nullptr;
		if (RunIfBound(Object, OnDeleteObject, "FBFContextMenuController::HandleReceiveEvent::OnDeleteObject"))
		{
			// DeletedClass is set here, because RunIfBound returns false for a null Object. The
			// broadcast comes after the delegate so that listeners are told once the delete has
			// been carried out; controllers that subscribed to this class through
			// BFDataEventBinding then queue an update.
			if (FBFClassDelegateMap::FClassChangeEvent* Event = GetClassChangeEvent(DeletedClass))
			{
				Event->Broadcast();
			}
		}
	}
	else if (Is(EventName, "action_rename"))
	{
		// A missing "name" leaves this empty, and the rename delegate still runs, with an empty
		// text.
		std::string Name;
		Data->TryGetStringField("name", Name);
		const FText NewName = FText::FromString(Name);
		static_cast<void>(RunIfBound(Level, OnRenameLevel, "FBFContextMenuController::HandleReceiveEvent::OnRenameLevel", NewName) ||
			RunIfBound(Placement, OnRenameBuilding, "FBFContextMenuController::HandleReceiveEvent::OnRenameBuilding", NewName) ||
			RunIfBound(DesignOption, OnRenameDesignOption, "FBFContextMenuController::HandleReceiveEvent::OnRenameDesignOption", NewName));
	}

	// Isolate, delete and rename do not return above but fall through to here, match nothing
	// further and reach the success at the end. A new action name therefore has to differ from the
	// names in the table and in both chains, or one event would run two actions.
	for (const FLevelAction& Action : LevelActions)
	{
		if (Is(EventName, Action.EventName))
		{
			if (Level != nullptr)
			{
				BFNamedSlot::Execute(Action.TraceName, this->*Action.Slot, Level);
			}
			return FBFBindingCallbackResponse::SucceededEmpty();
		}
	}
	if (Is(EventName, "action_applykeyplan"))
	{
		// Needs two objects, the level from Guid and the key plan from SecondaryGuid. Unlike the
		// other actions, it answers with a failure when either is not found.
		UBFKeyPlanData* KeyPlan = Project->FindObjectByGuid<UBFKeyPlanData>(SecondaryGuid);
		if (Level == nullptr || KeyPlan == nullptr)
		{
			return FBFBindingCallbackResponse::Failed();
		}
		RunIfBound(Level, OnAssignKeyPlan, "FBFContextMenuController::HandleReceiveEvent::OnAssignKeyPlan", KeyPlan);
	}
	else if (Is(EventName, "action_duplicatedesignoption") && DesignOption != nullptr)
	{
		BFNamedSlot::Execute("FBFContextMenuController::HandleReceiveEvent::OnDuplicateDesignOption", OnDuplicateDesignOption, DesignOption);
	}
	else if (Is(EventName, "action_duplicatebuilding") && Placement != nullptr)
	{
		BFNamedSlot::Execute("FBFContextMenuController::HandleReceiveEvent::OnDuplicateBuilding", OnDuplicateBuilding, Placement);
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}
