// The shared spatial graphs: under a share a graph is built once and handed out again only while a
// fresh build would give the same nodes; edits between the builds make it be built again.
#include "SpatialGraphTestProject.h"

#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraphShare.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace
{
	std::vector<const UObject*> NodeObjects(const FBFSpatialGraph& Graph)
	{
		std::vector<const UObject*> Objects;
		for (const FBFSpatialGraphNode& Node : Graph.Nodes)
		{
			Objects.push_back(Node.Object.Get());
		}
		return Objects;
	}

	// Compares a node with its links as well as its object, since two graphs can list the same
	// objects in the same order and still connect them differently.
	struct FNodeShape
	{
		const UObject* Object;
		int32 Parent, FirstChild, ChildCount;
		bool operator==(const FNodeShape&) const = default;
	};

	std::vector<FNodeShape> Shape(const FBFSpatialGraph& Graph)
	{
		std::vector<FNodeShape> Nodes;
		for (const FBFSpatialGraphNode& Node : Graph.Nodes)
		{
			Nodes.push_back(FNodeShape{Node.Object.Get(), Node.Parent, Node.FirstChild, Node.ChildCount});
		}
		return Nodes;
	}

	// A build on another thread, where no share is in force.
	FBFSpatialGraph FreshBuild(IBFHasSpatialData* Root, int32 NodeLimit)
	{
		// Waiting for the result keeps the build from overlapping an edit on the calling thread,
		// and the share of that thread is not seen by the new one.
		return std::async(std::launch::async, [Root, NodeLimit] { return BFSpatialGraph::Build(Root, NodeLimit); }).get();
	}

	TEST(SpatialGraphShare, AfterEachEditTheSharedGraphIsTheOneAFreshBuildGives)
	{
		FBFScopedFeatureFlags Flags;
		FBFSpatialGraphTestProject Test;
		UBFGraphTestObject* Root = Test.Make();
		UBFGraphTestObject* First = Test.Make(Root);
		UBFGraphTestObject* Second = Test.Make(Root);
		UBFGraphTestObject* Elsewhere = Test.Make();
		Test.Make(First);
		// This node has no spatial data and is not part of the graph, so moving it must not cost
		// the kept graph.
		UBFNodeData* Node = Test.Make<UBFNodeData>(First);

		struct FEdit
		{
			std::string Name;
			std::function<void()> Apply;
			// Whether the graph built before the edit still stands after it.
			bool bStillKept;
		};
		// The edits run in this order and build on each other: the inner has to be moved away
		// before it can be moved back. Nothing is reset between the two node limits, so the second
		// round starts from the objects the first one left. The last edit touches no object of the
		// graph, yet the kept graph is still dropped.
		const std::vector<FEdit> Edits = {
			{"nothing changed", [] {}, true},
			{"a node's coordinates moved", [&] { Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(1.0, 2.0)); }, true},
			{"a new inner of the root", [&] { Test.Make(Root); }, false},
			{"a new inner one level down", [&] { Test.Make(Second); }, false},
			{"an inner moved to another outer", [&] { First->Rename(nullptr, Elsewhere); }, false},
			{"an inner moved back", [&] { First->Rename(nullptr, Root); }, false},
			{"an inner marked as garbage", [&] { Second->MarkAsGarbage(); }, false},
			{"a deletion started elsewhere", [&] { Test.Make()->MarkForDeletion(); }, false},
		};

		// Builds on this thread go through the share from here on, so it must exist before the
		// first build below.
		FBFSpatialGraphShare Share;
		for (const int32 NodeLimit : {-1, 1})
		{
			(void)BFSpatialGraph::Build(Root, NodeLimit);
			for (const FEdit& Edit : Edits)
			{
				Edit.Apply();
				// The lookup has to come before the next build, which would put a fresh graph in
				// the share and hide whether the old one was dropped.
				EXPECT_EQ(Share.Find(Root, NodeLimit, true) != nullptr, Edit.bStillKept) << Edit.Name << " at limit " << NodeLimit;
				EXPECT_EQ(Shape(BFSpatialGraph::Build(Root, NodeLimit)), Shape(FreshBuild(Root, NodeLimit))) << Edit.Name << " at limit " << NodeLimit;
				// The build just before has filled the share again, so this one checks the graph
				// that is handed out, not only the one newly built.
				EXPECT_EQ(Shape(BFSpatialGraph::Build(Root, NodeLimit)), Shape(FreshBuild(Root, NodeLimit))) << Edit.Name << ", built again";
			}
		}
	}

	TEST(SpatialGraphShare, GraphsWithOwnListsOrFollowedReferencesAreNeverKept)
	{
		FBFSpatialGraphTestProject Test;
		UBFGraphTestObject* Listing = Test.Make();
		UBFGraphTestObject* Inner = Test.Make();
		UBFGraphTestObject* Listed = Test.Make();
		Listing->Listed = std::vector<IBFHasSpatialData*>{Inner};
		UBFGraphTestObject* Referencing = Test.Make();
		Referencing->References = {Inner};

		// Both builds run while this share is in force, so a null result from Find means the graph
		// was turned away, not that no share was there.
		FBFSpatialGraphShare Share;
		EXPECT_EQ(NodeObjects(BFSpatialGraph::Build(Listing)), (std::vector<const UObject*>{Listing, Inner}));
		EXPECT_EQ(NodeObjects(BFSpatialGraph::Build(Referencing, -1, /*bFollowReferences=*/true)), (std::vector<const UObject*>{Referencing, Inner}));
		EXPECT_EQ(Share.Find(Listing, -1, true), nullptr);
		EXPECT_EQ(Share.Find(Referencing, -1, true), nullptr);

		// Neither change moves a revision; both show in the next build.
		Listing->Listed = std::vector<IBFHasSpatialData*>{Inner, Listed};
		Referencing->References = {Listed};
		// A kept graph would still show the old lists here: Listing without Listed, and
		// Referencing with Inner.
		EXPECT_EQ(NodeObjects(BFSpatialGraph::Build(Listing)), (std::vector<const UObject*>{Listing, Inner, Listed}));
		EXPECT_EQ(NodeObjects(BFSpatialGraph::Build(Referencing, -1, /*bFollowReferences=*/true)), (std::vector<const UObject*>{Referencing, Listed}));
	}

	TEST(SpatialGraphShare, SharesNestAndEachThreadSeesOnlyItsOwn)
	{
		// Shares of earlier tests on this thread must have withdrawn themselves when they went out
		// of scope.
		EXPECT_EQ(FBFSpatialGraphShare::GetActive(), nullptr);
		FBFSpatialGraphShare Outer;
		{
			// The newest share is the active one, and its end brings back the one before it, so
			// shares have to end in the reverse order of their creation.
			FBFSpatialGraphShare Inner;
			EXPECT_EQ(FBFSpatialGraphShare::GetActive(), &Inner);
			// Two shares are in force on this thread, yet a new thread starts with none.
			EXPECT_EQ(std::async(std::launch::async, [] { return FBFSpatialGraphShare::GetActive(); }).get(), nullptr);
		}
		EXPECT_EQ(FBFSpatialGraphShare::GetActive(), &Outer);
	}
}
