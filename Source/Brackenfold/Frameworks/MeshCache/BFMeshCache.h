// FBFMeshCache: turns the mesh requests of the data-visualisation actors into meshes built off the
// game thread. Requests for equal keys that arrive before generation starts share one entry: its
// source is gathered once, on the game thread, when the entry is made; one result is built; and
// each request then gets that result after its own post-processor ran on it (each with its own
// copy of the built generator), in arrival order. A request for a key whose entry is already
// being built makes a new entry; results are never cancelled or compared for staleness.
//
// Generation runs in one of two ways. The first generation after a project was installed is a full
// run: every queued entry is built inside a blocking parallel loop and integrated one by one as
// game-thread tasks. Afterwards each generation is a batch: one worker task per entry, at most one
// batch in flight; the last completion of a batch integrates all its results, broadcasts
// OnMeshesIntegrated and starts the next batch from what was queued meanwhile.
//
// Everything but the worker step runs on the game thread. The scoped-event names are the cache's
// kind name (TBFMeshCacheName) with the site appended.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Geometry/DynamicMesh3.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheResult.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheUtils.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFNamedDelegate.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The name of a cache kind as its events carry it, one specialisation per key type.
template <typename KeyType> struct TBFMeshCacheName;

template <typename KeyType, typename GeneratorType, typename PostProcessorType> class FBFMeshCache
{
public:
	using FCallback = TBFNamedDelegate<void(const std::shared_ptr<FBFMeshCacheResult>&)>;

	struct FBFMeshCacheRequest
	{
		PostProcessorType PostProcessor;
		FCallback Callback;
	};

	struct FBFMeshCacheEntry
	{
		// Holds a copy of the key and what it gathered.
		GeneratorType Generator;
		std::vector<FBFMeshCacheRequest> Requests;
	};

	struct FBFQueuedMeshIntegration
	{
		KeyType Key;
		std::shared_ptr<FBFMeshCacheEntry> Entry;
		std::shared_ptr<FBFMeshCacheResult> Result;
	};

	FBFMeshCache()
	{
		OnGenerateMeshesInternal.Delegate.BindRaw(this, &FBFMeshCache::GenerateQueuedMeshes);
		OnGenerateMeshesInternal.DebugName = "OnGenerateMeshesInternal";
	}
	FBFMeshCache(const FBFMeshCache&) = delete;
	FBFMeshCache& operator=(const FBFMeshCache&) = delete;

	// Queues a request for the key's mesh and triggers generation: at the end of the current event
	// context, or now without one. A key whose source cannot be gathered queues nothing and is never
	// called back.
	void RequestNewMesh(const KeyType& Key, const FCallback& Callback, const PostProcessorType& PostProcessor)
	{
		std::shared_ptr<FBFMeshCacheEntry> Entry = FindOrGatherEntry(Key);
		if (!Entry)
		{
			return;
		}
		Entry->Requests.push_back(FBFMeshCacheRequest{PostProcessor, Callback});

		static const std::string EventName = SiteName("RequestNewMesh", "OnGenerateMeshesInternal");
		FBFScopedEvent Scope(EventName, /*bJoinExisting=*/true);
		OnGenerateMeshesInternal.DebugName = EventName;
		if (FBFEventContext* Context = FBFEventContext::GetThreadContext())
		{
			Context->DeferToEnd(&OnGenerateMeshesInternal, BFDeferPriority::DeletionAndMeshes,
				[this] { OnGenerateMeshesInternal.Delegate.ExecuteIfBound(); });
		}
		else
		{
			OnGenerateMeshesInternal.Delegate.ExecuteIfBound();
		}
	}

	// Starts generation of every queued key whose objects are still there: a full run after a
	// project change, else a batch.
	void GenerateQueuedMeshes()
	{
		PruneInvalidKeys();
		if (LastProjectGeneration < BFMeshCacheUtils::GetProjectGeneration())
		{
			RunFullGeneration();
			return;
		}
		RunBatchGeneration();
	}

	// Serves every collected batch result whose key is still valid, then broadcasts
	// OnMeshesIntegrated (even when every result was dropped). Nothing collected, nothing broadcast.
	void FlushQueuedMeshIntegrations()
	{
		if (QueuedMeshIntegrations.empty())
		{
			return;
		}
		auto Context = std::make_shared<FBFEventContext>("Mesh Generation callbacks");
		std::vector<FBFQueuedMeshIntegration> Integrations = std::move(QueuedMeshIntegrations);
		QueuedMeshIntegrations.clear();
		bFlushing = true;
		static const std::string CallbackName = SiteName("FlushQueuedMeshIntegrations", "Callback");
		for (const FBFQueuedMeshIntegration& Integration : Integrations)
		{
			if (Integration.Key.IsValid())
			{
				ServeRequests(*Integration.Entry, Integration.Result, CallbackName);
			}
		}
		static const std::string IntegratedName = SiteName("FlushQueuedMeshIntegrations", "OnMeshesIntegrated");
		bFlushing = false;
		OnMeshesIntegrated.Broadcast(IntegratedName);
		Integrations.clear();
		Context.reset();
	}

	// Broadcast at the end of every batch.
	TBFNamedEvent<> OnMeshesIntegrated{"OnMeshesIntegrated"};

	// Drops the queued keys whose data objects are gone or being deleted (for a key of two objects,
	// either), so nothing is built for them.
	void PruneInvalidKeys()
	{
		bool bRemoved = false;
		for (auto It = QueuedMeshes.CreateIterator(); It; ++It)
		{
			if (!It.Key().IsValid())
			{
				It.RemoveCurrent();
				bRemoved = true;
			}
		}
		if (bRemoved)
		{
			QueuedMeshes.Shrink();
		}
	}

	int32 NumQueuedMeshes() const { return QueuedMeshes.Num(); }
	int32 GetNumPendingTasks() const { return NumPendingTasks.load(); }
	// Queued keys, a batch in flight or being integrated, or full-run results not yet integrated:
	// more results (or OnMeshesIntegrated) are still to come.
	bool HasPendingWork() const
	{
		return QueuedMeshes.Num() > 0 || NumPendingTasks.load() != 0 || !QueuedMeshIntegrations.empty() || bFlushing
			|| NumPendingFullRunIntegrations.load() != 0;
	}
	const std::string& GetGenerateDebugName() const { return OnGenerateMeshesInternal.DebugName; }

private:
	static std::string SiteName(std::string_view Function, std::string_view Member)
	{
		std::string Name(TBFMeshCacheName<KeyType>::Value);
		Name.append("::").append(Function).append("::").append(Member);
		return Name;
	}

	// The queued entry of the key, or a new one that gathered its source; null when gathering
	// failed. An entry waiting with other build inputs than the key's (a wall's new height) takes
	// the new ones and gathers again, so the newest request's values are built.
	std::shared_ptr<FBFMeshCacheEntry> FindOrGatherEntry(const KeyType& Key)
	{
		if (std::shared_ptr<FBFMeshCacheEntry>* Found = QueuedMeshes.Find(Key))
		{
			if constexpr (requires(const KeyType& A, const KeyType& B) { A.DiffersInBuildInputs(B); })
			{
				KeyType& Stored = (*Found)->Generator;
				if (Stored.DiffersInBuildInputs(Key))
				{
					Stored = Key;
					if (!(*Found)->Generator.GatherSource())
					{
						QueuedMeshes.Remove(Key);
						return nullptr;
					}
				}
			}
			return *Found;
		}
		auto Entry = std::make_shared<FBFMeshCacheEntry>();
		static_cast<KeyType&>(Entry->Generator) = Key;
		if (!Entry->Generator.GatherSource())
		{
			return nullptr;
		}
		QueuedMeshes.Add(Key, Entry);
		return Entry;
	}

	// Every request of the entry in order: its own copy of the built generator, its post-processor
	// on the shared result, then its callback when it is still bound.
	void ServeRequests(const FBFMeshCacheEntry& Entry, const std::shared_ptr<FBFMeshCacheResult>& Result, const std::string& CallbackName)
	{
		for (const FBFMeshCacheRequest& Request : Entry.Requests)
		{
			const auto Copy = Entry.Generator.MakeSharedCopy();
			if (Result->Mesh)
			{
				Request.PostProcessor.PostProcess(*Result->Mesh, *Copy);
			}
			if (Request.Callback.Delegate.IsBound())
			{
				FBFScopedEvent Scope(CallbackName);
				FCallback Callback = Request.Callback;
				Callback.DebugName = CallbackName;
				Callback.Delegate.ExecuteIfBound(Result);
			}
		}
	}

	// One full-run result, as its game-thread task runs.
	void IntegrateResult(
		const KeyType& Key, const std::shared_ptr<FBFMeshCacheEntry>& Entry, const std::shared_ptr<FBFMeshCacheResult>& Result)
	{
		if (!Key.IsValid())
		{
			return;
		}
		auto Context = std::make_shared<FBFEventContext>("Mesh Generation callbacks");
		static const std::string CallbackName = SiteName("GenerateQueuedMeshes", "Callback");
		ServeRequests(*Entry, Result, CallbackName);
		Context.reset();
	}

	void RunFullGeneration()
	{
		LastProjectGeneration = BFMeshCacheUtils::GetProjectGeneration();
		std::vector<std::pair<KeyType, std::shared_ptr<FBFMeshCacheEntry>>> Work;
		Work.reserve(QueuedMeshes.Num());
		for (const auto& Pair : QueuedMeshes)
		{
			Work.emplace_back(Pair.Key, Pair.Value);
		}
		ParallelFor(static_cast<int32>(Work.size()), [this, &Work](int32 Index) {
			const KeyType& Key = Work[Index].first;
			const std::shared_ptr<FBFMeshCacheEntry>& Entry = Work[Index].second;
			std::shared_ptr<FBFMeshCacheResult> Result = BFMeshCacheUtils::MakeResult();
			BFMeshCacheUtils::RunMeshGenerator(Result, Entry->Generator);
			NumPendingFullRunIntegrations.fetch_add(1);
			AsyncTask(ENamedThreads::GameThread, [this, Key, Entry, Result] {
				IntegrateResult(Key, Entry, Result);
				NumPendingFullRunIntegrations.fetch_sub(1);
			});
		});
		QueuedMeshes.Empty();
	}

	void RunBatchGeneration()
	{
		if (NumPendingTasks.load() != 0)
		{
			return;
		}
		NumPendingTasks.store(QueuedMeshes.Num());
		for (const auto& Pair : QueuedMeshes)
		{
			AsyncTask(ENamedThreads::AnyThread, [this, Key = Pair.Key, Entry = Pair.Value] {
				std::shared_ptr<FBFMeshCacheResult> Result = BFMeshCacheUtils::MakeResult();
				BFMeshCacheUtils::RunMeshGenerator(Result, Entry->Generator);
				AsyncTask(ENamedThreads::GameThread, [this, Key, Entry, Result] { CompleteTask(Key, Entry, Result); });
			});
		}
		QueuedMeshes.Empty();
	}

	// A batch task's result back on the game thread.
	void CompleteTask(
		const KeyType& Key, const std::shared_ptr<FBFMeshCacheEntry>& Entry, const std::shared_ptr<FBFMeshCacheResult>& Result)
	{
		QueuedMeshIntegrations.push_back(FBFQueuedMeshIntegration{Key, Entry, Result});
		if (NumPendingTasks.fetch_sub(1) == 1)
		{
			FlushQueuedMeshIntegrations();
		}
		GenerateQueuedMeshes();
	}

	std::vector<FBFQueuedMeshIntegration> QueuedMeshIntegrations;
	TBFNamedDelegate<void()> OnGenerateMeshesInternal;
	TMap<KeyType, std::shared_ptr<FBFMeshCacheEntry>> QueuedMeshes;
	std::atomic<int32> NumPendingTasks{0};
	uint64 LastProjectGeneration = 0;
	// Full-run results dispatched to the game thread and not yet integrated.
	std::atomic<int32> NumPendingFullRunIntegrations{0};
	// A batch's results are being served; its OnMeshesIntegrated is still to come.
	bool bFlushing = false;
};
