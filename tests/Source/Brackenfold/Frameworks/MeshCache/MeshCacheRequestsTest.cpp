// Requests to the keyed mesh caches: key equality and hashing, merging equal requests, the wall
// keys' newest build inputs, requesters and objects that go away, meshes with nothing to build, the
// event names, and the project generation the data owner advances.
#include "MeshCacheTestFixture.h"
#include "TestMeshCache.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	using namespace MeshCacheTest;
	using FResults = std::vector<std::shared_ptr<FBFMeshCacheResult>>;

	// The lambda keeps a reference to Results, so the vector must outlive every delivery. The
	// tests declare it in their own scope and pump until idle before they return.
	template <typename CacheType> typename CacheType::FCallback Collect(FResults& Results)
	{
		typename CacheType::FCallback Callback;
		Callback.Delegate.BindLambda([&Results](const std::shared_ptr<FBFMeshCacheResult>& Result) { Results.push_back(Result); });
		return Callback;
	}

	// Advancing the generation makes a full run due, and the call on the still empty queue uses
	// that run up without building. It has to come before the first request, or that request would
	// be built by the full run instead of a batch.
	template <typename CacheType> void StartInBatchMode(CacheType& Cache)
	{
		BFMeshCacheUtils::AdvanceProjectGeneration();
		Cache.GenerateQueuedMeshes();
	}

	// The search starts from the lowest finite double, so a mesh wholly below zero still gives its
	// true top. A mesh without vertices returns that start value.
	double HighestZ(const FDynamicMesh3& Mesh)
	{
		double Highest = -std::numeric_limits<double>::max();
		for (int32 Vertex = 0; Vertex < Mesh.VertexCount(); ++Vertex)
		{
			Highest = std::max(Highest, Mesh.GetVertex(Vertex).Z);
		}
		return Highest;
	}

	struct FMeshCacheRequestsTest : FBFMeshCacheTestFixture
	{
		UBFLevelData* Level = AddLevel("L0", KeyPlan);

		// The record is shared between tests, so what an earlier test gathered or built has to be
		// cleared before this one counts.
		FMeshCacheRequestsTest() { Record().Reset(); }
		~FMeshCacheRequestsTest() override { PumpUntilIdle(); }
	};

	// Each row pairs the expected outcome with the comparison of two freshly made keys. A hash map
	// needs equal keys to have equal hashes, so a tolerant equality also demands a hash that
	// ignores the tolerated difference.
	TEST_F(FMeshCacheRequestsTest, KeysCompareFloatsWithinATolerantEpsilonAndEqualKeysHashAlike)
	{
		UBFPolyLineData* Polyline = AddWall({{0, 0}, {100, 0}});
		UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(KeyPlan);
		// Floats near 300 lie about 3.05e-5 apart, far more than the 5e-9 used in the other rows,
		// so even the smallest step at this size must make a different key.
		const float Above300 = std::nextafter(300.0f, 1000.0f);
		struct FCase
		{
			const char* Name;
			bool bEqual;
			// Hashes are compared just for the rows with equal keys. Unequal keys may or may not
			// collide, so their rows put a plain true on the actual side as well.
			bool bHashesAlike;
		};
		const auto Boundary = [&](float Height, float Thickness) { return FBFBoundaryCacheKey{Polyline, Height, Thickness}; };
		// The key plan and the 0.25 stay fixed, so a difference between two of these keys comes
		// from the first or the last thickness.
		const auto SpaceKey = [&](float Floor, float Slab) { return FBFSpaceCacheKey{Space, KeyPlan, Floor, 0.25f, Slab}; };
		const auto Wall = [&](UBFKeyPlanData* Container, float Height, float Thickness) {
			return FBFInteriorPolyLineCacheKey{Polyline, Container, Height, Thickness};
		};
		// The two thicknesses of a space key follow different rules: 0 and 5e-9 are equal as floor
		// thickness but different as slab thickness. A wall key ignores its container, height and
		// thickness, which is what lets a later request for the same polyline find the queued
		// entry.
		const std::vector<std::pair<FCase, std::pair<bool, bool>>> Cases = {
			{{"boundary heights 0 and 5e-9", true, true},
				{Boundary(0.0f, 0.25f) == Boundary(5e-9f, 0.25f),
					GetTypeHash(Boundary(0.0f, 0.25f)) == GetTypeHash(Boundary(5e-9f, 0.25f))}},
			{{"boundary heights 300 and the next float", false, true}, {Boundary(300.0f, 0.25f) == Boundary(Above300, 0.25f), true}},
			{{"space slab thickness 0 and 5e-9", false, true}, {SpaceKey(0.0f, 0.0f) == SpaceKey(0.0f, 5e-9f), true}},
			{{"space floor thickness 0 and 5e-9", true, true},
				{SpaceKey(0.0f, 1.0f) == SpaceKey(5e-9f, 1.0f), GetTypeHash(SpaceKey(0.0f, 1.0f)) == GetTypeHash(SpaceKey(5e-9f, 1.0f))}},
			{{"walls differing in container, height and thickness", true, true},
				{Wall(KeyPlan, 300.0f, 10.0f) == Wall(nullptr, 250.0f, 12.0f),
					GetTypeHash(Wall(KeyPlan, 300.0f, 10.0f)) == GetTypeHash(Wall(nullptr, 250.0f, 12.0f))}},
		};
		for (const auto& [Case, Actual] : Cases)
		{
			EXPECT_EQ(Actual.first, Case.bEqual) << Case.Name;
			EXPECT_EQ(Actual.second, Case.bHashesAlike) << Case.Name;
		}

		// A space key stays equal to itself once its space is gone (it used to need live objects,
		// which made lookups miss and doubled entries); it is no longer valid.
		const FBFSpaceCacheKey Stored = SpaceKey(0.0f, 1.0f);
		EXPECT_TRUE(Stored.IsValid());
		Space->MarkAsGarbage();
		EXPECT_TRUE(Stored == Stored);
		// The right-hand key is made after the space was marked as garbage, so equality has to
		// rest on which object is meant and not on whether it is alive.
		EXPECT_TRUE(Stored == SpaceKey(0.0f, 1.0f));
		EXPECT_FALSE(Stored.IsValid());
	}

	// The context holds generation back until its scope closes, which gives the second request
	// time to find the first one's entry. The gather is already recorded inside the scope, so it
	// happens during the request and not at generation.
	TEST_F(FMeshCacheRequestsTest, TwoEqualRequestsInOneContextGatherAndGenerateOnceAndShareOneResult)
	{
		FTestCache Cache;
		StartInBatchMode(Cache);
		std::vector<std::string> Log;
		FResults Results;
		{
			FBFEventContext Context("two requests");
			for (const char* Name : {"a", "b"})
			{
				FTestCache::FCallback Callback;
				Callback.Delegate.BindLambda([&Log, &Results, Name](const std::shared_ptr<FBFMeshCacheResult>& Result) {
					Log.push_back(std::string("called ") + Name);
					Results.push_back(Result);
				});
				Cache.RequestNewMesh(FTestKey{4}, Callback, FTestPostProcessor{&Log, Name});
			}
			EXPECT_EQ(Record().Gathers, (std::vector<int32>{4})) << "the second request reuses the entry";
			EXPECT_EQ(Cache.GetNumPendingTasks(), 0) << "generation waits for the end of the context";
		}
		PumpUntilIdle();
		EXPECT_EQ(Record().GetBuilds(), (std::vector<int32>{4}));
		ASSERT_EQ(Results.size(), 2u);
		// This compares the shared pointers, so both requesters must hold the very same result and
		// not two equal meshes.
		EXPECT_EQ(Results[0], Results[1]);
		// Each request is served completely before the next: its own post-processor, then its own
		// callback, in the order of asking.
		EXPECT_EQ(Log, (std::vector<std::string>{"post a", "called a", "post b", "called b"}));
	}

	// Both keys are equal because height is not part of a wall key's identity. The second request
	// therefore joins the queued entry and must also replace its build inputs, or the wall would
	// come out 300 high.
	TEST_F(FMeshCacheRequestsTest, AWallAskedAgainWithAnotherHeightWhileQueuedIsBuiltAtTheLaterHeight)
	{
		FBFInteriorPolyLineMeshCache Cache;
		StartInBatchMode(Cache);
		UBFPolyLineData* Wall = AddWall({{0, 0}, {100, 0}});
		FResults Results;
		{
			FBFEventContext Context("height change");
			Cache.RequestNewMesh(
				FBFInteriorPolyLineCacheKey{Wall, KeyPlan, 300.0f, 10.0f}, Collect<FBFInteriorPolyLineMeshCache>(Results), {Level});
			Cache.RequestNewMesh(
				FBFInteriorPolyLineCacheKey{Wall, KeyPlan, 250.0f, 10.0f}, Collect<FBFInteriorPolyLineMeshCache>(Results), {Level});
			EXPECT_EQ(Cache.NumQueuedMeshes(), 1);
		}
		PumpUntilIdle();
		ASSERT_EQ(Results.size(), 2u);
		EXPECT_EQ(Results[0], Results[1]);
		// 250 is exactly representable as a float and as a double, so an exact comparison works
		// here.
		EXPECT_EQ(HighestZ(*Results[0]->Mesh), 250.0) << "the last request wins";
	}

	TEST_F(FMeshCacheRequestsTest, AGoneRequesterIsSkippedAfterItsPostProcessorAndTheOthersAreStillCalled)
	{
		FTestCache Cache;
		StartInBatchMode(Cache);
		std::vector<std::string> Log;
		UBFLevelData* Requester = MakeRegistered<UBFLevelData>(Building);
		{
			FBFEventContext Context("two requesters");
			FTestCache::FCallback Gone;
			// The weak binding ties the callback to Requester, so it is skipped once that object
			// is garbage. The key itself stays valid, which is why the post-processor still runs
			// and the other request is still served.
			Gone.Delegate.BindWeakLambda(Requester, [&Log](const std::shared_ptr<FBFMeshCacheResult>&) { Log.push_back("called gone"); });
			Cache.RequestNewMesh(FTestKey{1}, Gone, FTestPostProcessor{&Log, "gone"});
			FTestCache::FCallback Kept;
			Kept.Delegate.BindLambda([&Log](const std::shared_ptr<FBFMeshCacheResult>&) { Log.push_back("called kept"); });
			Cache.RequestNewMesh(FTestKey{1}, Kept, FTestPostProcessor{&Log, "kept"});
		}
		// No game-thread task has run since the context closed, so both requests are still
		// undelivered when the requester goes away.
		Requester->MarkAsGarbage();
		PumpUntilIdle();
		EXPECT_EQ(Log, (std::vector<std::string>{"post gone", "post kept", "called kept"}));
	}

	// The callback is bound without a weak object, so nothing in the binding can hold it back. The
	// result is dropped because its key, which refers to the polyline, is no longer valid when the
	// batch is flushed.
	TEST_F(FMeshCacheRequestsTest, AnObjectDeletedWhileItsMeshIsBuiltIsNeverCalledBack)
	{
		FBFBoundaryMeshCache Cache;
		StartInBatchMode(Cache);
		UBFPolyLineData* Boundary = AddBoundary(KeyPlan, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
		FResults Results;
		int32 Integrated = 0;
		Cache.OnMeshesIntegrated.AddLambda([&Integrated] { ++Integrated; });
		Cache.RequestNewMesh(FBFBoundaryCacheKey{Boundary, 300.0f, 0.25f}, Collect<FBFBoundaryMeshCache>(Results), {Level, Boundary});
		// Without a context the batch starts inside the request, so the polyline is marked as
		// garbage while its build is already counted.
		EXPECT_EQ(Cache.GetNumPendingTasks(), 1);
		Boundary->MarkAsGarbage();
		PumpUntilIdle();
		EXPECT_TRUE(Results.empty());
		EXPECT_EQ(Integrated, 1) << "the batch still ends with its broadcast";

		// A polyline already gone at the request queues nothing at all.
		Cache.RequestNewMesh(FBFBoundaryCacheKey{Boundary, 300.0f, 0.25f}, Collect<FBFBoundaryMeshCache>(Results), {Level, Boundary});
		EXPECT_FALSE(Cache.HasPendingWork());
		PumpUntilIdle();
		EXPECT_TRUE(Results.empty());
	}

	TEST_F(FMeshCacheRequestsTest, AValidKeyWithNothingToBuildDeliversAnEmptyMesh)
	{
		// Each of these used to be dropped, so its actor kept showing the mesh it had before.
		FBFBoundaryMeshCache Boundaries;
		FBFInteriorPolyLineMeshCache Walls;
		FBFSpaceMeshCache Spaces;
		StartInBatchMode(Boundaries);
		StartInBatchMode(Walls);
		StartInBatchMode(Spaces);
		// With no points the helper adds no nodes and hands back the key plan's own empty
		// boundary.
		UBFPolyLineData* NoNodes = AddBoundary(KeyPlan, {});
		// One node gives no segment to build a wall along.
		UBFPolyLineData* OneNode = AddWall({{5, 5}});
		UBFSpaceData* NoLoop = MakeRegistered<UBFSpaceData>(KeyPlan);
		FResults BoundaryResults;
		FResults WallResults;
		FResults SpaceResults;
		Boundaries.RequestNewMesh(
			FBFBoundaryCacheKey{NoNodes, 300.0f, 0.25f}, Collect<FBFBoundaryMeshCache>(BoundaryResults), {Level, NoNodes});
		Walls.RequestNewMesh(
			FBFInteriorPolyLineCacheKey{OneNode, KeyPlan, 300.0f, 10.0f}, Collect<FBFInteriorPolyLineMeshCache>(WallResults), {Level});
		Spaces.RequestNewMesh(FBFSpaceCacheKey{NoLoop, KeyPlan, 0.0f, 0.25f, 1.0f}, Collect<FBFSpaceMeshCache>(SpaceResults), {Level});
		PumpUntilIdle();
		for (const FResults* Results : {&BoundaryResults, &WallResults, &SpaceResults})
		{
			// The size check must be fatal, since front() on an empty vector is undefined.
			ASSERT_EQ(Results->size(), 1u);
			EXPECT_EQ(Results->front()->Mesh->TriangleCount(), 0);
			EXPECT_TRUE(Results->front()->bIsReady.load());
		}
	}

	TEST_F(FMeshCacheRequestsTest, ScopedEventsAreNamedAfterTheCacheKindAndTheSite)
	{
		FBFBoundaryMeshCache Cache;
		StartInBatchMode(Cache);
		UBFPolyLineData* Boundary = AddBoundary(KeyPlan, {{0, 0}, {100, 0}, {100, 100}});
		FResults Results;
		Cache.RequestNewMesh(FBFBoundaryCacheKey{Boundary, 300.0f, 0.25f}, Collect<FBFBoundaryMeshCache>(Results), {Level, Boundary});
		// The name is matched as text, with the struct and class keywords and no space after the
		// commas.
		const std::string Kind =
			"FBFMeshCache<struct FBFBoundaryCacheKey,class FBFBoundaryMeshGenerator,class FBFBoundaryMeshPostProcessor>";
		EXPECT_EQ(Cache.GetGenerateDebugName(), Kind + "::RequestNewMesh::OnGenerateMeshesInternal");
		PumpUntilIdle();
		EXPECT_EQ(Cache.OnMeshesIntegrated.GetName(), Kind + "::FlushQueuedMeshIntegrations::OnMeshesIntegrated");
		// Converting to std::string compares the characters. The space between the two closing
		// brackets at the end belongs to the name.
		EXPECT_EQ(std::string(TBFMeshCacheName<FBFInteriorPolyLineCacheKey>::Value),
			"FBFMeshCache<struct FBFInteriorPolyLineCacheKey,class FBFInteriorPolyLineMeshGenerator,class TBFSelectionPostProcessor<class "
			"UBFLevelData> >");
	}

	TEST_F(FMeshCacheRequestsTest, InstallingAProjectAdvancesTheGenerationSoTheNextRunIsFull)
	{
		// The counter belongs to no single cache or project and other tests advance it too, so the
		// check is relative: exactly one step for one installed project.
		const uint64 Before = BFMeshCacheUtils::GetProjectGeneration();
		UBFProjectData* Next = Owner()->CreateEmptyProjectData();
		Next->AddDesignOption(nullptr);
		Owner()->SetProjectData(Next, /*bConvertFromPrevious=*/false, /*bClearHistory=*/true);
		EXPECT_EQ(BFMeshCacheUtils::GetProjectGeneration(), Before + 1);
	}
}
