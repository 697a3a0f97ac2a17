// FBFRepresentationEntry: one drawable thing of a representation: where its transform, product key
// and style record sit in the content, and which element of which kind it draws.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationElement.h"

struct FBFRepresentationEntry
{
	int32 TransformIndex = 0;
	int32 KeyIndex = 0;
	int32 StyleIndex = 0;
	// The index into the element array of the entry's kind, read back sign-extended.
	int32 ElementIndex : 24 = 0;
	EBFRepresentationElementKind Kind = EBFRepresentationElementKind::MeshInstance;

	friend bool operator==(const FBFRepresentationEntry& A, const FBFRepresentationEntry& B)
	{
		return A.TransformIndex == B.TransformIndex && A.KeyIndex == B.KeyIndex && A.StyleIndex == B.StyleIndex &&
			   A.ElementIndex == B.ElementIndex && A.Kind == B.Kind;
	}
};
static_assert(sizeof(FBFRepresentationEntry) == 16, "the element index and the kind share one 32-bit word");
