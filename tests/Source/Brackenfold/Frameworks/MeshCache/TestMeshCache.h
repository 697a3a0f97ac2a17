// A mesh cache over a small test kind for the runs' tests: a key that is a number (valid unless
// its number is marked dead), a generator that records its gathers and builds and can hold its
// build until the test releases it, and a post-processor that logs its turn.
#pragma once

#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCache.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace MeshCacheTest
{
	// What the test generators did, and the gate that holds their builds.
	struct FRecord
	{
		std::mutex Mutex;
		std::condition_variable Changed;
		std::set<int32> Held;
		std::set<int32> Dead;
		std::vector<int32> Gathers;
		std::vector<int32> Builds;
		std::vector<std::thread::id> BuildThreads;
		int32 GatherCount = 0;

		void Reset()
		{
			std::lock_guard Lock(Mutex);
			Held.clear();
			Dead.clear();
			Gathers.clear();
			Builds.clear();
			BuildThreads.clear();
			GatherCount = 0;
		}
		void Hold(int32 Id)
		{
			std::lock_guard Lock(Mutex);
			Held.insert(Id);
		}
		void Release(int32 Id)
		{
			{
				std::lock_guard Lock(Mutex);
				Held.erase(Id);
			}
			Changed.notify_all();
		}
		void Kill(int32 Id)
		{
			std::lock_guard Lock(Mutex);
			Dead.insert(Id);
		}
		bool IsDead(int32 Id)
		{
			std::lock_guard Lock(Mutex);
			return Dead.count(Id) > 0;
		}
		std::vector<int32> GetBuilds()
		{
			std::lock_guard Lock(Mutex);
			return Builds;
		}
	};

	inline FRecord& Record()
	{
		static FRecord Instance;
		return Instance;
	}

	struct FTestKey
	{
		int32 Id = 0;

		bool IsValid() const { return !Record().IsDead(Id); }
		friend bool operator==(const FTestKey& A, const FTestKey& B) { return A.Id == B.Id; }
		friend uint32 GetTypeHash(const FTestKey& Key) { return ::GetTypeHash(static_cast<uint32>(Key.Id)); }
	};

	class FTestGenerator : public FBFMeshGeneratorBase, public FTestKey
	{
	public:
		// The number of this gather among all of the run; the built mesh's one vertex lies at x = Gather.
		int32 Gather = 0;

		bool GatherSource() override
		{
			std::lock_guard Lock(Record().Mutex);
			Gather = ++Record().GatherCount;
			Record().Gathers.push_back(Id);
			return Id >= 0;
		}

		FTestGenerator& BuildMesh() override
		{
			std::unique_lock Lock(Record().Mutex);
			Record().Changed.wait(Lock, [this] { return Record().Held.count(Id) == 0; });
			Record().Builds.push_back(Id);
			Record().BuildThreads.push_back(std::this_thread::get_id());
			Lock.unlock();
			Buffers.Grow(1, 0, 0, 0);
			Buffers.Positions.back() = FVector(Gather, Id, 0.0);
			Sections = std::make_shared<FBFMeshSelectionSections>();
			return *this;
		}

		std::shared_ptr<FTestGenerator> MakeSharedCopy() const { return std::make_shared<FTestGenerator>(*this); }
	};

	struct FTestPostProcessor
	{
		std::vector<std::string>* Log = nullptr;
		std::string Name;

		void PostProcess(FDynamicMesh3&, const FTestGenerator&) const
		{
			if (Log != nullptr)
			{
				Log->push_back("post " + Name);
			}
		}
	};
}

template <> struct TBFMeshCacheName<MeshCacheTest::FTestKey>
{
	static constexpr std::string_view Value = "FBFMeshCache<struct FTestKey,class FTestGenerator,struct FTestPostProcessor>";
};

namespace MeshCacheTest
{
	using FTestCache = FBFMeshCache<FTestKey, FTestGenerator, FTestPostProcessor>;
}
