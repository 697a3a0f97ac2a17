/*
 * Turns the keys of mesh pieces into 16-bit ids and stores those as vertex colours.
 * WriteSectionIds builds one key per keyed section, gets its id through GetOrAssignId and passes
 * it to the vertex writers. The registry is reached over a chain of pointers that may each be
 * null; a break anywhere gives id 0, and that 0 is still written.
 */
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionIds.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionSections.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIds.h"

namespace BFMeshSelectionIds
{
	FBFSelectionIdRegistry* FindRegistry(const UBFBaseDataObject* Object)
	{
		const UBFDataOwner* Owner = Object != nullptr ? Object->GetDataOwner() : nullptr;
		const UBFSelectionData* Selection = Owner != nullptr ? Owner->GetSelectionData() : nullptr;
		return Selection != nullptr ? Selection->SelectionIdRegistry.get() : nullptr;
	}

	uint16 GetOrAssignId(const UBFBaseDataObject* Owner, const FBFSelectionIdKey& Key)
	{
		FBFSelectionIdRegistry* Registry = FindRegistry(Owner);
		// A registry is found only through a non-null owner, so Owner needs no test of its own
		// before it is dereferenced.
		return Registry != nullptr ? Registry->GetOrAssignId(Owner->GetProjectData(false), Key) : 0;
	}

	void WriteId(FDynamicMesh3& Mesh, int32 VertexId, uint16 Id)
	{
		if (Mesh.HasVertexColors() && Mesh.IsVertex(VertexId))
		{
			Mesh.SetVertexColor(VertexId, BFSelectionIds::EncodeIdColor(Id));
		}
	}

	// A triangle (4, 5, 6) colours vertex 4 alone. Where two pieces share a first vertex, the
	// later write wins.
	void WriteIdToFirstVertices(FDynamicMesh3& Mesh, const std::vector<FBFMeshDescription::FTriangle>& Triangles, uint16 Id)
	{
		for (const FBFMeshDescription::FTriangle& Triangle : Triangles)
		{
			WriteId(Mesh, Triangle[0], Id);
		}
	}

	void WriteSectionIds(
		FDynamicMesh3& Mesh, const UBFBaseDataObject* Owner, const FBFMeshSelectionSections& Sections, const std::optional<FGuid>& Extra)
	{
		for (const FBFMeshEdgeSection& Section : Sections.EdgeSections)
		{
			if (Section.Keys.empty())
			{
				continue;
			}
			std::optional<FGuid> Main = Extra;
			const FBFSelectionIdKey Key(Owner, Section.Keys.front().IdA, Section.Keys.front().IdB, Main);
			const uint16 Id = GetOrAssignId(Owner, Key);
			// An edge section is a pair of triangles, and the first vertex of both must carry the
			// id. Further keys of the section are ignored.
			WriteId(Mesh, Section.Triangles[0][0], Id);
			WriteId(Mesh, Section.Triangles[1][0], Id);
		}
		for (const FBFMeshFaceSection& Section : Sections.FaceSections)
		{
			if (Section.Keys.empty())
			{
				continue;
			}
			// Stays empty so that Extra never enters a face key: when Extra is set, an edge and a
			// face with the same two ids have different keys.
			std::optional<FGuid> NoMain;
			const FBFSelectionIdKey Key(Owner, Section.Keys.front().IdA, Section.Keys.front().IdB, NoMain);
			WriteIdToFirstVertices(Mesh, Section.Triangles, GetOrAssignId(Owner, Key));
		}
	}
}
