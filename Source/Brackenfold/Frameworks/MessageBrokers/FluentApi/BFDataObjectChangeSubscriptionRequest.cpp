/*
 * Each builder method changes one part of the request and returns the same request, so calls
 * chain. Filters accumulate over a chain, while the mask, the priority, the flags and the
 * callbacks are overwritten by the last call that sets them. Done hands the whole request to the
 * broker and ends the chain.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"

#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

// With a null Object the filter keeps the zero key and matches nothing; unlike the hierarchical
// filters, it does not fall back to the owner.
FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::WithObjectFilter(const UBFBaseDataObject* Object)
{
	auto Filter = std::make_shared<FBFObjectFilter>();
	Filter->SetTargetObject(Object);
	return AddFilter(std::move(Filter));
}

// The filter is left unbound, so its root is the owner passed in at matching time.
FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::WithFilter()
{
	return AddFilter(std::make_shared<TFDescendantOfFilter>());
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::WithDescendantFilter(const UBFBaseDataObject* Object)
{
	auto Filter = std::make_shared<TFDescendantOfFilter>();
	Filter->SetTargetObject(Object);
	return AddFilter(std::move(Filter));
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::WithChildOfFilter(const UBFBaseDataObject* Object)
{
	auto Filter = std::make_shared<TFChildOfFilter>();
	Filter->SetTargetObject(Object);
	return AddFilter(std::move(Filter));
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::AddFilter(std::shared_ptr<FBFDataObjectFilter> Filter)
{
	// A null filter is dropped here, so code that goes over the list can call each entry without a
	// test.
	if (Filter != nullptr)
	{
		Filters.push_back(std::move(Filter));
	}
	return *this;
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::AddExclusionFilter(std::shared_ptr<FBFDataObjectFilter> Filter)
{
	if (Filter != nullptr)
	{
		ExclusionFilters.push_back(std::move(Filter));
	}
	return *this;
}

// Replaces the mask instead of adding to it: OnChangeTypes(1) followed by OnChangeTypes(8) leaves
// 8.
FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::OnChangeTypes(uint16 Mask)
{
	ChangeMask = Mask;
	return *this;
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::WithPriority(uint8 InPriority)
{
	Priority = InPriority;
	return *this;
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::SetDeferToEventEnd(bool bDefer)
{
	bDeferToEventEnd = bDefer ? 1 : 0;
	return *this;
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::HearOncePerAction()
{
	bOncePerAction = 1;
	return *this;
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::MergeRepeats()
{
	bMergeRepeats = 1;
	return *this;
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::SetCallback(FTargetCallback Callback)
{
	TargetCallback = std::move(Callback);
	return *this;
}

FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::SetIdCallback(FIdCallback Callback)
{
	IdCallback = std::move(Callback);
	return *this;
}

// An id callback or mask set earlier in the chain is lost, but earlier filters stay and must match
// as well. LifetimeKey is copied into the filter here, so it has to be set before this call.
FBFDataObjectChangeSubscriptionRequest& FBFDataObjectChangeSubscriptionRequest::OnLifetimeObjectRemoved(FIdCallback Callback)
{
	IdCallback = std::move(Callback);
	auto Filter = std::make_shared<FBFObjectFilter>();
	Filter->SetTargetKey(LifetimeKey);
	AddFilter(std::move(Filter));
	ChangeMask = ToMask(EBFDataObjectChangeFlags::Removed);
	return *this;
}

FGuid FBFDataObjectChangeSubscriptionRequest::Done()
{
	// Without a broker nothing is committed. The request still goes back to its defaults, with a
	// fresh Id, so nothing of it leaks into the next chain.
	if (Broker == nullptr)
	{
		*this = FBFDataObjectChangeSubscriptionRequest();
		return FGuid();
	}
	return Broker->CommitSubscriptionRequest(*this);
}
