/*
 * Turns page requests about object properties into reads and writes on the project's data objects,
 * and tells the page when the values it shows may be stale. Reads gather property sources from the
 * selection and the focus chain, or from one GUID, and convert them to matrices. A write looks the
 * member up separately on each object, saves the undo state before the first value changes, and
 * broadcasts class changes after the last. Selection changes pass through a one-tick timer to
 * RefreshProperties, which queues the update and rebinds the watched objects.
 */
#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertiesEventSetValue.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingUtils.h"
#include "Source/Brackenfold/UI/Controllers/BFDataEventBinding.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFPropertyMatricesJson.h"
#include "Source/Brackenfold/Utils/BFPropertySource.h"

#include <algorithm>

namespace
{
// "set_property"'s Flags bit that asks for no undo step.
constexpr uint8 NoUndoFlag = 8;
// MetadataFlags: bit 0 hands Metadata to the object, bit 1 then makes the object's resulting
// value the one written into the remaining objects.
constexpr uint8 SetMetadataFlag = 1;
constexpr uint8 PropagateMetadataValueFlag = 2;

FBFBindingCallbackResponse MatricesAnswer(const std::vector<FBFPropertySource>& Sources)
{
	const std::shared_ptr<FJsonObject> Matrices = BFJsonUtils::PropertyMatricesToJson(Sources);
	return Matrices != nullptr ? FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(Matrices)) : FBFBindingCallbackResponse::Failed();
}

IBFHasProperties* PropertiesOf(UObject* Object)
{
	return Object != nullptr ? Cast<IBFHasProperties>(Object) : nullptr;
}

// The objects of the request, each followed at the end by the objects that carry the same
// properties for it; each object once.
std::vector<UBFBaseDataObject*> WithSubPropertyObjects(const std::vector<TObjectPtr<UBFBaseDataObject>>& Requested)
{
	// Requested objects come first and keep their order. A request for A and B, where A lists B
	// and C as sub-objects, gives A, B, C. Sub-objects are taken one level deep, since the second
	// loop walks the request and not the growing result.
	std::vector<UBFBaseDataObject*> Objects;
	const auto Append = [&Objects](UBFBaseDataObject* Object) {
		if (Object != nullptr && std::find(Objects.begin(), Objects.end(), Object) == Objects.end())
		{
			Objects.push_back(Object);
		}
	};
	for (const TObjectPtr<UBFBaseDataObject>& Object : Requested)
	{
		Append(Object.Get());
	}
	for (const TObjectPtr<UBFBaseDataObject>& Object : Requested)
	{
		if (const IBFHasProperties* Shown = PropertiesOf(Object.Get()))
		{
			for (IBFHasProperties* Sub : Shown->GetSubPropertyObjects())
			{
				Append(Sub != nullptr ? Cast<UBFBaseDataObject>(CastDetail::ToObject(Sub)) : nullptr);
			}
		}
	}
	return Objects;
}

// Text "Oak" written to "Finish" on two objects reads "Changed property Finish (2) to Oak."; for
// one object the "(2)" is left out. Values that are neither text nor number, such as booleans and
// objects, drop the "to" part.
std::string UndoDescription(const FBFPropertyRecord& Property, std::size_t NumObjects)
{
	const std::string Count = NumObjects >= 2 ? FStringUtils::Printf(" (%i)", static_cast<int32>(NumObjects)) : std::string();
	const bool bHasText = Property.Value != nullptr && (Property.Value->GetType() == EJson::String || Property.Value->GetType() == EJson::Number);
	return bHasText ? FStringUtils::Printf("Changed property %s%s to %s.", Property.DisplayName.c_str(), Count.c_str(), Property.Value->AsString().c_str())
					: FStringUtils::Printf("Changed property %s%s.", Property.DisplayName.c_str(), Count.c_str());
}

// The reflected property the object's change handlers know the member by: the property itself, or
// for a getter the property it reads ("GetDefaultLevelHeight" reads "DefaultLevelHeight") when
// the class has one, else its return value.
const FProperty* ChangedProperty(const FBFPropertyMetadata& Member, const UObject* Object)
{
	const std::string Name = Member.Name.ToString();
	if (dynamic_cast<const FBFFunctionPropertyMetadata*>(&Member) != nullptr && Name.starts_with("Get"))
	{
		if (const FProperty* Read = Object->GetClass()->FindPropertyByName(FName(Name.substr(3))))
		{
			return Read;
		}
	}
	return Member.GetProperty();
}

// The extra choice of the member whose id is the page's metadata, handed to the object; whether
// there was one.
bool ChooseOption(const FBFPropertyMetadata& Member, UObject* Object, IBFHasProperties& Shown, int32 Metadata)
{
	for (const FBFDataSourceValue& Choice : Member.GetDataSourceValues(Object))
	{
		// Choices with a type are passed over. The ids are compared unsigned, so a metadata of -1
		// matches the id 4294967295.
		if (Choice.Type.empty() && Choice.UniqueId == static_cast<uint32>(Metadata))
		{
			Shown.HandlePropertyOptionChosen(ChangedProperty(Member, Object), FName(Choice.FriendlyName));
			return true;
		}
	}
	return false;
}
}

