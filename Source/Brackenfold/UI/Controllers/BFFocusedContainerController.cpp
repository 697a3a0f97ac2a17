/*
 * Answers the page's focus requests by fetching the focus manager and the current project anew for
 * each one. An event is matched by name, letter case ignored, and a new chain is resolved
 * completely before the manager receives it. Changes travel the other way through the debounced
 * update that SubscribeToFocusManager attaches to the manager's change event.
 */
#include "Source/Brackenfold/UI/Controllers/BFFocusedContainerController.h"

#include "Platform/Core/Guid.h"
#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/UI/Controllers/BFDataEventBinding.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

void FBFFocusedContainerController::UnbindDataEvents()
{
	OnGetFocusManager.Unbind();
}

void FBFFocusedContainerController::SubscribeToFocusManager()
{
	// The manager is looked up at the moment of the call, so binding OnGetFocusManager afterwards
	// subscribes nothing until this runs again.
	if (UBFFocusManager* Focus = GetFocusManager())
	{
		BFDataEventBinding::BindDebouncedUpdate(*this, Focus->OnFocusChanged);
	}
}

UBFFocusManager* FBFFocusedContainerController::GetFocusManager() const
{
	// A bound handler may itself return null, so callers test the result and do not rely on the
	// binding alone.
	return OnGetFocusManager.IsBound() ? OnGetFocusManager.Execute() : nullptr;
}

FBFBindingCallbackResponse FBFFocusedContainerController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (Focus == nullptr || Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	if (FStringUtils::Equals(EventName, "set_focus", ESearchCase::IgnoreCase))
	{
		// The parsed object is held by a temporary that lives until the end of this statement, so
		// the raw pointer stays valid throughout the call but must not be kept. A null result is
		// refused by HandleSetFocus.
		return HandleSetFocus(*Focus, BFJsonUtils::StringToObject(EventData).get());
	}
	if (FStringUtils::Equals(EventName, "clear_focus", ESearchCase::IgnoreCase))
	{
		Focus->ClearFocus(Project);
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	return FBFBindingCallbackResponse::Failed();
}

// Every entry must name a focusable object; otherwise the chain stays as it was.
FBFBindingCallbackResponse FBFFocusedContainerController::HandleSetFocus(UBFFocusManager& Focus, const FJsonObject* Data)
{
	const FJsonValueArrayType* Entries = nullptr;
	if (Data == nullptr || !Data->TryGetArrayField("Objects", Entries) || Entries == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// Not tested for null here: HandleReceiveEvent has refused a missing project before it calls
	// this method.
	UBFProjectData* Project = GetProjectData();
	// Collected locally first: with three entries of which the third is bad, the two found before
	// it are dropped along with the vector.
	std::vector<UBFFocusableDataObject*> Chain;
	for (const std::shared_ptr<FJsonValue>& Entry : *Entries)
	{
		std::string Text;
		FGuid Guid;
		if (Entry == nullptr || !Entry->TryGetString(Text) || !FGuid::Parse(Text, Guid))
		{
			return FBFBindingCallbackResponse::Failed();
		}
		UBFFocusableDataObject* Focusable = Project->FindObjectByGuid<UBFFocusableDataObject>(Guid);
		if (Focusable == nullptr)
		{
			return FBFBindingCallbackResponse::Failed();
		}
		Chain.push_back(Focusable);
	}
	Focus.SetNewFocusChain(Project, std::move(Chain));
	return FBFBindingCallbackResponse::SucceededEmpty();
}

// The parent text plays no part in the answer, and since FBFIdText resolves whatever text it gets,
// an empty parent reaches this handler too.
FBFBindingCallbackResponse FBFFocusedContainerController::HandleGetAll(const std::string& /*Parent*/)
{
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (Focus == nullptr || Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	FJsonValueArrayType Summaries;
	for (const UBFBaseDataObject* Object : Focus->GetFocusChain(Project).GetFocusables(Project))
	{
		Summaries.push_back(BFJsonUtils::DataObjectReferenceToJson(Object));
	}
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ArrayToString(Summaries));
}
