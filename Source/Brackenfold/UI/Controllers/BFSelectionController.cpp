/*
 * Lets the page read and change the selection and notifies it when the selection data changes.
 * Page entries name objects by GUID; they are resolved through the project and matched against, or
 * turned into, selection keys. Entries that cannot be resolved are skipped, so one bad entry does
 * not fail the request. While the live selection feature is on, reading and setting answer success
 * without doing anything, but removal by hash still works.
 */
#include "Source/Brackenfold/UI/Controllers/BFSelectionController.h"

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFDataEventBinding.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <cmath>

namespace
{
bool IsLiveSelection()
{
	return FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::LiveSelection);
}

// The GUID text of {"Guid"} under the field; empty when either is missing.
std::string GuidOf(const FJsonObject& Entry, std::string_view Field)
{
	// For the field "Object", an entry {"Object": {"Guid": "A1"}} gives "A1".
	std::shared_ptr<FJsonObject> Named;
	std::string Guid;
	if (Entry.TryGetObjectField(Field, Named) && Named != nullptr)
	{
		Named->TryGetStringField("Guid", Guid);
	}
	return Guid;
}
}

void FBFSelectionController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		// The handler ignores its argument, so an empty list stands in for the changes. No filter
		// is applied: a change that toggles no selected status also sends an update.
		BFDataEventBinding::Bind(*this, Selection->OnSelectionStateChanged, [this] { HandleSelectionStateChanged({}); });
	}
}

void FBFSelectionController::UnbindDataEvents()
{
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->OnSelectionStateChanged.RemoveAll(GetWrapper());
	}
}

void FBFSelectionController::HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& /*Changes*/)
{
	SendUpdate();
}

std::optional<uint32> FBFSelectionController::ReadSourceKey(const FJsonValue& Value)
{
	if (Value.GetType() != EJson::Number)
	{
		return std::nullopt;
	}
	const double Number = Value.AsNumber();
	// Rejects -1, 4294967296, 12.5 and NaN, the last because the range test is negated. Every
	// uint32 fits a double exactly, so accepted values lose nothing in the cast, which would be
	// undefined outside the range.
	if (!(Number >= 0.0 && Number <= 4294967295.0) || std::trunc(Number) != Number)
	{
		return std::nullopt;
	}
	return static_cast<uint32>(Number);
}

FBFBindingCallbackResponse FBFSelectionController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
	if (Data == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	if (FStringUtils::Equals(EventName, "remove_selection_keys_by_hash", ESearchCase::IgnoreCase))
	{
		return HandleRemoveSelectionKeysByHash(*Data);
	}
	if (FStringUtils::Equals(EventName, "set_selection", ESearchCase::IgnoreCase))
	{
		return IsLiveSelection() ? FBFBindingCallbackResponse::SucceededEmpty() : HandleSetSelection(*Data);
	}
	return FBFBindingCallbackResponse::Failed();
}

FBFBindingCallbackResponse FBFSelectionController::HandleRemoveSelectionKeysByHash(const FJsonObject& Data)
{
	UBFSelectionData* Selection = GetSelectionData();
	// A local copy is searched so that removals from the selection data do not disturb the loop,
	// and a key already removed is not matched again by a later entry.
	TSet<FBFSelectionKey> Selected;
	// With no selection data the set stays empty, so the matching loop below never runs its body
	// and never dereferences the null pointer.
	if (Selection != nullptr)
	{
		for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
		{
			Selected.Add(Key);
		}
	}
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	const FJsonValueArrayType* Entries = nullptr;
	if (!Data.TryGetArrayField("ObjectsAndSourceKeys", Entries) || Entries == nullptr)
	{
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	for (const std::shared_ptr<FJsonValue>& Entry : *Entries)
	{
		std::shared_ptr<FJsonObject> Fields;
		std::string Guid;
		std::shared_ptr<FJsonValue> SourceKey;
		// The types are checked first because GetField's result is dereferenced below. A source
		// key sent as the text "12" is skipped.
		if (Entry == nullptr || !Entry->TryGetObject(Fields) || Fields == nullptr || !Fields->HasTypedField("Guid", EJson::String) ||
			!Fields->HasTypedField("SourceKey", EJson::Number))
		{
			continue;
		}
		Fields->TryGetStringField("Guid", Guid);
		const std::optional<uint32> Hash = ReadSourceKey(*Fields->GetField("SourceKey"));
		const UBFBaseDataObject* Object = BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*Project, Guid);
		if (!Hash.has_value() || Object == nullptr)
		{
			continue;
		}
		for (const FBFSelectionKey& Key : Selected)
		{
			// Different keys can share a hash, so the named object must also be one of the key's
			// three objects.
			if (GetTypeHash(Key) == *Hash && (Key.MainObject == Object || Key.SubObject1 == Object || Key.SubObject2 == Object))
			{
				// Key refers to an element inside the set, which Remove destroys, so a copy is
				// taken for both calls. The break then leaves the loop before the changed set is
				// iterated further.
				const FBFSelectionKey Removed = Key;
				Selected.Remove(Removed);
				Selection->RemoveSelectedObject(Removed);
				break;
			}
		}
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFSelectionController::HandleSetSelection(const FJsonObject& Data)
{
	UBFProjectData* Project = GetProjectData();
	UBFSelectionData* Selection = GetSelectionData();
	if (Project == nullptr || Selection == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	std::vector<FBFSelectionKey> Keys;
	const FJsonValueArrayType* Entries = nullptr;
	if (Data.TryGetArrayField("Objects", Entries) && Entries != nullptr)
	{
		for (const std::shared_ptr<FJsonValue>& Entry : *Entries)
		{
			std::shared_ptr<FJsonObject> Fields;
			if (Entry == nullptr || !Entry->TryGetObject(Fields) || Fields == nullptr)
			{
				continue;
			}
			UBFBaseDataObject* Object = BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*Project, GuidOf(*Fields, "Object"));
			// The parent may be null; it is passed on as it is, and MakeSelectionKeyFor decides
			// whether a key can be made without it.
			UBFBaseDataObject* Parent = BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*Project, GuidOf(*Fields, "ParentObject"));
			const IBFSelectableData* Selectable = Object != nullptr ? Cast<IBFSelectableData>(Object) : nullptr;
			FBFSelectionKey Key;
			if (Selectable != nullptr && Selectable->MakeSelectionKeyFor(Parent, Key))
			{
				Keys.push_back(std::move(Key));
			}
		}
	}
	// If no entry yields a key, the current selection is kept, so an empty "Objects" list does not
	// deselect anything.
	if (!Keys.empty())
	{
		Selection->SetObjectsSelected(std::move(Keys));
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFSelectionController::HandleGetAll(const std::string& /*Parent*/)
{
	// Tested before the selection data, so in live mode the answer is a success even when there is
	// none.
	if (IsLiveSelection())
	{
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	FJsonValueArrayType Keys;
	// With nothing selected the answer is an empty array, which the page can tell from the failure
	// above.
	for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
	{
		Keys.push_back(std::make_shared<FJsonValueObject>(Key.GetJSONObject()));
	}
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ArrayToString(Keys));
}