FBFPropertiesController::FBFPropertiesController(UBFBindingsControllerWrapper* InWrapper, std::string_view BindName)
	: TBFGenericBindingsController(InWrapper, BindName)
{
	WatchedObjects = std::make_shared<FBFWatchedObjectList>();
}

void FBFPropertiesController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection != nullptr && GetWrapper() != nullptr)
	{
		// A selection made before this binding raised no event here, so it is picked up directly.
		if (!Selection->GetSelectedKeys().empty())
		{
			RefreshProperties();
		}
		// Removing first keeps a repeated bind from leaving two handlers on the event.
		Selection->OnSelectionStateChanged.RemoveAll(GetWrapper());
		// The handler captures this controller, but its lifetime follows the wrapper, so the
		// controller must stay alive for as long as the wrapper does or until the handler is
		// removed.
		Selection->OnSelectionStateChanged.AddWeakLambda(GetWrapper(),
			[this](const std::vector<FBFSelectionKeyStateChange>& Changes) { HandleSelectionStateChanged(Changes); });
	}
	UBFDataOwner* Owner = GetDataOwner();
	if (UBFFocusManager* Focus = Owner != nullptr ? Owner->GetFocusManager() : nullptr)
	{
		BFDataEventBinding::BindDebouncedUpdate(*this, Focus->OnFocusChanged);
	}
	BFDataEventBinding::BindClassChangeUpdates(*this, {UBFSpaceTypeData::StaticClass()});
}

void FBFPropertiesController::UnbindDataEvents()
{
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->OnSelectionStateChanged.RemoveAll(GetWrapper());
	}
	UBFDataOwner* Owner = GetDataOwner();
	if (UBFFocusManager* Focus = Owner != nullptr ? Owner->GetFocusManager() : nullptr)
	{
		Focus->OnFocusChanged.RemoveAll(GetWrapper());
	}
	BFDataEventBinding::UnbindClassChanges(*this, {UBFSpaceTypeData::StaticClass()});
	RebindWatchedObjects({});
}

void FBFPropertiesController::HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& Changes)
{
	// A valid handle means a refresh is already on its way and will read the selection as it
	// stands by then, so later changes of the burst need no timer of their own.
	if (PendingRefresh.IsValid() || FBFSelectionKeyStateChange::FindFirstSelectedStatusChange(Changes) == nullptr)
	{
		return;
	}
	PendingRefresh = SetTimerForNextTick([this] { RefreshProperties(); });
}

void FBFPropertiesController::RefreshProperties()
{
	QueueDebouncedUpdate();
	const UBFSelectionData* Selection = GetSelectionData();
	// The keys are read now and not when the timer was armed, so the watched objects match the end
	// of the burst. Without selection data the empty list clears the watch.
	RebindWatchedObjects(Selection ? Selection->GetSelectedKeys() : std::vector<FBFSelectionKey>());
	// Clearing the handle lets HandleSelectionStateChanged arm the next refresh; left valid, it
	// would make every later selection change return early.
	PendingRefresh.Invalidate();
}

FBFBindingCallbackResponse FBFPropertiesController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
	// HandleGetProperties dereferences the project without a test of its own and relies on this
	// one.
	if (GetProjectData() == nullptr || Data == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	if (FStringUtils::Equals(EventName, "get_properties", ESearchCase::IgnoreCase))
	{
		return HandleGetProperties(*Data);
	}
	if (FStringUtils::Equals(EventName, "set_property", ESearchCase::IgnoreCase))
	{
		return HandleSetProperty(*Data);
	}
	return FBFBindingCallbackResponse::Failed();
}

FBFBindingCallbackResponse FBFPropertiesController::HandleGetProperties(const FJsonObject& Data)
{
	std::string Guid;
	Data.TryGetStringField("Guid", Guid);
	IBFHasProperties* Object = PropertiesOf(BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*GetProjectData(), Guid));
	// The second and third fields differ by origin: 2 and -1 for a GUID request, 0 and the key's
	// hash for a selected key, 1 and 0 for the focus tip.
	return Object != nullptr ? MatricesAnswer({FBFPropertySource{Object, 2, -1}}) : FBFBindingCallbackResponse::Failed();
}

