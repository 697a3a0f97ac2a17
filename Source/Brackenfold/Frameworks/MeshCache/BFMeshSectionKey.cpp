/*
 * Stores a key's two ids as the payload of a section attribute under its tag, and reads them back
 * in the same order.
 */
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSectionKey.h"

#include <array>
#include <cstring>

namespace
{
	using FIdPair = std::array<FGuid, 2>;
}

void FBFMeshSectionKey::AddTo(FBFShapeMeshSection& Section) const { Section.SetAttribute(Tag, FIdPair{IdA, IdB}); }

std::vector<FBFMeshSectionKey> FBFMeshSectionKey::ReadAll(const FBFShapeMeshSection& Section)
{
	std::vector<FBFMeshSectionKey> Keys;
	Keys.reserve(Section.Attributes.size());
	for (const auto& [Tag, Payload] : Section.Attributes)
	{
		FIdPair Ids;
		static_assert(sizeof(FIdPair) <= sizeof(Payload));
		// The payload is raw storage, hence the byte copy; the assertion above keeps it from
		// reading past the payload's end.
		std::memcpy(&Ids, Payload.data(), sizeof(FIdPair));
		Keys.push_back(FBFMeshSectionKey{Tag, Ids[0], Ids[1]});
	}
	return Keys;
}
