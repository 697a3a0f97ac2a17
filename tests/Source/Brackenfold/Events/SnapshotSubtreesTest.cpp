// Many new subtrees walked at once (side by side) against the same walks one by one: the same
// nodes, sets and order within each subtree, and a refusal wherever one walk would meet another.
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
	// Each subtree's nodes in the walk's order with what a refresh reads of them; labels by their rank
	// within the subtree.
	std::vector<std::string> DescribeSubtrees(const FBFProjectSnapshot& Snapshot)
	{
		std::vector<std::string> Lines;
		for (std::size_t Index = 0; Index < Snapshot.NumSubtrees(); ++Index)
		{
			const std::vector<FBFSnapshotNode*>& Subtree = Snapshot.GetSubtree(Index);
			std::vector<uint64> Labels;
			for (const FBFSnapshotNode* Node : Subtree)
			{
				Labels.insert(Labels.end(), {Node->Position, Node->RangeStart, Node->ChildEntriesEnd, Node->RangeEnd});
			}
			std::sort(Labels.begin(), Labels.end());
			const auto Rank = [&Labels](uint64 Label) {
				return std::to_string(std::lower_bound(Labels.begin(), Labels.end(), Label) - Labels.begin());
			};
			for (const FBFSnapshotNode* Node : Subtree)
			{
				std::string Ancestors;
				for (const UBFBaseDataObject* Ancestor : Node->Ancestors)
				{
					Ancestors += Ancestor->GetObjectId().ToString() + ",";
				}
				Lines.push_back(std::to_string(Index) + " " + Node->ObjectId.ToString() + " children " + std::to_string(Node->ChildrenHash) + " descendants "
					+ std::to_string(Node->DescendantsHash) + "/" + std::to_string(Node->Descendants.Num()) + " ordered "
					+ std::to_string(Node->OrderedChildrenHash) + " ancestors " + Ancestors + " from " + std::to_string(Node->AncestorsWhenPopulated)
					+ " maker " + (Node->Maker ? Node->Maker->GetObjectId().ToString() : "none") + " referrers " + std::to_string(Node->Referrers)
					+ " labels " + Rank(Node->Position) + " " + Rank(Node->RangeStart) + " " + Rank(Node->ChildEntriesEnd) + " " + Rank(Node->RangeEnd)
					+ (Snapshot.FindNode(Node->ObjectId) == Node && Snapshot.FindNode(Node->Object) == Node ? "" : " unlisted"));
			}
		}
		return Lines;
	}
}

TEST(SnapshotSubtrees, ManyRootsWalkedAtOnceGiveTheWalksOneByOne)
{
	struct FCase
	{
		const char* Name;
		// Changes the roots or the lines after they were made.
		std::function<void(std::vector<UBFBaseDataObject*>&, std::vector<UBFTestPolyLine*>&)> Change;
		bool bApart;
	};
	const FCase Cases[] = {
		{"roots apart", [](auto&, auto&) {}, true},
		{"a node two far roots share", [](auto&, auto& Lines) { Lines[150]->Nodes.push_back(Lines[2]->Nodes.front()); }, false},
		{"a node two near roots share", [](auto&, auto& Lines) { Lines[41]->Nodes.push_back(Lines[40]->Nodes.back()); }, false},
		{"a root twice", [](auto& Roots, auto&) { Roots.push_back(Roots[7]); }, false},
		{"a root below another", [](auto& Roots, auto& Lines) { Roots.push_back(Lines[60]->Nodes.front()); }, false},
	};
	for (const FCase& Case : Cases)
	{
		FBFEventsTestProject Test;
		UBFTestProject* Project = Test.Project();
		// The guard holds the project as it was; the lines come after it.
		FBFProjectSnapshot Guard(Project, 0);
		Guard.Populate();
		std::vector<UBFTestPolyLine*> Lines;
		std::vector<UBFBaseDataObject*> Roots;
		{
			// One refresh of the broker for all of them.
			const FBFChangeBrokerBatchScope Batch(Test.Broker());
			for (int32 Index = 0; Index < 200; ++Index)
			{
				Lines.push_back(Test.AddPolyLine(1 + Index % 5));
				Roots.push_back(Lines.back());
			}
		}
		Case.Change(Roots, Lines);
		const FBFSnapshotNode& Container = *Guard.FindNode(static_cast<const UBFBaseDataObject*>(Project));

		FBFProjectSnapshot OneByOne;
		bool bOneByOne = true;
		for (UBFBaseDataObject* Root : Roots)
		{
			if (OneByOne.Contains(Root->GetObjectId()) || !OneByOne.PopulateSubtree(Root, Container, Guard))
			{
				bOneByOne = false;
				break;
			}
		}
		FBFProjectSnapshot AtOnce;
		const bool bAtOnce = AtOnce.PopulateSubtrees(Roots, Container, Guard);
		EXPECT_EQ(bOneByOne, Case.bApart) << Case.Name;
		EXPECT_EQ(bAtOnce, Case.bApart) << Case.Name;
		if (Case.bApart)
		{
			EXPECT_EQ(DescribeSubtrees(AtOnce), DescribeSubtrees(OneByOne)) << Case.Name;
			EXPECT_EQ(AtOnce.Num(), OneByOne.Num()) << Case.Name;
		}
		EXPECT_TRUE(Test.TakeReports().empty()) << Case.Name;
	}
}
