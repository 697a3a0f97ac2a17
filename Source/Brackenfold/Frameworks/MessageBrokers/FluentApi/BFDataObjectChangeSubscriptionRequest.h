// FBFDataObjectChangeSubscriptionRequest: a standing request to the change broker, written with a
// fluent interface on the broker's one request under construction and committed with Done:
//
//   Broker->Subscribe(this, Key).WithFilter().WithClassFilter<UBFLevelData>()
//       .OnChangeTypes(1).SetDeferToEventEnd(false).SetCallback(&ThisClass::HandleLevelAdded).Done();
//
// A committed subscription is a copy of the request. Each request must end with Done before the
// next Subscribe.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeFlags.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectFilters.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class UObject;
class UBFBaseDataObject;
class UBFDataObjectChangeBroker;

struct FBFDataObjectChangeSubscriptionRequest
{
	using FMemberCallback = std::function<void(UObject* Lifetime, UBFBaseDataObject* Target)>;
	using FTargetCallback = std::function<void(UBFBaseDataObject* Target)>;
	using FIdCallback = std::function<void(const FGuid& TargetId)>;
	// Whether a member callback takes the target (its class passes the callback's cast).
	using FTargetTest = bool (*)(UBFBaseDataObject* Target);

	// The key of the lifetime object when that is a data object: the owner given to filters and
	// the root of unbound hierarchical filters.
	FBFDataObjectKey OwnerKey;
	std::vector<std::shared_ptr<FBFDataObjectFilter>> Filters;
	std::vector<std::shared_ptr<FBFDataObjectFilter>> ExclusionFilters;
	uint8 bOpen = 0;
	FGuid Id = FGuid::NewGuid();
	UBFDataObjectChangeBroker* Broker = nullptr;
	FMemberCallback MemberCallback;
	FTargetCallback TargetCallback;
	// Called even after the lifetime object is gone.
	FIdCallback IdCallback;
	// Set with MemberCallback: the callback's own test of the target, so the broker need not queue
	// what the callback would drop. The answer depends on the target's class only.
	FTargetTest AcceptsTarget = nullptr;
	uint16 ChangeMask = 0;
	// 2 is served first, then 1, then 0; nothing else is ever served.
	uint8 Priority = 2;
	uint8 bDeferToEventEnd = 1;
	uint8 bOncePerAction = 0;
	uint8 bMergeRepeats = 0;
	uint8 bLifetimeIsDataObject = 0;
	TWeakObjectPtr<UObject> Lifetime;
	FBFDataObjectKey LifetimeKey;
	// The non-zero owner keys of the filters, collected at commit.
	std::vector<FBFDataObjectKey> OwnerKeys;

	template <typename T>
	FBFDataObjectChangeSubscriptionRequest& WithClassFilter()
	{
		return AddFilter(std::make_shared<TFClassFilter<T>>());
	}
	FBFDataObjectChangeSubscriptionRequest& WithObjectFilter(const UBFBaseDataObject* Object);
	// Everything below the owner.
	FBFDataObjectChangeSubscriptionRequest& WithFilter();
	FBFDataObjectChangeSubscriptionRequest& WithDescendantFilter(const UBFBaseDataObject* Object);
	// Direct children of the object, or of the owner without one.
	FBFDataObjectChangeSubscriptionRequest& WithChildOfFilter(const UBFBaseDataObject* Object = nullptr);
	template <typename TPolyLine = UBFPolyLineData>
	FBFDataObjectChangeSubscriptionRequest& WithAttributeFilter(uint64 AttributeMask)
	{
		return AddFilter(std::make_shared<TFPolylineAttributeFilter<TPolyLine>>(AttributeMask));
	}
	// Filters built by the caller.
	FBFDataObjectChangeSubscriptionRequest& AddFilter(std::shared_ptr<FBFDataObjectFilter> Filter);
	FBFDataObjectChangeSubscriptionRequest& AddExclusionFilter(std::shared_ptr<FBFDataObjectFilter> Filter);

	FBFDataObjectChangeSubscriptionRequest& OnChangeTypes(uint16 Mask);
	FBFDataObjectChangeSubscriptionRequest& OnChangeTypes(EBFDataObjectChangeFlags Mask) { return OnChangeTypes(ToMask(Mask)); }
	FBFDataObjectChangeSubscriptionRequest& WithPriority(uint8 InPriority);
	FBFDataObjectChangeSubscriptionRequest& SetDeferToEventEnd(bool bDefer);
	// For a deferred callback that does not look at its target: while one of its calls waits for the
	// end of the event context, changes of other targets queue no further call.
	FBFDataObjectChangeSubscriptionRequest& HearOncePerAction();
	// For a callback heard at once that a repeat of its last call would change nothing for: within
	// one flush, a call for the target it was just called with, no other callback having run since,
	// is not made again (the nodes of one line then reach a watcher of the line once, not per node).
	FBFDataObjectChangeSubscriptionRequest& MergeRepeats();

	// Cast<T>, with an object of exactly the class T known without walking its class's bases: a
	// callback is mostly called with objects of the class it takes.
	template <typename T, typename From> static T* CastKnowingExactClass(From* Object)
	{
		if constexpr (CObjectClass<T>)
		{
			static const UClass* const Class = T::StaticClass();
			if (Object != nullptr && Object->GetClass() == Class)
			{
				return static_cast<T*>(Object);
			}
		}
		return Cast<T>(Object);
	}

	// A method of the lifetime object's class, called with the lifetime object and the target (a
	// target of another class than the method takes is not delivered).
	template <typename TLifetime, typename TTarget>
	FBFDataObjectChangeSubscriptionRequest& SetCallback(void (TLifetime::*Method)(TTarget*))
	{
		MemberCallback = [Method](UObject* LifetimeObject, UBFBaseDataObject* Target) {
			TLifetime* Subscriber = CastKnowingExactClass<TLifetime>(LifetimeObject);
			// Every target is a data object: only a narrower class needs the cast.
			TTarget* TypedTarget = nullptr;
			if constexpr (std::is_same_v<TTarget, UBFBaseDataObject>)
			{
				TypedTarget = Target;
			}
			else
			{
				TypedTarget = CastKnowingExactClass<TTarget>(Target);
			}
			if (Subscriber != nullptr && TypedTarget != nullptr)
			{
				(Subscriber->*Method)(TypedTarget);
			}
		};
		// Every target is a data object: nothing to test then.
		if constexpr (std::is_same_v<TTarget, UBFBaseDataObject> || std::is_same_v<TTarget, UObject>)
		{
			AcceptsTarget = nullptr;
		}
		else
		{
			AcceptsTarget = [](UBFBaseDataObject* Target) { return Cast<TTarget>(Target) != nullptr; };
		}
		return *this;
	}
	// A callback that takes the target only.
	FBFDataObjectChangeSubscriptionRequest& SetCallback(FTargetCallback Callback);
	FBFDataObjectChangeSubscriptionRequest& SetIdCallback(FIdCallback Callback);
	// Hears the lifetime object's own removal, by GUID: sets the id callback, a filter on the
	// lifetime object and the mask Removed.
	FBFDataObjectChangeSubscriptionRequest& OnLifetimeObjectRemoved(FIdCallback Callback);

	// Commits the request to its broker and resets it; the subscription id, or the zero GUID when
	// the request was refused.
	FGuid Done();

	bool HasCallback() const { return MemberCallback || TargetCallback || IdCallback; }
};

// A committed subscription.
using FBFDataObjectChangeSubscription = FBFDataObjectChangeSubscriptionRequest;
