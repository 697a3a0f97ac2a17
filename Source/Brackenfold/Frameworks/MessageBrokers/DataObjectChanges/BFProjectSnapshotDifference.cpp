// FBFProjectSnapshot::DescribeDifference: a snapshot kept up to date piece by piece against one
// walked from nothing.
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

#include <algorithm>
#include <tuple>

namespace
{
// Falls back to the GUID alone when Object is null, so a node whose object is gone can still be
// named in a message.
std::string Describe(const UBFBaseDataObject* Object, const FGuid& Id)
{
	std::string Text = Id.ToString(EGuidFormats::Digits);
	if (Object != nullptr)
	{
		Text = Object->GetClass()->GetName() + " " + Object->GetName() + " (" + Text + ")";
	}
	return Text;
}

std::string Describe(const FBFSnapshotNode& Node)
{
	// Node.Object is an identity only, so the name is read through the weak pointer, which gives
	// null once the object is gone.
	return Describe(Node.WeakObject.Get(/*bEvenIfGarbage=*/true), Node.ObjectId);
}

bool SameSet(const FBFObjectIdentitySet& A, const FBFObjectIdentitySet& B)
{
	if (A.Num() != B.Num())
	{
		return false;
	}
	// Containment one way is enough only because the sizes are equal: {a} against {a, b} would
	// pass here without the test above.
	return std::all_of(A.begin(), A.end(), [&B](const UBFBaseDataObject* Object) { return B.Contains(Object); });
}

// One member of one set missing from the other.
std::string SetDifference(const FBFObjectIdentitySet& Actual, const FBFObjectIdentitySet& Expected)
{
	for (const UBFBaseDataObject* Object : Expected)
	{
		if (!Actual.Contains(Object))
		{
			return ": " + Describe(Object, Object->GetObjectId()) + " is missing";
		}
	}
	for (const UBFBaseDataObject* Object : Actual)
	{
		if (!Expected.Contains(Object))
		{
			return ": " + Describe(Object, Object->GetObjectId()) + " is extra";
		}
	}
	// Reached when the members agree and only the stored hash differed; the caller's message then
	// stands without a named member.
	return std::string();
}

bool SameOrder(const FBFObjectIdentitySet& A, const FBFObjectIdentitySet& B)
{
	// Unlike SameSet, {a, b} and {b, a} differ here. Ancestors need this because
	// AncestorsWhenPopulated counts a leading part of the set.
	return A.Num() == B.Num() && std::equal(A.begin(), A.end(), B.begin(), B.end());
}

// Every label of the snapshot with what it marks: 0 a node's entry, 1 the start of its walk, 2 the end,
// 3 the end of its new children's entries.
std::vector<std::tuple<uint64, int32, const FBFSnapshotNode*>> Labels(const FBFProjectSnapshot& Snapshot)
{
	std::vector<std::tuple<uint64, int32, const FBFSnapshotNode*>> Result;
	for (const auto& [Id, Node] : Snapshot.GetNodesById())
	{
		Result.emplace_back(Node->Position, 0, Node);
		Result.emplace_back(Node->RangeStart, 1, Node);
		Result.emplace_back(Node->RangeEnd, 2, Node);
		Result.emplace_back(Node->ChildEntriesEnd, 3, Node);
	}
	// Tuples sort by label value first, so the list reads in the walk's order. Only that sequence
	// is compared later: entries labelled 1, 2, 3 match entries labelled 10, 20, 30.
	std::sort(Result.begin(), Result.end());
	return Result;
}
}

std::string FBFProjectSnapshot::DescribeDifference(const FBFProjectSnapshot& Actual, const FBFProjectSnapshot& Expected)
{
	// Rules out extra nodes first; with the lookup of each expected node below, both snapshots are
	// then known to hold the same GUIDs.
	for (const auto& [Id, Node] : Actual.GetNodesById())
	{
		if (!Expected.Contains(Id))
		{
			return "an extra node for " + Describe(*Node);
		}
	}
	for (const auto& [Id, ExpectedNode] : Expected.GetNodesById())
	{
		const FBFSnapshotNode* Node = Actual.FindNode(Id);
		if (Node == nullptr)
		{
			return "no node for " + Describe(*ExpectedNode);
		}
		const auto Differs = [ExpectedNode = ExpectedNode](
								 const char* What) { return std::string(What) + " differ for " + Describe(*ExpectedNode); };
		// The same GUID may stand for another object, so identities are compared as well.
		if (Node->Object != ExpectedNode->Object)
		{
			return Differs("the objects");
		}
		if (Node->Maker != ExpectedNode->Maker || Node->Referrers != ExpectedNode->Referrers
			|| Node->AncestorsWhenPopulated != ExpectedNode->AncestorsWhenPopulated)
		{
			return Differs("the makers or referrer counts");
		}
		// The hash is tested beside the members because it is stored separately, and the snapshot
		// difference reads only the hash and the count.
		if (!SameSet(Node->Children, ExpectedNode->Children) || Node->ChildrenHash != ExpectedNode->ChildrenHash)
		{
			return Differs("the children") + SetDifference(Node->Children, ExpectedNode->Children);
		}
		if (!SameSet(Node->Descendants, ExpectedNode->Descendants) || Node->DescendantsHash != ExpectedNode->DescendantsHash)
		{
			return Differs("the descendants") + SetDifference(Node->Descendants, ExpectedNode->Descendants);
		}
		if (!SameOrder(Node->Ancestors, ExpectedNode->Ancestors))
		{
			return Differs("the ancestors");
		}
		if (Node->OrderedChildrenHash != ExpectedNode->OrderedChildrenHash)
		{
			return Differs("the ordered-children hashes");
		}
	}
	const auto ActualLabels = Labels(Actual);
	const auto ExpectedLabels = Labels(Expected);
	for (std::size_t Index = 0; Index < ExpectedLabels.size() && Index < ActualLabels.size(); ++Index)
	{
		const auto& [ActualLabel, ActualKind, ActualNode] = ActualLabels[Index];
		const auto& [ExpectedLabel, ExpectedKind, ExpectedNode] = ExpectedLabels[Index];
		// The nodes belong to different snapshots, so they are matched by GUID and never by
		// address. Both lists hold four labels per node, hence equal lengths by now.
		if (ActualKind != ExpectedKind || ActualNode->ObjectId != ExpectedNode->ObjectId)
		{
			return FStringUtils::Printf("the walk order differs at step %d: %s where %s was expected", static_cast<int32>(Index),
				Describe(*ActualNode).c_str(), Describe(*ExpectedNode).c_str());
		}
	}
	return std::string();
}
