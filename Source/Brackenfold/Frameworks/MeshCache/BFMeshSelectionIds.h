// BFMeshSelectionIds: how the post-processors write selection ids into a generated mesh: the id of a
// key from the registry of the owner's data owner, encoded as a vertex colour on the first vertex of
// each of a piece's triangles. A mesh without vertex colours is left as it is; ids are still assigned.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Mesh/BFMeshDescription.h"

#include <optional>
#include <vector>

class FBFSelectionIdRegistry;
class FDynamicMesh3;
class UBFBaseDataObject;
struct FBFMeshSelectionSections;
struct FBFSelectionIdKey;

namespace BFMeshSelectionIds
{
	// The registry of the selection data of the object's data owner; null without one.
	FBFSelectionIdRegistry* FindRegistry(const UBFBaseDataObject* Object);
	// The key's id in the registry of its owner's data owner; 0 without a registry.
	uint16 GetOrAssignId(const UBFBaseDataObject* Owner, const FBFSelectionIdKey& Key);

	void WriteId(FDynamicMesh3& Mesh, int32 VertexId, uint16 Id);
	void WriteIdToFirstVertices(FDynamicMesh3& Mesh, const std::vector<FBFMeshDescription::FTriangle>& Triangles, uint16 Id);

	// The section-keyed writer: each edge section with a key gets the id of (owner, its first key's
	// two ids, Extra), each face section with a key the id of (owner, its two ids).
	void WriteSectionIds(
		FDynamicMesh3& Mesh, const UBFBaseDataObject* Owner, const FBFMeshSelectionSections& Sections, const std::optional<FGuid>& Extra);
}
