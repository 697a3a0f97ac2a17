// TBFGenericBindingsController: turns the page's five requests into typed calls on one concrete
// controller. Each controller fixes the kind of the parent its add and get-all requests take and
// the kind of the object its remove and change-property requests take: the identifier text as it
// came (FBFIdText), or a data object of a class looked up in the current project by GUID
// (TBFObjectId). A request whose identifier does not resolve answers Failed without reaching the
// handler; a handler the controller does not write answers Failed. Every page event counts as user
// activity, whatever its answer.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

#include <optional>
#include <string>

namespace BFBindingsAdapter
{
// The object registered under the text's GUID; null for the all-zero GUID and a GUID not
// registered. An object of another class is refused and reported, naming both classes.
UBFBaseDataObject* FindRegistered(const UBFProjectData& Project, const std::string& Text, const UClass* Expected);

template <typename ClassType>
ClassType* FindRegistered(const UBFProjectData& Project, const std::string& Text)
{
	return static_cast<ClassType*>(FindRegistered(Project, Text, ClassType::StaticClass()));
}

// A page event: the user-activity tracker's last activity becomes now.
void MarkPageEvent();
}

// The identifier text, passed on unchanged.
struct FBFIdText
{
	using FArgument = const std::string&;
	using FHeld = std::string;

	static std::optional<FHeld> Resolve(const UBFBindingsController& /*Controller*/, const std::string& Text) { return Text; }
};

// A data object of the class registered in the current project under the GUID the text names.
// With bNonEmpty empty text fails before any lookup. Text that does not parse names the all-zero
// GUID, which names no object.
template <typename ClassType, bool bNonEmpty = false>
struct TBFObjectId
{
	using FArgument = ClassType*;
	using FHeld = ClassType*;

	static std::optional<FHeld> Resolve(const UBFBindingsController& Controller, const std::string& Text)
	{
		UBFProjectData* Project = Controller.GetProjectData();
		if (Project == nullptr || (bNonEmpty && Text.empty()))
		{
			return std::nullopt;
		}
		ClassType* Found = BFBindingsAdapter::FindRegistered<ClassType>(*Project, Text);
		return Found != nullptr ? std::optional<FHeld>(Found) : std::nullopt;
	}
};

// Any data object.
template <bool bNonEmpty = false>
using TBFAnyObjectId = TBFObjectId<UBFBaseDataObject, bNonEmpty>;

template <typename ParentKind, typename ObjectKind>
class TBFGenericBindingsController : public UBFBindingsController
{
public:
	using FParent = typename ParentKind::FArgument;
	using FObject = typename ObjectKind::FArgument;

	using UBFBindingsController::UBFBindingsController;

	FBFBindingCallbackResponse InternalHandleReceiveEvent(const std::string& EventName, const std::string& EventData) final
	{
		BFBindingsAdapter::MarkPageEvent();
		return HandleReceiveEvent(EventName, EventData);
	}

	FBFBindingCallbackResponse InternalHandleRequestAdd(const std::string& ParentObjectIdString) final
	{
		const std::optional<typename ParentKind::FHeld> Parent = ParentKind::Resolve(*this, ParentObjectIdString);
		return Parent.has_value() ? HandleRequestAdd(*Parent) : FBFBindingCallbackResponse::Failed();
	}

	FBFBindingCallbackResponse InternalHandleRequestRemove(const std::string& ObjectIdString) final
	{
		const std::optional<typename ObjectKind::FHeld> Object = ObjectKind::Resolve(*this, ObjectIdString);
		return Object.has_value() ? HandleRequestRemove(*Object) : FBFBindingCallbackResponse::Failed();
	}

	FBFBindingCallbackResponse InternalHandleRequestChangeProperty(const std::string& ObjectIdString, const std::string& PropertyName, const FVariant& NewValue) final
	{
		const std::optional<typename ObjectKind::FHeld> Object = ObjectKind::Resolve(*this, ObjectIdString);
		return Object.has_value() ? HandleRequestChangeProperty(*Object, PropertyName, NewValue) : FBFBindingCallbackResponse::Failed();
	}

	FBFBindingCallbackResponse InternalHandleGetAll(const std::string& ParentObjectIdString) final
	{
		const std::optional<typename ParentKind::FHeld> Parent = ParentKind::Resolve(*this, ParentObjectIdString);
		return Parent.has_value() ? HandleGetAll(*Parent) : FBFBindingCallbackResponse::Failed();
	}

protected:
	// The concrete handlers; those a controller does not write refuse.
	virtual FBFBindingCallbackResponse HandleRequestRemove(FObject /*Object*/) { return FBFBindingCallbackResponse::Failed(); }
	virtual FBFBindingCallbackResponse HandleRequestChangeProperty(FObject /*Object*/, const std::string& /*PropertyName*/, const FVariant& /*NewValue*/)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	virtual FBFBindingCallbackResponse HandleReceiveEvent(const std::string& /*EventName*/, const std::string& /*EventData*/)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	virtual FBFBindingCallbackResponse HandleRequestAdd(FParent /*Parent*/) { return FBFBindingCallbackResponse::Failed(); }
	virtual FBFBindingCallbackResponse HandleGetAll(FParent /*Parent*/) { return FBFBindingCallbackResponse::Failed(); }
};
