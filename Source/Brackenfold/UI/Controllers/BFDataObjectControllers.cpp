// The six data-object controllers' lists, adds and data events: each list is the objects' legacy
// JSON forms in stored (or canvas) order, and every data event queues a debounced "update".
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSerializable.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingPlacementController.h"
#include "Source/Brackenfold/UI/Controllers/BFDataEventBinding.h"
#include "Source/Brackenfold/UI/Controllers/BFDesignOptionController.h"
#include "Source/Brackenfold/UI/Controllers/BFKeyplanDataController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "Source/Brackenfold/UI/Controllers/BFSiteController.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <vector>

namespace
{
// Copies the pointers into a vector of base pointers, since a vector of derived pointers does not
// convert to one. The order is kept, and an empty list is a success, not a failure.
template <typename ObjectType>
FBFBindingCallbackResponse ListAnswer(const std::vector<ObjectType*>& Objects)
{
	return FBFBindingCallbackResponse::Succeeded(
		UBFBindingsController::ObjectsToJsonArrayString(std::vector<UBFBaseDataObject*>(Objects.begin(), Objects.end())));
}

// Unwraps the smart pointers and passes the plain ones to the overload above, which is the better
// match for a vector of raw pointers, so this does not call itself.
template <typename ObjectType>
FBFBindingCallbackResponse ListAnswer(const std::vector<TObjectPtr<ObjectType>>& Objects)
{
	std::vector<ObjectType*> Plain;
	Plain.reserve(Objects.size());
	for (const TObjectPtr<ObjectType>& Object : Objects)
	{
		Plain.push_back(Object.Get());
	}
	return ListAnswer(Plain);
}

// An object the add handler made, as one JSON object; the handler making none is a failure, so
// the page is never answered with a form of nothing.
FBFBindingCallbackResponse AddedAnswer(const UBFBaseDataObject* Added)
{
	// Two cases end in failure: nothing was added, or the added object does not implement the
	// legacy serialization interface.
	const IBFSerializableLegacy* Serializable = Added != nullptr ? Cast<IBFSerializableLegacy>(Added) : nullptr;
	return Serializable != nullptr ? FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(Serializable->GetJSONObject()))
								   : FBFBindingCallbackResponse::Failed();
}

UBFProjectEventGroup* ProjectEventsOf(const UBFBindingsController& Controller)
{
	UBFDataOwner* Owner = Controller.GetDataOwner();
	return Owner != nullptr ? Owner->ProjectEvents.Get() : nullptr;
}

// The default subscription, then the project event group's events.
template <typename... EventTypes>
void BindProjectEvents(UBFBindingsController& Controller, EventTypes UBFProjectEventGroup::*... Events)
{
	// Adds only the group's events; each caller runs the base BindDataEvents itself beforehand.
	// The fold binds the given events one by one from left to right. Without a group nothing is
	// bound here, and the caller goes on to its class change events.
	if (UBFProjectEventGroup* Group = ProjectEventsOf(Controller))
	{
		(BFDataEventBinding::BindDebouncedUpdate(Controller, Group->*Events), ...);
	}
}
}

// Levels.

FBFBindingCallbackResponse FBFLevelController::HandleGetAll(UBFBuildingData* Building)
{
	// Comes before GetLevels so that the list is read from an unstashed building. Building has to
	// be non-null, as it is used at once.
	Building->EnsureUnstashed();
	return ListAnswer(Building->GetLevels());
}

FBFBindingCallbackResponse FBFLevelController::HandleRequestAdd(UBFBuildingData* Building)
{
	// Tested first because the delegate returns a value: with no handler there is no level to
	// answer with.
	if (!OnAddLevelRequested.IsBound())
	{
		return FBFBindingCallbackResponse::Failed();
	}
	UBFLevelData* Added = OnAddLevelRequested.Execute(Building);
	if (Added == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// Queued only once a level exists, so a refused add causes no refresh. The page gets the new
	// level in this answer and the full list after the debounced update.
	QueueDebouncedUpdate();
	return AddedAnswer(Added);
}

void FBFLevelController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	// A context menu delete of an object whose class is UBFLevelData broadcasts this same event,
	// so the level list refreshes without a call between the two controllers.
	BFDataEventBinding::BindClassChangeUpdates(*this, {UBFLevelData::StaticClass()});
}

// Design options.

