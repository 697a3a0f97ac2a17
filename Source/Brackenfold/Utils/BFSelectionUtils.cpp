/*
 * Appends preset filters to a caller's list, with the edge preset built by extending the node
 * preset.
 */
#include "Source/Brackenfold/Utils/BFSelectionUtils.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"

namespace
{
	FBFSelectionKeyClassFilter& AddExactKind(std::vector<FBFSelectionKeyClassFilter>& Kinds)
	{
		// The reference points into the vector and holds only until the vector grows, so a caller
		// must finish its changes before appending another kind.
		FBFSelectionKeyClassFilter& Kind = Kinds.emplace_back();
		Kind.MainClass = UBFBaseDataObject::StaticClass();
		Kind.SubObject1Class = UBFNodeData::StaticClass();
		Kind.bUsesSubObjIndex1 = true;
		Kind.bMatchTransient = true;
		Kind.bIgnoreReferenceLevels = true;
		Kind.Mode = 1;
		return Kind;
	}
}

namespace BFSelectionUtils
{
	// Leaves the second sub-object's fields at their defaults, which is what sets this kind apart
	// from the edge kind.
	void AddNodeKeyKind(std::vector<FBFSelectionKeyClassFilter>& Kinds) { AddExactKind(Kinds); }

	void AddEdgeKeyKind(std::vector<FBFSelectionKeyClassFilter>& Kinds)
	{
		FBFSelectionKeyClassFilter& Kind = AddExactKind(Kinds);
		Kind.SubObject2Class = UBFNodeData::StaticClass();
		Kind.bUsesSubObjIndex2 = true;
	}
}
