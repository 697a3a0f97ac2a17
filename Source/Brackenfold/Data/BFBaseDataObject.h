// The base of every object of a project: a GUID identity, made new when the object is constructed;
// the legacy JSON form {"Guid"}; the property-panel interface; the events OnChanged and
// BrackenfoldPropertyChanged; the four operations the data owner and the project call on every
// object; and helpers that find the object's project, data owner and change broker through its
// chain of outer objects (each answers null when there is none).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"
#include "Source/Brackenfold/Data/Interfaces/BFSerializable.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeFlags.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFWatchLookup.h"

#include <memory>
#include <string>

class FJsonObject;
class FProperty;
class UBFDataObjectChangeBroker;
class UBFBuildingData;
class UBFDataOwner;
class UBFFocusManager;
class UBFFocusableDataObject;
class UBFProjectData;

class UBFBaseDataObject : public UObject, public IBFSerializableLegacy, public IBFHasProperties
{
	DECLARE_CLASS(UBFBaseDataObject, UObject)

public:
	UBFBaseDataObject();

	FGuid GetObjectId() const { return ObjectId; }
	// The zero GUID for null.
	static FGuid GetObjectIdSafe(const UBFBaseDataObject* Object) { return Object ? Object->ObjectId : FGuid(); }
	// The object's outer when that is a building design.
	UBFBuildingData* GetOwningBuilding() const;
	// The focusable the object belongs to: its outer when that is focusable; for an object kept in
	// a key plan, the focused level while that level's key plan is the outer; else null.
	UBFFocusableDataObject* GetOwningFocusable(UBFFocusManager* FocusManager) const;
	// For readers that make an object stand for an identity they met before its own form.
	void SetObjectId(const FGuid& Guid) { ObjectId = Guid; }

	// The name shown in lists and messages; empty unless a subclass names its objects.
	virtual std::string GetFriendlyName() const;
	// Called when the object joins a project. The default starts the object's lifecycle hook.
	virtual void BindDataEvents(UBFProjectData* Project);
	virtual void UnbindDataEvents() {}
	// Registers the object's change subscriptions with the broker.
	virtual void SubscribeToChanges() {}

	// The first data owner on the outer chain, starting with the object itself.
	UBFDataOwner* GetDataOwner() const;
	// With bThroughDataOwner the data owner's current project; otherwise the first project on the
	// outer chain, starting with the object itself.
	UBFProjectData* GetProjectData(bool bThroughDataOwner) const;
	UBFDataObjectChangeBroker* GetChangeBroker() const;
	bool IsTransient() const { return HasAnyFlags(RF_Transient); }

	// A fresh identity, registered in the project found on the outer chain.
	void RegisterAsNewObject();
	// Hands the change to the data owner's broker.
	void PublishChange(uint16 Flags);
	void PublishChange(EBFDataObjectChangeFlags Flags) { PublishChange(ToMask(Flags)); }
	void MarkAssetChanged() { PublishChange(EBFDataObjectChangeFlags::Asset); }

	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Takes the identity from "Guid" and registers in the project. A missing or malformed "Guid"
	// keeps the object's own identity and is reported.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	void OnBrackenfoldPropertyChanged(const FProperty* Property) override;

	// Kept for the change broker, which alone reads and writes it.
	FBFWatchLookup& GetWatchLookup() const { return WatchLookup; }

private:
	mutable FBFWatchLookup WatchLookup;
	// Before the events: a reported change reads the identity with OnChanged's first fields.
	FGuid ObjectId;

public:
	TBFNamedEvent<UBFBaseDataObject*> OnChanged;
	TBFNamedEvent<const FProperty*> BrackenfoldPropertyChanged;
};