FBFBindingCallbackResponse FBFPropertiesController::HandleSetProperty(const FJsonObject& Data)
{
	UBFProjectData* Project = GetProjectData();
	FBFPropertiesEventSetValue Update = FBFPropertiesEventSetValue::FromJson(Data, Project);
	if (Update.Objects.empty() || !Update.Property.IsValid())
	{
		return FBFBindingCallbackResponse::Failed();
	}
	// The list is widened before the undo step is saved, so the saved state covers the sub-objects
	// that the loop below also writes.
	const std::vector<UBFBaseDataObject*> Objects = WithSubPropertyObjects(Update.Objects);
	// This local lives until the method returns and so spans the undo save, the writes and the
	// class broadcasts.
	FBFEventContext Context("PropertyUpdate");
	// Flags of 12 contain bit 8 and save nothing; flags of 4 do not and save a step. If there is
	// no tools manager or history, the edit still goes ahead without one.
	if ((Update.Property.Flags & NoUndoFlag) == 0)
	{
		const UBFDataOwner* Owner = GetDataOwner();
		const UBFToolsManagerComponent* Tools = Owner != nullptr ? Owner->GetToolsManager() : nullptr;
		if (UBFProjectHistoryData* History = Tools != nullptr ? Tools->GetProjectHistory() : nullptr)
		{
			History->SaveStateBeforeChanging(UndoDescription(Update.Property, Objects.size()), nullptr, Project, Objects);
		}
	}
	std::vector<UClass*> ChangedClasses;
	for (UBFBaseDataObject* Object : Objects)
	{
		IBFHasProperties* Shown = PropertiesOf(Object);
		// Name and type come from the current record, which an earlier object may have replaced
		// further down. Objects without such a member are skipped and the others are still
		// written.
		const std::shared_ptr<FBFPropertyMetadata> Member = BFPropertyMetadata::FindMember(Object, Update.Property.DisplayName, Update.Property.Type);
		// A read-only member is written only by choosing from its data source; computed values
		// (a footprint area) are never written, whatever the page's record says.
		if (Shown == nullptr || Member == nullptr || (Member->IsReadOnly() && !Member->HasDataSource()))
		{
			continue;
		}
		const std::shared_ptr<FJsonValue>& Value = Update.Property.Value;
		// A JSON object written to an object property is a reference to another object; for these
		// the metadata below is ignored.
		const bool bReference = CastField<FObjectPropertyBase>(Member->GetProperty()) != nullptr && Value != nullptr && Value->GetType() == EJson::Object;
		const bool bChanged = Member->SetValueFromJson(Project, Object, Value);
		bool bMetadataSet = false;
		// With flags 3, the first object to get here receives the option, its resulting record
		// replaces the page's, and the flags drop to 0, so the remaining objects get that value
		// through SetValueFromJson alone. With flags 1, each object receives the option itself.
		// Flags 2 alone do nothing, because bit 0 is tested first.
		if (!bReference && (Update.MetadataFlags & SetMetadataFlag) != 0)
		{
			bMetadataSet = ChooseOption(*Member, Object, *Shown, Update.Metadata);
			if ((Update.MetadataFlags & PropagateMetadataValueFlag) != 0)
			{
				// The flags are cleared even if no record can be read back; the remaining objects
				// then get the page's original value.
				Update.MetadataFlags = 0;
				if (std::optional<FBFPropertyRecord> Now = Member->ToRecord(Object))
				{
					Update.Property = std::move(*Now);
				}
			}
		}
		// The object is told after any option has been applied, so its handler sees the final
		// state. A change made by the option alone does not come through here, as ChooseOption has
		// already called the object.
		if (bChanged)
		{
			Shown->OnBrackenfoldPropertyChanged(ChangedProperty(*Member, Object));
		}
		// Classes are gathered once each and broadcast after the loop, so listeners never see a
		// half-written set: five changed objects of two classes cause two broadcasts.
		if ((bChanged || bMetadataSet) && std::find(ChangedClasses.begin(), ChangedClasses.end(), Object->GetClass()) == ChangedClasses.end())
		{
			ChangedClasses.push_back(Object->GetClass());
		}
	}
	for (UClass* Class : ChangedClasses)
	{
		if (FBFClassDelegateMap::FClassChangeEvent* Event = GetClassChangeEvent(Class))
		{
			Event->Broadcast();
		}
	}
	// Queued even if no object changed, so the page is also prompted after a write that was
	// skipped. The answer is a success in that case too.
	QueueDebouncedUpdate();
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFPropertiesController::HandleGetAll(const std::string& /*Parent*/)
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData();
	if (!IsValid(Owner) || Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	std::vector<FBFPropertySource> Sources;
	if (const UBFSelectionData* Selection = Owner->GetSelectionData())
	{
		for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
		{
			// The sub-object is the more specific choice and wins when it has properties;
			// otherwise the key's main object is used. A key where neither has properties adds no
			// source.
			IBFHasProperties* Object = PropertiesOf(Key.SubObject1.Get());
			Object = Object != nullptr ? Object : PropertiesOf(Key.MainObject.Get());
			if (Object != nullptr)
			{
				// The hash is stored signed, so 3000000000 becomes -1294967296 in this field.
				Sources.push_back(FBFPropertySource{Object, 0, static_cast<int32>(GetTypeHash(Key))});
			}
		}
	}
	if (UBFFocusManager* Focus = Owner->GetFocusManager())
	{
		// The tip is added without comparing it to the selected objects, so a container that is
		// both focused and selected is listed once in each role.
		if (IBFHasProperties* Tip = PropertiesOf(Focus->GetFocusChain(Project).GetTipObject(Project)))
		{
			Sources.push_back(FBFPropertySource{Tip, 1, 0});
		}
	}
	return MatricesAnswer(Sources);
}
