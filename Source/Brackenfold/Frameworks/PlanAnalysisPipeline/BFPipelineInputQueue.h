// FBFPipelineInputQueue: records handed to a pipeline between its runs (a code and, optionally, the
// object it concerns), under the queue's own lock; what the codes mean is the stages'.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

#include <utility>
#include <vector>


struct FBFPipelineInputRecord
{
	int32 Code = 0;
	TWeakObjectPtr<UBFBaseDataObject> Object;
};

class FBFPipelineInputQueue
{
public:
	void Append(int32 Code, UBFBaseDataObject* Object = nullptr)
	{
		FScopeLock Lock(&QueueLock);
		Records.push_back({Code, Object});
	}

	std::vector<FBFPipelineInputRecord> TakeAll()
	{
		FScopeLock Lock(&QueueLock);
		return std::exchange(Records, {});
	}

private:
	FCriticalSection QueueLock;
	std::vector<FBFPipelineInputRecord> Records;
};
