/*
 * Stamps one owner id on a whole mesh by writing it to the first corner of each triangle.
 */
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIds.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionIds.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

void BFSelectionIds::WriteOwnerIdToTriangles(std::shared_ptr<FDynamicMesh3> Mesh, const UBFBaseDataObject* Owner)
{
	if (Mesh == nullptr || Owner == nullptr)
	{
		return;
	}
	const uint16 Id = BFMeshSelectionIds::GetOrAssignId(Owner, FBFSelectionIdKey(Owner, nullptr, nullptr, nullptr));
	for (int32 Triangle = 0; Triangle < Mesh->MaxTriangleID(); ++Triangle)
	{
		// Triangle ids can have gaps where triangles were removed, so the loop runs to the highest
		// id and skips the dead ones.
		if (Mesh->IsTriangle(Triangle))
		{
			BFMeshSelectionIds::WriteId(*Mesh, Mesh->GetTriangle(Triangle).A, Id);
		}
	}
}
