// FBFRepresentationElement: one drawable element of a representation, a tagged union whose
// alternative index is its EBFRepresentationElementKind.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationPrimitives.h"

#include <variant>
#include <vector>

enum class EBFRepresentationElementKind : uint8
{
	MeshInstance = 0,
	ExtrudedQuad = 1,
	Reserved = 2,
	Lines = 3,
	Points = 4,
	Text = 5,
};

using FBFRepresentationElement = std::variant<FBFRepresentationMeshInstance, FBFRepresentationExtrudedQuad, FBFRepresentationReserved,
	std::vector<FBFRepresentationLine>, std::vector<FBFRepresentationPoint>, FBFRepresentationText>;

[[nodiscard]] inline EBFRepresentationElementKind GetElementKind(const FBFRepresentationElement& Element)
{
	return static_cast<EBFRepresentationElementKind>(Element.index());
}
