// FBFChangeBrokerBatchScope: while one is open, the broker queues reports; when the outermost
// scope ends they are dispatched once. Handlers that make several changes open one around them.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

class FBFChangeBrokerBatchScope
{
public:
	// A null broker makes a scope that does nothing.
	explicit FBFChangeBrokerBatchScope(UBFDataObjectChangeBroker* InBroker)
		: Broker(InBroker)
	{
		if (InBroker != nullptr)
		{
			InBroker->BeginBatch();
		}
	}

	~FBFChangeBrokerBatchScope()
	{
		if (UBFDataObjectChangeBroker* Live = Broker.Get())
		{
			Live->EndBatch();
		}
	}

	FBFChangeBrokerBatchScope(const FBFChangeBrokerBatchScope&) = delete;
	FBFChangeBrokerBatchScope& operator=(const FBFChangeBrokerBatchScope&) = delete;

private:
	TWeakObjectPtr<UBFDataObjectChangeBroker> Broker;
};