FBFBindingCallbackResponse FBFDesignOptionController::HandleGetAll(const std::string& /*Parent*/)
{
	UBFProjectData* Project = GetProjectData();
	// No project is a failure, while a project without design options answers with an empty list;
	// the page can tell the two apart.
	return Project != nullptr ? ListAnswer(Project->GetDesignOptions()) : FBFBindingCallbackResponse::Failed();
}

FBFBindingCallbackResponse FBFDesignOptionController::HandleRequestAdd(const std::string& /*Parent*/)
{
	if (!OnAddDesignOptionRequested.IsBound())
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// Queued before the delegate runs, unlike the level add, so the update goes out even when no
	// design option comes back and the answer is a failure.
	QueueDebouncedUpdate();
	return AddedAnswer(OnAddDesignOptionRequested.Execute());
}

void FBFDesignOptionController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	BindProjectEvents(*this, &UBFProjectEventGroup::OnDesignOptionsChanged);
	BFDataEventBinding::BindClassChangeUpdates(*this, {UBFTopLevelDesignOptionData::StaticClass()});
}

// Buildings.

FBFBindingCallbackResponse FBFBuildingController::HandleGetAll(UBFBuildingPlacementData* Placement)
{
	// Holds one building or none, and goes through a list so that the answer has the same array
	// form as the other controllers' answers.
	std::vector<UBFBuildingData*> Buildings;
	if (UBFBuildingData* Building = Placement->BuildingDesign.Get())
	{
		Buildings.push_back(Building);
	}
	return ListAnswer(Buildings);
}

void FBFBuildingController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	BindProjectEvents(*this, &UBFProjectEventGroup::OnBuildingsChanged);
	// Level changes count as well as building changes, so one level event queues an update both
	// here and in FBFLevelController.
	BFDataEventBinding::BindClassChangeUpdates(*this, {UBFLevelData::StaticClass(), UBFBuildingData::StaticClass()});
}

// Building placements.

FBFBindingCallbackResponse FBFBuildingPlacementController::HandleGetAll(UBFTopLevelDesignOptionData* DesignOption)
{
	const UBFDesignCanvas* Canvas = DesignOption->Canvas.Get();
	// A design option without a canvas is answered with an empty list, not with a failure.
	return ListAnswer(Canvas != nullptr ? Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>() : std::vector<UBFBuildingPlacementData*>());
}

void FBFBuildingPlacementController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	// Placements are listed here, yet a change of the buildings refreshes them too;
	// UnbindDataEvents has to drop both this handler and the class change one.
	BindProjectEvents(*this, &UBFProjectEventGroup::OnBuildingsChanged);
	BFDataEventBinding::BindClassChangeUpdates(*this, {UBFBuildingPlacementData::StaticClass()});
}

// Sites.

FBFBindingCallbackResponse FBFSiteController::HandleGetAll(const std::string& /*Parent*/)
{
	UBFProjectData* Project = GetProjectData();
	return Project != nullptr ? ListAnswer(Project->SitesData) : FBFBindingCallbackResponse::Failed();
}

void FBFSiteController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	// The refresh follows changes to reference underlay images; the list itself is the project's
	// SitesData.
	BFDataEventBinding::BindClassChangeUpdates(*this, {UBFReferenceUnderlayImageData::StaticClass()});
}

// Mirrors BindDataEvents: the underlay image class is the one subscription this controller adds to
// the default.
void FBFSiteController::UnbindDataEvents()
{
	BFDataEventBinding::UnbindClassChanges(*this, {UBFReferenceUnderlayImageData::StaticClass()});
}

// Key plans.

FBFBindingCallbackResponse FBFKeyplanDataController::HandleGetAll(UBFLevelData* Level)
{
	// Key plans are held by the building, and the level only leads to it: two levels of one
	// building get the same list. A level without an owning building gets an empty list.
	UBFBuildingData* Building = Level->GetOwningBuilding();
	if (Building == nullptr)
	{
		return ListAnswer(std::vector<UBFKeyPlanData*>());
	}
	// As with the levels, unstashing has to come before the list is read.
	Building->EnsureUnstashed();
	return ListAnswer(Building->GetKeyPlans());
}

void FBFKeyplanDataController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	BFDataEventBinding::BindClassChangeUpdates(*this, {UBFKeyPlanData::StaticClass()});
}
